#include "characters/torvesk/torvesk.h"

#include <algorithm>
#include <cmath>

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;

namespace {

// The ground dash runs at 1.5 from its first tick and loops its whole
// animation until it has run 60 ticks (120 with forward held).
constexpr RunDash TorveskDash() {
  RunDash d;
  d.stopsAtStart = false;
  d.speed = 1.5;
  d.speedFrom = 0;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 0xFFFF;
  d.endBack = 0xFF;  // a step back past frame 0 restarts the run
  d.endEndsTick = false;  // the stop test also on the tick that restarts it
  d.stopBelow = 0xFFFF;
  return d;
}

// The back dash is a hop that touches down once into frame 11.
constexpr HopDash TorveskBackDash() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.clearsMomentum = true;
  h.vx = -1.8;
  h.vy = -0.9;
  h.setsAy = false;
  h.gravityStep = 0.038;
  h.gravityFrom = 2;
  h.touchFrom = 3;
  h.touchTarget = 11;
  return h;
}
constexpr HopDash kBackDash = TorveskBackDash();

constexpr AirDash TorveskAirDash(bool back) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.setUpEveryLoop = true;  // the set-up at every first tick, the sound once
  a.vx = back ? -1.8 : 1.8;
  a.heldLimit = back ? 100 : 120;
  a.releasedLimit = back ? 50 : 48;
  a.fallVx = back ? -0.9 : 1.3;
  return a;
}

}  // namespace

TorveskCharacter::TorveskCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Torvesk, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.walkSpeed[0] = 1.0;
  p.walkSpeed[1] = -1.0;
  for (int i = 0; i < 3; ++i) p.jumpTakeoffFrame[i] = 2;
  p.jumpVy = -2.9;
  p.jumpAy = 0.045;
  p.airJumpVy = -2.9;
  p.airJumpAy = 0.045;
  p.airJumpVx[1] = 0.9;
  p.airJumpVx[2] = -0.9;
  p.landEnd = M::Stand;
  p.getUpEnd = M::Stand;
  p.downWake = DownWake::CountThenTest;
  p.airGuardVxEveryTick = true;
  p.airBoostRuns = 5;
  p.airBoostRestarts = true;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 0;
  // Default handling, the staggers and the air recoveries keep the dash
  // momentum; the air jumps, 170's first tick and every tick of 99 clear it.
  p.momentumClears = (MC::Skeleton & ~(MC::Default | MC::Stagger | MC::Recover)) | MC::AirJump |
                     MC::JustGuardAir | MC::DownEveryTick;
  p.dash = TorveskDash();
  p.airDash[0] = TorveskAirDash(false);
  p.airDash[1] = TorveskAirDash(true);
}

void TorveskCharacter::ResetForMatch() {
  summonState = 0;
  detonationActive = 0;
  freezeGauge = 0;
  summonOrder = 0;
  holdOpen = 0;
  std::fill(std::begin(objectMarked), std::end(objectMarked), uint8_t{0});
  RosterFighter::ResetForMatch();
}

void TorveskCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(summonState);
  hash.Add(detonationActive);
  hash.Add(freezeGauge);
  hash.Add(summonOrder);
  hash.AddArray(objectMarked);
  hash.Add(holdOpen);
}

std::unique_ptr<CharacterBase> TorveskCharacter::CreateFresh() const {
  return std::make_unique<TorveskCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void TorveskCharacter::RemoveObject(int16_t slot) {
  if (slot >= 0 && slot < kObjectSlots) objectMarked[slot] = 0;
  RosterFighter::RemoveObject(slot);
}

void TorveskCharacter::PreUpdate() {
  if (holdOpen == 0) return;
  const uint16_t m = moveNumber;
  if (m == TorveskMove::ThrowHold || (m >= TorveskMove::RushHold1 && m <= TorveskMove::RushHold3)) {
    return;
  }
  // Hit out of the hold (or its data ended it) before the last blow: the
  // opponent must not stay immune to a knock-out.
  holdOpen = 0;
  ReleaseHold();
}

void TorveskCharacter::DrawHudExtra() {
  if (freezeGauge <= 0) return;
  DrawGaugePiece(45);
  DrawGaugePiece(46, freezeGauge, 1200);
}

void TorveskCharacter::MarkObjectsNear(int16_t px, int16_t py, int16_t rangeX, int16_t rangeY) {
  if (!ObjectRingValid()) return;
  const double mx = px, my = py, rx = rangeX, ry = rangeY;
  int i = objectOldest;
  for (int n = 0; i != objectNext && n < kObjectSlots; ++n, i = (i + 1) % kObjectSlots) {
    if (objectActive[i] == 0) continue;
    if (std::fabs(mx - objects[i].x) < rx && std::fabs(my - objects[i].y) < ry) {
      objectMarked[i] = 1;
    }
  }
}

// --- spawn helpers ---

void TorveskCharacter::MarkOff(int dx, int dy, int16_t rangeX, int16_t rangeY) {
  MarkObjectsNear(static_cast<int16_t>(fs::Trunc(x) + dx * facing),
                  static_cast<int16_t>(fs::Trunc(y) + dy), rangeX, rangeY);
}

// --- the holds ---

void TorveskCharacter::Grip(int16_t koDelay) {
  CharacterBase* opp = Opponent();
  opp->koDelayTimer = koDelay;
  holdOpen = 1;
  hitsRemaining = 1;
  opp->moveNumber = 104;
  opp->x = x + 35 * facing;
  opp->y = -35;
  attackResult = AttackResult::None;
}

void TorveskCharacter::SetDown() {
  CharacterBase* opp = Opponent();
  opp->moveNumber = 113;
  opp->y = 0;
  opp->x = x;
}

void TorveskCharacter::StepBackFromHeld() {
  const CharacterBase* opp = Opponent();
  x = opp->x - (opp->bodyPointX[1] + 17) * facing;
}

void TorveskCharacter::Blow(MoveTick& t, int dy, uint8_t sound, int32_t damage, double rate) {
  Opponent()->hitstop = 30;
  t.spawn.sound = sound;
  EffectOff(t, 0, 0, dy, DrawMode::Additive, 1);
  DealDamage(damage, rate);
}

bool TorveskCharacter::HopLanded() {
  vy += ay;
  if (y + vy <= 0) return false;
  y = 0;
  StartMove(M::Land);
  StopMotion();
  return true;
}

void TorveskCharacter::HoldEnd(const MoveTick& t, int landingFrame) {
  if (t.frameCount > landingFrame) {
    fs::LastTwo(*this);
    return;
  }
  StartMove(M::Land);  // a fall while still in the air
}

// --- the move state machine ---

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode TorveskCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 209}, {215, 216}, {220, 221}, {230, 235}, {250, 252}, {255, 257}, {260, 262},
      {267, 274}, {300, 312}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {303, 305}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool TorveskCharacter::ClassMove(MoveTick& t) {
  // Spawns of this tick take the fighter's facing unless they say otherwise.
  t.spawn.facing = facing;
  if (moveNumber == M::BackDash) {
    HopDashMove(t, kBackDash);
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}
