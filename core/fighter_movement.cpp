// The per-tick state update, facing, free movement and motion of a fighter.
#include "core/character_base.h"
#include "core/game_system.h"

namespace {

// CheckEdge treats a fighter farther than this from the opponent as standing at a stage edge, so
// neither can walk out of the other's reach.
constexpr double kMaxFighterDistance = 280;
constexpr int16_t kThrowProtectionTicks = 27;
constexpr int32_t kHudClockCycle = 12600;
constexpr int16_t kMaxSuperMeter = 3000;
constexpr double kMaxBoost = 1000;

bool IsFreeMove(int move) { return move < MoveNumber::FirstHitReaction; }

}  // namespace

// Returns 1 only when the facing changed. At equal x neither branch runs and the old facing stays.
int CharacterBase::FaceOpponent() {
  const CharacterBase* opponent = Opponent();
  const int8_t before = facing;
  if (x < opponent->x) {
    facing = 1;
  } else if (x > opponent->x) {
    facing = -1;
  }
  return facing != before ? 1 : 0;
}

void CharacterBase::StopMotion() {
  vx = vy = ax = ay = 0;
  cornerPushback = 0;
}

int CharacterBase::IsGuarding() const {
  return (moveNumber >= MoveNumber::StandGuardLight && moveNumber <= MoveNumber::AirGuard) ||
         (moveNumber >= MoveNumber::JustGuardStand && moveNumber <= MoveNumber::AirBoostCancel);
}

// The opponent's move counts too: while it lies in GetUp..Down this answers 0, even if this
// fighter's own number is in the reaction range.
int CharacterBase::IsInHitReaction() const {
  const uint16_t theirs = Opponent()->moveNumber;
  return moveNumber >= MoveNumber::FirstHitReaction && moveNumber <= MoveNumber::LastHitReaction &&
         !(theirs >= MoveNumber::GetUp && theirs <= MoveNumber::Down);
}

int CharacterBase::IsDashing() const {
  return moveNumber >= MoveNumber::Dash && moveNumber <= MoveNumber::AirBackDash;
}

int CharacterBase::CanAirRecover() const {
  return recoveryDelay <= 0 && y < 0 && noAirRecovery == 0 && IsInHitReaction();
}

// The sign points back into the stage: 1 at the left edge, -1 at the right, 0 in between. An
// opponent already on the limit widens the edge by one unit, because UpdatePosition stops this
// fighter one unit short of it.
int8_t CharacterBase::CheckEdge() const {
  const CharacterBase* opponent = Opponent();
  const int a = opponent->x <= kStageLeftLimit ? 1 : 0;
  if (x - kStageLeftLimit <= a || opponent->x - x > kMaxFighterDistance) return 1;
  const int b = opponent->x >= kStageRightLimit ? 1 : 0;
  if (x + kStageLeftLimit >= 639 - b || x - opponent->x > kMaxFighterDistance) return -1;
  return 0;
}

void CharacterBase::UpdateState() {
  CharacterBase* opponent = Opponent();
  // During hitstop or a freeze caused by the opponent no state changes, so input cannot start a
  // move either.
  if (hitstop != 0 || opponent->opponentFreeze != 0) return;

  // 150 (the first guard move) still counts as a hit reaction here.
  if (moveNumber < MoveNumber::FirstHitReaction || moveNumber > MoveNumber::StandGuardLight ||
      moveNumber == MoveNumber::GetUp) {
    recoveryDelay = 0;
    knockdownVariant = 0;
    opponent->comboCount = 0;
    // A value above full falls by 20 a tick; once it is no longer above, the next tick sets it to
    // exactly full.
    if (opponent->proration > kFullProration) {
      opponent->proration -= 20;
    } else {
      opponent->proration = kFullProration;
    }
  }

  if (IsFreeMove(moveNumber)) {
    UpdateGroundMovement();
    cornerPushback = 0;
    opponent->cornerPushback = 0;
    // Refills only while both fighters are in free moves. A negative value restores meter and life
    // alone; a positive one also fixes the boost gauge: 300 gives 300 with boost off, 1500 gives
    // 2000 - 1500 = 500 with boost on.
    if (practiceValue != 0 && IsFreeMove(opponent->moveNumber)) {
      superMeter = kMaxSuperMeter;
      life = kFullLife;
      if (practiceValue > 0) {
        if (practiceValue < 1000) {
          boostGauge = practiceValue;
          boostActive = 0;
        } else {
          boostGauge = 2000 - practiceValue;
          boostActive = 1;
        }
      }
    }
  }

  if (moveNumber >= MoveNumber::FirstHitReaction && moveNumber <= MoveNumber::LastHitReaction &&
      recoveryLock <= 0 && !(CurrentFrameRecord().attackFlags & AttackFlags::NoAirRecovery)) {
    TryAirRecovery();
  }

  // Comes last, so it sees the move number that ground movement or air recovery has just set.
  StartMoveFromInput();
}

void CharacterBase::TryAirRecovery() {
  // The delay runs only on ticks that reach this call, so not while recoveryLock is above 0. With
  // a delay of 3, three calls count down and the fourth is the first that can recover.
  if (recoveryDelay > 0) {
    --recoveryDelay;
    return;
  }
  if (y >= 0 || noAirRecovery != 0) return;
  if (!(buttonPressed[0] || buttonPressed[1] || buttonPressed[2] || buttonPressed[3])) return;
  uint16_t move;
  // Directions are relative to facing: with facing -1, an inputX of -1 is forward. Without a
  // direction there is no recovery.
  if (inputX == facing) {
    move = MoveNumber::AirRecoverForward;
  } else if (inputX == -facing) {
    move = MoveNumber::AirRecoverBack;
  } else {
    return;
  }
  if (moveNumber != move) ResetMoveState();
  moveNumber = move;
}

void CharacterBase::UpdateGroundMovement() {
  // The move state is reset only on a change of move, so holding a direction does not restart the
  // walk each tick.
  auto start = [this](uint16_t move) {
    if (moveNumber != move) ResetMoveState();
    moveNumber = move;
  };
  if (y == 0) {
    airDashUsed = 0;
    airJumpUsed = 0;
  }
  if (y < 0) return;
  switch (moveNumber) {
    case MoveNumber::JumpUp:
    case MoveNumber::JumpForward:
    case MoveNumber::JumpBack:
    case MoveNumber::HighJumpUp:
    case MoveNumber::HighJumpForward:
    case MoveNumber::HighJumpBack:
      return;  // still on the ground at the start of a jump
    default:
      break;
  }

  // Up is tested before down, and down before sideways, so a diagonal jumps or crouches instead of
  // walking. FaceOpponent runs first because forward and back are judged against the new facing.
  if (inputY == -1) {
    FaceOpponent();
    if (command == CommandCode::HighJumpUp) {
      start(MoveNumber::HighJumpUp);
    } else if (command == CommandCode::HighJumpForward) {
      start(MoveNumber::HighJumpForward);
    } else if (command == CommandCode::HighJumpBack) {
      start(MoveNumber::HighJumpBack);
    } else if (inputX == 0) {
      start(MoveNumber::JumpUp);
    } else if (inputX == facing) {
      start(MoveNumber::JumpForward);
    } else {
      start(MoveNumber::JumpBack);
    }
    return;
  }
  if (inputY == 1) {
    if (moveNumber == MoveNumber::CrouchDown) return;
    if (moveNumber == MoveNumber::Crouch) {
      FaceOpponent();
      return;
    }
    moveNumber = MoveNumber::CrouchDown;
    ResetMoveState();
    FaceOpponent();
    return;
  }
  if (inputX != 0) {
    FaceOpponent();
    start(inputX == facing ? MoveNumber::WalkForward : MoveNumber::WalkBack);
    return;
  }
  if (moveNumber == MoveNumber::Crouch || moveNumber == MoveNumber::CrouchDown) {
    moveNumber = MoveNumber::StandUp;
    FaceOpponent();
    ResetMoveState();
    return;
  }
  // Standing up and landing are left to play on; falling through would cut them off with Stand.
  if (moveNumber == MoveNumber::StandUp || moveNumber == MoveNumber::Land) {
    FaceOpponent();
    return;
  }
  start(MoveNumber::Stand);
  FaceOpponent();
}

void CharacterBase::UpdatePosition() {
  CharacterBase* opponent = Opponent();
  if (hitstop == 0 && opponent->opponentFreeze == 0) {
    const int k = opponent->cornerPushbackActive && opponentFreeze == 0 ? 1 : 0;
    const double motion = vx + pushVelocity + k * opponent->cornerPushback;
    // facing * motion is the step in stage coordinates, and a step against the sign of CheckEdge
    // is dropped. At the left edge (1) with facing 1, a motion of -3 gives -3 and x stays, while 3
    // moves the fighter.
    if (CheckEdge() * facing * motion >= 0) x += facing * motion;
    const double low =
        opponent->CheckEdge() == 1 && opponent->x <= kStageLeftLimit ? kStageLeftLimit + 1
                                                                       : kStageLeftLimit;
    if (x < low) {
      x = low;
    } else {
      const double high =
          opponent->CheckEdge() == -1 && opponent->x >= kStageRightLimit ? kStageRightLimit - 1
                                                                           : kStageRightLimit;
      if (x > high) x = high;
    }
    y += vy;
    if (y > 0) y = 0;
  }

  // Walks the ring from the oldest slot up to, not including, the next free one. It stands outside
  // the hitstop test above, so objects keep flying while their owner is in hitstop.
  for (int i = objectOldest; ObjectRingValid() && i != objectNext; i = (i + 1) % kObjectSlots) {
    if (!objectActive[i]) continue;
    CharacterObject& o = objects[i];
    if (opponentFreeze > 0 && o.movesDuringFreeze == 0) continue;
    if (o.hitstop != 0 || opponent->opponentFreeze != 0) continue;
    o.x += o.facing * o.vx;
    o.y += o.vy;
  }
}

void CharacterBase::UpdateTimers() {
  CharacterBase* opponent = Opponent();
  // The frozen fighter counts down the freeze its opponent holds over it, and its own timers below
  // stand still meanwhile.
  if (opponent->opponentFreeze > 0) {
    --opponent->opponentFreeze;
  } else {
    if (hitstop > 0) --hitstop;
    if (!IsGuarding()) {
      // The lock drains fastest in an airborne hit reaction. From 6 it takes about 6 ticks there,
      // 30 in a grounded reaction and 40 otherwise; guarding halts it.
      double step = 0.15;
      if (IsInHitReaction()) step = y != 0 ? 1.0 : 0.2;
      recoveryLock -= step;
      if (recoveryLock < 0) recoveryLock = 0;
    }
    if (throwProtection > 0) --throwProtection;
    // Set after the countdown, so the timer stays at 27 while the flag lasts and runs out only
    // after the flagged frames end.
    if (CurrentFrameRecord().frameFlags & FrameFlags::ThrowProtection) {
      throwProtection = kThrowProtectionTicks;
    }
    for (int16_t* timer :
         {&armourTimer, &noGuardTimer, &invulnerableTimer, &hideMarkerTimer, &koDelayTimer}) {
      if (*timer > 0) --*timer;
    }
    if (!IsInHitReaction() && !boostActive) {
      // Relies on IsGuarding returning exactly 0 or 1: guarding doubles the gain, 0.6 a tick below
      // 500 and 0.2 from there on.
      boostGauge += (IsGuarding() + 1) * (boostGauge < 500 ? 0.3 : 0.1);
    }
    if (boostGauge >= kMaxBoost && boostActive == 0) {
      boostActive = 1;
      boostGauge = kMaxBoost;
    } else if (boostGauge <= 0) {
      boostActive = 0;
      boostGauge = 0;
    }
    for (int i = objectOldest; ObjectRingValid() && i != objectNext; i = (i + 1) % kObjectSlots) {
      if (objectActive[i] && objects[i].hitstop > 0) --objects[i].hitstop;
    }
    if (opponent->IsInHitReaction()) {
      chainDecayTimer = 900;
      chainDecayStep = 12;
    }
    const uint16_t theirs = opponent->moveNumber;
    if ((theirs < MoveNumber::FirstHitReaction || theirs >= MoveNumber::FirstAttack) &&
        game->roundAnnounce == 0 && game->roundOver == 0) {
      // The chain holds for 900 ticks after the opponent's last hit reaction, then loses one at a
      // time, ever faster: the step drops from 12 to 11 and the next wait is 165 ticks, then 150,
      // down to 15.
      if (chainDecayTimer > 0) {
        --chainDecayTimer;
      } else {
        if (chainDecayStep > 1) --chainDecayStep;
        if (scoreChain > 0) --scoreChain;
        chainDecayTimer = static_cast<int32_t>(chainDecayStep * 15);
      }
    }
  }
  // These limits, and the two display counters after them, are handled even during a freeze.
  if (superMeter < 0) superMeter = 0;
  if (superMeter > kMaxSuperMeter) superMeter = kMaxSuperMeter;
  if (boostGauge < 0) boostGauge = 0;
  if (boostGauge > kMaxBoost) boostGauge = kMaxBoost;
  if (--hudClock <= 0) hudClock = kHudClockCycle;
  if (comboDisplayTimer > 0 && comboCount == 0) --comboDisplayTimer;
}
