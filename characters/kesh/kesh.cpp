#include "characters/kesh/kesh.h"

#include "characters/roster_fighter.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

// The back dash is a hop: three frames still, the hop on entering frame 3,
// frames 5-6 looping in the air, the touch-down on frame 7.
constexpr HopDash BackHop() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.clearsMomentum = true;
  h.takeoffFrame = 3;
  h.takeoffOnEnter = true;
  h.vx = -2.0;
  h.vy = -1.3;
  h.ay = 0.04;
  h.voice = 1;
  h.gravity = HopDash::Gravity::Airborne;
  h.touchStrict = true;
  h.touchFrom = 5;
  h.touchTo = 6;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.touchTarget = 7;
  h.airLoopAt = 7;
  h.airLoopTo = 5;
  return h;
}
constexpr HopDash kBackHop = BackHop();

// The air dashes climb evenly at -0.4 and set up again at each loop.
constexpr AirDash KeshAirDash(bool back) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.setUpEveryLoop = true;
  a.soundEveryLoop = true;
  a.vx = back ? -1.5 : 1.5;
  a.vy = -0.4;
  a.sound = 20;
  a.loopsToStart = true;
  a.heldLimit = 120;
  a.releasedLimit = 52;
  a.fallVx = back ? -0.9 : 1.3;
  return a;
}

}  // namespace

KeshCharacter::KeshCharacter(CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : CommonFighterD(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::Kesh);

  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.5;
  p.walkSpeed[1] = -0.5;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 3;
    p.jumpGravityFrame[i] = 4;
  }
  p.landEnd = M::Stand;
  p.downWake = DownWake::CountThenTest;
  p.airReactionPinsFrames = false;
  p.hopHitLandAfter = 5;
  p.boostCancelDimStage = 0;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
  p.airBoostKeepsGravity = true;
  p.momentumClears = MomentumClear::Skeleton | MomentumClear::DownEveryTick;

  // The run: 1.7 from its first tick, looping, stopped by its tick limits.
  RunDash& d = p.dash;
  d.stopsAtStart = false;
  d.speed = 1.7;
  d.speedFrom = 0;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 0xFFFF;
  d.endBack = 0xFF;  // back to frame 0
  d.heldLimit = 100;
  d.releasedLimit = 60;
  d.stopBelow = 0xFFFF;
  p.airDash[0] = KeshAirDash(false);
  p.airDash[1] = KeshAirDash(true);
}

std::unique_ptr<CharacterBase> KeshCharacter::CreateFresh() const {
  return std::make_unique<KeshCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                         soundDevice, playerIndex);
}

void KeshCharacter::ResetForMatch() {
  moveSet = 0;
  WriteRosterBodyPoints(*this, RosterClass::Kesh);
  CommonFighterD::ResetForMatch();
}

void KeshCharacter::HashClassState(StateHash& hash) const {
  CommonFighterD::HashClassState(hash);
  hash.Add(moveSet);
}

void KeshCharacter::DrawHudExtra() {
  if (moveSet == 0) DrawGaugePiece(45);
  if (moveSet == 1) DrawGaugePiece(46);
}

KeshCharacter::Arc KeshCharacter::TakeoffArc(int index, bool air) const {
  (void)index;
  (void)air;
  return moveSet == 1 ? Arc{-2.0, 0.02} : Arc{-3.0, 0.045};
}

// The airborne reactions run frames 3-10 again while still rising fast at
// frame 4 and go on at 11 once slower; HopHit does the same from 8 to 15.
void KeshCharacter::ReactionFrameRule() {
  const bool hop = moveNumber == M::HopHit;
  const int back = hop ? 15 : 11;
  const int to = hop ? 7 : 3;
  const int turn = hop ? 8 : 4;
  if (frame == back) {
    frame = static_cast<uint16_t>(to);
  } else if (frame == turn && vy > -0.5) {
    frame = static_cast<uint16_t>(back);
  }
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode KeshCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 211}, {213, 221}, {223, 225}, {230, 241}, {250, 256}, {258, 270}, {303, 324},
      {330, 331}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {316, 324}, {331, 331}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool KeshCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::BackDash:
      HopDashMove(t, kBackHop);
      return true;
    case M::DashStop:
      BrakeToStandMove(t);
      return true;
    case M::GetUp:
      GetUpHopMove(t);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  return NormalMove(t) || SpecialMove(t) || SuperMove(t);
}

// 96 hops: up at -1.0 on entering frame 1, down onto frame 7. It never
// touches vx, so a get-up out of a sliding move (super 315) slides on.
void KeshCharacter::GetUpHopMove(MoveTick& t) {
  if (y < 0) vy += 0.04;
  if (fs::LandingStrict(*this) && frame > 1) {
    y = 0;
    vy = 0;
    frameTimer = 0;
    frame = 7;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (frame == 1) vy = -1.0;
  if (frame + 1 == t.frameCount) FaceOpponent();
  if (s != Stepped::End) return;
  // Animations shorter than the hop fall on.
  if (y < 0) {
    StartMove(M::Fall);
  } else {
    StartStandOrCrouch(M::Stand);
  }
}

// 178 brakes by 0.06 a tick and stands once its speed is spent (the 29th
// tick after a run at 1.7), never by its animation.
void KeshCharacter::BrakeToStandMove(MoveTick& t) {
  vx -= 0.06;
  if (vx < 0) {
    vx = 0;
    dashMomentum = 0;
  }
  if (vx == 0) {
    StartMove(M::Stand);
    return;
  }
  if (JumpFromDash()) return;
  fs::StepLoop(*this, t);
}
