/*
 * Chooses the fighter's next move from its current input and starts it. Select ages the buffered
 * input, then tries the command rows, the dashes, the air jump and the buttons in that order, and
 * the first one that starts a move ends the call. Most starts must pass Gate or its parts: the
 * current frame allows a cancel, the new move's level is high enough and the current attack has
 * connected. The tables and rule structs passed in carry the differences between characters, with
 * hooks and callbacks for special cases.
 */
#include "characters/common/move_select.h"

#include "characters/common/frame_steps.h"
#include "core/frame_access.h"

namespace selection {

namespace {
constexpr uint8_t kDownBit = 0x04;
}  // namespace

// Must run before the input tests of the same call. A buffered dash input stays readable while its
// timer counts down: with a timer of 2 it survives two calls (2 to 1, 1 to 0) and is cleared on
// the third. Buffered attack input is kept only during attacks.
void BufferUpkeep(CharacterBase& f) {
  if (f.moveNumber < MoveNumber::FirstAttack) f.bufferedAttackInput = 0;
  if (f.bufferedDashTimer > 0) {
    --f.bufferedDashTimer;
  } else {
    f.bufferedDashInput = 0;
  }
  if (f.bufferedDashInput == 0) f.bufferedDashTimer = 0;
}

bool Cancellable(const CharacterBase& f) {
  return (f.CurrentFrameRecord().frameFlags & FrameFlags::Cancellable) != 0;
}

namespace {
const PatternEntry* EntryOf(const CharacterBase& f, int move) {
  if (f.patternTable == nullptr || move < 0 || move >= kMoveTableSize) return nullptr;
  return &f.patternTable[move];
}
}  // namespace

// Equal levels pass. A number outside the table, or a missing table, counts as level 0 on either
// side, so an unknown current move blocks only targets of negative level.
bool LevelOk(const CharacterBase& f, uint16_t target) {
  const PatternEntry* next = EntryOf(f, target);
  const PatternEntry* current = EntryOf(f, f.moveNumber);
  const int level = next ? next->level : 0;
  const int cancelLevel = current ? current->cancelLevel : 0;
  return level >= cancelLevel;
}

// Moves numbered below FirstAttack have nothing to connect, so they pass whatever `attackResult`
// holds.
bool Connected(const CharacterBase& f) {
  return f.moveNumber < MoveNumber::FirstAttack ||
         (f.attackResult >= AttackResult::Guarded && f.attackResult != AttackResult::Countered);
}

bool Gate(const CharacterBase& f, uint16_t target) {
  return Cancellable(f) && LevelOk(f, target) && Connected(f);
}

bool BoostAvailable(const CharacterBase& f) { return f.boostGauge >= 500 || f.boostActive > 0; }

// The rules differ in how they treat a Countered attack: Pelm can accept it while the boost is
// active, Kesh with a gauge of 500 or more, Common in neither case. Unlike Connected, moves below
// FirstAttack get no exemption here.
bool BoostCancelAllowed(const CharacterBase& f, BoostRule rule) {
  const bool connected = f.attackResult >= AttackResult::Guarded;
  const bool countered = f.attackResult == AttackResult::Countered;
  const bool gauge = f.boostGauge >= 500;
  const bool active = f.boostActive > 0;
  switch (rule) {
    case BoostRule::Pelm:
      return (gauge && connected && !countered) || (active && connected);
    case BoostRule::Common:
      return (gauge || active) && connected && !countered;
    case BoostRule::Kesh:
      return (gauge && connected) || (active && connected && !countered);
  }
  return false;
}

// Clearing the buffers stops the input that chose this move from choosing another on a later call.
void Start(CharacterBase& f, uint16_t m) {
  f.ResetMoveState();
  f.ClearBufferedInput();
  f.moveNumber = m;
}

// Buttons 0 to 3 use the buffer bits 0x10, 0x20, 0x40 and 0x80; button 2, for example, tests 0x10
// << 2 = 0x40. A press held in either buffer counts like a fresh one.
bool Pressed(const CharacterBase& f, int button) {
  if (button < 0 || button > 3) return false;
  const uint8_t bit = static_cast<uint8_t>(0x10 << button);
  return f.buttonPressed[button] == 1 || (f.bufferedAttackInput & bit) ||
         (f.bufferedDashInput & bit);
}

bool DownRequested(const CharacterBase& f) {
  return f.inputY == 1 || (f.bufferedAttackInput & kDownBit) || (f.bufferedDashInput & kDownBit);
}

// Refuses only when the stick is off vertical neutral and both buffers hold down. With one buffer
// holding down, a failed crouching attack can still become a standing one.
bool StandingAllowed(const CharacterBase& f) {
  return !(f.inputY != 0 && (f.bufferedAttackInput & kDownBit) &&
           (f.bufferedDashInput & kDownBit));
}

namespace {
// The level test of a row: the level of its move (plus the class's bonus)
// against the current move's cancel level, or the row's alternative.
bool RowLevelOk(const CharacterBase& f, const CommandRow& row) {
  // A false alternative does not refuse the row; the normal level test still decides.
  if (row.levelAlternative != nullptr && row.levelAlternative(f)) return true;
  // Without a `levelMove` the ground move's level is used, even when the row will start its air
  // move.
  const uint16_t levelMove = row.levelMove != 0 ? row.levelMove : row.ground;
  if (row.levelBonus == nullptr) return LevelOk(f, levelMove);
  const PatternEntry* next = EntryOf(f, levelMove);
  const PatternEntry* current = EntryOf(f, f.moveNumber);
  // The bonus raises only the new move's side: level 2 with a bonus of 1 meets a cancel level of
  // 3.
  const int level = (next ? next->level : 0) + row.levelBonus(f);
  return level >= (current ? current->cancelLevel : 0);
}
}  // namespace

// Tests run before Start, so a row that fails leaves the current move running and the next row can
// be tried.
bool TryRow(CharacterBase& f, const CommandRow& row) {
  if (f.command < row.lo || f.command > row.hi) return false;
  if (row.meter != 0) {
    // At a cost of 100, a meter of exactly 100 passes normally but fails with MeterAbove.
    if ((row.flags & Row::MeterAbove) ? !(f.superMeter > row.meter) : f.superMeter < row.meter) {
      return false;
    }
  }
  if ((row.flags & Row::Ground) && !Grounded(f)) return false;
  if ((row.flags & Row::Air) && !Airborne(f)) return false;
  if ((row.flags & Row::Boost) && !BoostAvailable(f)) return false;
  if ((row.flags & Row::BoostCancel) && !BoostCancelAllowed(f, BoostRule::Pelm)) return false;
  if ((row.flags & Row::BoostCancelCommon) && !BoostCancelAllowed(f, BoostRule::Common)) {
    return false;
  }
  if ((row.flags & Row::BoostCancelKesh) && !BoostCancelAllowed(f, BoostRule::Kesh)) return false;
  if ((row.flags & Row::NotCountered) && f.attackResult == AttackResult::Countered) return false;
  // These three flags switch a test off, so a row without them needs the full cancel conditions.
  if (!(row.flags & Row::NoCancel) && !Cancellable(f)) return false;
  if (!(row.flags & Row::NoLevel) && !RowLevelOk(f, row)) return false;
  if (!(row.flags & Row::NoConnect) && !Connected(f)) return false;
  if (row.extra != nullptr && !row.extra(f)) return false;
  // Read once before the start, so that the move and its start frame follow the same answer. A row
  // with no air move starts its ground move even in the air.
  const bool air = Airborne(f);
  Start(f, air && row.air != 0 ? row.air : row.ground);
  if (air && row.airStartFrame != 0) f.frame = row.airStartFrame;
  if (row.afterStart != nullptr) row.afterStart(f);
  return true;
}

// Row order is priority: the first row that passes wins.
bool RunRows(CharacterBase& f, const CommandRow* rows, int count) {
  for (int i = 0; i < count; ++i) {
    if (TryRow(f, rows[i])) return true;
  }
  return false;
}

bool TryAirJump(CharacterBase& f, uint8_t limit, bool turn) {
  if (f.command != CommandCode::UpTap || !Airborne(f) || f.airJumpUsed >= limit) return false;
  if (!Gate(f, MoveNumber::AirJumpUp)) return false;
  // Turning comes before ByStick, which compares the stick with `facing`: after a turn, a stick
  // that meant back (16) means forward (15).
  if (turn) f.FaceOpponent();
  Start(f, frame_steps::ByStick(f, MoveNumber::AirJumpUp));
  ++f.airJumpUsed;
  return true;
}

// When both stand at the same x, the side is undefined and `facing` decides instead.
bool TapToward(const CharacterBase& f, int16_t command) {
  const CharacterBase* o = f.Opponent();
  const bool left = command == CommandCode::DoubleTapLeft;
  if (o->x != f.x) return left ? o->x < f.x : o->x > f.x;
  return left ? f.facing == -1 : f.facing == 1;
}

namespace {
// Without `restart`, repeating the dash already running keeps its frame and timer. Only the
// buffered attack input is cleared, unlike in Start.
void StartDash(CharacterBase& f, uint16_t m, bool restart) {
  if (restart || f.moveNumber != m) f.ResetMoveState();
  f.moveNumber = m;
  f.FaceOpponent();
  f.bufferedAttackInput = 0;
}
}  // namespace

bool TryDash(CharacterBase& f, const DashRules& rules) {
  if (f.command != CommandCode::DoubleTapLeft && f.command != CommandCode::DoubleTapRight) {
    return false;
  }
  const bool toward = TapToward(f, f.command);
  if (Airborne(f) && f.airDashUsed < rules.airDashLimit) {
    const uint16_t m = toward ? MoveNumber::AirDash : MoveNumber::AirBackDash;
    // Heights are negative above the ground, so with a minimum of -60 a forward dash passes at -80
    // but not at -40. Back dashes have no minimum.
    const bool high = !toward || f.y < rules.airDashMinHeight;
    const bool refused = (rules.refuseFromAirJustGuard && f.moveNumber == MoveNumber::JustGuardAir) ||
                         (toward && f.moveNumber == rules.towardRefusedFrom);
    if (high && !refused && LevelOk(f, m) && Cancellable(f) && Connected(f)) {
      StartDash(f, m, rules.airDashRestarts);
      ++f.airDashUsed;
      // An air dash also uses up an air jump, so with a jump limit of 1 none is left after it.
      ++f.airJumpUsed;
      return true;
    }
    return false;
  }
  if (rules.groundDash && Grounded(f) && Cancellable(f)) {
    const uint16_t m = toward ? MoveNumber::Dash : MoveNumber::BackDash;
    if (LevelOk(f, m) && Connected(f)) {
      StartDash(f, m, false);
      if ((toward ? rules.dashMomentum : rules.backDashMomentum) && f.dashMomentum < 255) {
        ++f.dashMomentum;
      }
      return true;
    }
  }
  return false;
}

namespace {

ButtonOutcome Hook(CharacterBase& f, const ButtonRules& rules, int button, ButtonStage stage) {
  return rules.hook != nullptr ? rules.hook(f, button, stage) : ButtonOutcome::Pass;
}

// Tries `m` with its cancel test; true when it started.
bool TryStart(CharacterBase& f, uint16_t m) {
  if (!Gate(f, m)) return false;
  Start(f, m);
  return true;
}

// One button's rules: true when a move started or the call ends.
bool OneButton(CharacterBase& f, const ButtonRules& rules, int b) {
  namespace M = MoveNumber;
  namespace B = ButtonMove;
  const auto offset = static_cast<uint16_t>(b);
  // A dash attack skips Gate, so it can start on any frame of the dash unless back is held.
  if (rules.dashAttacks && f.moveNumber == M::Dash && f.inputX != -f.facing) {
    if (Hook(f, rules, b, ButtonStage::Dash) != ButtonOutcome::Pass) return true;
    const bool down = rules.dashAttacksDown && f.inputY == 1;
    // The button index is added to the first move's number, so the moves of the three buttons must
    // be numbered consecutively, here and for the air and crouching attacks.
    Start(f, static_cast<uint16_t>((down ? B::DashDownA : B::DashA) + offset));
    return true;
  }
  if (Airborne(f)) {
    // A failed air test ends the call: later buttons are not looked at.
    if (Hook(f, rules, b, ButtonStage::Air) == ButtonOutcome::Pass) TryStart(f, B::AirA + offset);
    return true;
  }
  // A Refused hook or a failed cancel test does not end the button: it goes on to the standing
  // rules.
  if (DownRequested(f)) {
    const ButtonOutcome crouching = Hook(f, rules, b, ButtonStage::Crouching);
    if (crouching == ButtonOutcome::Started || crouching == ButtonOutcome::EndCall) return true;
    if (crouching == ButtonOutcome::Pass && TryStart(f, B::CrouchA + offset)) return true;
  }
  if (!StandingAllowed(f)) return false;
  const ButtonOutcome standing = Hook(f, rules, b, ButtonStage::Standing);
  if (standing == ButtonOutcome::Refused) return false;
  if (standing != ButtonOutcome::Pass) return true;
  const CharacterBase* opp = f.Opponent();
  const double d = f.x - opp->x;
  switch (b) {
    case 0:
      return TryStart(f, B::StandA);
    case 1:
      // Both bounds are strict, so a distance of exactly `closeB` counts as far.
      if (d > -rules.closeB && d < rules.closeB) {
        if (TryStart(f, B::CloseStandB)) return true;
        if (!rules.farBAfterCloseB) return false;
      }
      return TryStart(f, B::FarStandB);
    default:
      // A throw needs the stick held left or right and an opponent whose move lies outside
      // FirstHitReaction to AirGuard. If it cannot start, the same press falls through to the
      // standing attack.
      if (f.inputX != 0 && d > -rules.throwRange && d < rules.throwRange &&
          (!rules.throwNeedsGroundedOpponent || opp->y == 0) &&
          (opp->moveNumber < M::FirstHitReaction || opp->moveNumber > M::AirGuard) &&
          TryStart(f, B::Throw)) {
        return true;
      }
      switch (Hook(f, rules, b, ButtonStage::AfterThrow)) {
        case ButtonOutcome::Pass:
          return TryStart(f, B::StandC);
        case ButtonOutcome::Refused:
          return false;
        default:
          return true;
      }
  }
}

}  // namespace

// Lower buttons win when several are pressed. A true result may also mean that a button ended the
// search without starting a move, as a failed air attack does.
bool RunButtons(CharacterBase& f, const ButtonRules& rules) {
  for (int b = 0; b < 3; ++b) {
    if (Pressed(f, b) && OneButton(f, rules, b)) return true;
  }
  return false;
}

bool Select(CharacterBase& f, const Selection& s) {
  BufferUpkeep(f);
  if (RunRows(f, s.rows, s.rowCount)) return true;
  if (TryDash(f, s.dash)) return true;
  if (s.airJumpLimit > 0 && TryAirJump(f, s.airJumpLimit, s.airJumpTurns)) return true;
  return RunButtons(f, s.buttons);
}

}  // namespace selection
