#include "characters/pembrall/pembrall.h"

#include "characters/roster_fighter.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace P = PembrallMove;

namespace {

// The dash is a rising glide: it takes off on entering frame 3 and falls
// some ticks after forward is let go.
constexpr FlightDash Dash() {
  FlightDash d;
  d.takeoff = FlightDash::Takeoff::OnEnter;
  d.takeoffFrame = 3;
  d.vx = 1.5;
  d.vy = -0.75;
  d.ay = 0;
  d.releasedLimit = 60;
  d.fallVx = 0.5;
  d.fallSetsVy = true;
  d.fallVy = -0.7;
  return d;
}

// The back dash is a hop: frames 3 and 4 loop in the air, the touch-down
// goes on from frame 5 and the end crouches.
constexpr HopDash BackDash() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.takeoffFrame = 3;
  h.takeoffOnEnter = true;
  h.vx = -1.8;
  h.vy = -0.8;
  h.ay = 0.035;
  h.gravityFrom = 3;
  h.touchStop = HopDash::TouchStop::Motion;
  h.airLoopAt = 5;
  h.airLoopTo = 3;
  h.endMove = {M::Crouch, false};
  return h;
}

constexpr AirDash TowardAirDash() {
  AirDash a;
  a.releasedLimit = 48;
  return a;
}

constexpr FlightDash kDash = Dash();
constexpr HopDash kBackDash = BackDash();

bool StandingOrCrouchingGuard(uint16_t m) {
  return m >= M::StandGuardLight && m <= M::CrouchGuardHeavy;
}

}  // namespace

int PembrallCharacter::ShieldHeight(uint16_t m, bool spawning) {
  switch (m) {
    case M::CrouchGuardLight:
    case M::CrouchGuardMedium:
    case M::CrouchGuardHeavy:
    case M::JustGuardCrouch:
      return 37;
    case M::AirGuard:
    case M::JustGuardAir:
      // Spawned 67 up, the shield moves itself to 64 in the same tick.
      return spawning ? 67 : 64;
    default:
      return 56;
  }
}

PembrallCharacter::PembrallCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                     GraphicsDevice* graphics, InputDevice* input,
                                     SoundDevice* sound, int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::Pembrall);
  SetClassFields();

  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.7;
  p.walkSpeed[1] = -0.7;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 3;
    p.jumpGravityFrame[i] = 4;
  }
  p.jumpVy = p.airJumpVy = -2.5;
  p.jumpAy = p.airJumpAy = 0.037;
  p.jumpTurn = JumpTurn::Always;
  p.airJumpMomentum[0] = {true, true, 0.4};
  p.airJumpMomentum[1] = {true, true, 1.1};
  p.airJumpMomentum[2] = {true, false, 0};
  p.getUpEnd = M::Stand;
  p.downWakeFrame0Only = false;
  p.dropInVx = 0.6;
  // 50..58: only 53 crouches with down held; 57 and 58 always crouch.
  for (EndMove& end : p.groundHitEnd) end = {M::Stand, false};
  p.groundHitEnd[3].crouchOnDown = true;
  p.groundHitEnd[7] = p.groundHitEnd[8] = {M::Crouch, false};
  p.airGuardVxEveryTick = true;
  p.airBoostFacesAtEnd = true;
  p.momentumClears = MomentumClear::Walk;
  p.dashStopPlain = true;  // the dashes never stop on the ground
  p.airDash[0] = TowardAirDash();
  // The first class's drift, without its dust: here 401 is a live shot.
  p.airDash[1] = DriftAirDash(true);
}

void PembrallCharacter::SetClassFields() {
  guardObjectActive = 0;
  projectileCount = 0;
  rememberedMove = kNothingRemembered;
  knockOutHold = 0;
}

void PembrallCharacter::ResetForMatch() {
  WriteRosterBodyPoints(*this, RosterClass::Pembrall);
  SetClassFields();
  CommonFighter::ResetForMatch();
}

void PembrallCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  hash.Add(guardObjectActive);
  hash.Add(projectileCount);
  hash.Add(rememberedMove);
  hash.Add(knockOutHold);
}

std::unique_ptr<CharacterBase> PembrallCharacter::CreateFresh() const {
  return std::make_unique<PembrallCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                             soundDevice, playerIndex);
}

void PembrallCharacter::HoldKnockOut(bool hold) {
  Opponent()->koDelayTimer = hold ? 18000 : 0;
  knockOutHold = hold ? 1 : 0;
}

void PembrallCharacter::MarkGuardAgainstRememberedMove() {
  moveVar0 = 1;
  Flash(177, 10);
}

void PembrallCharacter::PreUpdate() {
  // A slam series or a pin cut short must not leave the opponent unable to
  // be knocked out for 18000 ticks.
  const bool holding = (moveNumber >= P::CarrySuper1 && moveNumber <= P::CarrySuper3) ||
                       moveNumber == P::Pin;
  if (knockOutHold != 0 && !holding) {
    ReleaseHold();
    knockOutHold = 0;
  }
  // Also during the guard's hitstop: its first tick lasts through it.
  const CharacterBase& o = *Opponent();
  if (fs::FirstTick(*this) && StandingOrCrouchingGuard(moveNumber) &&
      o.attackResult == AttackResult::Guarded && o.moveNumber == rememberedMove) {
    MarkGuardAgainstRememberedMove();
  }
}

bool PembrallCharacter::GuardHook(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (guardObjectActive == 0 && (fs::FirstTick(*this) || m == M::JustGuardAir)) {
    t.spawn.id = 1;
    t.spawn.drawMode = DrawMode::Plain;
    SpawnObjectHere(t, PembrallObject::Shield, 28 * facing, -ShieldHeight(m, true), 1);
    guardObjectActive = 1;
  }
  if (StandingOrCrouchingGuard(m) && moveVar0 == 1 &&
      (buttonPressed[0] == 1 || buttonPressed[1] == 1 || buttonPressed[2] == 1)) {
    ResetMoveState();
    StopMotion();
    moveNumber = P::GuardCounter;
    return true;
  }
  return false;
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode PembrallCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 209}, {220, 221}, {250, 256}, {258, 267}, {299, 302}, {306, 316}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {310, 310}, {312, 312}, {314, 314}};
  // Ground moves that would hang started in the air.
  static constexpr MoveSpan kGrounded[] = {{306, 308}};
  return OwnMoves(kOwn).Driven(kDriven).Grounded(kGrounded);
}

bool PembrallCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::Dash:
      FlightDashMove(t, kDash);
      return true;
    case M::BackDash:
      HopDashMove(t, kBackDash);
      return true;
    default:
      break;
  }
  // An attack number without a case of its own gets the skeleton's default
  // handling.
  return NormalMove(t) || SpecialMove(t) || SuperMove(t);
}
