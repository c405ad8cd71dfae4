#include "characters/lisquet/lisquet.h"

#include "characters/common/move_select.h"
#include "characters/gorvane/gorvane_input.h"
#include "core/state_hash.h"

namespace M = MoveNumber;
namespace L = LisquetMove;
namespace MC = MomentumClear;
namespace sel = selection;
namespace C = CommandCode;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// lisquet's hops: forward it lands into frame 7 and brakes there, frames 5
// and 6 repeating in the air; backward it lands into Land.
constexpr HopDash Hop() {
  HopDash h;
  h.afterimage = 3;
  h.start = HopDash::Start::Stop;
  h.takeoffFrame = 3;
  h.vx = 2.0;
  h.vy = -1.0;
  h.ay = 0.02;
  h.voice = 0;
  h.brake = -0.04;
  h.brakeFrom = 7;
  h.gravity = HopDash::Gravity::Airborne;
  h.touchStrict = true;
  h.touchFrom = 0;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Vertical;
  h.touchSound = kNoSound;
  h.touchTarget = 7;
  h.touchEndsTick = true;
  h.airLoopAt = 7;
  h.airLoopTo = 5;
  h.endMove = {M::Stand, false};
  h.endFaces = false;
  return h;
}
constexpr HopDash BackHop() {
  HopDash h = Hop();
  h.takeoffFrame = 2;
  h.vx = -2.0;
  h.ay = 0.035;
  h.brake = 0;
  h.touchDown = HopDash::TouchDown::IntoMove;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchTarget = M::Land;
  h.airLoopAt = 0xFFFF;
  h.end = HopDash::End::Hold;
  return h;
}
constexpr HopDash kHop = Hop();
constexpr HopDash kBackHop = BackHop();

// The first row that holds starts its move; the specials need the ground
// but the forward one, which has its air form (tested with 250's level).
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardC, 0, Row::Ground, 0, L::Rising},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Ground, 0, L::SummonFar},
    {C::QuarterCircleBackB, C::QuarterCircleBackB, 0, Row::Ground, 0, L::SummonMiddle},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, L::SummonNear},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, 0, 0, L::ForwardSpecial,
     L::AirForwardSpecial},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// Ground dashes only, both adding to the dash momentum.
constexpr sel::DashRules kDashRules{.airDashLimit = 0};
// B close within 110 px; no throw and no dash attacks.
constexpr sel::ButtonRules kButtons{.closeB = 110, .throwRange = 0, .dashAttacks = false};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons, .airJumpLimit = 0};

}  // namespace

LisquetCharacter::LisquetCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Lisquet, opponentSlot, game, graphics, input, sound, playerIndex) {
  // The common skeleton but for these.
  SkeletonParams& p = params;
  p.airGuardVxEveryTick = true;
  p.downWakeTicks = 60;
  // Its own fall keeps the dash momentum; the skeleton's other clears stay.
  p.momentumClears = MC::Skeleton & ~MC::Fall;
}

std::unique_ptr<CharacterBase> LisquetCharacter::CreateFresh() const {
  return std::make_unique<LisquetCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void LisquetCharacter::ResetForMatch() {
  airActionDelay = 60;
  RosterFighter::ResetForMatch();
}

void LisquetCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(airActionDelay);
}

void LisquetCharacter::RecognizeCommand() { gorvane::RecognizeCommand(*this); }

void LisquetCharacter::CpuThink() { gorvane::CpuThink(*this); }

void LisquetCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}

// The numbers ClassMove's cases play that the skeleton has no case for,
// and the skeleton's numbers it plays as plain poses.
ClassMoveCode LisquetCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {10, 10}, {17, 20}, {200, 209}, {250, 250}, {253, 253}, {256, 256}, {259, 259}, {263, 265}};
  static constexpr uint16_t kPlain[] = {165, 166, 178};
  return OwnMoves(kOwn, kPlain);
}

bool LisquetCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::Fall:
      FallStep(t);
      return true;
    case L::Float:
      FloatStep(t);
      return true;
    case M::Dash:
      HopDashMove(t, kHop);
      return true;
    case M::BackDash:
      HopDashMove(t, kBackHop);
      return true;
    case M::AirDash:
    case M::AirBackDash:
    case M::DashStop:
      // Never started for this class: plain poses.
      NoCaseMove(t);
      return true;
    default:
      break;
  }
  if (AirMove(t)) return true;
  if (moveNumber < M::FirstAttack) return false;
  if (!AttackMove(t)) NoCaseMove(t);
  return true;
}
