// korrin's special moves: the command grab with its hold and follow-ups, the
// rush, the rising attack that tosses the item, the ground strike that
// throws up rocks, and taking the item back (299). The second set plays the
// grab, its own hold and the rising attack's remainder.
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KorrinMove;
namespace O = KorrinObject;
using fs::Stepped;

namespace {

bool InHitRange(uint16_t m) { return m >= M::FirstHitReaction && m <= M::StandGuardLight; }

// The rush: one procedure, three parameter rows.
struct RushRow {
  uint16_t move;
  int16_t hits;  // at the first tick of frame 0
  double rushVx;  // at the first tick of frame 3
  int repeats;  // passes through the active frames 3..10 after the first
  uint16_t hitEnd;  // the follow-through from frame 11 ends here, standing
  uint16_t guardedFrame;  // guarded or absorbed: the recovery starts here
  uint16_t guardedEnd;  // ... and ends here, crouching
  uint16_t missFrame;  // met nothing: slides out from here to the end
  uint16_t stepFrame;  // vx = 1.4
  uint16_t stopFrame;  // StopMotion
  uint16_t brakeFrame;  // ax = -0.035
  bool knocksDown;  // a staggered opponent falls in frames 13..18
  bool boosted;  // pays a boost at frame 0 and leaves a trail of sparks
};
constexpr RushRow kRush[3] = {
    {K::RushA, 2, 1.6, 0, 19, 19, 22, 22, 14, 19, 20, true, false},
    {K::RushB, 2, 3.0, 1, 19, 19, 22, 22, 14, 19, 20, true, false},
    {K::RushBoost, 3, 2.0, 0, 24, 24, 27, 27, 24, 29, 25, false, true},
};

// The grab hold places the opponent at each new frame: in front, then
// behind, and at frame 5 throws it off as AirHitDirect.
struct HoldPlace {
  int16_t dx;
  int16_t y;
  uint16_t pose;
};
constexpr HoldPlace kHold[5] = {
    {11, -62, 100}, {-11, -57, 100}, {-11, -52, 104}, {-25, -55, 104}, {-37, -54, M::AirHitDirect}};

}  // namespace

bool KorrinCharacter::SpecialMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  const bool alt = altTablesActive != 0;
  if (m == K::Grab || (!alt && (m == K::GrabB || m == K::GrabC))) {
    GrabMove(t);
    return true;
  }
  if (m == K::GrabHold) {
    GrabHoldMove(t);
    return true;
  }
  if (m >= K::RisingA && m <= K::RisingBoost) {
    if (alt) {
      // The rise and its gravity came from the first set; a hit that starts
      // the move here in the air gets that gravity.
      fs::FallWhenFloating(*this, RisingGravity(m));
      RisingFall(t, fs::kAlways);
    } else {
      RisingMove(t);
    }
    return true;
  }
  if (alt) return false;
  switch (m) {
    case K::GrabFollow:
      GrabFollowMove(t);
      return true;
    case K::Slam:
    case K::SlamSuper:
      SlamMove(t);
      return true;
    case K::RushA:
    case K::RushB:
    case K::RushBoost:
      RushMove(t);
      return true;
    case K::StrikeA:
    case K::StrikeB:
    case K::StrikeBoost:
      StrikeMove(t);
      return true;
    case K::PickUp:
      PickUpMove(t);
      return true;
    default:
      return false;
  }
}

// 250, 263, 264 (and the second set's 250): live in frame 2 against a
// grounded opponent outside its hit reactions; a catch starts the hold.
void korrin::GrabMove(CommonFighter& f, MoveTick& t, bool armsEveryFrame) {
  CharacterBase* opp = f.Opponent();
  f.dashMomentum = 0;
  f.vx = f.vy = 0;
  if (f.frame == 2 && f.attackResult == AttackResult::Hit) {
    f.vx = f.vy = 0;
    f.cornerPushback = 0;
    f.ResetMoveState();
    opp->ResetMoveState();
    f.moveNumber = K::GrabHold;
    opp->moveNumber = M::Grabbed;
    opp->x = f.x + 40 * f.facing;
    opp->noAirRecovery = 1;
    opp->StopMotion();
    const double ex = fs::Trunc(f.x) + 55 * f.facing;
    f.EffectAt(t, 0, ex, fs::Trunc(f.y) - 41, DrawMode::Additive, 1);
    return;
  }
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (armsEveryFrame || f.frame == 2) {
    f.hitsRemaining = f.frame == 2 && opp->y == 0 && !InHitRange(opp->moveNumber) ? 1 : 0;
  }
  if (s == Stepped::End) {
    f.moveNumber = f.inputY == 1 ? M::CrouchDown : M::Stand;
    f.FaceOpponent();
    f.ResetMoveState();
  }
}

void KorrinCharacter::GrabMove(MoveTick& t) { korrin::GrabMove(*this, t, true); }

// 251: the first set reads the tick's command for its follow-ups and holds
// the camera; the second set only throws, and more gently.
void KorrinCharacter::GrabHoldMove(MoveTick& t) {
  const bool alt = altTablesActive != 0;
  StopMotion();
  if (!alt) {
    SetCameraBiasY(50, 3);
    if (frame > 5 && command == CommandCode::QuarterCircleForwardA) {
      moveNumber = K::GrabFollow;
      FaceOpponent();
      ResetMoveState();
      return;
    }
    if (frame == 9 && command == CommandCode::QuarterCircleForwardB) {
      StartMove(K::Slam);
      return;
    }
    if (frame == 9 && command == CommandCode::QuarterCircleForwardC && superMeter >= 3000) {
      StartMove(K::SlamSuper);
      return;
    }
  }
  korrin::GrabThrowStep(*this, t, alt);
}

void korrin::GrabThrowStep(CommonFighter& f, MoveTick& t, bool gentle) {
  CharacterBase* opp = f.Opponent();
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (f.frame >= 1 && f.frame <= 5) {
    const HoldPlace& p = kHold[f.frame - 1];
    opp->x = f.x + p.dx * f.facing;
    opp->y = p.y;
    opp->moveNumber = p.pose;
    opp->ResetMoveState();
    if (f.frame == 5) {
      opp->hitVx = gentle ? 0.5 : 0.0;
      opp->hitVy = gentle ? -2.6 : -5.0;
    }
  }
  if (s == Stepped::End) {
    // Data too short to reach the throw must not leave the opponent held.
    f.ReleaseHold();
    f.StartMove(M::Stand);
  }
}

// 262: strikes the thrown opponent; frames 3 and 4 show only after a hit.
void KorrinCharacter::GrabFollowMove(MoveTick& t) {
  if (frame < 3) SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 0)) hitsRemaining = 1;
  if (attackResult == AttackResult::Hit && frame == 2) {
    frameTimer = 0;
    frame = 3;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 3) frame = 5;
  if (frame >= t.frameCount) {
    ResetMoveState();
    moveNumber = M::Stand;
    FaceOpponent();
  }
}

// 252 and 306: a slam whose strength falls with the opponent's height
// (k = 1 on the ground, 0 at 80 up); it connects only while the opponent is
// off the ground and below 80. 306 is its super.
void KorrinCharacter::SlamMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  const bool super = moveNumber == K::SlamSuper;
  if (super && fs::FirstTickOf(*this, 0)) {
    SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 40);
    soundRequest = 37;
  }
  if (super && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 2)) {
    if (super) {
      ObjectAt(t, O::BodyBurst, fs::Trunc(x), fs::Trunc(y) - 38, facing, DrawMode::Additive, 1);
    }
    soundRequest = 20;
    const double h = opp->y;
    if (h > -80 && h < 0) {
      const double k = h / 80 + 1;
      soundRequest = 36;
      opp->moveNumber = M::HeavyAirHit;
      opp->FaceOpponent();
      opp->ResetMoveState();
      opp->StopMotion();
      opp->hitVx = k * 8 + (super ? 1 : 0);
      opp->hitVy = -(k * 8);
      if (h > -30) voiceRequest = 4;
      DealDamage(static_cast<int32_t>(k * (super ? 6500 : 4500)), 500.0);
      const auto stop = static_cast<int16_t>(k * 120);
      hitstop = stop;
      opp->hitstop = stop;
      ShakeScreen(static_cast<int32_t>(k * 10), 0);
      EffectAt(t, 0, fs::Trunc(opp->x), fs::Trunc(opp->y) - 50, DrawMode::Additive, 1);
    }
  }
  SetCameraBiasY(50, 3);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

void KorrinCharacter::RushMove(MoveTick& t) {
  const RushRow& r = kRush[moveNumber - K::RushA];
  CharacterBase* opp = Opponent();
  dashMomentum = 0;
  const bool active = frame >= 3 && frame <= 10;
  if (active && (attackResult == AttackResult::Guarded || attackResult == AttackResult::Absorbed)) {
    frameTimer = 0;
    frame = r.guardedFrame;
    attackResult = AttackResult::None;
    ax = 0.025;
    return;
  }
  // A hit on an airborne opponent does not stop the rush.
  if (active && attackResult == AttackResult::Hit && opp->y == 0) {
    frameTimer = 0;
    frame = 11;
    attackResult = AttackResult::None;
    return;
  }
  if (r.boosted) {
    if (active && moveVar2 < 1) {
      EffectAt(t, 34, fs::Trunc(x) + 71 * facing, fs::Trunc(y) - 49, DrawMode::Additive, 1);
      moveVar2 = 2;
    }
    moveVar2 -= 1;
    if (fs::FirstTickOf(*this, 0)) {
      PayBoostCost();
      t.spawn.sound = 11;
      EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y) - 50, DrawMode::Additive, 1);
    }
  }
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    hitsRemaining = r.hits;
  }
  if (fs::FirstTickOf(*this, 3)) {
    soundRequest = 20;
    superMeter = static_cast<int16_t>(superMeter + 15);
    vx = r.rushVx;
  }
  if (fs::FirstTickOf(*this, 11)) StopMotion();
  if (fs::FirstTickOf(*this, r.stepFrame)) vx = 1.4;
  if (fs::FirstTickOf(*this, r.stopFrame)) StopMotion();
  if (fs::FirstTickOf(*this, r.brakeFrame)) ax = -0.035;
  vx += ax;
  if (vx < 0) vx = 0;
  ++frameTimer;
  if (r.knocksDown && frame > 12 && frame < 19 && opp->hitstop == 0 &&
      opp->moveNumber == M::Stagger2) {
    opp->moveNumber = M::KnockdownLand;
    opp->ResetMoveState();
    return;
  }
  if (fs::Roll(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::None;
  if (frame == 11) {
    // The animation ran out of the active frames.
    if (moveVar0 >= r.repeats) {
      frame = r.missFrame;
      ax = -0.02;
      return;
    }
    frame = 3;
    moveVar0 += 1;
  } else if (frame == r.hitEnd) {
    ResetMoveState();
    moveNumber = M::Stand;
    FaceOpponent();
  } else if (frame == r.guardedEnd) {
    ResetMoveState();
    moveNumber = M::Crouch;
  } else if (frame >= t.frameCount) {
    StartMove(M::Stand);
  }
}

// 256..258 in the first set: a rise from frame 4 that releases the item at
// frame 13 and switches to the second set, where the move finishes.
void KorrinCharacter::RisingMove(MoveTick& t) {
  const bool boosted = moveNumber == K::RisingBoost;
  const auto payBoost = [&] {
    PayBoostCost();
    t.spawn.sound = 11;
    EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y) - 50, DrawMode::Additive, 1);
  };
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    hitsRemaining = 1;
    if (boosted) payBoost();
  }
  // Started in the air (at frame 9): the boost is still to be paid.
  if (boosted && moveVar2 == 1) {
    moveVar2 = 0;
    hitsRemaining = 1;
    payBoost();
  }
  if (fs::FirstTickOf(*this, 4)) {
    vy -= moveNumber == K::RisingA ? 1.5 : 2.5;
    ay = RisingGravity(moveNumber);
  }
  if (fs::FirstTickOf(*this, 13)) {
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    const double ix = fs::Trunc(x) + 75 * facing;
    const double iy = fs::Trunc(y) - 44;
    ObjectAt(t, boosted ? O::ThrownItemSpread : O::ThrownItem, ix, iy, facing, DrawMode::Plain, 0);
    ObjectAt(t, O::ThrownItemTrail, ix, iy, facing, DrawMode::Additive, 1);
    UsePatternSet(1);
    itemDropped = 1;
    voiceRequest = 3;
  }
  RisingFall(t, 2);
}

// The rest of each tick of 256..258 in either set (the second set runs only
// this): gravity, the landing into frame 19 from frame 14 on, frames 17 and
// 18 while in the air, crouching at the end. The first set re-arms below
// frame 2, the second at every frame. A hit that restarts the second set's
// move on the ground after its landing stopped all motion leaves nothing to
// fall: at rest there it lands as well, or frames 17 and 18 would wait for
// good.
void KorrinCharacter::RisingFall(MoveTick& t, int reArmBelow) {
  vy += ay;
  ++frameTimer;
  const bool atRest = fs::Grounded(*this) && vy == 0;
  if (frame > 13 && frame < 19 && (y + vy > 0 || atRest)) {
    y = 0;
    StopMotion();
    frameTimer = 0;
    frame = 19;
    return;
  }
  if (fs::Roll(*this, t) == Stepped::Same) return;
  if (frame < reArmBelow) attackResult = AttackResult::None;
  if (frame == 19) frame = 17;
  if (frame >= t.frameCount) RisingEnd();
}

// Crouching on landing. An animation too short to reach the landing frames
// ends in the air, where the crouch becomes a fall.
void KorrinCharacter::RisingEnd() {
  ResetMoveState();
  moveNumber = M::Crouch;
}

// 259..261: a strike into the ground whose burst throws up fragments
// (259, 260) or rocks (261) around a ground burst.
void KorrinCharacter::StrikeMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  const bool boosted = m == K::StrikeBoost;
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    hitsRemaining = 1;
    if (boosted) {
      PayBoostCost();
      t.spawn.sound = 11;
      EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y) - 50, DrawMode::Additive, 1);
    }
  }
  if (!boosted && attackResult >= AttackResult::Guarded && moveVar0 == 0) {
    moveVar0 = 1;
    CharacterBase* opp = Opponent();
    opp->hitstop = static_cast<int16_t>(opp->hitstop + 30);
  }
  if (fs::FirstTickOf(*this, boosted ? 6 : 5)) {
    t.spawn.id = 0;
    t.spawn.drawShadow = 0;
    const double gy = fs::Trunc(y);
    const double centre = fs::Trunc(x) + 10 * facing;
    // Each object draws its number first, then its scatter position.
    const auto scatter = [&](int16_t base, int range) {
      const auto k = static_cast<int16_t>(base + Random(0, range));
      const double sx = fs::Trunc(x + facing * (40 - Random(0, 70)));
      ObjectAt(t, k, sx, gy, facing, DrawMode::Plain, 1);
    };
    const auto fragment = [&](double fx) {
      const auto k = static_cast<int16_t>(O::RockFragment + Random(0, 1));
      ObjectAt(t, k, fx, gy, facing, DrawMode::Plain, 1);
    };
    if (boosted) {
      for (int i = 0; i < 9; ++i) scatter(O::Rock, 3);
      // The centre stays on the +x side for both facings.
      ObjectAt(t, O::GroundBurst, fs::Trunc(x) + 10, gy, facing, DrawMode::Plain, 1);
      for (int i = 0; i < 5; ++i) scatter(O::RockFragment, 1);
      ShakeScreen(6, 0);
    } else {
      const int first = m == K::StrikeA ? 5 : 8;
      for (int i = 0; i < first; ++i) scatter(O::RockFragment, 1);
      ObjectAt(t, O::GroundBurst, centre, gy, facing, DrawMode::Plain, 1);
      for (int i = 0; i < 5; ++i) fragment(centre);
      ShakeScreen(m == K::StrikeA ? 6 : 10, 0);
    }
    voiceRequest = 0;
  }
  if (fs::StepFresh(*this, t, boosted ? fs::kAlways : 2) == Stepped::End) ExitStand();
}

// 299: the item back in hand.
void KorrinCharacter::PickUpMove(MoveTick& t) {
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    soundRequest = 26;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}
