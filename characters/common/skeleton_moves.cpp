// The common move skeleton: moves 0..199 as every class plays them unless
// it has its own case, with the values a class may choose in SkeletonParams.
#include <algorithm>
#include <climits>

#include "characters/common/fighter_common.h"
#include "core/game_system.h"

using frame_steps::FirstTick;
using frame_steps::FirstTickOf;
using frame_steps::Landing;
using frame_steps::Stepped;
namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;

// --- the tables ---

template <typename S>
typename CommonFighterT<S>::ReactionRow CommonFighterT<S>::ReactionOf(uint16_t m) {
  // Light, medium and heavy hits repeat every three numbers, so 50, 53 and 56 share a row.
  // GroundReaction takes its drain, gain and cost from here, while AirReaction and BlownAwayMove
  // write theirs as literals and do not follow a change to this table.
  switch (m) {
    case 50: case 53: case 56: return {0.6, 10, 10};
    case 51: case 54: case 57: return {0.6, 20, 15};
    case 52: case 55: case 58: return {0.6, 30, 20};
    case 68: case 69: return {1.5, 0, 3};
    case 72: case 73: case 74: return {0.8, 0, 0};
    case 75: case 76: case 77: return {0.6, 30, 30};
    case 83: case 84: case 85: case 86: return {0, 30, 30};
    default: return {0.8, 0, 30};  // 59..67, 70, 71, 81, 82
  }
}

template <typename S>
typename CommonFighterT<S>::AirRow CommonFighterT<S>::AirRowOf(uint16_t m) {
  // The number is the strongest upward speed a Clamped launch may have; the other launch kinds
  // ignore it. The flag marks reactions that turn into a wall bounce at the edge.
  switch (m) {
    case 59: return {Launch::Clamped, -2, false};
    case 60: return {Launch::Clamped, -4, false};
    case 61: return {Launch::Clamped, -6, false};
    case 62: return {Launch::Unbounded, 0, false};
    case 63: return {Launch::Direct, 0, false};
    case 64: return {Launch::Clamped, -2, true};
    case 65: return {Launch::Clamped, -4, true};
    case 66: return {Launch::Unbounded, 0, true};
    case 67: return {Launch::Direct, 0, true};
    default: return {Launch::Heavy, 0, false};  // 71
  }
}

template <typename S>
int16_t CommonFighterT<S>::AddMeter(int16_t meter, int gain) {
  // The sum is formed in int and then clamped, so 32760 + 30 gives 32767 and does not wrap to a
  // negative meter. No lower gameplay maximum is applied here.
  return static_cast<int16_t>(std::clamp(meter + gain, static_cast<int>(INT16_MIN),
                                         static_cast<int>(INT16_MAX)));
}

// --- dispatch ---

template <typename S>
void CommonFighterT<S>::DefaultMove(MoveTick& t) {
  ClearMomentum(MC::Default);
  if (Skeleton().defaultClearsDrawMode) drawMode = DrawMode::Plain;
  vx = 0;
  vy = 0;
  fs::StepLoop(*this, t);
}

template <typename S>
void CommonFighterT<S>::SkeletonMove(MoveTick& t) {
  // Exact numbers are tried first, then the ranges of reactions and held poses, then the remaining
  // numbers. Whatever matches nothing ends in NoCaseMove.
  const uint16_t m = moveNumber;
  switch (m) {
    case M::WalkForward:
    case M::WalkBack:
      // The difference serves as a table index (0 forward, 1 back), as it does for the jumps and
      // air dashes below. These move numbers must therefore stay consecutive and in this order.
      return WalkMove(t, m - M::WalkForward);
    case M::Crouch:
    case M::StandUp:
    case M::CrouchDown:
      return CrouchMove(t);
    case M::JumpUp:
    case M::JumpForward:
    case M::JumpBack:
      return JumpMove(t, m - M::JumpUp);
    case M::Fall:
      return FallMove(t);
    case M::Land:
      return LandMove(t);
    case M::AirJumpUp:
    case M::AirJumpForward:
    case M::AirJumpBack:
      return AirJumpMove(t, m - M::AirJumpUp);
    case M::ResultDropIn:
      return DropInMove(t);
    default:
      break;
  }
  // Tested by range, so a number placed between these bounds becomes a reaction without a case of
  // its own.
  if (m >= M::StandHitLight && m <= M::CrouchHitHeavy) return GroundReaction(t);
  if ((m >= M::AirHit && m <= M::WallAirHitDirect) || m == M::HeavyAirHit) return AirReaction(t);
  if (M::IsHeldPose(m)) return HeldPoseMove(t);
  switch (m) {
    case M::BlownAwayWall:
    case M::BlownAway:
      return BlownAwayMove(t);
    case M::WallBounce:
      return WallBounceMove(t);
    case M::Stagger:
    case M::Stagger2:
    case M::StaggerCrouch:
      return StaggerMove(t);
    case M::SlideHit:
    case M::SlideHit2:
    case M::SlideHitCrouch:
      return SlideMove(t);
    case M::AirHitEffect:
      return AirHitEffectMove(t);
    case M::HopHit:
      return HopHitMove(t);
    case M::DebrisHit:
    case M::DebrisHit2:
    case M::DebrisHit3:
    case M::DebrisHitDown:
      return DebrisMove(t);
    case M::GetUp:
      return GetUpMove(t);
    case M::KnockdownLandVariant:
    case M::KnockdownLand:
      return KnockdownLandMove(t);
    case M::Down:
      return DownMove(t);
    case M::StandGuardLight:
    case M::StandGuardMedium:
    case M::StandGuardHeavy:
    case M::CrouchGuardLight:
    case M::CrouchGuardMedium:
    case M::CrouchGuardHeavy:
      return GroundGuard(t);
    case M::AirGuard:
      return AirGuardMove(t);
    case M::AirRecoverForward:
    case M::AirRecoverBack:
      return AirRecoverMove(t);
    case M::Dash:
      return RunDashMove(t, Skeleton().dash);
    case M::BackDash:
      return SlideDashMove(t, Skeleton().backDash);
    case M::AirDash:
    case M::AirBackDash:
      AirDashMove(t, Skeleton().airDash[m - M::AirDash]);
      return;
    case M::BoostCancel:
      return BoostCancelMove(t);
    case M::JustGuardStand:
    case M::JustGuardCrouch:
      return JustGuardMove(t);
    case M::JustGuardAir:
      return JustGuardAirMove(t);
    case M::AirBoostCancel:
      return AirBoostCancelMove(t);
    case M::DashStop:
      // A class with a plain dash stop goes to NoCaseMove, and SkeletonRuns answers false for the
      // number to match.
      if (Skeleton().dashStopPlain) break;
      return DashStopMove(t);
    default:
      break;
  }
  NoCaseMove(t);
}

template <typename S>
bool CommonFighterT<S>::SkeletonRuns(int m) const {
  // The numbers of SkeletonMove's cases.
  static constexpr MoveSpan kCases[] = {
      {M::WalkForward, M::Fall},
      {M::Land, M::AirJumpBack},
      {M::ResultDropIn, M::ResultDropIn},
      {M::StandHitLight, M::SlideHitCrouch},
      {M::AirHitEffect, M::DebrisHitDown},
      {M::GetUp, M::LastHeld},
      {M::StandGuardLight, M::AirRecoverBack},
      {M::Dash, M::AirBoostCancel},
      {M::DashStop, M::DashStop},
  };
  // This answer and the spans must agree with SkeletonMove's switch. A case added there without a
  // span here runs when the move is set, yet RunsMove still reports that it has no code.
  if (m == M::DashStop && Skeleton().dashStopPlain) return false;
  for (const MoveSpan& c : kCases) {
    if (m >= c.first && m <= c.last) return true;
  }
  return false;
}

template <typename S>
bool CommonFighterT<S>::RunsMove(int m) const {
  if (m < 0 || m > M::Last) return false;
  // The class's own spans win, then its plain list takes numbers away from the skeleton, and only
  // the rest is asked of SkeletonRuns. A number in both class lists therefore counts as run.
  const ClassMoveCode code = OwnMoveCode();
  for (int i = 0; i < code.ownCount; ++i) {
    if (m >= code.own[i].first && m <= code.own[i].last) return true;
  }
  for (int i = 0; i < code.plainCount; ++i) {
    if (m == code.plain[i]) return false;
  }
  return SkeletonRuns(m);
}

template <typename S>
bool CommonFighterT<S>::StartsFromHit(int m, bool air) const {
  // A hit's data may name any number. It is accepted only if some code runs the move, the class
  // does not list it as driven, and, for a fighter in the air, it is not listed as grounded.
  if (!RunsMove(m)) return false;
  const ClassMoveCode code = OwnMoveCode();
  const auto within = [m](const MoveSpan* spans, int count) {
    for (int i = 0; i < count; ++i) {
      if (m >= spans[i].first && m <= spans[i].last) return true;
    }
    return false;
  };
  return !within(code.driven, code.drivenCount) &&
         !(air && within(code.grounded, code.groundedCount));
}

// --- free movement ---

template <typename S>
void CommonFighterT<S>::WalkMove(MoveTick& t, int index) {
  const SkeletonParams& p = Skeleton();
  ClearMomentum(MC::Walk);
  vx = WalkSpeed(index);
  vy = 0;
  // The voice sounds on the first tick of either listed frame, so a looping walk repeats it
  // whenever it passes one of them.
  if (p.walkVoice != kNoSound &&
      (FirstTickOf(*this, p.walkVoiceFrames[0]) || FirstTickOf(*this, p.walkVoiceFrames[1]))) {
    voiceRequest = p.walkVoice;
  }
  // The walk returns to a frame chosen by direction. With a loop frame of 2, frames 0 and 1 play
  // once as a lead-in. The mask keeps the index inside the two entries.
  if (fs::Step(*this, t) == Stepped::End) frame = p.walkLoopFrame[index & 1];
}

template <typename S>
void CommonFighterT<S>::CrouchMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  vx = 0;
  vy = 0;
  ClearMomentum(MC::Crouch);
  FaceOpponent();
  // Crouch loops on itself, StandUp ends in Stand and CrouchDown ends in Crouch. The fighter turns
  // toward the opponent on each tick until then.
  if (fs::Step(*this, t) != Stepped::End) return;
  if (m == M::Crouch) {
    fs::Loop(*this);
  } else {
    StartMove(m == M::StandUp ? M::Stand : M::Crouch);
  }
}

template <typename S>
void CommonFighterT<S>::JumpMove(MoveTick& t, int i) {
  const SkeletonParams& p = Skeleton();
  // The turn is settled on the first tick, before the take-off, because dashMomentum is still
  // unspent here and UnlessMomentum depends on it.
  if (FirstTick(*this)) {
    if (p.jumpTurn == JumpTurn::Always ||
        (p.jumpTurn == JumpTurn::UnlessMomentum && dashMomentum == 0)) {
      FaceOpponent();
    }
    vx = 0;
  }
  // Data shorter than the take-off frame takes off in its last frame; a jump
  // leaves the ground once, however its end loops.
  if (FirstTickOf(*this, fs::FrameOrLast(p.jumpTakeoffFrame[i], t))) {
    const Arc arc = TakeoffArc(i, false);
    if (!fs::Airborne(*this)) {
      ay = arc.ay;
      vy = arc.vy;
      vx = p.jumpVx[i];
      // Runs after vx is set, because spent momentum may replace the jump's own speed.
      UseMomentum(p.jumpMomentum[i]);
      if (p.jumpVoice != kNoSound) voiceRequest = p.jumpVoice;
    } else {
      // Started in the air (a hit named it): no take-off, but the jump's fall.
      fs::FallWhenFloating(*this, arc.ay);
    }
  }
  // When this frame equals the take-off frame, gravity already acts on the take-off tick: a launch
  // at -6 with ay 0.25 leaves at -5.75.
  if (frame >= p.jumpGravityFrame[i]) vy += ay;
  EndOfJump(t, p.jumpEndBack[i], p.jumpLandAfter[i]);
}

template <typename S>
void CommonFighterT<S>::UseMomentum(const JumpMomentum& m) {
  // Only a count of exactly 1 is spent. A count of 2 or more leaves both vx and the count as they
  // were.
  if (!m.consumes || dashMomentum != 1) return;
  if (m.setsVx) vx = m.vx;
  dashMomentum = 0;
}

template <typename S>
void CommonFighterT<S>::EndOfJump(MoveTick& t, uint8_t endBack, int8_t landAfter) {
  if (fs::Step(*this, t) == Stepped::End) {
    // A loop that holds no frame the landing counts in (data shorter than
    // the jump's) falls instead.
    if (endBack != 0 && t.frameCount - 1 > landAfter) {
      fs::StepBack(*this, endBack);
    } else {
      StartMove(M::Fall);
    }
  }
  // Landing counts only in frames past the limit, which keeps the take-off frames from landing at
  // once. A limit of -1 admits frame 0 too.
  if (Landing(*this) && static_cast<int>(frame) > landAfter) LandFromAir();
}

template <typename S>
void CommonFighterT<S>::FallMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  ClearMomentum(MC::Fall);
  vy += ay;
  fs::StepLoop(*this, t);
  if (!Landing(*this)) {
    // Every fall comes down, a class's own fall on this step too.
    fs::FallWhenFloating(*this, kFallGravity);
    return;
  }
  // The fighter is put exactly on the ground before Land starts, whatever depth this tick's step
  // would have reached.
  y = 0;
  if (p.fallStopsMotion) StopMotion();
  soundRequest = 9;
  if (p.fallFacesOnLanding) FaceOpponent();
  StartMove(M::Land);
}

template <typename S>
void CommonFighterT<S>::LandMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  // The choice is applied on every tick of the landing, not just the first, so speed given to the
  // fighter meanwhile does not carry it along.
  if (p.landStopsMotion) {
    StopMotion();
  } else {
    vx = 0;
    vy = 0;
  }
  y = 0;
  ClearMomentum(MC::Land);
  FaceOpponent();
  if (fs::Step(*this, t) == Stepped::End) StartStandOrCrouch(p.landEnd);
}

template <typename S>
void CommonFighterT<S>::AirJumpMove(MoveTick& t, int i) {
  const SkeletonParams& p = Skeleton();
  const Arc arc = TakeoffArc(i, true);
  // Gravity is set on every tick here, where the ground jump sets it once at take-off.
  ay = arc.ay;
  if (FirstTick(*this)) {
    vy = arc.vy;
    vx = p.airJumpVx[i];
    // Momentum is spent before ClearMomentum below gets a chance to drop it.
    UseMomentum(p.airJumpMomentum[i]);
  }
  ClearMomentum(MC::AirJump);
  if (frame >= p.airJumpGravityFrame[i]) vy += ay;
  EndOfJump(t, p.airJumpEndBack[i], p.airJumpLandAfter[i]);
}

template <typename S>
void CommonFighterT<S>::DropInMove(MoveTick& t) {
  if (FirstTick(*this)) {
    vx = Skeleton().dropInVx;
    ay = Skeleton().dropInAy;
  }
  vy += ay;
  // Looks one step ahead, so the fighter stops on the ground and does not sink below it first. The
  // frame test makes this happen once: landing jumps to frame 2, past the falling frames.
  if (y + vy > 0 && frame < 2) {
    frameTimer = 0;
    frame = 2;
    soundRequest = 7;
    y = vy = ay = vx = 0;
  }
  ++frameTimer;
  if (frameTimer >= t.duration) {
    frameTimer = 0;
    ++frame;
    if (frame == 2) frame = 0;  // frames 0 and 1 loop while falling
    // The landing part plays once and rests on its last frame; nothing in this method starts
    // another move.
    if (frame >= t.frameCount) fs::Hold(*this);
  }
}

// --- hit reactions ---

template <typename S>
void CommonFighterT<S>::GroundReaction(MoveTick& t) {
  const uint16_t m = moveNumber;
  const SkeletonParams& p = Skeleton();
  const ReactionRow row = ReactionOf(m);
  BoostDrain(row.drain);
  ClearMomentum(MC::GroundHit);
  if (FirstTick(*this)) {
    superMeter = AddMeter(superMeter, row.gain);
    // A proration of 10000 gives a factor of 1, 5000 gives 1.5 and 0 gives 2, so the recoil grows
    // as the opponent's proration falls.
    const double prorate = 2 - Opponent()->proration / 10000.0;
    // The remainder picks the strength, so the standing and crouching versions of a hit share one
    // recoil.
    vx = prorate * kRecoil[(m - M::StandHitLight) % 3];
    if (boostActive) boostGauge -= row.cost;
  }
  vy = 0;
  y = 0;
  // Recoil is negative and loses 0.06 a tick, stopping at 0 and not turning into forward motion.
  // From -0.6 it is gone after about ten ticks.
  vx += 0.06;
  if (vx > 0) vx = 0;
  // The whole recoil at a wall: the reaction keeps the fighter on the ground.
  EdgePushback(1.0);
  if (fs::Step(*this, t) != Stepped::End) return;
  StartEnd(p.groundHitEnd[m - M::StandHitLight]);
}

template <typename S>
void CommonFighterT<S>::AirReaction(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  const AirRow row = AirRowOf(moveNumber);
  BoostDrain(0.8);
  // Tested before anything else, so a bounce replaces the whole tick. Frame 0 is exempt, which
  // lets a fighter hit while already at the edge be launched before it can bounce.
  if (row.wall && frame != 0 && CheckEdge() != 0) {
    StartMove(M::WallBounce);
    return;
  }
  if (FirstTick(*this)) {
    superMeter = AddMeter(superMeter, 30);
    vx = hitVx;
    ay = 0.032;
    switch (row.launch) {
      case Launch::Clamped:
        // Three quarters of the old fall or rise is added to the hit's speed. With vy 2 and hitVy
        // -3 the result is -1.5. With vy 0 it is -3, which move 59 limits to -2. The upper bound
        // of -0.5 ensures that the fighter always leaves upward.
        vy = std::clamp(0.75 * vy + hitVy, row.low, -0.5);
        break;
      case Launch::Unbounded:
        vy = 0.75 * vy + hitVy;
        // Without this cap an Unbounded hit may also send the fighter level or downward.
        if (p.airHitCapsUnbounded) vy = std::min(vy, -0.5);
        break;
      case Launch::Direct:
        vy = hitVy;
        break;
      case Launch::Heavy:
        vy = hitVy;
        // Gravity is more than twice that of the other launches, so the same hitVy gives a much
        // lower and shorter arc.
        ay = 0.072;
        break;
    }
  } else if (y < 0 && vy <= 0 && ay <= 0) {
    // Entered past its launch (code that set the move but not its start)
    // above the ground with nothing to bring it down: it would float where
    // it was hit.
    ay = row.launch == Launch::Heavy ? 0.072 : 0.032;
  }
  if (p.airReactionPinsFrames) {
    // Frame 1 while rising, frame 2 from the top of the arc.
    if (vy <= 0) {
      frame = 1;
      frameTimer = 0;
    }
    if (vy >= 0 && frame < 2) {
      frame = 2;
      frameTimer = 0;
    }
  }
  vy += ay;
  // The frame and whether it had just begun are kept from before the step, because FrameForLanding
  // has to judge the touch-down with both the old and the new frame.
  const int before = frame;
  const bool fresh = frameTimer == 0;
  const Stepped s = fs::Step(*this, t);
  if (s != Stepped::Same) {
    ReactionFrameRule();
    // The loop never comes back to the launch.
    if (frame >= t.frameCount) fs::StepBackPastFirstTick(*this, 2, t.frameCount);
  }
  // Landing is refused in the first frames, so the launch itself does not count as a touch-down.
  if (Landing(*this) &&
      fs::FrameForLanding(before, fresh, s, frame) > fs::AfterOrBeforeLast(1, t)) {
    KnockdownLanding();
  }
}

template <typename S>
void CommonFighterT<S>::BlownAwayMove(MoveTick& t) {
  const bool byDirection = Skeleton().blownAwayPoseByDirection;
  BoostDrain(1.5);
  // Granted on every tick of the flight, unlike the single gain of 30 in AirReaction.
  superMeter = AddMeter(superMeter, 3);
  vx = hitVx;
  // A downward hit keeps its speed each tick. Any other flight takes the hit's speed once, marks
  // that in moveVar0 and from then on gathers gravity.
  if (hitVy > 0) {
    vy = hitVy;
  } else if (moveVar0 == 0) {
    // A level or rising flight held at its speed would never come down: it
    // leaves at the hit's speed and falls from there.
    vy = hitVy;
    moveVar0 = 1;
  } else {
    vy += kFallGravity;
  }
  // The pose of a mostly vertical flight is frame 1, of a horizontal one 0.
  if (byDirection && vy * vy > vx * vx && frame == 0) frame = 1;
  ++frameTimer;
  if (moveNumber == M::BlownAwayWall && CheckEdge() != 0) {
    StartMove(M::WallBounce);
    return;
  }
  if (fs::Roll(*this, t) != Stepped::Same) {
    if (byDirection && frame == 1) frame = 0;  // an advance never shows frame 1
    if (frame >= t.frameCount) fs::LastTwo(*this);
  }
  if (Landing(*this)) KnockdownLanding();
}

template <typename S>
void CommonFighterT<S>::WallBounceMove(MoveTick& t) {
  BoostDrain(0.8);
  // The loop returns to frame 0 and meets its first tick again. moveVar0 keeps the gain, the delay
  // and the launch from being applied a second time.
  if (FirstTick(*this) && moveVar0 == 0) {
    superMeter = AddMeter(superMeter, 30);
    moveVar0 = 1;
    // Added in int and capped, so repeated bounces cannot overflow the 16-bit delay.
    recoveryDelay = static_cast<int16_t>(std::min(recoveryDelay + 120, INT16_MAX));
    vx = 0.5;
    // At 0.025 a tick the rise takes 100 ticks to reach its top.
    vy = -2.5;
    ay = 0.025;
    soundRequest = 31;
    SpawnEffectHere(t, 0, DrawMode::Additive, 1);
  }
  vy += ay;
  fs::StepLoop(*this, t);
  // A one- or two-frame animation lands from its last frame.
  if (Landing(*this) && frame > fs::AfterOrBeforeLast(1, t)) KnockdownLanding();
}

template <typename S>
void CommonFighterT<S>::StaggerMove(MoveTick& t) {
  BoostDrain(0.8);
  ClearMomentum(MC::Stagger);
  vx = 0;
  vy = 0;
  // An airborne opponent gives only three quarters of the edge pushback. SlideMove uses the same
  // rule.
  EdgePushback(Opponent()->y < 0 ? 0.75 : 1.0);
  if (fs::Step(*this, t) != Stepped::End) return;
  // The crouching stagger goes straight back to Crouch; the standing ones leave the choice to
  // StartStandOrCrouch.
  if (moveNumber == M::StaggerCrouch) {
    StartMove(M::Crouch);
  } else {
    StartStandOrCrouch(M::StandUp);
  }
}

template <typename S>
void CommonFighterT<S>::SlideMove(MoveTick& t) {
  BoostDrain(0.6);
  ClearMomentum(MC::Stagger);
  if (FirstTick(*this)) {
    superMeter = AddMeter(superMeter, 30);
    if (boostActive) boostGauge -= 30;
    // Positive, opposite to the recoil of GroundReaction. Braked by 0.06 a tick, the slide comes
    // to rest on its 37th tick.
    vx = 2.2;
  }
  vy = 0;
  y = 0;
  ay = 0;
  ax = 0.06;
  vx -= ax;
  if (vx < 0) vx = 0;
  EdgePushback(Opponent()->y < 0 ? 0.75 : 1.0);
  if (fs::Step(*this, t) != Stepped::End) return;
  if (moveNumber == M::SlideHitCrouch) {
    StartMove(M::Crouch);
  } else {
    StartStandOrCrouch(M::StandUp);
  }
}

template <typename S>
void CommonFighterT<S>::AirHitEffectMove(MoveTick& t) {
  BoostDrain(0.8);
  // Once: moveVar0 1 marks one-frame data that holds its frame 0 again.
  if (FirstTick(*this) && moveVar0 == 0) {
    // SharedObject moves this object along with the fighter on each visit.
    SpawnObjectHere(t, M::AttachedEffect, 0, 0, 1);
    superMeter = AddMeter(superMeter, 30);
    vx = hitVx;
    vy = hitVy;
    ay = 0.032;
  }
  vx += 0.02;
  vy += ay;
  // Only negative speed survives: a positive hitVx is cut to 0 on the very first tick, while a
  // negative one fades by 0.02 a tick.
  if (vx > 0) vx = 0;
  if (fs::StepHold(*this, t) == Stepped::End && frame == 0) moveVar0 = 1;
  // From frame 1 on, in whatever frame it touches down: a longer animation
  // holds its last frame.
  if (Landing(*this) && frame >= fs::FrameOrLast(1, t)) KnockdownLanding();
}

template <typename S>
void CommonFighterT<S>::HopHitMove(MoveTick& t) {
  BoostDrain(0.8);
  // Frame 0 is entered again on each of the repeats below, so the sound, the small hop and the
  // gain need their own mark. Setting moveVar0 to 1 also starts the repeat count.
  if (FirstTick(*this) && moveVar0 == 0) {
    soundRequest = 30;
    vy = -0.45;
    vx = -0.1;
    moveVar0 = 1;
    superMeter = AddMeter(superMeter, 30);
  }
  // The launch frame 4, or the last frame of shorter data. It launches once:
  // moveVar0 9 marks an end loop that came back to it.
  const int launch = fs::FrameOrLast(4, t);
  if (FirstTickOf(*this, launch) && moveVar0 <= 8) {
    vx = hitVx;
    vy = hitVy;
    ay = 0.032;
  }
  // A fighter already falling skips ahead from the launch frame, provided the data has a frame
  // after it.
  if (vy > 0 && frame == launch && launch + 1 < t.frameCount) {
    frame = static_cast<uint16_t>(launch + 1);
    frameTimer = 0;
  }
  // No gravity before the launch: the hop keeps the speed given on the first tick.
  if (frame >= launch) vy += ay;
  const int before = frame;
  const bool fresh = frameTimer == 0;
  Stepped s = Stepped::Same;
  ++frameTimer;
  if (frameTimer >= t.duration) {
    s = Stepped::NextFrame;
    frameTimer = 0;
    ++frame;
    // The frames before the launch play eight times. moveVar0 goes from 1 to 8 over seven returns
    // to frame 0, and the next arrival at the launch frame is let through.
    if (frame == launch && moveVar0 < 8) {
      frame = 0;
      ++moveVar0;
    }
    ReactionFrameRule();
    if (frame >= t.frameCount) {
      fs::LastTwo(*this);
      if (frame <= launch) moveVar0 = 9;
    }
  }
  // As in AirReaction, the frame before the step takes part in the decision, since the step may
  // have just changed it.
  if (Landing(*this) && fs::FrameForLanding(before, fresh, s, frame) >
                            fs::AfterOrBeforeLast(Skeleton().hopHitLandAfter, t)) {
    KnockdownLanding();
  }
}

template <typename S>
void CommonFighterT<S>::DebrisBurst(MoveTick& t) {
  // One spawner at a time. The mark is cleared by DebrisSpawnerObject when the spawner bursts.
  if (debrisActive != 0) return;
  t.spawn.id = 1;  // a protected slot
  t.spawn.drawMode = 0;
  SpawnObjectHere(t, M::DebrisSpawner, 0, 0, 0);
  debrisActive = 1;
}

template <typename S>
void CommonFighterT<S>::DebrisMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m == M::DebrisHitDown) {
    if (FirstTick(*this)) {
      // StepLoop brings the first tick back. The velocity, cost and gain are given once, while a
      // class may ask for debris on each loop; DebrisBurst still refuses while a spawner is
      // active.
      const bool once = moveVar0 == 0;
      if (once || Skeleton().debrisSpawnEveryLoop) DebrisBurst(t);
      if (once) {
        if (boostActive) boostGauge -= 30;
        soundRequest = 33;
        vx = hitVx;
        vy = hitVy;
        superMeter = AddMeter(superMeter, 30);
        moveVar0 = 1;
      }
    }
    vy += 0.06;
    fs::StepLoop(*this, t);
    if (Landing(*this)) KnockdownLanding();
    return;
  }
  if (FirstTick(*this)) {
    DebrisBurst(t);
    if (boostActive) boostGauge -= 30;
    soundRequest = 33;
    // The third reaction flies with the hit's own speed. The first two ignore it and make a fixed
    // hop backward.
    if (m == M::DebrisHit3) {
      vx = hitVx;
      vy = hitVy;
    } else {
      vy = -1.5;
      vx = -0.8;
    }
    superMeter = AddMeter(superMeter, 30);
  }
  vy += 0.04;
  if (m == M::DebrisHit3) {
    if (fs::Step(*this, t) == Stepped::End) {
      StartMove(M::Stand);
      FaceOpponent();
    }
    // Tested after the end of the animation, so a touch-down on that same tick ends in the
    // knockdown and not in Stand.
    if (Landing(*this)) KnockdownLanding();
    return;
  }
  // Frame 0 is left early as soon as the next step would go below the ground. The return skips
  // this tick's frame step, so frame 1 starts with its timer at 0.
  if (frame == 0 && y + vy > 0) {  // the hop comes down on its feet
    y = 0;
    vy = 0;
    frameTimer = 0;
    frame = 1;
    return;
  }
  if (frame == 1) vx += 0.01;
  // A second push backward on entering frame 2. The stronger brake below takes it to -1.94 on the
  // same tick and ends it after 34 ticks. Frame 1 brakes the hop's drift by only 0.01.
  if (FirstTickOf(*this, 2)) vx = -2.0;
  if (frame > 1) vx += 0.06;
  if (vx > 0) vx = 0;
  if (fs::Step(*this, t) == Stepped::End) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}

// --- knock-down cycle ---

template <typename S>
void CommonFighterT<S>::KnockdownLandMove(MoveTick& t) {
  vx = 0;
  vy = 0;
  // The shake, the effect and the sound belong to the impact, so they come once; the rest of the
  // move only waits for its end and goes to Down.
  if (FirstTick(*this)) {
    ShakeScreen(3, 0);
    SpawnEffectHere(t, 3, DrawMode::Additive, 0);
    soundRequest = 7;
  }
  if (fs::Step(*this, t) == Stepped::End) StartMove(M::Down);
}

template <typename S>
void CommonFighterT<S>::DownMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  ClearMomentum(MC::DownEveryTick);
  // The comparison is strict and reads frameTimer, which counts within the current frame. A class
  // may limit the early wake to frame 0; a fighter without life does not wake this way.
  const auto wakes = [&] {
    return life > 0 && frameTimer > p.downWakeTicks && (frame == 0 || !p.downWakeFrame0Only);
  };
  const auto wake = [&] {
    StartMove(M::GetUp);
    ClearMomentum(MC::Down);
  };
  // Counting before or after the test shifts the wake by one tick. With downWakeTicks 20,
  // CountThenTest wakes on the 21st tick of the frame and the two others on the 22nd.
  switch (p.downWake) {
    case DownWake::CountThenTest:
      ++frameTimer;
      // Returns before the frame step, so GetUp begins untouched on the next tick.
      if (wakes()) return wake();
      break;
    case DownWake::TestThenStep:
      // The frame step of this tick then runs on GetUp.
      if (wakes()) wake();
      ++frameTimer;
      break;
    case DownWake::TestThenStop:
      if (wakes()) return wake();
      ++frameTimer;
      break;
  }
  if (fs::Roll(*this, t) != Stepped::End) return;
  FaceOpponent();
  StartMove(M::GetUp);
}

template <typename S>
void CommonFighterT<S>::GetUpMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  // Classes that hop up hand the whole move to the hop dash; the turn and end settings below do
  // not apply to them.
  if (p.getUpHops) return HopDashMove(t, p.getUpHop);
  ++frameTimer;
  if (frameTimer < t.duration) return;
  frameTimer = 0;
  ++frame;
  // Turns as the last frame begins, so that frame is already shown facing the opponent.
  // GetUpTurn::End waits until the animation is over.
  if (p.getUpTurn == GetUpTurn::LastFrameStart && frame + 1 == t.frameCount) FaceOpponent();
  if (frame < t.frameCount) return;
  if (p.getUpTurn == GetUpTurn::End) FaceOpponent();
  StartStandOrCrouch(p.getUpEnd);
}

// --- held poses ---

template <typename S>
void CommonFighterT<S>::LeaveHeldPose() {
  // Read before StartMove, so the height that chose the new move also decides about gravity.
  const bool airborne = y < 0;
  StartMove(airborne ? M::Fall : M::Stand);
  vx = 0;
  vy = 0;
  // Fall only adds ay to vy. With ay 0 and vy just cleared, the fighter would hang in the air.
  if (airborne && ay == 0) ay = kFallGravity;
}

template <typename S>
void CommonFighterT<S>::HeldPoseMove(MoveTick& t) {
  // The holder places the fighter and later changes its move; a holder that
  // was hit or knocked out first lets go. A pose that code placed waits for
  // that code, though the holder be held: a scene or an object of the
  // holder's lets it go.
  const CharacterBase* holder = Opponent();
  const uint16_t h = holder->moveNumber;
  // A range test, which relies on the reactions and the knockdown numbers up to Down lying
  // together.
  const bool holderHit = h >= M::FirstHitReaction && h <= M::Down;
  // Comes ahead of the frozen poses, so even a pose that does nothing on its own is released when
  // its holder is hit.
  if (holder->life <= 0 || holderHit) {
    LeaveHeldPose();
    return;
  }
  if (heldPoseFromHit != 0) {
    // Nobody holds a pose that a hit's data named, whatever the hitter does
    // next: it plays once where it stands and lets go; in the air there is
    // nothing to hold it up, and it falls.
    if (y < 0) {
      LeaveHeldPose();
      return;
    }
    ClearMomentum(MC::Default);
    vx = 0;
    vy = 0;
    if (fs::Step(*this, t) == Stepped::End) LeaveHeldPose();
    return;
  }
  // One bit for each pose, counted from FirstHeld: a mask of 4 freezes FirstHeld + 2. A frozen
  // pose skips the frame step and leaves its speed alone.
  if ((Skeleton().frozenHeldPoses >> (moveNumber - M::FirstHeld)) & 1u) return;
  DefaultMove(t);
}

// --- guards, recoveries, boost cancels, just guards ---

template <typename S>
void CommonFighterT<S>::StepFacingEnd(MoveTick& t, uint16_t next, bool standOrCrouch) {
  ++frameTimer;
  if (frameTimer < t.duration) return;
  frameTimer = 0;
  ++frame;
  if (frame < t.frameCount) return;
  // The fighter keeps its old facing for the whole animation and turns only when it ends, before
  // the next move starts.
  FaceOpponent();
  if (standOrCrouch) {
    StartStandOrCrouch(next);
  } else {
    StartMove(next);
  }
}

template <typename S>
void CommonFighterT<S>::GroundGuard(MoveTick& t) {
  // Gives 0, 1 or 2 for light, medium or heavy. It works for crouching guards too, because they
  // follow the standing ones directly.
  const int level = (moveNumber - M::StandGuardLight) % 3;
  if (FirstTick(*this)) {
    ClearMomentum(MC::Guard);
    superMeter = AddMeter(superMeter, kGuardGain[level]);
    vx = kGuardPush[level];
    vy = 0;
    y = 0;
  }
  // When the hook returns true the tick ends here: no braking, no pushback and no frame step. The
  // first-tick values above are already set by then.
  if (GuardHook(t)) return;
  vy = 0;
  vx += 0.06;
  if (vx > 0) vx = 0;
  EdgePushback(1.0);
  if (moveNumber <= M::StandGuardHeavy) {
    StepFacingEnd(t, M::Stand, true);
  } else {
    StepFacingEnd(t, M::Crouch, false);
  }
}

template <typename S>
void CommonFighterT<S>::AirGuardMove(MoveTick& t) {
  // Either the backward speed is renewed each tick, after the hook, or it is given once and later
  // changes to vx remain.
  const bool everyTick = Skeleton().airGuardVxEveryTick;
  if (FirstTick(*this)) {
    vy = -2.6;
    superMeter = AddMeter(superMeter, 15);
    ay = 0.06;
    if (!everyTick) vx = -1.2;
  }
  if (GuardHook(t)) return;
  if (everyTick) vx = -1.2;
  vy += ay;
  if (fs::Step(*this, t) == Stepped::End) StartMove(M::Fall);
  // Tested even when the animation has just ended, so a guard finishing at ground level lands
  // without waiting for Fall.
  if (Landing(*this)) LandFromAir();
}

template <typename S>
void CommonFighterT<S>::AirRecoverMove(MoveTick& t) {
  const uint8_t endBack = Skeleton().airRecoverEndBack;
  ClearMomentum(MC::Recover);
  // Speed and gravity are renewed on each tick, so nothing carries over from the reaction that was
  // left. The launch tick itself moves at the full -2.3, without gravity.
  vx = moveNumber == M::AirRecoverForward ? 1.0 : -1.0;
  ay = 0.045;
  if (FirstTick(*this)) {
    vy = -2.3;
    SpawnEffectHere(t, 8, DrawMode::Additive, 0);
  } else {
    vy += ay;
  }
  if (fs::Step(*this, t) == Stepped::End) {
    if (endBack != 0) {
      // Never back to the launch on frame 0.
      fs::StepBackPastFirstTick(*this, endBack, t.frameCount);
    } else {
      StartMove(M::Fall);
    }
  }
  if (!Landing(*this)) return;
  LandFromAir();
  // Called after the landing has chosen the next move, so a class's code sees the state that
  // results from it.
  SkeletonExit(Exit::RecoverLanding);
}

template <typename S>
void CommonFighterT<S>::BoostCancelMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  // Payment sits on the first tick, together with the stop. The header's row rules only decide
  // whether the move may start.
  if (FirstTick(*this)) {
    ClearMomentum(MC::BoostCancel);
    vx = 0;
    vy = 0;
    if (p.boostCancelAfterimage != 0) StartAfterimage(p.boostCancelAfterimage);
    PayBoost();
    // A negative stage turns the dimming off; the pointer is tested because a fighter can be
    // without a game.
    if (p.boostCancelDimStage >= 0 && game != nullptr) game->DimStage(p.boostCancelDimStage);
  }
  if (FirstTickOf(*this, 1)) {
    soundRequest = 18;
    SpawnEffectHere(t, 1, DrawMode::Additive, 1);
  }
  if (FirstTickOf(*this, 2)) SpawnEffectHere(t, 4, DrawMode::Additive, 1);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}

template <typename S>
void CommonFighterT<S>::AirBoostCancelMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  // The payment and the effects come once, also when the animation restarts.
  const bool firstRun = moveVar2 == 0;
  if (FirstTick(*this) && firstRun) {
    // The speed is stored in hundredths as a whole number, cut toward zero: 1.239 becomes 123 and
    // returns as 1.23. moveVar1 goes through int32_t, so both instantiations lose the same digits.
    moveVar0 = static_cast<int32_t>(vx * 100);
    moveVar1 = static_cast<S>(static_cast<int32_t>(vy * 100));
    vx = 0;
    vy = 0;
    ClearMomentum(MC::AirBoostCancel);
    if (p.boostCancelAfterimage != 0) StartAfterimage(p.boostCancelAfterimage);
    PayBoost();
  }
  if (firstRun && FirstTickOf(*this, p.airBoostSoundFrame)) {
    soundRequest = 18;
    SpawnEffectHere(t, 1, DrawMode::Additive, 1);
  }
  if (firstRun && FirstTickOf(*this, p.airBoostEffect4Frame)) {
    SpawnEffectHere(t, 4, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  // moveVar2 counts the completed runs. With airBoostRuns 2 the first end restarts the animation
  // and the second leaves for Fall.
  if (moveVar2 + 1 >= p.airBoostRuns) {
    // Read out before StartMove and written back after it, so that starting Fall cannot disturb
    // the saved speed.
    const double keptVx = moveVar0 * 0.01;
    const double keptVy = moveVar1 * 0.01;
    StartMove(M::Fall);
    vx = keptVx;
    vy = keptVy;
    // Gravity the fighter already had is kept only if the class wants it and it is not 0;
    // otherwise Fall gets its standard value.
    if (!(p.airBoostKeepsGravity && ay != 0)) ay = kFallGravity;
    if (p.airBoostFacesAtEnd) FaceOpponent();
    SkeletonExit(Exit::AirBoostEnd);
    return;
  }
  moveVar2 += 1;
  if (p.airBoostRestarts) {
    fs::Loop(*this);
  } else {
    fs::LastTwo(*this);
  }
}

template <typename S>
void CommonFighterT<S>::JustGuardMove(MoveTick& t) {
  const bool standing = moveNumber == M::JustGuardStand;
  // All motion and any pending corner pushback are dropped, and y is set to 0, so the guard holds
  // its place on the ground.
  if (FirstTick(*this)) {
    ClearMomentum(standing ? MC::JustGuardStand : MC::JustGuardCrouch);
    vx = vy = y = ay = ax = 0;
    cornerPushback = 0;
    backInputTimer = 0;  // a further just guard needs a new back press
    SpawnEffectHere(t, 8, DrawMode::Additive, 1);
  }
  if (GuardHook(t)) return;
  StepFacingEnd(t, standing ? M::Stand : M::Crouch, false);
}

template <typename S>
void CommonFighterT<S>::JustGuardAirMove(MoveTick& t) {
  if (FirstTick(*this)) {
    ClearMomentum(MC::JustGuardAir);
    // Stored in hundredths as in AirBoostCancelMove; the fighter then hangs still through the
    // freeze.
    moveVar0 = static_cast<int32_t>(vx * 100);
    moveVar1 = static_cast<S>(static_cast<int32_t>(vy * 100));
    vx = 0;
    vy = 0;
    if (ay == 0) ay = kFallGravity;
    backInputTimer = 0;
    cornerPushback = 0;
    // While this is above 0, the opponent's UpdateObjects returns at once, and this fighter's own
    // objects move only if they are marked for it.
    opponentFreeze = 60;
  }
  // Gives the speed back once, on the first tick without freeze. moveVar2 prevents a later tick
  // from overwriting what gravity has added since.
  if (opponentFreeze == 0 && moveVar2 == 0) {
    moveVar2 = 1;
    vx = moveVar0 * 0.01;
    vy = moveVar1 * 0.01;
  }
  if (opponentFreeze == 0) vy += ay;
  if (fs::LandingStrict(*this)) {
    // Only the number changes and StartMove is not called, so the frame and timer run on.
    StopMotion();
    y = 0;
    // Carries on in the crouching just guard on the same frame; the frame
    // lookup keeps a frame index past its end inside the sequence.
    moveNumber = M::JustGuardCrouch;
    SkeletonExit(Exit::JustGuardAirTouchDown);
    return;
  }
  if (GuardHook(t)) return;
  if (fs::Step(*this, t) != Stepped::End) return;
  if (Skeleton().justGuardAirFacesAtEnd) FaceOpponent();
  StartMove(M::Fall);
  SkeletonExit(Exit::JustGuardAirEnd);
}

template <typename S>
void CommonFighterT<S>::DashStopMove(MoveTick& t) {
  const SkeletonParams& p = Skeleton();
  vx -= p.dashStopBrake;
  // Momentum is cleared only once braking would take vx below 0. Until then a jump out of the dash
  // stop can still use it, which is why JumpFromDash is asked after the brake.
  if (vx < 0) {
    vx = 0;
    ClearMomentum(MC::DashStop);
  }
  if (p.dashStopJumps && JumpFromDash()) return;
  const Stepped s = fs::Step(*this, t);
  // The draw mode is reset on the tick that enters this frame, so a mode set later in the frame is
  // not overwritten.
  if (s != Stepped::Same && frame == p.dashStopPlainFrame) drawMode = DrawMode::Plain;
  if (s == Stepped::End) StartEnd(p.dashStopEnd);
}

// Both value types are instantiated from this one list, so signature changes above have to be
// repeated here.
#define VDR_SKELETON_MEMBERS(S)                                                     \
  template typename CommonFighterT<S>::ReactionRow CommonFighterT<S>::ReactionOf(uint16_t); \
  template typename CommonFighterT<S>::AirRow CommonFighterT<S>::AirRowOf(uint16_t);        \
  template int16_t CommonFighterT<S>::AddMeter(int16_t, int);                       \
  template void CommonFighterT<S>::DefaultMove(MoveTick&);                          \
  template void CommonFighterT<S>::SkeletonMove(MoveTick&);                         \
  template bool CommonFighterT<S>::SkeletonRuns(int) const;                         \
  template bool CommonFighterT<S>::RunsMove(int) const;                             \
  template bool CommonFighterT<S>::StartsFromHit(int, bool) const;                  \
  template void CommonFighterT<S>::WalkMove(MoveTick&, int);                        \
  template void CommonFighterT<S>::CrouchMove(MoveTick&);                           \
  template void CommonFighterT<S>::JumpMove(MoveTick&, int);                        \
  template void CommonFighterT<S>::UseMomentum(const JumpMomentum&);                \
  template void CommonFighterT<S>::EndOfJump(MoveTick&, uint8_t, int8_t);           \
  template void CommonFighterT<S>::FallMove(MoveTick&);                             \
  template void CommonFighterT<S>::LandMove(MoveTick&);                             \
  template void CommonFighterT<S>::AirJumpMove(MoveTick&, int);                     \
  template void CommonFighterT<S>::DropInMove(MoveTick&);                           \
  template void CommonFighterT<S>::GroundReaction(MoveTick&);                       \
  template void CommonFighterT<S>::AirReaction(MoveTick&);                          \
  template void CommonFighterT<S>::BlownAwayMove(MoveTick&);                        \
  template void CommonFighterT<S>::WallBounceMove(MoveTick&);                       \
  template void CommonFighterT<S>::StaggerMove(MoveTick&);                          \
  template void CommonFighterT<S>::SlideMove(MoveTick&);                            \
  template void CommonFighterT<S>::AirHitEffectMove(MoveTick&);                     \
  template void CommonFighterT<S>::HopHitMove(MoveTick&);                           \
  template void CommonFighterT<S>::DebrisBurst(MoveTick&);                          \
  template void CommonFighterT<S>::DebrisMove(MoveTick&);                           \
  template void CommonFighterT<S>::KnockdownLandMove(MoveTick&);                    \
  template void CommonFighterT<S>::DownMove(MoveTick&);                             \
  template void CommonFighterT<S>::GetUpMove(MoveTick&);                            \
  template void CommonFighterT<S>::LeaveHeldPose();                                 \
  template void CommonFighterT<S>::HeldPoseMove(MoveTick&);                         \
  template void CommonFighterT<S>::StepFacingEnd(MoveTick&, uint16_t, bool);        \
  template void CommonFighterT<S>::GroundGuard(MoveTick&);                          \
  template void CommonFighterT<S>::AirGuardMove(MoveTick&);                         \
  template void CommonFighterT<S>::AirRecoverMove(MoveTick&);                       \
  template void CommonFighterT<S>::BoostCancelMove(MoveTick&);                      \
  template void CommonFighterT<S>::AirBoostCancelMove(MoveTick&);                   \
  template void CommonFighterT<S>::JustGuardMove(MoveTick&);                        \
  template void CommonFighterT<S>::JustGuardAirMove(MoveTick&);                     \
  template void CommonFighterT<S>::DashStopMove(MoveTick&);
VDR_SKELETON_MEMBERS(int32_t)
VDR_SKELETON_MEMBERS(double)
#undef VDR_SKELETON_MEMBERS
