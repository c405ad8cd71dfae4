#include "characters/common/move_select.h"

#include "core/frame_access.h"

namespace selection {

namespace {
constexpr uint8_t kDownBit = 0x04;
}  // namespace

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

bool LevelOk(const CharacterBase& f, uint16_t target) {
  const PatternEntry* next = EntryOf(f, target);
  const PatternEntry* current = EntryOf(f, f.moveNumber);
  const int level = next ? next->level : 0;
  const int cancelLevel = current ? current->cancelLevel : 0;
  return level >= cancelLevel;
}

bool Connected(const CharacterBase& f) {
  return f.moveNumber < MoveNumber::FirstAttack ||
         (f.attackResult >= AttackResult::Guarded && f.attackResult != AttackResult::Countered);
}

bool Gate(const CharacterBase& f, uint16_t target) {
  return Cancellable(f) && LevelOk(f, target) && Connected(f);
}

bool BoostAvailable(const CharacterBase& f) { return f.boostGauge >= 500 || f.boostActive > 0; }

void Start(CharacterBase& f, uint16_t m) {
  f.ResetMoveState();
  f.ClearBufferedInput();
  f.moveNumber = m;
}

bool Pressed(const CharacterBase& f, int button) {
  if (button < 0 || button > 3) return false;
  const uint8_t bit = static_cast<uint8_t>(0x10 << button);
  return f.buttonPressed[button] == 1 || (f.bufferedAttackInput & bit) ||
         (f.bufferedDashInput & bit);
}

bool DownRequested(const CharacterBase& f) {
  return f.inputY == 1 || (f.bufferedAttackInput & kDownBit) || (f.bufferedDashInput & kDownBit);
}

bool StandingAllowed(const CharacterBase& f) {
  return !(f.inputY != 0 && (f.bufferedAttackInput & kDownBit) &&
           (f.bufferedDashInput & kDownBit));
}

bool TryRow(CharacterBase& f, const CommandRow& row) {
  if (f.command < row.lo || f.command > row.hi) return false;
  if (row.meter != 0) {
    if ((row.flags & Row::MeterAbove) ? !(f.superMeter > row.meter) : f.superMeter < row.meter) {
      return false;
    }
  }
  if ((row.flags & Row::Ground) && !Grounded(f)) return false;
  if ((row.flags & Row::Air) && !Airborne(f)) return false;
  if ((row.flags & Row::Boost) && !BoostAvailable(f)) return false;
  if (row.flags & Row::BoostCancel) {
    const bool connected = f.attackResult >= AttackResult::Guarded;
    const bool paid = (f.boostGauge >= 500 && connected &&
                       f.attackResult != AttackResult::Countered) ||
                      (f.boostActive > 0 && connected);
    if (!paid) return false;
  }
  if ((row.flags & Row::NotCountered) && f.attackResult == AttackResult::Countered) return false;
  if (!(row.flags & Row::NoCancel) && !Cancellable(f)) return false;
  const uint16_t levelMove = row.levelMove != 0 ? row.levelMove : row.ground;
  if (!(row.flags & Row::NoLevel) && !LevelOk(f, levelMove)) return false;
  if (!(row.flags & Row::NoConnect) && !Connected(f)) return false;
  if (row.extra != nullptr && !row.extra(f)) return false;
  Start(f, Airborne(f) && row.air != 0 ? row.air : row.ground);
  return true;
}

bool RunRows(CharacterBase& f, const CommandRow* rows, int count) {
  for (int i = 0; i < count; ++i) {
    if (TryRow(f, rows[i])) return true;
  }
  return false;
}

bool TryAirJump(CharacterBase& f, uint8_t limit) {
  if (f.command != CommandCode::UpTap || !Airborne(f) || f.airJumpUsed >= limit) return false;
  if (!Gate(f, MoveNumber::AirJumpUp)) return false;
  uint16_t m = MoveNumber::AirJumpUp;
  if (f.inputX == f.facing) {
    m = MoveNumber::AirJumpForward;
  } else if (f.inputX == -f.facing) {
    m = MoveNumber::AirJumpBack;
  }
  Start(f, m);
  ++f.airJumpUsed;
  return true;
}

bool TapToward(const CharacterBase& f, int16_t command) {
  const CharacterBase* o = f.Opponent();
  const bool left = command == CommandCode::DoubleTapLeft;
  if (o->x != f.x) return left ? o->x < f.x : o->x > f.x;
  return left ? f.facing == -1 : f.facing == 1;
}

namespace {
void StartDash(CharacterBase& f, uint16_t m) {
  if (f.moveNumber != m) f.ResetMoveState();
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
    const bool high = !toward || f.y < rules.airDashMinHeight;
    if (high && LevelOk(f, m) && f.moveNumber != MoveNumber::JustGuardAir && Cancellable(f) &&
        Connected(f)) {
      StartDash(f, m);
      ++f.airDashUsed;
      ++f.airJumpUsed;
      return true;
    }
    return false;
  }
  if (rules.groundDash && Grounded(f) && Cancellable(f)) {
    const uint16_t m = toward ? MoveNumber::Dash : MoveNumber::BackDash;
    if (LevelOk(f, m) && Connected(f)) {
      StartDash(f, m);
      if (toward || rules.backDashMomentum) ++f.dashMomentum;
      return true;
    }
  }
  return false;
}

}  // namespace selection
