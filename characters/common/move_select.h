#pragma once
// Shared rules of StartMoveFromInput: buffer upkeep, the start test (the
// cancel, level and connect tests), the start, the command rows as data
// with the boost cancel's named rules, the dashes, the air jump and the
// button rules with a class hook.
#include <cstdint>
#include <limits>

#include "characters/common/button_moves.h"
#include "core/character_base.h"
#include "core/move_number.h"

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

// The rule on attackResult (r) under which command 52 pays a boost cancel.
enum class BoostRule : uint8_t {
  Pelm,  // (gauge >= 500 and r >= 2 and r != 6) or (active and r >= 2)
  Common,  // (gauge >= 500 or active) and r > 1 and r != 6
  Kesh,  // (gauge >= 500 and r > 1) or (active and r > 1 and r != 6)
};
bool BoostCancelAllowed(const CharacterBase& f, BoostRule rule);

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
constexpr uint16_t BoostCancelCommon = 1u << 9;  // BoostRule::Common on attackResult
constexpr uint16_t BoostCancelKesh = 1u << 10;  // BoostRule::Kesh on attackResult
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
  // Started in the air, the move begins at this frame (0: frame 0).
  uint8_t airStartFrame = 0;
  // Added to the level of the level test (a class's bonus, 0 when null).
  int (*levelBonus)(const CharacterBase& f) = nullptr;
  // Passes in place of the level test when it holds.
  bool (*levelAlternative)(const CharacterBase& f) = nullptr;
  // Runs right after the start (the air start frame already set).
  void (*afterStart)(CharacterBase& f) = nullptr;
};

// The first row of every class: command 52 starts 167, or 171 in the air,
// under the class's rule, with the level test of 167.
constexpr CommandRow BoostCancelRow(BoostRule rule) {
  CommandRow r;
  r.lo = r.hi = 52;
  r.flags = Row::NoConnect;
  r.flags |= rule == BoostRule::Pelm     ? Row::BoostCancel
             : rule == BoostRule::Common ? Row::BoostCancelCommon
                                         : Row::BoostCancelKesh;
  r.levelMove = MoveNumber::BoostCancel;
  r.ground = MoveNumber::BoostCancel;
  r.air = MoveNumber::AirBoostCancel;
  return r;
}

// Tests the row; true when it started its move.
bool TryRow(CharacterBase& f, const CommandRow& row);
// The rows in order; true when one started a move.
bool RunRows(CharacterBase& f, const CommandRow* rows, int count);

// Up tap in the air (command 6): airborne, airJumpUsed < limit, gate for 14;
// starts 14, 15 with forward held, 16 with back held; airJumpUsed += 1.
// With `turn` the fighter first turns toward the opponent.
bool TryAirJump(CharacterBase& f, uint8_t limit = 1, bool turn = false);

// y < this always holds: no height limit (a fighter in flight).
constexpr double kNoHeightLimit = std::numeric_limits<double>::infinity();
constexpr uint16_t kNoMove = 0xFFFF;

struct DashRules {
  uint8_t airDashLimit = 1;  // air dashes per jump (airDashUsed below it)
  double airDashMinHeight = -40;  // the toward air dash needs y < this
  bool groundDash = true;  // the double taps start ground dashes too
  bool dashMomentum = true;  // the toward ground dash adds 1 to dashMomentum
  bool backDashMomentum = true;  // the back dash adds 1 to dashMomentum too
  bool refuseFromAirJustGuard = true;  // no air dash out of 170
  uint16_t towardRefusedFrom = kNoMove;  // nor a toward air dash out of this move
  bool airDashRestarts = false;  // 165/166 restart even when already running
};

// The tap of command 0 (left) or 1 (right) points toward the opponent.
bool TapToward(const CharacterBase& f, int16_t command);
// The double-tap dashes for command 0 or 1; true when a dash started.
// dashMomentum saturates at 255.
bool TryDash(CharacterBase& f, const DashRules& rules);

// --- the button rules ---
// Where a class's own case of a button is asked.
enum class ButtonStage : uint8_t {
  Dash,  // in a forward dash, before the dash attack 230 + button (233 + with down)
  Air,  // airborne, before the air attack 207 + button
  Crouching,  // on the ground with down requested, before the crouching attack 204 + button
  Standing,  // on the ground, before the standing rows (after the crouching one)
  AfterThrow,  // C on the ground, after the throw test, before 203
};
// Pass: the stage's own rules run. Started, EndCall: the call ends.
// Refused: the stage's move counts as refused by its test, and the rules go
// on as after a failed test (after the crouching attack the standing column,
// after the standing ones the next button; in the air the call ends).
enum class ButtonOutcome : uint8_t { Pass, Started, EndCall, Refused };
using ButtonHook = ButtonOutcome (*)(CharacterBase& f, int button, ButtonStage stage);

struct ButtonRules {
  double closeB = 70;  // B: 201 while |x - opponent x| < closeB, else 202
  bool farBAfterCloseB = true;  // B close: 202 when 201 cannot start (false: distance alone)
  double throwRange = 30;  // C: the throw 220 below this distance
  bool throwNeedsGroundedOpponent = false;
  bool dashAttacks = true;  // in 163 without back held: 230 + button, no test
  bool dashAttacksDown = true;  // ... 233 + button with down held
  ButtonHook hook = nullptr;
};
// Buttons A, B, C in this order; true when a move started or the call ended.
bool RunButtons(CharacterBase& f, const ButtonRules& rules);

// The order most classes select in: the buffer's upkeep, the command rows,
// the dashes and the air jump (they answer different commands, so either
// may come first), then the buttons.
struct Selection {
  const CommandRow* rows = nullptr;
  int rowCount = 0;
  DashRules dash{};
  ButtonRules buttons{};
  uint8_t airJumpLimit = 1;  // 0: no air jump at all
  bool airJumpTurns = false;  // the air jump first turns toward the opponent
};
// True when a move started or the buttons ended the call: what is left
// (D, a class's own case) runs only on false.
bool Select(CharacterBase& f, const Selection& s);

}  // namespace selection
