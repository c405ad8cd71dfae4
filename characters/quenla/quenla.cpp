#include "characters/quenla/quenla.h"

#include "characters/quenla/quenla_scans.h"
#include "characters/roster_fighter.h"
#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;

namespace {

// 96: a hop back onto the feet. Frames 5-8 loop in the air; the landing is
// tested only when a frame ends.
constexpr HopDash GetUpHop() {
  HopDash h;
  h.takeoffFrame = 3;
  h.takeoffOnEnter = true;
  h.setsVx = false;
  h.vy = -1.8;
  h.ay = 0.05;
  h.gravityFrom = 0;
  h.gravityTo = 8;
  h.touchStrict = true;
  h.touchFrom = 5;
  h.touchTo = 8;
  h.touchOnce = false;
  h.touchOnAdvance = true;
  h.touchStop = HopDash::TouchStop::Vertical;
  h.touchSound = kNoSound;
  h.touchTarget = 9;
  h.airLoopAt = 9;
  h.airLoopTo = 5;
  h.facesAtLastFrame = true;
  h.endFaces = false;
  h.endMove = {M::StandUp, true};
  return h;
}

// 164: a backward hop taking off on entering frame 3; the last four frames
// loop until the touch-down into Land. The touch-down counts from the
// take-off on: on the ground before it a gravity left over from an earlier
// move (a dash stop's, a wake-up's) must not turn the dash into a landing.
constexpr HopDash BackDashHop() {
  HopDash h;
  h.afterimage = 3;
  h.takeoffFrame = 3;
  h.takeoffOnEnter = true;
  h.vx = -3.5;
  h.vy = -1.5;
  h.ay = 0.05;
  h.brake = 0.055;
  h.brakeFrom = 1;
  h.gravityFrom = 0;
  h.touchDownFirst = true;
  h.touchDown = HopDash::TouchDown::IntoMove;
  h.touchStrict = true;
  h.touchFrom = 3;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.touchTarget = M::Land;
  h.end = HopDash::End::Back;
  h.endBack = 4;
  return h;
}

// 165, 166: level flights of 48 ticks, 120 while the stick holds their way.
constexpr AirDash LevelAirDash(bool back) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.setUpEveryLoop = true;
  a.vx = back ? -1.8 : 1.8;
  a.releasedLimit = 48;
  a.fallVx = back ? -0.9 : 1.3;
  return a;
}

constexpr HopDash kBackDash = BackDashHop();

// The moves during which the opponent keeps the slams' knock-out delay.
bool InHold(uint16_t m) {
  return m == Q::Suplex || m == Q::Finale || m == Q::SpinThrow2 || m == Q::SpinThrow3;
}

}  // namespace

QuenlaCharacter::QuenlaCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::Quenla);

  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.9;
  p.walkSpeed[1] = -0.9;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 3;
    p.jumpGravityFrame[i] = 5;  // the take-off rises at full speed through frames 3 and 4
    p.jumpLandAfter[i] = 3;
    p.jumpEndBack[i] = 4;  // the last four frames loop in the air
    p.jumpMomentum[i] = JumpMomentum{};
    p.airJumpEndBack[i] = 4;
  }
  p.jumpVy = p.airJumpVy = -2.8;
  p.jumpAy = p.airJumpAy = 0.055;
  p.jumpVx[1] = p.airJumpVx[1] = 1.0;
  p.jumpVx[2] = p.airJumpVx[2] = -1.0;
  p.jumpTurn = JumpTurn::Always;
  p.jumpVoice = 1;
  p.landStopsMotion = true;
  p.getUpHops = true;
  p.getUpHop = GetUpHop();
  p.downWake = DownWake::CountThenTest;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
  p.airBoostKeepsGravity = true;
  p.dashStopJumps = false;
  p.dashStopEnd = {M::StandUp, true};
  p.airDash[0] = LevelAirDash(false);
  p.airDash[1] = LevelAirDash(true);
}

void QuenlaCharacter::ResetForMatch() {
  holdArmed = 0;
  WriteRosterBodyPoints(*this, RosterClass::Quenla);
  CommonFighter::ResetForMatch();
}

void QuenlaCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  hash.Add(holdArmed);
}

std::unique_ptr<CharacterBase> QuenlaCharacter::CreateFresh() const {
  return std::make_unique<QuenlaCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                           soundDevice, playerIndex);
}

void QuenlaCharacter::RecognizeCommand() {
  scan::RunScans(*this, quenla::kScans, quenla::kScanCount);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode QuenlaCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {10, 10}, {200, 209}, {220, 221}, {230, 233}, {250, 254}, {259, 261}, {265, 275}, {300, 313}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {306, 306}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool QuenlaCharacter::ClassMove(MoveTick& t) {
  if (holdArmed != 0 && !InHold(moveNumber)) {
    // Hit out of a hold (or its data ran out) before the final slam.
    ReleaseHold();
    holdArmed = 0;
  }
  switch (moveNumber) {
    case Q::SecondFall:
      FallMove(t);
      return true;
    case M::Dash:
      DashMove(t);
      return true;
    case M::BackDash:
      HopDashMove(t, kBackDash);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || WallJumpFamily(t) || SuperMove(t) || GrabSuperMove(t)) {
    return true;
  }
  NoCaseMove(t);
  return true;
}

// 163: a low forward hop whose frames 4 and 5 show up to four times unless
// back is held when frame 6 comes up; it ends at the touch-down.
void QuenlaCharacter::DashMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    vy = 0;
    ay = 0;
  }
  vy += ay;
  if (frame == 6) {
    Brake(0.05, 0.5);
  }
  // Leaves the ground once: short data holding frame 2 must not launch again.
  if (fs::FirstTickOf(*this, 2) && !fs::Airborne(*this)) {
    vx = 2.5;
    vy = -1.6;
    ay = 0.05;
  }
  if (fs::FirstTickOf(*this, 6)) ay = 0.08;
  if (fs::LandingStrict(*this)) {
    StartMove(M::DashStop);
    return;
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  if (frame == 6) {
    if (fs::HoldingBack(*this)) {
      ay = 0.08;
    } else if (++moveVar0 < 7) {
      frame = 4;
      ++moveVar0;
    }
  }
  // An animation that runs out before the touch-down holds its last frame.
  if (frame >= t.frameCount) fs::Hold(*this);
}

// --- shared steps of the grabs ---

void QuenlaCharacter::ArmHold() {
  Opponent()->koDelayTimer = 30000;
  holdArmed = 1;
}

void QuenlaCharacter::EndWhereDataEnds(uint16_t landing) {
  StartMove(y < 0 ? M::Fall : landing);
}

void QuenlaCharacter::Catch(uint16_t next, uint16_t held, bool stopFighter) {
  CharacterBase* o = Opponent();
  o->ResetMoveState();
  o->StopMotion();
  o->moveNumber = held;
  ResetMoveState();
  if (stopFighter) StopMotion();
  moveNumber = next;
}

void QuenlaCharacter::PlaceBehindOpponent() {
  const CharacterBase* o = Opponent();
  y = bodyPointY[0] + 50;
  x = o->x - (bodyPointX[0] + 20) * facing;
}

void QuenlaCharacter::PlaceOpponent(double dx, double dy) {
  CharacterBase* o = Opponent();
  o->x = x + (dx + vx) * facing;
  o->y = y + vy + dy;
}

void QuenlaCharacter::Spark(MoveTick& t, double ex, double ey, uint8_t sound) {
  if (sound != kNoSound) t.spawn.sound = sound;
  EffectAt(t, 0, ex, ey, DrawMode::Additive, 1);
}

void QuenlaCharacter::Carry(const QuenlaCarryRow& r) {
  CharacterBase* o = Opponent();
  // Written without a reset: the frame lookup keeps the opponent's frame
  // index inside the held pose's sequence.
  o->moveNumber = r.pose;
  PlaceOpponent(r.dx, r.dy);
  if (r.turn != 0) o->facing = static_cast<int8_t>(r.turn * facing);
}
