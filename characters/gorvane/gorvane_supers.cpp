// gorvane's super moves 300..313.
#include <algorithm>

#include "characters/gorvane/gorvane.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace G = GorvaneMove;
namespace O = GorvaneObject;
using fs::Stepped;

namespace {

// The three levels of a family: its cost and the numbers of its level.
int Level(uint16_t move, uint16_t first) { return move - first + 1; }

// 300-302: the rise after the flash and the column piece it leaves.
struct ColumnRow {
  // Set on entering frame 9. Height is negative above the ground, so a negative speed rises, and
  // each level climbs faster than the one before.
  double vy;
  // Added to vy every tick, so the rise runs out by itself: level 1 goes from -1.45 to above zero
  // in 73 ticks, level 3 from -2.5 in 193.
  double ay;
  int16_t piece;
};
constexpr ColumnRow kColumns[3] = {
    {-1.45, 0.02, O::Column1},
    {-2.0, 0.013, O::Column2},
    {-2.5, 0.013, O::Column3},
};

// 303-305: frames 4-10 repeat until the loop counter (+2 a pass) reaches L.
constexpr int32_t kShardLoops[3] = {30, 42, 60};
// The level 1 zero is not read: ShardSuperMove sets the timer only above level 1, so level 1
// leaves a running timer as it is.
constexpr int16_t kShardInvulnerable[3] = {0, 135, 153};

// 306-308: the pull's step and maximum (hundredths of a pixel per tick).
struct RushRow {
  // Added to moveVar0 on each tick of frames 5-7 until pullMax: level 1 needs 150 ticks to reach
  // 1.5 pixels, level 3 needs 100 to reach 2.
  int32_t pullStep;
  int32_t pullMax;
  uint16_t beating;
};
constexpr RushRow kRushes[3] = {
    {1, 150, G::RushBeating1},
    {1, 200, G::RushBeating2},
    {2, 200, G::RushBeating3},
};

// 309, 310: the slams of the beating and their differences.
struct BeatingRow {
  uint16_t frame2Timer;  // frame 2 starts late after the first pass
  double slamRate;
  // Counts repeats, not slams: with moveVar0 starting at 0, a value of 3 gives four slams and 6
  // gives seven.
  int32_t slams;  // moveVar0 below this loops frame 6 back to 0
};
constexpr BeatingRow kBeatings[2] = {{150, 980, 3}, {165, 920, 6}};

void DimStage(GameSystem* game) {
  if (game != nullptr) game->DimStage(15);
}

}  // namespace

// Returns false for a number outside this group, such as the LeapFall that BeatingMove ends in, so
// the caller can tell that nothing ran.
bool GorvaneCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case G::ColumnSuper1:
    case G::ColumnSuper2:
    case G::ColumnSuper3:
      ColumnSuperMove(t);
      return true;
    case G::ShardSuper1:
    case G::ShardSuper2:
    case G::ShardSuper3:
      ShardSuperMove(t);
      return true;
    case G::RushSuper1:
    case G::RushSuper2:
    case G::RushSuper3:
      RushSuperMove(t);
      return true;
    case G::RushBeating1:
    case G::RushBeating2:
      BeatingMove(t);
      return true;
    case G::RushBeating3:
      LastBeatingMove(t);
      return true;
    case G::CounterAttack:
      CounterAttackMove(t);
      return true;
    case G::CounterStance:
      CounterStanceMove(t);
      return true;
    default:
      return false;
  }
}

// 300-302: rises, hangs through the flash, rises again leaving a falling
// column behind, and lands.
void GorvaneCharacter::ColumnSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, G::ColumnSuper1);
  const ColumnRow& c = kColumns[level - 1];
  const bool grounded = y == 0;
  if (fs::FirstTick(*this)) {
    vx = 0;
    vy = -1.0;
    ay = 0.002;
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 7)) {
    StopMotion();
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame > 6) DimStage(game);
  if (frame == 7) SetCameraBiasY(50, 3);
  if (frame > 7) SetCameraBiasY(-45, 3);
  // The new speed and gravity replace the stop made in frame 7. The spawn fields are filled in
  // before the spawn call.
  if (fs::FirstTickOf(*this, 9)) {
    vy = c.vy;
    ay = c.ay;
    soundRequest = 22;
    t.spawn.id = 1;
    ObjectOff(t, c.piece, 0, 0, DrawMode::Additive, 1);
  }
  if (grounded) {
    StartMove(M::Land);
    return;
  }
  vy += ay;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  // Tested only when frame 13 is entered, so the loop ends with the first pass that finishes once
  // vy has reached 0, not on the exact tick it does.
  if (frame == 13 && vy < 0) frame = 10;  // frames 10-12 repeat while rising
  if (frame >= t.frameCount) ExitStand();
}

// 303-305: one shard a pass from two recorded draws: 411 with chance 1/2,
// else 413 or 415 with 1/4 each.
void GorvaneCharacter::ShardSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, G::ShardSuper1);
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
  }
  if (fs::FirstTickOf(*this, 3)) {
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    SetCameraBiasY(50, 45);
    if (level == 3) soundRequest = 37;
    if (level > 1) invulnerableTimer = kShardInvulnerable[level - 1];
  }
  if (level == 3 && frame > 2) DimStage(game);
  if (fs::FirstTickOf(*this, 9)) {
    // Marks whether this pass has fired yet. It must be cleared here because frame 9 comes round
    // again in every pass.
    moveVar0 = 0;
    t.spawn.id = 0;
    const auto shard = [&](int16_t k) {
      ObjectOff(t, k, 20, -74, DrawMode::Plain, 1);
      moveVar0 += 1;
    };
    if (Random(0, 100) < 50) shard(O::Shard);
    // The draw stands before the moveVar0 test so that it is made even when the first shard fired:
    // each pass takes two draws whatever the outcome. Draws of 30 and 70 give Shard, 70 and 30
    // ShardWide, 70 and 70 ShardHigh.
    if (Random(0, 100) < 50 && moveVar0 == 0) shard(O::ShardWide);
    if (moveVar0 == 0) shard(O::ShardHigh);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  // With the counter starting at 0, a limit of 30 gives 15 repeats, so 16 passes and 16 shards; 42
  // gives 22 and 60 gives 31.
  if (frame == 11 && moveVar1 < kShardLoops[level - 1]) {
    frame = 4;
    moveVar1 += 2;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 306-308: a rush that pulls the opponent in while frames 5-7 repeat, and
// catches it into the beating of its level.
void GorvaneCharacter::RushSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, G::RushSuper1);
  const RushRow& r = kRushes[level - 1];
  CharacterBase* o = Opponent();
  // Level 1 runs up for three frames before its flash and cost; levels 2 and 3 pay on their first
  // tick.
  if (fs::FirstTickOf(*this, level == 1 ? 3 : 0)) {
    dashMomentum = 0;
    StopMotion();
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    SetCameraBiasY(50, 45);
    if (level == 3) soundRequest = 37;
  }
  if (level == 3) {
    DimStage(game);
    if (frame > 4) hitsRemaining = 1;
  } else {
    // Written anew every tick, so the hit is withdrawn while the opponent is airborne and returns
    // once it lands. Level 3 skips the height test and can catch in the air.
    hitsRemaining = frame > 4 && o->y == 0 ? 1 : 0;
  }
  // moveVar1 counts the repeats from 0 to 15, so flares appear on passes 0, 3, 6, 9, 12 and 15,
  // six in all.
  if (fs::FirstTickOf(*this, 5) && moveVar1 % 3 == 0 && moveVar1 <= 15) {
    ObjectOff(t, O::RushFlare, 15, 0, DrawMode::Additive, 1);
  }
  if (frame >= 5 && frame <= 7) {
    moveVar0 = std::min(moveVar0 + r.pullStep, r.pullMax);
    cornerPushbackActive = 1;
    // Hundredths to pixels: 150 gives 1.5. Facing and side flip together, so an opponent facing
    // the fighter gets the same sign on the left as on the right.
    cornerPushback = moveVar0 * 0.01 * o->facing;
    if (o->x > x) cornerPushback = -cornerPushback;
  }
  // The catch is handled before the frame step and returns at once, so the beating starts on its
  // own first frame. The state is reset before the new number is set, and the opponent is put in
  // the held pose facing the same way as the fighter.
  if (frame > 4 && attackResult == AttackResult::Hit) {
    TakeHold();
    ResetMoveState();
    t.spawn.id = 1;
    EffectOff(t, 0, 29, -83, DrawMode::Additive, 1);
    moveNumber = r.beating;
    Carry(22, -100, M::HeldPose103);
    o->facing = facing;
    return;
  }
  // Kept from before the step so that the sound plays on the real move from 4 to 5 and not when
  // the loop below jumps back to 5.
  const uint16_t from = frame;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (from == 4 && frame == 5) soundRequest = 18;
  if (frame == 8 && moveVar1 < 15) {
    frame = 5;
    moveVar1 += 1;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 309 (after 306), 310 (after 307): slams at frame 3 of each pass, then
// 309 leaps and slams down once more; 310 launches, leaps and drops a
// column, ending in 253.
void GorvaneCharacter::BeatingMove(MoveTick& t) {
  const bool first = moveNumber == G::RushBeating1;
  const BeatingRow& b = kBeatings[first ? 0 : 1];
  CharacterBase* o = Opponent();
  StartAfterimage(2);
  if (frame < 6) SetCameraBiasY(50, 3);
  if (first) {
    // Resetting a downed opponent every tick holds it at the start of Down, so it is still there
    // for the final slam.
    if (frame < 14 && o->moveNumber == M::Down) o->ResetMoveState();
    if (frame > 8) {
      // The frame test makes the final slam happen once: it jumps to 14, which shuts this branch
      // on later ticks. Returning here also skips the gravity and the frame step for this tick.
      if (fs::LandingStrict(*this) && frame < 14) {
        y = 0;
        frame = 14;
        frameTimer = 0;
        StopMotion();
        ShakeScreen(15, 10);
        soundRequest = 22;
        DealDamage(1400, 900);
        o->koDelayTimer = 0;
        o->ResetMoveState();
        o->moveNumber = M::KnockdownLand;
        ObjectOff(t, O::Spark, 0, 0, DrawMode::Additive, 1);
        EffectOff(t, 0, 0, 0, DrawMode::Additive, 1);
        o->hitstop = 180;
        return;
      }
      vy += ay;
    }
  } else if (frame > 16) {
    vy += ay;
  }
  // Everything below runs once per frame entered, which the slam damage and the repeat counters
  // depend on.
  if (fs::Step(*this, t) == Stepped::Same) return;
  switch (frame) {
    case 1:
      o->ResetMoveState();
      Carry(35, -98, M::HeldPose103);
      break;
    case 2:
      Carry(33, -98, 0);
      if (moveVar0 > 0) frameTimer = b.frame2Timer;
      break;
    case 3:
      Carry(33, 0, 0);
      o->facing = static_cast<int8_t>(-facing);
      o->ResetMoveState();
      o->moveNumber = M::KnockdownLandVariant;
      o->knockdownVariant = 1;
      DealDamage(300, b.slamRate);
      break;
    case 6:
      if (moveVar0 < b.slams) {
        moveVar0 += 1;
        // Frame 0 has no event of its own; the next step enters frame 1, which takes the opponent
        // back into the hold for another slam.
        frame = 0;
      }
      break;
    default:
      break;
  }
  // With 0.15 added a tick, -7.0 turns downward after about 47 ticks; the landing test above then
  // ends the leap.
  if (first && frame == 9) {
    vy = -7.0;
    vx = 0.3;
    ay = 0.15;
  }
  if (!first) {
    switch (frame) {
      case 10:
        o->StopMotion();
        o->ResetMoveState();
        o->noAirRecovery = 1;
        t.spawn.id = 1;
        EffectOff(t, 0, 15, -5, DrawMode::Additive, 1);
        o->moveNumber = M::AirHitDirect;
        Carry(17, 0, 0);
        o->facing = static_cast<int8_t>(-facing);
        o->hitVx = 0;
        o->hitVy = -3.5;
        soundRequest = 26;
        break;
      case 16:
        vy = -3.0;
        ay = 0.035;
        break;
      case 27:
        vy = -2.0;
        ay = 0.013;
        soundRequest = 22;
        t.spawn.id = 1;
        ObjectOff(t, O::Column2, 0, 0, DrawMode::Additive, 1);
        break;
      case 32:
        // Sends frame 32 back to 29 eleven times, so frames 29-31 play twelve times before 32 is
        // shown.
        if (moveVar2 < 11) {
          frame = 29;
          moveVar2 += 1;
        }
        break;
      default:
        break;
    }
  }
  attackResult = AttackResult::None;
  if (frame < t.frameCount) return;
  if (first) {
    ExitStand();
  } else {
    // LeapFall is entered by number, so the reset is needed to clear this move's frame and
    // counters.
    moveNumber = G::LeapFall;
    FaceOpponent();
    ResetMoveState();
  }
}

// 311 (after 308): the opponent held frozen through ten passes of blows,
// then launched; a column falls on it from above.
void GorvaneCharacter::LastBeatingMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) o->ResetMoveState();
  DimStage(game);
  if (frame < 7) {
    SetCameraBiasY(50, 45);
    // Renewed every tick through frame 6, so the opponent cannot move between blows; once frame 7
    // stops renewing it, the last 3 run out.
    o->hitstop = 3;
  }
  if (frame == 7) SetCameraBiasY(0, 0);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  const uint16_t f = frame;
  if (f == 3 || f == 6) {
    // The x draw first; the random part is not mirrored.
    const int rx = Random(0, 30);
    const int ry = Random(0, 30);
    t.spawn.id = 1;
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(x) + 14 * facing + rx, fs::Trunc(y) - 98 + ry, DrawMode::Additive,
             1);
  }
  switch (f) {
    case 1:
      o->ResetMoveState();
      Carry(21, -101, M::HeldPose103);
      break;
    case 2:
      Carry(15, -99, 0);
      soundRequest = 22;
      t.spawn.id = 1;
      ObjectOff(t, O::Column2, 0, -250, DrawMode::Additive, 1);
      break;
    case 3:
      ShakeScreen(4, 0);
      Carry(15, -99, 100);
      break;
    case 4:
    case 6:
      Carry(15, -99, M::HeldPose103);
      break;
    case 5:
      Carry(15, -99, 100);
      break;
    case 7:
      // moveVar0 goes from 0 to 9 over nine repeats, so the tenth arrival at frame 7 launches.
      if (moveVar0 > 8) {
        o->ResetMoveState();
        o->moveNumber = M::AirHitDirect;
        o->hitVx = 0.2;
        o->hitVy = -1.9;
        DealDamage(1000, 1000);
        hitsRemaining = 1;
      } else {
        moveVar0 += 1;
        frame = 2;  // frames 3-7 again, without frame 2's events
      }
      break;
    case 16:
      t.spawn.id = 1;
      EffectOff(t, 31, 0, 4, DrawMode::Plain, 1);
      ObjectOff(t, O::Flare, 40, 0, DrawMode::Additive, 1);
      ShakeScreen(10, 60);
      break;
    default:
      break;
  }
  if (frame < t.frameCount) return;
  StartMove(M::Stand);
  FaceOpponent();
}

// 313: the counter stance; an attack met in frame 2 turns it into 312.
void GorvaneCharacter::CounterStanceMove(MoveTick& t) {
  DimStage(game);
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    StopMotion();
    SetCameraBiasY(50, 45);
    SuperStart(t, 3000, fs::Trunc(x) + 23 * facing, fs::Trunc(y) - 30);
    soundRequest = 37;
  }
  // Frame 3 is set after the reset, which would otherwise rewind it. The result is cleared so that
  // the counterattack does not start with it, and the freeze holds the opponent until frame 2 of
  // that attack.
  if (attackResult == AttackResult::Countered && frame == 2) {
    ResetMoveState();
    frame = 3;
    attackResult = AttackResult::None;
    opponentFreeze = 160;
    soundRequest = 3;
    EffectOff(t, 0, 10, -40, DrawMode::Additive, 1);
    return;
  }
  const uint16_t from = frame;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 3) {
    frame = 4;  // frame 3 shows only after a counter
    return;
  }
  // Reached only by way of the counter: an unanswered stance goes from 2 straight to 4, so its
  // from is never 3 here.
  if (frame == 4 && from == 3) {
    ResetMoveState();
    moveNumber = G::CounterAttack;
    return;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 312: the counter's attack; its second part comes only after a hit.
void GorvaneCharacter::CounterAttackMove(MoveTick& t) {
  DimStage(game);
  if (fs::FirstTick(*this)) {
    vx = vy = ay = 0;
    hitsRemaining = 2;
  }
  if (fs::FirstTickOf(*this, 6)) {
    SetCameraBiasY(50, 45);
    opponentFreeze = 120;
    SuperFlash(176, 3);
    t.spawn.id = 1;
    t.spawn.sound = 5;
    EffectOff(t, 9, 23, -30, DrawMode::Additive, 1);
  }
  if (fs::FirstTickOf(*this, 2)) {
    // Ends what is left of the freeze of 160 set by the stance.
    opponentFreeze = 0;
    t.spawn.id = 1;
    EffectOff(t, 31, 0, 4, DrawMode::Plain, 1);
    ObjectOff(t, O::Flare2, 45, 0, DrawMode::Additive, 1);
  }
  if (fs::FirstTickOf(*this, 8)) {
    t.spawn.id = 1;
    EffectOff(t, 31, 0, 4, DrawMode::Plain, 1);
    ObjectOff(t, O::Flare, 40, 0, DrawMode::Additive, 1);
  }
  if (frame == 2 && attackResult == AttackResult::Hit) {
    ShakeScreen(6, 60);
    Opponent()->hitstop = 500;
    DimStage(game);
  }
  if (fs::FirstTickOf(*this, 10)) ShakeScreen(10, 60);
  if (fs::Step(*this, t) == Stepped::Same) return;
  // Relies on the result of frame 2 still standing. The jump also passes over frames 6, 8 and 10,
  // so a miss gets no second flash, freeze, flare or shake.
  if (frame == 6 && attackResult != AttackResult::Hit) frame = 12;  // no second part
  // Cleared on entering 1 and 9 but not between, so that a hit in frame 2 can still be read at
  // frame 6.
  if (frame == 9 || frame == 1) attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(M::Stand);
}
