// pembrall's super moves: the carry supers 300..302 (the carry of the
// specials), the barrages 306..308, the super throws 309..314 and the drop
// 315 with its pin 316.
#include "characters/pembrall/pembrall.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace P = PembrallMove;
namespace O = PembrallObject;
using fs::Stepped;

namespace {

// A figure of a barrage's timetable: spawned when moveVar1 reaches `at`.
struct Placement {
  int32_t at;
  int16_t object;
  int16_t dx;  // times facing
  int16_t dy;
  uint8_t layer;
};
struct BarrageRow {
  uint16_t move;
  int cost;
  int32_t passes;  // objects 406, one per pass of frames 17-21
  // How many placements are filled in. The loop stops at this number, since the unfilled ones are
  // all zero.
  int count;
  Placement placements[6];
};
constexpr BarrageRow kBarrages[] = {
    {P::Barrage1, 1000, 8, 2, {{48, 408, 40, -3, 0}, {78, 411, 40, 6, 1}}},
    {P::Barrage2, 2000, 12, 4,
     {{30, 408, 60, -1, 0}, {55, 411, 40, 6, 1}, {70, 409, -10, 0, 0}, {85, 412, -40, 8, 1}}},
    {P::Barrage3, 3000, 25, 6,
     {{30, 408, 80, -1, 0},
      {55, 411, 100, 6, 1},
      {70, 409, -10, 0, 0},
      {85, 412, -40, 10, 1},
      {100, 410, 55, 5, 1},
      {115, 413, -70, 2, 0}}},
};

// The rain over a held opponent and the slam that ends the hold.
struct HoldRow {
  uint16_t move;
  int32_t period;  // ticks of frames 4-5 between two strikes
  int width;  // strikes fall at x - width / 2 .. x + width / 2
  int32_t rainLimit;
  // Counted in moveVar0 together with rainLimit, so the larger of the two sets the length. In
  // SuperThrowHold1 frames 4-5 play 13 times, and strikes can fall during the first 7.
  int32_t holdLimit;  // further plays of frames 4-5
  int32_t damage;
  int volley;  // strikes of kVolley in the final volley
};
constexpr HoldRow kHolds[] = {
    {P::SuperThrowHold1, 30, 120, 7, 12, 1350, 5},
    {P::SuperThrowHold2, 26, 160, 15, 18, 2450, 7},
    {P::SuperThrowHold3, 15, 200, 24, 27, 3450, 9},
};
struct Strike {
  int16_t dx;  // times facing
  int16_t y;  // absolute
  uint8_t layer;
};
// A volley takes the first entries of this table, so their order matters: 5 strikes reach out to
// 70 on both sides, 7 to 90 and 9 to 100. A row's volley must not exceed 9.
constexpr Strike kVolley[9] = {{50, -240, 0}, {-50, -240, 0}, {0, -225, 1},
                               {70, -210, 1}, {-70, -210, 1}, {90, -240, 1},
                               {-90, -240, 1}, {100, -230, 0}, {-100, -230, 0}};

template <typename Row>
const Row* RowOf(const Row* rows, int count, uint16_t move) {
  for (int i = 0; i < count; ++i) {
    if (rows[i].move == move) return &rows[i];
  }
  return nullptr;
}

}  // namespace

// Answers like SpecialMove: true once a move here has used the tick, false for a number that is
// not handled. The carry supers go to the function the specials use.
bool PembrallCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case P::CarrySuper1:
    case P::CarrySuper2:
    case P::CarrySuper3:
      CarryMove(t);
      return true;
    case P::Barrage1:
    case P::Barrage2:
    case P::Barrage3:
      BarrageMove(t);
      return true;
    case P::SuperThrow1:
    case P::SuperThrow2:
    case P::SuperThrow3:
      SuperThrowMove(t);
      return true;
    case P::SuperThrowHold1:
    case P::SuperThrowHold2:
    case P::SuperThrowHold3:
      SuperThrowHoldMove(t);
      return true;
    case P::Drop:
      DropMove(t);
      return true;
    case P::Pin:
      PinMove(t);
      return true;
    default:
      return false;
  }
}

// The moves call this on each tick with their condition, not once at the start, so the dimming is
// renewed while the condition holds. Without a game it does nothing.
void PembrallCharacter::Dim(bool when) {
  if (when && game != nullptr) game->DimStage(15);
}

void PembrallCharacter::BarrageMove(MoveTick& t) {
  const BarrageRow* row = RowOf(kBarrages, 3, moveNumber);
  if (row == nullptr) return DefaultMove(t);
  const bool top = moveNumber == P::Barrage3;
  if (fs::FirstTick(*this)) {
    StopMotion();
    SuperStart(t, row->cost, fs::Trunc(x) + 23 * facing, fs::Trunc(y) - 30);
    if (top) soundRequest = 37;
  }
  Dim(top && frame > 0);
  if (frame > 16 && frame < 22) {
    // The timetable counts only the ticks of frames 17-21, over all passes.
    moveVar1 += 1;
    for (int i = 0; i < row->count; ++i) {
      const Placement& p = row->placements[i];
      // The exact match fires each entry once, as moveVar1 rises by one per counted tick and is
      // not set back between passes. Barrage1 places its figures on counted ticks 48 and 78.
      if (moveVar1 != p.at) continue;
      t.spawn.drawShadow = 1;
      ObjectAt(t, p.object, fs::Trunc(x) + p.dx * facing, fs::Trunc(y) + p.dy, facing,
               DrawMode::Plain, p.layer);
    }
  }
  if (fs::FirstTickOf(*this, 17)) {
    // drawShadow stays as a figure of this tick left it.
    ObjectAt(t, O::BarrageShot, fs::Trunc(x) + 114 * facing, fs::Trunc(y) - 42, facing,
             DrawMode::Additive, 1);
    voiceRequest = 3;
    // Counts the passes begun, one at each first tick of 17. In Barrage1 the eighth pass makes it
    // 8, the test 8 < 8 below fails and frame 22 plays on, so 8 shots are released.
    moveVar0 += 1;
  }
  if (frame > 1) SetCameraBiasY(50, 3);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 22 && moveVar0 < row->passes) frame = 17;
  if (frame >= t.frameCount) EndIn(M::Stand, true);
}

void PembrallCharacter::StrikePair(MoveTick& t, double d, double oy, uint8_t layer) {
  ObjectAt(t, O::FallingStrike, fs::Trunc(x) + d * facing, oy, facing, DrawMode::Additive, layer);
  ObjectAt(t, O::FallingStrike, fs::Trunc(x) - d * facing, oy, facing, DrawMode::Additive, layer);
}

void PembrallCharacter::SuperThrowMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  // Relies on the throws being numbered two apart, with the holds spaced the same way: an offset
  // of 4 gives 4 / 2 + 1 = 3, which costs 3000 and leads to SuperThrowHold1 + 4.
  const int level = (moveNumber - P::SuperThrow1) / 2 + 1;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, level == 3 ? 0 : 1)) {
    SuperStart(t, 1000 * level, fs::Trunc(x) - 24 * facing, fs::Trunc(y) - 53);
    if (level == 3) soundRequest = 37;
  }
  Dim(level == 3 && frame > 0);
  if (frame == 5 && attackResult == AttackResult::Hit) {
    vx = vy = 0;
    cornerPushback = 0;
    ResetMoveState();
    o->ResetMoveState();
    o->StopMotion();
    moveNumber = static_cast<uint16_t>(P::SuperThrowHold1 + 2 * (level - 1));
    o->moveNumber = 101;
    o->x = x + 18 * facing;
    o->y = -87;
    o->facing = static_cast<int8_t>(-facing);
    EffectAt(t, 0, fs::Trunc(x) + 18 * facing, fs::Trunc(y) - 87, DrawMode::Additive, 1);
    return;
  }
  if (frame == 10 || frame == 11) {
    // A miss drops two pairs of strikes all the same.
    moveVar1 += 1;
    if (moveVar1 == 12) StrikePair(t, 50, -240, 0);
    if (moveVar1 == 21) StrikePair(t, 70, -210, 1);
  }
  if (frame > 1) SetCameraBiasY(50, 3);
  // The throw catches only in the tick it steps into frame 5, and only an
  // opponent on the ground.
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  hitsRemaining = s != Stepped::Same && frame == 5 && o->y == 0 ? 1 : 0;
  // Lets frames 10-11 play nine times in all. moveVar1 counts their ticks across the passes, so
  // the pairs at 12 and 21 come once each.
  if (s != Stepped::Same && frame == 12 && moveVar0 < 8) {
    frame = 10;
    moveVar0 += 1;
  }
  if (frame >= t.frameCount) EndIn(M::Stand, true);
}

void PembrallCharacter::SuperThrowHoldMove(MoveTick& t) {
  const HoldRow* row = RowOf(kHolds, 3, moveNumber);
  if (row == nullptr) return DefaultMove(t);
  CharacterBase* o = Opponent();
  Dim(moveNumber == P::SuperThrowHold3 && frame > 0);
  SetCameraBiasY(50, 3);
  if (frame == 4 || frame == 5) {
    moveVar1 += 1;
    // The count carries over from one play of frames 4-5 to the next. Once rainLimit is reached it
    // is no longer set back and runs past the period, so no further strike falls.
    if (moveVar1 == row->period && moveVar0 < row->rainLimit) {
      moveVar1 = 0;
      // Replayed draws, in this order: across, then height.
      const int r1 = Random(0, row->width);
      const int r2 = Random(0, 20);
      // Draws of 0 to 20 give heights from -230 to -250: a 9 gives -239 and layer 1, a 10 gives
      // -240 and layer 0.
      const double sy = -230 - r2;
      ObjectAt(t, O::FallingStrike, fs::Trunc(x) + r1 - row->width / 2, sy, facing,
               DrawMode::Additive, sy > -240 ? 1 : 0);
      t.spawn.sound = 2;
      EffectAt(t, 0, fs::Trunc(x) + 18 * facing, fs::Trunc(y) - 87, DrawMode::Additive, 1);
      // No period in the table is longer than 30, so while the rain lasts the next strike renews
      // the stop.
      o->hitstop = 30;
      ShakeScreen(3, 0);
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) {
    switch (frame) {
      case 1:
        o->x = x + 16 * facing;
        o->y = -95;
        o->moveNumber = 101;
        o->ResetMoveState();
        break;
      case 2:
      case 3:
        o->x = x + 13 * facing;
        o->y = frame == 2 ? -98 : -97;
        o->moveNumber = 101;
        break;
      case 6:
        if (moveVar0 < row->holdLimit) {
          frame = 4;
          moveVar0 += 1;
          break;
        }
        o->x = x;
        o->y = -88;
        o->moveNumber = M::AirHit;
        DealDamage(row->damage, 750.0);
        o->ResetMoveState();
        o->StopMotion();
        o->facing = static_cast<int8_t>(-facing);
        o->hitVx = -1.5;
        o->hitVy = -1.0;
        for (int i = 0; i < row->volley; ++i) {
          const Strike& v = kVolley[i];
          ObjectAt(t, O::FallingStrike, fs::Trunc(x) + v.dx * facing, v.y, facing,
                   DrawMode::Additive, v.layer);
        }
        break;
      case 9:
        // Uses a counter of its own, because moveVar0 already stands at holdLimit. Frames 7-8 play
        // 16 times in all.
        if (moveVar2 < 15) {
          frame = 7;
          moveVar2 += 1;
        }
        break;
      default:
        break;
    }
  }
  if (frame >= t.frameCount) EndIn(M::Stand, true);
}

void PembrallCharacter::DropMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) {
    SuperStart(t, 3000, fs::Trunc(x) - 24 * facing, fs::Trunc(y) - 43);
    soundRequest = 37;
  }
  Dim(frame > 3);
  const bool dropping = frame == 11 || frame == 12;
  if (dropping && attackResult == AttackResult::Hit) {
    StopMotion();
    ResetMoveState();
    o->ResetMoveState();
    o->StopMotion();
    moveNumber = P::Pin;
    o->hitstop = 30;
    o->moveNumber = M::Grabbed;
    // On the opponent, by its own body point 0.
    x = o->x + (o->bodyPointX[0] + 15) * facing;
    y = o->y + 46 + o->bodyPointY[0];
    o->facing = static_cast<int8_t>(-facing);
    EffectAt(t, 0, fs::Trunc(x), fs::Trunc(y) - 53, DrawMode::Additive, 1);
    return;
  }
  if (dropping) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StopMotion();
      frameTimer = 0;
      frame = 13;
    }
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // Puts the fighter 150 above the place where the opponent is in this tick; its later movement is
  // not followed.
  if (s != Stepped::Same && frame == 10) {
    x = o->x;
    y = o->y - 150;
    ObjectAt(t, O::DropMark, fs::Trunc(x), y - 60, facing, DrawMode::Plain, 1);
  }
  // Runs once: the loop from 13 back to 11 is made further down, after this test, so the falling
  // speed keeps growing over the passes. From 150 up, a start of 1.0 with 0.035 added per tick
  // takes about 68 ticks to the ground.
  if (s != Stepped::Same && frame == 11) {
    ay = 0.035;
    vy = 1.0;
  }
  // Has to come before the loop below: a step into 13 is still seen as 13 here and arms a hit,
  // then becomes 11. The first arrival at 11 arms none, and a tick without a step clears the
  // count.
  hitsRemaining = s != Stepped::Same && (frame == 12 || frame == 13) ? 1 : 0;
  // Frames 11 and 12 repeat until the pin or the landing.
  if (s != Stepped::Same && frame == 13) frame = 11;
  if (frame >= t.frameCount) EndIn(M::Crouch, true);
}

void PembrallCharacter::PinMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  Dim(frame > 0);
  if (o->moveNumber == M::Down) o->frameTimer = 0;  // it stays down
  o->SetCameraBiasY(50, 3);
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) {
    // A copy, because the loop at 15 rewrites frame while the later tests still mean the frame
    // that was stepped into.
    const uint16_t f = frame;
    if (f == 2) {
      x = o->x;
      y = 0;
      ShakeScreen(6, 0);
      o->moveNumber = M::KnockdownLand;
      o->y = 0;
      o->StopMotion();
      o->ResetMoveState();
      t.spawn.sound = 2;
      EffectAt(t, 0, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 1);
    }
    if (f == 10 || f == 16 || f == 22 || f == 25 || f == 28) {
      ObjectAt(t, O::StrikeMark, fs::Trunc(x), 0, facing, DrawMode::Additive, 0);
    }
    if (f == 10 || f == 13 || f == 16 || f == 19 || f == 22 || f == 25) {
      DealDamage(100, 998.0);
      ShakeScreen(2, 0);
      HoldKnockOut(true);
      t.spawn.sound = 2;
      EffectAt(t, 0, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 1);
      o->hitstop = 30;
    }
    // With 22 further passes, frames 10 and 13 are reached 23 times each. Together with 16, 19, 22
    // and 25 that makes 50 blows of 100, and the last 50 brings the sum to 5050, before anything
    // DealDamage makes of its second argument.
    if (f == 15 && moveVar0 < 22) {
      frame = 9;
      moveVar0 += 1;
    }
    if (f == 28) {
      DealDamage(50, 999.0);
      // Released after the last damage is dealt; the earlier blows each set the hold, so the
      // knock-out waits for this final one.
      HoldKnockOut(false);
      ShakeScreen(6, 0);
      t.spawn.sound = 36;
      EffectAt(t, 0, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 1);
      o->hitstop = 30;
    }
  }
  if (frame >= t.frameCount) EndIn(M::Stand, true);
}
