// kesh's super moves 303..331: objects dropped from the sky, the jumping
// supers, the rapid and volley supers, the charge with its button chain
// 316..324 and the hold super 330 with its ring 331.
#include "characters/kesh/kesh.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KeshMove;
namespace O = KeshObject;
using fs::Stepped;

namespace {

void Dim(GameSystem* game, int32_t n) {
  if (game != nullptr) game->DimStage(n);
}

// The dropping supers 303..305: flash frame, cost, drop window W while
// frameTimer < T and the chances of 411, 413, 412 in a hundred.
struct DropRow {
  uint16_t flashFrame;
  int cost;
  uint16_t window;
  int ticks;
  int p411, p413, p412;
};
constexpr DropRow kDrops[3] = {
    {4, 1000, 5, 100, 1, 3, 7}, {4, 2000, 5, 145, 2, 3, 6}, {2, 3000, 4, 200, 3, 4, 6}};

// The links 316..322 of 315's chain: hits at frame 0, the sound and its
// frame, and the window, button and link of the follow-up.
struct ChainLink {
  int16_t hits;
  uint8_t soundFrame;
  uint8_t sound;
  uint16_t from, to;
  int button;  // 0..3 = A..D
};
constexpr ChainLink kChain[7] = {
    {1, 1, 20, 2, 3, 1}, {1, 2, 20, 3, 4, 2}, {1, 3, 21, 6, 6, 0}, {1, 0, 20, 1, 3, 1},
    {1, 1, 20, 2, 3, 2}, {4, 1, 20, 3, 4, 3}, {1, 2, 20, 3, 4, -1},
};

// The ring of 331: on entering frame `frame`, object `object` at
// (opponent x + dx * facing, y).
struct RingSpawn {
  uint16_t frame;
  int16_t object;
  int dx;
  int y;
};
constexpr RingSpawn kRing[] = {
    {1, 427, 30, 0},  {1, 441, 30, 0},  {1, 434, -30, 0}, {1, 441, -30, 0},
    {2, 428, 40, -40}, {2, 441, 40, 0},  {2, 435, -30, 0}, {2, 441, -30, 0},
    {3, 429, 60, 0},  {3, 441, 60, 0},  {3, 436, 0, 0},   {3, 441, 0, 0},   {3, 441, -60, 0},
    {4, 430, 30, 0},  {4, 441, 30, 0},  {4, 437, -30, 0}, {4, 441, -30, 0},
    {5, 431, 60, 0},  {5, 441, 60, 0},  {5, 438, 15, 0},  {5, 441, 15, 0},  {5, 441, -65, 0},
    {6, 432, 60, 0},  {6, 439, -60, 0},
};

}  // namespace

bool KeshCharacter::SuperMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m >= K::DropSuper1 && m <= K::DropSuper3) {
    DropSuperMove(t);
  } else if (m >= K::JumpSuper1 && m <= K::JumpSuper3) {
    JumpSuperMove(t);
  } else if (m == K::RapidSuper1 || m == K::RapidSuper2) {
    RapidSuperMove(t);
  } else if (m == K::RapidSuper3) {
    RapidSuper3Move(t);
  } else if (m >= K::VolleySuper1 && m <= K::VolleySuper3) {
    VolleySuperMove(t);
  } else if (m == K::ChargeSuper) {
    ChargeSuperMove(t);
  } else if (m >= K::Chain1 && m <= K::Chain7) {
    ChainMove(t);
  } else if (m == K::ChainLeap) {
    ChainLeapMove(t);
  } else if (m == K::ChainBarrage) {
    ChainBarrageMove(t);
  } else if (m == K::HoldSuper) {
    HoldSuperMove(t);
  } else if (m == K::HoldRing) {
    HoldRingMove(t);
  } else {
    return false;
  }
  return true;
}

// The advance of the supers: every frame change re-arms; at the frame
// count Stand, turned to the opponent.
namespace {
template <typename F>
Stepped SuperStep(F& f, const MoveTick& t) {
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::End) f.ExitStand();
  return s;
}
}  // namespace

// The 3000 supers 311, 315 and 330: still, the flash, one hit, sound 37.
void KeshCharacter::TopSuperStart(MoveTick& t) {
  dashMomentum = 0;
  if (!fs::FirstTickOf(*this, 0)) return;
  StopMotion();
  SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 38);
  hitsRemaining = 1;
  soundRequest = 37;
}

// 303..305: each drop is a fresh set of draws and holds frame W one tick
// longer (the tick ends unadvanced).
void KeshCharacter::DropSuperMove(MoveTick& t) {
  const int k = moveNumber - K::DropSuper1;
  const DropRow& d = kDrops[k];
  const bool top = moveNumber == K::DropSuper3;
  if (top) dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    if (!top) dashMomentum = 0;
    StopMotion();
    if (!top) hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, d.flashFrame)) {
    SuperStart(t, d.cost, fs::Trunc(x), fs::Trunc(y) - 40);
    if (top) {
      hitsRemaining = 1;
      soundRequest = 37;
    }
  }
  if (top && frame >= 2) Dim(game, 15);
  if (attackResult == AttackResult::Hit && moveVar0 == 0 && frame == 3) {
    Opponent()->hitstop = static_cast<int16_t>(Opponent()->hitstop + 120);
    moveVar0 = 1;
  }
  if (frame == d.window && frameTimer < d.ticks) {
    int16_t object = 0;
    if (Random(0, 100) < d.p411) {
      object = O::Falling;
    } else if (Random(0, 100) < d.p413) {
      object = O::Burster;
    } else if (Random(0, 100) < d.p412) {
      object = O::Bouncer;
    }
    if (object != 0) {
      const double ox = fs::Trunc(x + facing * (Random(0, 150) - 60));
      t.spawn.id = 0;
      ObjectAt(t, object, ox, -480, 1, 0, 1);
      return;
    }
  }
  SuperStep(*this, t);
}

// 306..308: a hop, the flash hanging in frame 5, then a kick back and up
// that sends an accelerating seven-hit object forward.
void KeshCharacter::JumpSuperMove(MoveTick& t) {
  const int k = moveNumber - K::JumpSuper1;
  static constexpr int16_t kObjects[3] = {O::Accel1, O::Accel2, O::Accel3};
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) {
    vy = -1.1;
    vx *= 0.5;
  }
  if (fs::FirstTickOf(*this, 5)) {
    StopMotion();
    SuperStart(t, 1000 * (k + 1), fs::Trunc(x), fs::Trunc(y) - 40);
    if (k == 2) soundRequest = 37;
  }
  if (k == 2 && frame >= 5) Dim(game, 15);
  if (frame >= 3 && frame <= 6) vy += 0.012;
  if (frame == 8 || frame == 9) vy += 0.03;
  if (frame == 5) vy = 0;
  if (fs::FirstTickOf(*this, 9) && moveVar0 == 0) {
    ObjectOff(t, kObjects[k], 60, -47, DrawMode::Additive, 1);
  }
  if ((frame == 9 || frame == 10) && fs::LandingStrict(*this)) TouchDownOnto(11);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 9) {
    soundRequest = 22;
    vx -= 0.7;
    vy -= 1.5;
  }
  if (frame == 11 && moveVar0 < 16) {
    ++moveVar0;
    frame = 9;
  }
  if (frame == 12 && y < 0) {
    StartMove(M::Fall);
    return;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 309, 310: a 446 every 21 (15) ticks in frames 3-5; frames 4-5 play 8 (7)
// times; 309 loses its hits from the sixth entry into frame 6 on.
void KeshCharacter::RapidSuperMove(MoveTick& t) {
  const bool first = moveNumber == K::RapidSuper1;
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    SuperStart(t, first ? 1000 : 2000, fs::Trunc(x), fs::Trunc(y) - 38);
    hitsRemaining = first ? 8 : 15;
  }
  if (frame >= 3 && frame <= 5 && moveVar1 <= 0) {
    t.spawn.id = 0;
    ObjectOff(t, O::RapidPicture, 50, -43, DrawMode::Additive, 1);
    moveVar1 = first ? 21.0 : 15.0;
    voiceRequest = 6;
  }
  moveVar1 -= 1.0;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 6) {
    ++moveVar0;
    if (first && moveVar0 > 5) hitsRemaining = 0;
    if (moveVar0 < (first ? 8 : 7)) frame = 4;
  }
  if (s != Stepped::Same && frame >= t.frameCount) ExitStand();
}

// 311: one strike; its hit holds the opponent 180 more ticks under a 447.
void KeshCharacter::RapidSuper3Move(MoveTick& t) {
  TopSuperStart(t);
  Dim(game, 3);
  if (fs::FirstTickOf(*this, 3)) {
    soundRequest = 18;
    t.spawn.id = 0;
    ObjectOff(t, O::RapidPicture, 50, -43, DrawMode::Additive, 1);
    voiceRequest = 6;
  }
  if (attackResult == AttackResult::Hit && moveVar0 == 0) {
    CharacterBase* o = Opponent();
    o->hitstop = static_cast<int16_t>(o->hitstop + 180);
    moveVar0 = 1;
    t.spawn.id = 1;
    ObjectAt(t, O::HitPicture, fs::Trunc(o->x), fs::Trunc(o->y) - 50, facing, DrawMode::Additive,
             1);
  }
  SuperStep(*this, t);
}

// 312..314: volleys of three rising shots from behind the fighter at
// frames 12, 16, 20 and 24; frames 11-18 play 1, 2 or 5 times.
void KeshCharacter::VolleySuperMove(MoveTick& t) {
  const int k = moveNumber - K::VolleySuper1;
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    SuperStart(t, 1000 * (k + 1), fs::Trunc(x) - 10 * facing, fs::Trunc(y) - 40);
    if (k == 2) soundRequest = 37;
  }
  if (k == 2) Dim(game, 15);
  if (frameTimer == 0 && (frame == 12 || frame == 16 || frame == 20 || frame == 24)) {
    soundRequest = 32;
    const uint8_t lowLayer = (frame == 12 || frame == 20) ? 0 : 1;
    ObjectOff(t, O::Volley, -15, -65, 0, 1);
    ObjectOff(t, O::Volley, -20, -45, 0, lowLayer);
    ObjectOff(t, O::Volley, -25, -25, 0, lowLayer);
  }
  static constexpr int kRepeats[3] = {0, 1, 4};
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 19 && moveVar0 < kRepeats[k]) {
    ++moveVar0;
    frame = 11;
  }
  if (s != Stepped::Same && frame >= t.frameCount) ExitStand();
}

// 315: the charge; guarded it falls to frame 13 at once, its hit opens the
// chain with a fresh A before frame 13; it ends in GetUp.
void KeshCharacter::ChargeSuperMove(MoveTick& t) {
  TopSuperStart(t);
  Dim(game, 15);
  if (attackResult == AttackResult::Guarded && frame >= 2 && frame <= 12) {
    frame = 13;
    frameTimer = 0;
    return;
  }
  if (fs::FirstTickOf(*this, 13)) {
    ShakeScreen(3, 0);
    SpawnEffectHere(t, 3, DrawMode::Additive, 0);
    soundRequest = 7;
  }
  if (frame >= 13) {
    vx -= 0.035;
    if (vx < 0) vx = 0;
  }
  if (hitsRemaining == 0 && frame < 13 && buttonPressed[0] == 1) {
    ResetMoveState();
    moveNumber = K::Chain1;
    StopMotion();
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 7) vx = 2.0;
  if (frame == 13) {
    ++moveVar0;
    if (moveVar0 < 3) frame = 10;
  }
  if (frame >= t.frameCount) {
    moveNumber = M::GetUp;
    FaceOpponent();
    ResetMoveState();
  }
}

// 316..322: each link needs its hit and its button in its window; 322 goes
// on to 323 by command 22 or to 324 by command 12.
void KeshCharacter::ChainMove(MoveTick& t) {
  const int k = moveNumber - K::Chain1;
  const ChainLink& c = kChain[k];
  const bool last = moveNumber == K::Chain7;
  if (fs::FirstTickOf(*this, 0)) hitsRemaining = c.hits;
  if (last) {
    Dim(game, 120);
    if (frame >= 4) Dim(game, 15);
  } else {
    Dim(game, 15);
  }
  if (fs::FirstTickOf(*this, c.soundFrame)) soundRequest = c.sound;
  const bool inWindow = frame >= c.from && frame <= c.to;
  const bool hit = moveNumber == K::Chain6 ? hitsRemaining == 0 : attackResult == AttackResult::Hit;
  uint16_t next = 0;
  if (inWindow && hit) {
    if (!last && buttonPressed[c.button] == 1) next = static_cast<uint16_t>(moveNumber + 1);
    if (last && command == 22) next = K::ChainLeap;
    if (last && next == 0 && command == 12) next = K::ChainBarrage;
  }
  if (next != 0) {
    ResetMoveState();
    moveNumber = next;
    StopMotion();
    return;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (moveNumber == K::Chain6) {
    attackResult = AttackResult::None;
    if (frame == 5 && moveVar0 < 4) {
      ++moveVar0;
      frame = 3;
    }
  } else if (frame == 1) {
    attackResult = AttackResult::None;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 323: a leap forward from frame 7 that lands onto frame 12.
void KeshCharacter::ChainLeapMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    SuperStart(t, 0, fs::Trunc(x), fs::Trunc(y) - 15);
    hitsRemaining = 2;
  }
  Dim(game, 15);
  if (vx > 0) vx -= 0.035;
  if (vx < 0) vx = 0;
  vy += ay;
  if (fs::LandingStrict(*this) && frame < 12) {
    TouchDownOnto(12);
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 7) {
    vy = -1.0;
    ay = 0.035;
    vx = 4.0;
  }
  if (s != Stepped::Same && frame >= t.frameCount) ExitStand();
}

// 324: frames 4-5 play 15 times; object 442 does the hitting.
void KeshCharacter::ChainBarrageMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    SuperStart(t, 0, fs::Trunc(x) - 15 * facing, fs::Trunc(y) - 20);
  }
  Dim(game, 15);
  const uint16_t before = frame;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 4 && before == 3) ObjectOff(t, O::Barrage, 11, -53, DrawMode::Additive, 1);
  if (frame == 6) {
    ++moveVar0;
    if (moveVar0 < 15) frame = 4;
  }
  if (frame >= t.frameCount) ExitStand();
}

// 330: catches only with a hit in frame 3, into 331 with the opponent held
// in 121 on the ground within x 160..480.
void KeshCharacter::HoldSuperMove(MoveTick& t) {
  TopSuperStart(t);
  Dim(game, 15);
  if (attackResult == AttackResult::Hit && frame == 3) {
    CharacterBase* o = Opponent();
    ResetMoveState();
    StopMotion();
    moveNumber = K::HoldRing;
    o->ResetMoveState();
    o->StopMotion();
    o->moveNumber = 121;
    o->y = 0;
    if (o->x > 480) o->x = 480;
    if (o->x < 160) o->x = 160;
    return;
  }
  SuperStep(*this, t);
}

// 331: the ring around the lying opponent, a new ring each frame 1-5; the
// rings vanish in the last 30 ticks of each frame (moveVar2); 439's end
// (moveVar1) launches the opponent. The launch fires once per 331
// (moveVar0): the opponent landing or recovering in the air must not be
// launched and damaged again while the move runs on.
void KeshCharacter::HoldRingMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  noAirRecovery = 1;
  SetCameraBiasY(50, 3);
  o->SetCameraBiasX(50, 3);
  if (o->moveNumber == M::Down || o->moveNumber == 121) o->frameTimer = 0;
  if (frame < 6) {
    SuperFlash(176, 3);
  } else {
    moveVar2 = 1.0;
  }
  Dim(game, 15);
  if (moveVar1 == 1.0 && o->moveNumber != M::HeavyAirHit && moveVar0 == 0) {
    moveVar0 = 1;
    DealDamage(4500, 800);
    o->ResetMoveState();
    o->StopMotion();
    o->moveNumber = M::HeavyAirHit;
    o->hitVy = -15.0;
    o->hitVx = 0;
    o->y = -10.0;
    o->vx = 0;
  }
  ++frameTimer;
  // Signed: a frame under 30 ticks raises the signal from its first tick.
  if (frame < 6 && static_cast<int>(frameTimer) >= fs::DurationMinus(t, 30)) moveVar2 = 1.0;
  if (frameTimer < t.duration) return;
  moveVar2 = 0;
  frameTimer = 0;
  ++frame;
  if (frame >= 1 && frame <= 6) {
    const double ox = fs::Trunc(o->x);
    for (const RingSpawn& r : kRing) {
      if (r.frame != frame) continue;
      const bool mark = r.object == O::RingMark;
      t.spawn.drawShadow = 1;
      ObjectAt(t, r.object, ox + r.dx * facing, r.y, facing,
               mark ? DrawMode::Additive : 0, mark ? 0 : 1);
    }
    o->moveNumber = M::Down;
    voiceRequest = 9;
  }
  attackResult = AttackResult::None;
  if (frame < t.frameCount) return;
  moveNumber = M::HeavyAirHit;
  FaceOpponent();
  ResetMoveState();
  StopMotion();
  hitVy = -3.0;
  hitVx = 0;
  y = -640.0;
}
