#include "characters/tulk/tulk.h"

#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace T = TulkMove;

namespace {

// The dash is a hop toward the opponent: it takes off at frame 2, loops
// frames 3-4 while it flies, touches down into frame 5 and ends crouching.
constexpr HopDash TulkDash(bool empowered) {
  HopDash h;
  h.afterimage = 3;
  h.vx = empowered ? 3.2 : 2.5;
  h.vy = empowered ? -0.25 : -0.3;
  h.ay = empowered ? 0.025 : 0.02;
  h.gravityFrom = 3;
  h.touchFrom = 3;
  h.touchTo = 4;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.touchTarget = 5;
  h.airLoopAt = 5;
  h.airLoopTo = 3;
  h.endMove = {M::Crouch, false};
  return h;
}
constexpr HopDash kDash = TulkDash(false);
constexpr HopDash kEmpoweredDash = TulkDash(true);

// The back dash hops away under a fixed gravity and touches down into frame 7.
constexpr HopDash TulkBackDash() {
  HopDash h;
  h.vx = -2.0;
  h.vy = -1.0;
  h.setsAy = false;
  h.gravityStep = 0.04;
  h.gravityFrom = 2;
  h.touchFrom = 4;
  h.touchTo = 6;
  h.touchOnce = false;
  h.touchSound = kNoSound;
  h.touchTarget = 7;
  h.endMove = {M::Crouch, false};
  return h;
}
constexpr HopDash kBackDash = TulkBackDash();

constexpr AirDash TulkAirDash(bool back) {
  AirDash a = back ? CommonAirBackDash() : AirDash{};
  a.vx = back ? -1.3 : 1.3;
  a.fallVx = back ? -0.9 : 1.1;
  return a;
}

}  // namespace

TulkCharacter::TulkCharacter(CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : RosterFighter(RosterClass::Tulk, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.5;
  p.walkSpeed[1] = -0.5;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 2;
    p.jumpGravityFrame[i] = 2;
    p.jumpLandAfter[i] = 2;
    p.jumpMomentum[i] = {};
  }
  p.jumpAy = 0.035;
  p.jumpVx[1] = 0.6;
  p.jumpVx[2] = -0.6;
  p.jumpTurn = JumpTurn::Always;
  p.airJumpAy = 0.035;
  // The air jumps take the dash speed of a single ground dash, and only 16
  // waits for frame 4 before it may land.
  p.airJumpMomentum[0] = {true, true, 0.4};
  p.airJumpMomentum[1] = {true, true, 1.1};
  p.airJumpMomentum[2] = {true, false, 0};
  p.airJumpLandAfter[0] = -1;
  p.airJumpLandAfter[1] = -1;
  p.getUpEnd = M::Stand;
  p.downWake = DownWake::TestThenStop;
  p.boostCancelAfterimage = 10;
  // Only the air jumps use the dash momentum (and clear it); nothing else
  // of the skeleton touches it.
  p.momentumClears = 0;
  p.airDash[0] = TulkAirDash(false);
  p.airDash[1] = TulkAirDash(true);
}

std::unique_ptr<CharacterBase> TulkCharacter::CreateFresh() const {
  return std::make_unique<TulkCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                         soundDevice, playerIndex);
}

void TulkCharacter::ResetForMatch() {
  summonState = 0;
  summonGauge = 0;
  summonInUse = 0;
  RosterFighter::ResetForMatch();
}

void TulkCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(summonState);
  hash.Add(summonGauge);
  hash.Add(summonInUse);
}

void TulkCharacter::DrawHudExtra() {
  if (summonState == 2) {
    DrawGaugePiece(44);
    DrawGaugePiece(46, summonGauge, 1200);
  } else if (summonGauge > 0) {
    DrawGaugePiece(43);
    DrawGaugePiece(45, summonGauge, 10000);
  }
}

void TulkCharacter::PreUpdate() {
  const CharacterBase* o = Opponent();
  const bool beating = moveNumber >= T::RushBeating1 && moveNumber <= T::RushBeating3;
  if (!beating && o->moveNumber == T::OpponentHung && o->hitstop > 0) ReleaseRushHold();
}

void TulkCharacter::ReleaseRushHold() {
  // Hit out of the sequence, or its data ended it, before the blow: the
  // opponent must not hang for the rest of its 9999 ticks of hitstop.
  CharacterBase* o = Opponent();
  o->hitstop = 0;
  o->moveNumber = M::KnockdownLand;
  o->ResetMoveState();
}

// The rush's hung opponent is let go by its own rule (its hitstop too).
void TulkCharacter::ReleaseLeftHold() {
  const CharacterBase* o = Opponent();
  if (o->moveNumber == T::OpponentHung && o->hitstop > 0) {
    ReleaseRushHold();
  } else {
    ReleaseHold();
  }
}

// --- shared steps of the moves ---

void TulkCharacter::EnhancedStart(MoveTick& t) {
  t.spawn.sound = 11;
  EffectOff(t, 33, 0, -20, DrawMode::Additive, 1);
  StartAfterimage(3);
}

void TulkCharacter::EnhancedCost() {
  if (Empowered()) {
    summonGauge -= 1000;
    if (summonGauge < 0) summonGauge = 0;
  } else {
    PayBoostCost();
  }
}

// --- the move state machine ---

// The numbers ClassMove's cases play that the skeleton has no case for,
// and the skeleton's numbers it plays as plain poses.
ClassMoveCode TulkCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 215}, {220, 221}, {232, 232}, {250, 250}, {252, 260}, {303, 309}, {315, 317}};
  static constexpr uint16_t kPlain[] = {178};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {306, 308}};
  return OwnMoves(kOwn, kPlain).Driven(kDriven);
}

bool TulkCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::Dash:
      HopDashMove(t, Empowered() ? kEmpoweredDash : kDash);
      return true;
    case M::BackDash:
      HopDashMove(t, kBackDash);
      return true;
    case M::DashStop:
      // The hops never pass through it.
      NoCaseMove(t);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  // Numbers without a case get the skeleton's default handling.
  return NormalMove(t) || SpecialMove(t) || SuperMove(t);
}
