#include "characters/yelbane/yelbane.h"

#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;
namespace C = CommandCode;
namespace Y = YelbaneMove;
namespace sel = selection;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// 163: still for two frames, then 1.6 along the ground with frames 2-3
// looping; 120 ticks with forward held, else 60, then 178.
constexpr RunDash Dash() {
  RunDash d;
  d.speed = 1.6;
  d.speedFrom = 2;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 4;
  d.wrapTo = 2;
  d.stopBelow = 0xFFFF;
  return d;
}

// 164: a short hop back from frame 2 whose speed decays by 0.04 a tick; it
// lands only at rest on the ground, sliding on when it touches down still
// moving. The last frame holds until then.
constexpr HopDash BackDash() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.clearsMomentum = true;
  h.start = HopDash::Start::Stop;
  h.vx = -2.5;
  h.vy = -1.0;
  h.ay = 0;
  h.brake = 0.04;
  h.gravityStep = 0.031;
  h.gravityFrom = 3;  // rises without gravity while frame 2 lasts
  h.touchDown = HopDash::TouchDown::InPlace;
  h.touchStrict = true;
  h.touchFrom = 0;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Vertical;
  h.touchSound = kNoSound;
  h.restMove = M::Land;
  h.restFrom = 3;
  h.end = HopDash::End::Hold;
  return h;
}

// 165, 166: level flights at 1.4; "held" is forward for both directions.
constexpr AirDash LevelAirDash(bool back) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.vx = back ? -1.4 : 1.4;
  a.held = AirDash::Held::Forward;
  a.fallVx = back ? -0.9 : 1.3;
  return a;
}

constexpr HopDash kBackDash = BackDash();

// --- recognition ---

constexpr auto kScans = scan::List(
    scan::TripleDownC(),
    scan::ForwardDownBackTwice(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail());

// --- selection ---

bool PartnerFree(const CharacterBase& f) {
  return static_cast<const YelbaneCharacter&>(f).partnerState != PartnerState::Busy;
}

// The first row that holds starts its move; a failing strong row lets the
// same command try the weaker ones.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground, 0,
     Y::Super3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground, 0,
     Y::Super2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground, 0,
     Y::Super1},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost | Row::Ground, 0,
     Y::RiseBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, Row::Ground, 0, Y::RiseB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, Row::Ground, 0, Y::RiseA, 0,
     PartnerFree},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost | Row::Ground, 0, Y::HopBoost,
     0, PartnerFree},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, Row::Ground, 0, Y::HopB, 0, PartnerFree},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, Y::HopA, 0, PartnerFree},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     Y::LeapBoost},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, 0, Y::LeapB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, 0, Y::LeapA, 0,
     PartnerFree},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr sel::DashRules kDashRules{.airDashMinHeight = -30, .towardRefusedFrom = Y::LeapA};
constexpr sel::ButtonRules kButtons{.closeB = 50, .throwRange = 30};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

// D orders the partner, on the ground only, by the partner's state and the
// stick; one cancel test (of 250) for all three orders.
bool OrderPartner(YelbaneCharacter& f) {
  if (!sel::Pressed(f, 3) || !sel::Grounded(f) || !sel::Gate(f, Y::Ready)) return false;
  const int32_t s = f.partnerState;
  uint16_t m = 0;
  if ((s == PartnerState::Idle || s == PartnerState::Walking) && f.inputX == 0) {
    m = Y::Ready;
  } else if (s == PartnerState::Idle && f.inputX == f.facing) {
    m = Y::WalkAway;
  } else if (s == PartnerState::Idle && f.inputX == -f.facing) {
    m = Y::WalkToward;
  }
  if (m == 0) return false;
  sel::Start(f, m);
  return true;
}

}  // namespace

YelbaneCharacter::YelbaneCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Yelbane, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.6;
  p.walkSpeed[1] = -0.6;
  p.getUpEnd = M::Stand;
  p.downWake = DownWake::CountThenTest;
  p.airGuardVxEveryTick = true;
  // 170 keeps the dash momentum, and so do the reactions and guards.
  p.momentumClears = MC::Default | MC::Walk | MC::Crouch | MC::Fall | MC::Land | MC::Recover |
                     MC::JustGuardStand | MC::JustGuardCrouch | MC::BoostCancel |
                     MC::AirBoostCancel | MC::Down | MC::DashStop;
  p.dash = Dash();
  p.airDash[0] = LevelAirDash(false);
  p.airDash[1] = LevelAirDash(true);
}

std::unique_ptr<CharacterBase> YelbaneCharacter::CreateFresh() const {
  return std::make_unique<YelbaneCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void YelbaneCharacter::ResetForMatch() {
  partnerState = PartnerState::Idle;
  RosterFighter::ResetForMatch();
  // The partner: 40 px behind, on the ground, in a slot no later object
  // takes (its id), for the whole match.
  SpawnRecord r;
  InitSpawnRecord(&r);
  r.moveNumber = YelbaneObject::Idle;
  r.x = fs::Trunc(x) - 40 * facing;
  r.y = fs::Trunc(y);
  r.facing = facing;
  r.drawMode = 0;
  r.layer = 0;
  r.screenRelative = 0;
  r.drawShadow = 1;
  r.id = 1;
  SpawnObject(&r);
}

void YelbaneCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(partnerState);
}

void YelbaneCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void YelbaneCharacter::StartMoveFromInput() {
  if (sel::Select(*this, kSelection)) return;
  OrderPartner(*this);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode YelbaneCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {{200, 209}, {220, 221}, {230, 235}, {250, 261}, {300, 302}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool YelbaneCharacter::ClassMove(MoveTick& t) {
  if (moveNumber == M::BackDash) {
    HopDashMove(t, kBackDash);
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  // Numbers without a case get the skeleton's default handling.
  return NormalMove(t) || PoseMove(t);
}
