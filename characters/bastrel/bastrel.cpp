#include "characters/bastrel/bastrel.h"

#include <algorithm>

#include "core/state_hash.h"
#include "platform/graphics_device.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace B = BastrelMove;
using fs::Stepped;

namespace {

// The dash: a hop forward from frame 5 whose airborne frames 7..10 repeat
// until it touches down into frame 11; it ends crouching.
constexpr HopDash Dash() {
  HopDash h;
  h.afterimage = 1;
  h.start = HopDash::Start::Stop;
  h.takeoffFrame = 5;
  h.takeoffOnEnter = true;
  h.vx = 1.4;
  h.vy = -0.9;
  h.ay = 0.015;
  h.gravityFrom = 5;
  h.gravityTo = 10;
  h.touchStrict = true;
  h.touchFrom = 0;
  h.touchTo = 10;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.touchTarget = 11;
  h.touchEndsTick = true;
  h.airLoopAt = 11;
  h.airLoopTo = 7;
  h.endMove = {M::Crouch, false};
  h.endFaces = false;
  return h;
}

// The back dash: a hop back from frame 4, slowing by 0.02 and falling by
// 0.035 a tick, frames 9..10 repeating until it touches down into frame 11.
// Its speed grows with the stock (set per tick).
constexpr HopDash BackDash() {
  HopDash h = Dash();
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.takeoffFrame = 4;
  h.vy = -1.2;
  h.setsAy = false;
  h.brake = 0.02;
  h.brakeFrom = 4;
  h.gravityFrom = 4;
  h.gravityTo = 255;
  h.gravityStep = 0.035;
  h.airLoopTo = 9;
  return h;
}

constexpr HopDash kDash = Dash();
constexpr HopDash kBackDash = BackDash();

}  // namespace

BastrelCharacter::BastrelCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Bastrel, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.airHitCapsUnbounded = true;
  // Jumps take off at frame 3, fall from frame 4 and land after frame 4.
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 3;
    p.jumpGravityFrame[i] = 4;
    p.jumpLandAfter[i] = 4;
    p.jumpMomentum[i] = JumpMomentum{};
  }
  p.jumpVy = -2.0;
  p.jumpAy = 0.024;
  p.jumpVx[1] = 0.5;
  p.jumpVx[2] = -0.5;
  p.jumpTurn = JumpTurn::Always;
  p.airJumpVy = -2.0;
  p.airJumpAy = 0.024;
  p.dropInVx = 0.6;
  p.downWakeFrame0Only = false;
  p.airBoostFacesAtEnd = true;
}

double BastrelCharacter::WalkSpeed(int index) const {
  const double v = 0.6 + 0.02 * stockCount;
  return index == 0 ? v : -v;
}

void BastrelCharacter::ResetForMatch() {
  stockCount = kStartStock;
  std::fill(std::begin(markX), std::end(markX), 0);
  std::fill(std::begin(markY), std::end(markY), 0);
  RosterFighter::ResetForMatch();
}

void BastrelCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(stockCount);
  hash.AddArray(markX);
  hash.AddArray(markY);
}

std::unique_ptr<CharacterBase> BastrelCharacter::CreateFresh() const {
  return std::make_unique<BastrelCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void BastrelCharacter::AddStock() { stockCount = std::min(stockCount + 1, kMaxStock); }

// The label beside the life bar, then the stock's digit over it. Player 2's
// label keeps its right end at 285 + anchor; its digit starts at 314 +
// anchor, its width not subtracted.
void BastrelCharacter::DrawHudExtra() {
  if (graphicsDevice == nullptr) return;
  const auto piece = [&](uint16_t sequence, int32_t left0, int32_t right1, bool keepsRightEnd) {
    const SpriteFrame& f = SpriteFrameOf(sequenceTable, sequence, 0);
    const int32_t left = playerIndex == 0  ? left0 - f.anchorX
                         : keepsRightEnd ? right1 + f.anchorX - f.width
                                         : right1 + f.anchorX;
    graphicsDevice->Blit(MakeRect(left, 46 - f.anchorY, f.width, f.height), SpriteAt(f.sprite),
                         MakeRect(0, 0, f.width, f.height), transparentIndex, 0);
  };
  piece(kLabelSequence, 20, 285, true);
  const int32_t stock = std::clamp(stockCount, 0, kMaxStock);
  piece(static_cast<uint16_t>(kDigitSequence + stock), 19, 314, false);
}

// The numbers ClassMove's cases play that the skeleton has no case for,
// and the skeleton's numbers it plays as plain poses.
ClassMoveCode BastrelCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {179, 179}, {200, 209}, {214, 214}, {220, 221}, {250, 252}, {257, 257}, {259, 262},
      {264, 266}, {268, 278}, {300, 306}};
  static constexpr uint16_t kPlain[] = {178};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn, kPlain).Driven(kDriven);
}

bool BastrelCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::GetUp:
      // Every get-up from a knock-down costs one stock.
      if (fs::FirstTickOf(*this, 1) && stockCount > 0) --stockCount;
      GetUpMove(t);
      return true;
    case M::Dash:
      HopDashMove(t, kDash);
      return true;
    case M::BackDash: {
      HopDash h = kBackDash;
      h.vx = -(2.0 + 0.1 * stockCount);
      HopDashMove(t, h);
      return true;
    }
    case M::AirDash:
    case M::AirBackDash:
      LaunchedAirDash(t);
      return true;
    case M::DashStop:
      // bastrel's dashes never stop on the ground: 178 is a plain pose.
      NoCaseMove(t);
      return true;
    case B::AirDashLanding:
      AirDashLandingMove(t);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// The air dash hangs where it started until its booster (object 400) gives
// the signal at its frame 5, then flies off from frame 1; it can hit once
// while the stock is above 7 (toward) or 4 (away). A frame 0 that ends
// without the signal (the booster waits out our own freeze, or its frame 5
// comes too late) falls instead of hanging for good.
void BastrelCharacter::LaunchedAirDash(MoveTick& t) {
  const bool toward = moveNumber == M::AirDash;
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = stockCount > (toward ? 7 : 4) ? 1 : 0;
    const double bx = fs::Trunc(x) + (toward ? -36 : 36) * facing;
    ObjectAt(t, BastrelObject::DashBooster, bx, fs::Trunc(y) - 62,
             static_cast<int8_t>(toward ? facing : -facing), DrawMode::Plain, toward ? 0 : 1);
  }
  if (moveVar0 == 1 && frame == 0) {
    vx = toward ? 1.9 : -1.9;
    vy = -0.2;
    ay = 0.035;
    frameTimer = 0;
    frame = 1;
    return;
  }
  if (frame > 0) vy += ay;
  if (fs::LandingStrict(*this)) {
    y = 0;
    StopMotion();
    StartMove(B::AirDashLanding);
    return;
  }
  const bool waiting = frame == 0;
  const Stepped s = fs::Step(*this, t);
  if (waiting && s != Stepped::Same) {
    ay = 0.035;
    StartMove(M::Fall);
    return;
  }
  if (s == Stepped::End) fs::LastTwo(*this);
}

void BastrelCharacter::AirDashLandingMove(MoveTick& t) {
  vx = 0;
  vy = 0;
  if (fs::FirstTick(*this)) {
    ShakeScreen(3, 0);
    SpawnEffectHere(t, 3, DrawMode::Additive, 0);
    soundRequest = 7;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::NextFrame && frame + 1 == t.frameCount) FaceOpponent();
  if (s == Stepped::End) StartStandOrCrouch(M::StandUp);
}
