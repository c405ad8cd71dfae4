#pragma once
// A hash of the battle's logic state, compared tick by tick by replay and
// regression tests. FNV-1a 64 over field values (never over pointers or
// padding), so equal states hash equal on every build.
#include <cstdint>
#include <cstring>
#include <type_traits>

class StateHash {
 public:
  static constexpr uint64_t kOffset = 14695981039346656037ull;
  static constexpr uint64_t kPrime = 1099511628211ull;

  void Bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      value_ ^= p[i];
      value_ *= kPrime;
    }
  }
  // Integers, enums and floating-point values, one at a time (no padding).
  template <typename T>
  void Add(T v) {
    static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
    if constexpr (std::is_floating_point_v<T>) {
      if (v == 0) v = 0;  // -0.0 and 0.0 are the same state
    }
    uint8_t bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    Bytes(bytes, sizeof(T));
  }
  template <typename T, size_t N>
  void AddArray(const T (&values)[N]) {
    for (const T& v : values) Add(v);
  }
  uint64_t Value() const { return value_; }

 private:
  uint64_t value_ = kOffset;
};

class CharacterBase;
class GameSystem;

// All logic state of one fighter, its objects and its class's own state
// (CharacterBase::HashClassState). What only drawing reads or writes (colour
// flashes, the afterimage trail, the shown life) is left out.
uint64_t HashFighter(const CharacterBase& fighter);
void HashFighterInto(const CharacterBase& fighter, StateHash& hash);
// Both fighters (either may be null) and the game-wide object's logic part.
uint64_t HashBattleState(const CharacterBase* side0, const CharacterBase* side1,
                         const GameSystem* game);
