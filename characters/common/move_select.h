#pragma once
// Shared rules of StartMoveFromInput: buffer upkeep, the start test (the
// cancel, level and connect tests), the start, the command rows as data,
// the dashes and the air jump. The button rules stay class code over these.
#include <cstdint>

#include "core/character_base.h"

namespace selection {

inline bool Grounded(const CharacterBase& f) { return f.y == 0; }
inline bool Airborne(const CharacterBase& f) { return f.y < 0; }

// bufferedAttackInput = 0 while the move is below 200; the dash buffer's
// timer counts down and the buffer is dropped at 0.
void BufferUpkeep(CharacterBase& f);

// The current frame has FrameFlags::Cancellable.
bool Cancellable(const CharacterBase& f);
// patternTable[target].level >= patternTable[moveNumber].cancelLevel.
bool LevelOk(const CharacterBase& f, uint16_t target);
// The move is below 200, or its attack connected (attackResult >= 2, not 6).
bool Connected(const CharacterBase& f);
// Cancellable, LevelOk and Connected.
bool Gate(const CharacterBase& f, uint16_t target);
// boostGauge >= 500 or boostActive.
bool BoostAvailable(const CharacterBase& f);

// ResetMoveState, ClearBufferedInput, moveNumber = m.
void Start(CharacterBase& f, uint16_t m);

// Button presses as the selection counts them: buttonPressed, or the bit
// (0x10 << button) in either buffered byte. button 0..3 = A..D.
bool Pressed(const CharacterBase& f, int button);
// inputY = 1, or the down bit in either buffered byte.
bool DownRequested(const CharacterBase& f);
// Not (inputY != 0 and both buffered bytes have the down bit).
bool StandingAllowed(const CharacterBase& f);

// Row flags.
namespace Row {
constexpr uint16_t Ground = 1u << 0;  // needs y = 0
constexpr uint16_t Air = 1u << 1;  // needs y < 0
constexpr uint16_t Boost = 1u << 2;  // needs BoostAvailable
constexpr uint16_t NoConnect = 1u << 3;  // no connect test
constexpr uint16_t NotCountered = 1u << 4;  // attackResult != 6
constexpr uint16_t NoCancel = 1u << 5;  // no Cancellable test
constexpr uint16_t NoLevel = 1u << 6;  // no level test
constexpr uint16_t BoostCancel = 1u << 7;  // the boost cancel's own rule on attackResult
constexpr uint16_t MeterAbove = 1u << 8;  // superMeter > meter instead of >=
}  // namespace Row

// One row of a selection table: when `command` is in lo..hi and the
// conditions hold, start `ground` (or `air` when airborne and air != 0).
struct CommandRow {
  int16_t lo = 0;
  int16_t hi = 0;
  int16_t meter = 0;  // superMeter >= meter (0: no test)
  uint16_t flags = 0;
  uint16_t levelMove = 0;  // the move of the level test (0: `ground`)
  uint16_t ground = 0;
  uint16_t air = 0;  // 0: the row starts `ground` in the air too
  // A class condition, tested last.
  bool (*extra)(const CharacterBase& f) = nullptr;
};

// Tests the row; true when it started its move.
bool TryRow(CharacterBase& f, const CommandRow& row);
// The rows in order; true when one started a move.
bool RunRows(CharacterBase& f, const CommandRow* rows, int count);

// Up tap in the air (command 6): airborne, airJumpUsed < limit, gate for 14;
// starts 14, 15 with forward held, 16 with back held; airJumpUsed += 1.
bool TryAirJump(CharacterBase& f, uint8_t limit = 1);

struct DashRules {
  uint8_t airDashLimit = 2;  // air dashes per jump (airDashUsed below it)
  double airDashMinHeight = -40;  // the toward air dash needs y < this
  bool groundDash = true;  // the double taps start ground dashes too
  bool backDashMomentum = true;  // the back dash adds to dashMomentum like the dash
};

// The tap of command 0 (left) or 1 (right) points toward the opponent.
bool TapToward(const CharacterBase& f, int16_t command);
// The double-tap dashes for command 0 or 1; true when a dash started.
bool TryDash(CharacterBase& f, const DashRules& rules);

}  // namespace selection
