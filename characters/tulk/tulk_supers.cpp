// tulk's super moves 303..317.
#include "characters/tulk/tulk.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;
using fs::Stepped;

namespace {

// 303-305 by level, and the sequences 306-308 of their catch.
struct RushRow {
  double dash;  // vx at frame 8
  uint16_t beating;
};
// Indexed by level - 1, so a higher level dashes faster and leads into its own beating move.
constexpr RushRow kRushes[3] = {{4.0, T::RushBeating1}, {6.0, T::RushBeating2},
                                {8.0, T::RushBeating3}};

// 306-308: the finishing blow.
struct BlowRow {
  uint8_t voiceFrame;
  uint16_t opponentMove;
  double hitVy;
  int32_t damage;
  double rate;
};
// A negative hitVy throws the opponent upward; level 1 has none and uses a landing knockdown
// instead.
constexpr BlowRow kBlows[3] = {
    {15, M::KnockdownLandVariant, 0, 2400, 800},
    {14, M::HeavyAirHit, -3.0, 3200, 800},
    {14, M::HeavyAirHit, -4.0, 4900, 750},
};

void DimStage(GameSystem* game) {
  if (game != nullptr) game->DimStage(15);
}

}  // namespace

// True means the move number was one of these and its tick has run; false leaves it to the caller.
bool TulkCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case T::Rush1:
    case T::Rush2:
    case T::Rush3:
      RushMove(t);
      return true;
    case T::RushBeating1:
    case T::RushBeating2:
    case T::RushBeating3:
      RushBeatingMove(t);
      return true;
    case T::Empower:
      EmpowerMove(t);
      return true;
    case T::CompanionSuper1:
    case T::CompanionSuper2:
    case T::CompanionSuper3:
      CompanionSuperMove(t);
      return true;
    default:
      return false;
  }
}

// 303-305: a dash at frame 8 that catches into 306-308 on a hit.
void TulkCharacter::RushMove(MoveTick& t) {
  // The move numbers are consecutive, so 304 gives level 2 and row 1, a dash of 6.
  const int level = moveNumber - T::Rush1 + 1;
  const RushRow& r = kRushes[level - 1];
  if (fs::FirstTick(*this)) {
    if (level == 3) {
      StopMotion();
    } else {
      vx = vy = ay = 0;
    }
  }
  if (fs::FirstTickOf(*this, 2)) {
    if (level == 3) vx = vy = ay = 0;
    hitsRemaining = 1;
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame > 1) DimStage(game);
  if (fs::FirstTickOf(*this, 4)) voiceRequest = 0;
  if (fs::FirstTickOf(*this, 8)) vx = r.dash;
  if (fs::FirstTickOf(*this, 9)) {
    vx = 1.5;
    ax = -0.05;
  }
  // The slide after the dash: from 1.5, losing 0.05 a tick, vx runs out after about 30 ticks. The
  // clamp is needed because ax stays negative and would then push the fighter backward.
  if (frame > 8) {
    vx += ax;
    if (vx < 0) vx = 0;
  }
  if (frame == 8) {
    // A blocked dash cuts straight to the slide; the timer is cleared with the frame change so
    // that frame 9 starts from its beginning.
    if (attackResult == AttackResult::Guarded || attackResult == AttackResult::HitObject) {
      frameTimer = 0;
      frame = 9;
      return;
    }
    if (attackResult == AttackResult::Hit) {
      CharacterBase* o = Opponent();
      o->hitstop = 9999;  // held still until the finishing blow
      ResetMoveState();
      o->ResetMoveState();
      // Puts an opponent caught in the air at ground level for the beating.
      o->y = 0;
      o->moveNumber = T::OpponentHung;
      moveNumber = r.beating;
      if (level == 3) {
        t.spawn.id = 1;
        ObjectAt(t, O::Overlay, 0, 20, 1, DrawMode::Plain, 0);
        ObjectAt(t, O::Overlay2, 0, 38, 1, DrawMode::Plain, 1);
      }
      return;
    }
  }
  if (frame >= (level == 3 ? 0 : 1) && frame <= 17) SetCameraBiasY(50, 3);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// 306-308: the opponent hangs while frames 4-5 and 11-12 repeat; 306
// strikes 90 ticks into frame 15, 307 and 308 on the sixth pass through it.
void TulkCharacter::RushBeatingMove(MoveTick& t) {
  const int level = moveNumber - T::RushBeating1 + 1;
  const BlowRow& b = kBlows[level - 1];
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    if (level > 1) moveVar0 = 0;
    vx = 0.3;
    // Stands 30 past the opponent along the facing: with the opponent at 200, that is 230 facing
    // right and 170 facing left.
    x = o->x + 30 * facing;
  }
  if (fs::FirstTickOf(*this, 9)) vx = 0;
  if (fs::FirstTickOf(*this, 11)) soundRequest = 20;
  if (fs::FirstTickOf(*this, b.voiceFrame)) voiceRequest = 2;
  // For levels 2 and 3 moveVar0 counts down from 12 once per closing pass, so 7 is the sixth pass
  // (12, 11, 10, 9, 8, 7).
  const bool blow = level == 1 ? frame == 15 && frameTimer == 90
                               : fs::FirstTickOf(*this, 15) && moveVar0 == 7;
  if (blow) {
    o->moveNumber = b.opponentMove;
    // Releases the 9999 hitstop set by RushMove at the catch; without it the opponent could not
    // react to the blow.
    o->hitstop = 0;
    o->hitVx = 0;
    o->hitVy = b.hitVy;
    DealDamage(b.damage, b.rate);
    // Scales with proration: 10000 gives 200, 5000 gives 100.
    o->recoveryDelay = static_cast<int16_t>(200 * proration / 10000);
    t.spawn.sound = 22;
    EffectAt(t, 52, o->x, o->y - 40, DrawMode::Additive, 1);
  }
  if (frame >= 1 && frame <= 14) SetCameraBiasY(50, 10);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // The counters below must change once per frame change, not once per tick.
  if (s == Stepped::Same) return;
  // Starting from 0, this jumps back nine times, so frames 4-5 play ten times in all.
  if (frame == 6 && moveVar0 < 9) {
    frame = 4;
    ++moveVar0;
  } else if (frame == 9) {
    x += 80 * facing;
    // The second loop shares this counter; left at 9, it would repeat only three times instead of
    // twelve.
    moveVar0 = 0;
  } else if (frame == 13 && moveVar0 < 12) {
    frame = 11;
    ++moveVar0;
  } else if (frame == 14 && level > 1) {
    // From here the counter holds the closing passes still to repeat.
    moveVar0 = 12;
  }
  if (frame < t.frameCount) return;
  // Level 1 must be tested first: its counter still holds 12 from the second loop and would
  // otherwise replay the ending.
  if (level == 1) {
    moveNumber = M::Stand;
    FaceOpponent();
    ResetMoveState();
  } else if (moveVar0 > 0) {
    fs::LastTwo(*this);
    --moveVar0;
  } else {
    StartMove(M::Stand);
  }
}

// 309: poses while its starter 427 keeps the opponent frozen.
void TulkCharacter::EmpowerMove(MoveTick& t) {
  SetCameraBiasY(50, 3);
  if (fs::FirstTick(*this)) {
    voiceRequest = 3;
    StopMotion();
    SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 40);
    soundRequest = 37;
    t.spawn.movesDuringFreeze = 1;
    ObjectAt(t, O::Empowerer, fs::Trunc(x) + 20 * facing, 0, facing, DrawMode::Additive, 1);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Checked only on reaching frame 6, so a pass through frames 2-5 finishes even if the freeze
  // ends midway.
  if (frame == 6 && opponentFreeze > 0) frame = 2;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 315-317: the fighter poses while the companion's super form acts.
void TulkCharacter::CompanionSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) vx = vy = 0;
  if (fs::FirstTickOf(*this, 1)) summonGauge = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  // Looked at only when the frame data ends: the pose repeats while summonState is 1, and any
  // other value returns the fighter to standing.
  if (summonState == 1) {
    fs::Loop(*this);
  } else {
    StartMove(M::Stand);
  }
}
