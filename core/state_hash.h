#pragma once
// A hash of the battle's logic state, compared tick by tick by replay and
// regression tests. XXH3 (64-bit, streaming) over field values, never over
// pointers or padding, so equal states hash equal on every build. The values
// are gathered in a small buffer and fed to XXH3 in blocks: most fields are
// a few bytes, and one call per field would cost more than the hashing.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#define XXH_STATIC_LINKING_ONLY  // the state's layout, so it can live on the stack
#include <xxhash.h>

class StateHash {
 public:
  StateHash() {
    XXH3_INITSTATE(&state_);
    XXH3_64bits_reset(&state_);
  }
  StateHash(const StateHash&) = delete;
  StateHash& operator=(const StateHash&) = delete;

  void Bytes(const void* data, size_t size) {
    if (size > kBuffer - used_) {
      Flush();
      if (size > kBuffer) {
        XXH3_64bits_update(&state_, data, size);
        return;
      }
    }
    std::memcpy(buffer_ + used_, data, size);
    used_ += size;
  }
  // Integers, enums and floating-point values, one at a time (no padding).
  template <typename T>
  void Add(T v) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if constexpr (std::is_floating_point_v<T>) {
      if (v == 0) v = 0;  // -0.0 and 0.0 are the same state
    }
    if (sizeof(T) > kBuffer - used_) Flush();
    std::memcpy(buffer_ + used_, &v, sizeof(T));
    used_ += sizeof(T);
  }
  template <typename T, size_t N>
  void AddArray(const T (&values)[N]) {
    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
      // An array of integers has no padding: its bytes are the values'.
      Bytes(values, sizeof values);
    } else {
      for (const T& v : values) Add(v);
    }
  }
  uint64_t Value() {
    Flush();
    return XXH3_64bits_digest(&state_);
  }

 private:
  static constexpr size_t kBuffer = 512;

  void Flush() {
    if (used_ == 0) return;
    XXH3_64bits_update(&state_, buffer_, used_);
    used_ = 0;
  }

  XXH3_state_t state_;
  size_t used_ = 0;
  unsigned char buffer_[kBuffer];
};

class CharacterBase;
class GameSystem;

// All logic state of one fighter, its objects and its class's own state
// (CharacterBase::HashClassState). What only drawing reads or writes (colour
// flashes, the afterimage trail, the shown life) is left out.
uint64_t HashFighter(const CharacterBase& fighter);
// withLevel false leaves the computer level out (see HashBattleState).
void HashFighterInto(const CharacterBase& fighter, StateHash& hash, bool withLevel = true);
// Both fighters (either may be null) and the game-wide object's logic part.
// While a replay records or plays, the computer levels are left out: a
// replay's sides are human and it stores no level, so a recording made under
// any level hashes as its playback does.
uint64_t HashBattleState(const CharacterBase* side0, const CharacterBase* side1,
                         const GameSystem* game);
