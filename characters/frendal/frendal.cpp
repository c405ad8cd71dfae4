#include "characters/frendal/frendal.h"

#include "characters/gorvane/gorvane_input.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace F = FrendalMove;
namespace O = FrendalObject;
using fs::Stepped;

namespace {

// The ground dashes hover as the first class's do, but take off on the first
// tick of frame 3, and only from the ground.
constexpr FlightDash GroundDash(bool back) {
  FlightDash d = HoverDash(back, O::Sparkle, O::Sparkle2);
  d.takeoff = FlightDash::Takeoff::FrameStart;
  d.takeoffFrame = 3;
  d.takeoffNeedsGround = true;
  return d;
}
constexpr FlightDash kDash = GroundDash(false);
constexpr FlightDash kBackDash = GroundDash(true);

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

constexpr NormalRow kNormals[] = {
    {.move = F::StandA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = F::CloseStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 4, .stepFrame = 1, .stepVx = 0.5,
     .stepBrake = 0.02},
    {.move = F::FarStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnHit,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = F::StandC, .stop = Stop::Frame0Before, .armFrame = 8, .meter = 35, .sound = 20,
     .reArmBelow = 5},
    {.move = F::CrouchA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = F::CrouchB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnHit, .armFrame = 2,
     .meter = 13, .sound = 20, .reArmBelow = 5, .exit = Exit::StandOrCrouch},
    // The spark burst comes as the move enters frame 3, a tick before the arming.
    {.move = F::CrouchC, .stop = Stop::EveryTick, .armFrame = 3, .meter = 25, .sound = 20,
     .reArmBelow = 6,
     .effect = {.frame = 3, .onEnter = true, .type = 0, .dx = 37, .dy = -2, .spawnSound = 2},
     .exit = Exit::StandOrCrouch},
    {.move = F::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = F::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 5, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

constexpr uint64_t HeldPoseBit(uint16_t m) { return 1ull << (m - M::FirstHeld); }

}  // namespace

FrendalCharacter::FrendalCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Frendal, opponentSlot, game, graphics, input, sound, playerIndex) {
  namespace MC = MomentumClear;
  SkeletonParams& p = params;
  p.walkVoice = 0;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 2;
    p.jumpGravityFrame[i] = 2;
    p.jumpLandAfter[i] = 2;
    p.jumpMomentum[i] = JumpMomentum{};
  }
  p.jumpVy = p.airJumpVy = -3.0;
  p.jumpAy = p.airJumpAy = 0.048;
  p.jumpVx[1] = p.airJumpVx[1] = 0.9;
  p.jumpVx[2] = p.airJumpVx[2] = -0.9;
  p.jumpTurn = JumpTurn::Always;
  FirstClassForms(p);
  p.downWake = DownWake::CountThenTest;
  p.frozenHeldPoses =
      HeldPoseBit(M::HeldPose103) | HeldPoseBit(M::Grabbed) | HeldPoseBit(M::HeldPose113);
  p.dropInVx = 0.3;
  // Only the skeleton's crouches, ground reactions, staggers, guards,
  // recoveries, boost cancel and standing or crouching just guards clear
  // the dash momentum; frendal's own moves never do.
  p.momentumClears = MC::Crouch | MC::GroundHit | MC::Stagger | MC::Guard | MC::Recover |
                     MC::BoostCancel | MC::JustGuardStand | MC::JustGuardCrouch;
  p.dashStopPlain = true;
  p.airDash[0] = DriftAirDash(false, O::Sparkle, O::Sparkle2);
  p.airDash[1] = DriftAirDash(true, O::Sparkle, O::Sparkle2);
}

std::unique_ptr<CharacterBase> FrendalCharacter::CreateFresh() const {
  return std::make_unique<FrendalCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void FrendalCharacter::ResetForMatch() {
  RosterFighter::ResetForMatch();
  // The ring is empty now: the companion takes slot 0, and its id keeps
  // later spawns out of it for the whole match.
  SpawnRecord r;
  InitSpawnRecord(&r);
  r.id = 1;
  r.moveNumber = O::Companion;
  r.x = 320.0;
  r.y = -320.0;
  r.facing = facing;
  r.drawMode = DrawMode::Plain;
  r.layer = 1;
  r.drawShadow = 1;
  SpawnObject(&r);
}

void FrendalCharacter::RecognizeCommand() { gorvane::RecognizeCommand(*this); }

void FrendalCharacter::CpuThink() { gorvane::CpuThink(*this); }

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode FrendalCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {{200, 208}, {250, 252}};
  return OwnMoves(kOwn);
}

bool FrendalCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::Dash:
      FlightDashMove(t, kDash);
      return true;
    case M::BackDash:
      FlightDashMove(t, kBackDash);
      return true;
    case F::TrapA:
    case F::TrapB:
    case F::TrapBoost:
      TrapMove(t);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  // Numbers without a case get the skeleton's default handling.
  return RunNormalTable(t, kNormals, kNormalCount);
}

// 250..252: stand still, leave a trap above the feet on the first tick of
// frame 3 and stand again without turning.
void FrendalCharacter::TrapMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (moveNumber == F::TrapBoost) {
      BoostStart(t, 20);
    }
  }
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = AddMeter(superMeter, 15);
    // The trap stands where the fighter is, not at its whole pixel.
    ObjectAt(t, O::Trap, x, y - kTrapHeight, facing, DrawMode::Plain, 1);
  }
  if (fs::Step(*this, t) == Stepped::End) StartMove(M::Stand);
}
