#include "characters/dralbe/dralbe.h"

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;

namespace {

// The ground dash runs at 1.5 from its first tick, frames 2-3 repeating; it
// stops after 80 ticks with forward held, else from the 60th.
constexpr RunDash Dash() {
  RunDash d;
  d.stopsAtStart = false;
  d.speed = 1.5;
  d.speedFrom = 0;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 4;
  d.wrapTo = 2;
  d.heldLimit = 80;
  d.releasedLimit = 60;
  d.stopBelow = 4;
  return d;
}

// The back dash is a hop that touches down once, to frame 5.
constexpr HopDash BackDash() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.gravityFrom = 2;
  h.gravityTo = 4;
  return h;
}
constexpr HopDash kBackDash = BackDash();

}  // namespace

DralbeCharacter::DralbeCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : RosterFighter(RosterClass::Dralbe, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  LowJumpPreset(p);
  p.walkSpeed[0] = 0.7;
  p.walkSpeed[1] = -0.7;
  // The skeleton's clears, but none in the air recoveries, 55 or 170; the
  // air jumps and every tick of Down clear it too.
  p.momentumClears = (MC::Skeleton & ~MC::Recover) | MC::AirJump | MC::DownEveryTick;
  p.momentumExempt = M::StandHitAltHeavy;
  p.dash = Dash();
  p.airDash[0] = LevelAirDash(false, 1.3);
  p.airDash[1] = LevelAirDash(true, 1.3);
}

void DralbeCharacter::ResetForMatch() {
  lingeringObjectActive = 0;
  powerGauge = 0;
  RosterFighter::ResetForMatch();
}

void DralbeCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(lingeringObjectActive);
  hash.Add(powerGauge);
}

std::unique_ptr<CharacterBase> DralbeCharacter::CreateFresh() const {
  return std::make_unique<DralbeCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                           soundDevice, playerIndex);
}

void DralbeCharacter::DrawHudExtra() {
  if (powerGauge <= 0) return;
  DrawGaugePiece(45);
  DrawGaugePiece(46, powerGauge, kGaugeScale);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode DralbeCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 209}, {220, 221}, {230, 235}, {250, 256}, {258, 270}, {300, 300}, {303, 309},
      {312, 317}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool DralbeCharacter::ClassMove(MoveTick& t) {
  if (moveNumber == M::BackDash) {
    HopDashMove(t, kBackDash);
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// --- helpers ---

double DralbeCharacter::AheadX(double dx) const { return fs::Trunc(x) + dx * facing; }
double DralbeCharacter::AtY(double dy) const { return fs::Trunc(y) + dy; }

void DralbeCharacter::SpawnEffectAt(MoveTick& t, int16_t type, double dx, double dy,
                                    uint8_t mode, uint8_t layer) {
  t.spawn.facing = facing;
  EffectOff(t, type, dx, dy, mode, layer);
}

void DralbeCharacter::PayBoostWithEffect(MoveTick& t) {
  t.spawn.facing = facing;
  BoostStart(t);
}
