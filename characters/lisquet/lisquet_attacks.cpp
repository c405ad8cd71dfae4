// lisquet's attacks: the normals as rows of the shared interpreter (the
// crouching C apart), the forward specials that leave their trail behind,
// the rising two-hit attack and the summons of the falling objects.
#include "characters/lisquet/lisquet.h"

#include <algorithm>

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace L = LisquetMove;
namespace O = LisquetObject;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

namespace {

// Only the arm frame, meter gain and re-arm limit differ between the air rows. The sound is
// derived from the move, 21 for AirA and 20 for the others, so an air row with another sound needs
// a change here, not in the table.
constexpr NormalRow Air(uint16_t move, uint8_t arm, int16_t meter, uint8_t reArmBelow) {
  NormalRow r;
  r.move = move;
  r.air = true;
  r.cancel = Cancel::AirJump;
  r.armFrame = arm;
  r.meter = meter;
  r.sound = move == L::AirA ? 21 : 20;
  r.reArmBelow = reArmBelow;
  r.exit = Exit::Fall;
  return r;
}

constexpr NormalRow kNormals[] = {
    SlideRow(L::StandA, 0.06, Cancel::JumpOnConnect, 2, 5, 21, Exit::Stand),
    SlideRow(L::CloseStandB, 0.03, Cancel::JumpOnConnect, 3, 15, 20, Exit::Stand),
    SlideRow(L::FarStandB, 0.06, Cancel::None, 4, 15, 20, Exit::Stand),
    SlideRow(L::StandC, 0.06, Cancel::JumpOnHitOrMore, 4, 35, 35, Exit::Stand),
    SlideRow(L::CrouchA, 0.03, Cancel::JumpOnConnect, 1, 5, 21, Exit::StandOrCrouch),
    SlideRow(L::CrouchB, 0.03, Cancel::JumpOnConnect, 2, 13, 20, Exit::StandOrCrouch),
    Air(L::AirA, 2, 5, 3),
    Air(L::AirB, 2, 13, 4),
    Air(L::AirC, 1, 30, 3),
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

constexpr int kSpecialMeter = 45;
// Multiplied by facing at the spawn: from x = 300 the trail starts at 220 with facing 1 and at 380
// with facing -1.
constexpr double kTrailDx = -80;  // behind the fighter
constexpr double kSummonDx = 30;
constexpr double kSpawnDy = -40;

}  // namespace

// The table is tried first, so the switch sees only the numbers no row has claimed; a move given
// both would not reach its case. False means the move is none of these attacks.
bool LisquetCharacter::AttackMove(MoveTick& t) {
  if (RunNormalTable(t, kNormals, kNormalCount)) return true;
  switch (moveNumber) {
    case L::CrouchC:
      CrouchCMove(t);
      return true;
    case L::ForwardSpecial:
      ForwardSpecialMove(t, false);
      return true;
    case L::AirForwardSpecial:
      ForwardSpecialMove(t, true);
      return true;
    case L::Rising:
      RisingMove(t);
      return true;
    case L::RisingLanding:
      RisingLandingMove(t);
      return true;
    case L::SummonNear:
    case L::SummonMiddle:
    case L::SummonFar:
      SummonMove(t);
      return true;
    default:
      return false;
  }
}

// The crouching C: the shared opening, then its frames.
void LisquetCharacter::CrouchCMove(MoveTick& t) {
  CrouchSlideOpening();
  if (fs::StepFresh(*this, t, fs::kAlways) == fs::Stepped::End) ExitCrouchOrStand();
}

void LisquetCharacter::ForwardSpecialMove(MoveTick& t, bool air) {
  if (fs::FirstTick(*this)) {
    if (air) {
      // The air version keeps 30% of its speed where the ground version stops: a vx of 1.5 goes on
      // as 0.45.
      vx *= 0.3;
      vy *= 0.3;
    } else {
      StopMotion();
    }
  }
  if (air) {
    // Sinks no faster than 0.3 px a tick; no landing of its own.
    vy += 0.01;
    if (vy > 0.3) vy = 0.3;
  }
  // Arming, meter and trail are tied to the first tick of frame 4; a plain test of the frame would
  // repeat them on each tick it lasts.
  if (fs::FirstTickOf(*this, 4)) {
    if (!air) SpawnEffectHere(t, 31, DrawMode::Plain, 1, facing == -1 ? 1 : 0);
    hitsRemaining = 1;
    superMeter = static_cast<int16_t>(superMeter + kSpecialMeter);
    voiceRequest = 1;
    ObjectAt(t, O::ForwardTrail, fs::Trunc(x) + kTrailDx * facing, fs::Trunc(y) + kSpawnDy,
             facing, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, 5) != fs::Stepped::End) return;
  StartMove(air ? M::Fall : M::Stand);
}

void LisquetCharacter::RisingMove(MoveTick& t) {
  // Shared by both ways down: touching the ground in flight, and an animation that runs out before
  // the take-off.
  const auto land = [&] {
    y = 0;
    ResetMoveState();
    StopMotion();
    moveNumber = L::RisingLanding;
  };
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 2;
  }
  if (fs::Airborne(*this)) {
    vy += ay;
    if (fs::Landing(*this)) return land();
  }
  const fs::Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == fs::Stepped::Same) return;
  // An animation that ends before its take-off frame 3 lands where it is.
  if (s == fs::Stepped::End && frame <= 3) return land();
  // Tested only when a step has just changed the frame, so the launch happens once. The rewind
  // below comes after this test: an animation ending at frame 5 goes back to 3 without a second
  // launch, and the next step moves on to 4.
  if (frame == 3) {
    vy = -2.5;
    ay = 0.045;
  }
  // The last two frames repeat until the landing, never back into the
  // take-off.
  if (s == fs::Stepped::End) frame = static_cast<uint16_t>(std::max(frame - 2, 3));
}

// Always ends crouching.
void LisquetCharacter::RisingLandingMove(MoveTick& t) {
  if (fs::StepFresh(*this, t, fs::kAlways) != fs::Stepped::End) return;
  moveNumber = M::Crouch;
  FaceOpponent();
  ResetMoveState();
}

void LisquetCharacter::SummonMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    t.spawn.mirror = facing == -1 ? 1 : 0;
    t.spawn.drawShadow = 1;
    // Relies on the summon moves and the falling objects running in the same order without gaps: a
    // move two past SummonNear picks the object two past FallingNear. Renumber both ranges
    // together.
    const auto k = static_cast<int16_t>(O::FallingNear + (moveNumber - L::SummonNear));
    ObjectAt(t, k, fs::Trunc(x) + kSummonDx * facing, fs::Trunc(y) + kSpawnDy, facing,
             DrawMode::Plain, 1);
    // Granted as the summon starts, whether or not its object goes on to hit.
    superMeter = static_cast<int16_t>(superMeter + kSpecialMeter);
    voiceRequest = 2;
  }
  const fs::Stepped s = fs::Step(*this, t);
  if (s != fs::Stepped::Same && frame > 9) attackResult = AttackResult::None;
  if (s == fs::Stepped::End) StartMove(M::Stand);
}
