// torvesk's super moves 300..312.
#include "characters/torvesk/torvesk.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace TM = TorveskMove;
namespace TO = TorveskObject;
using fs::Stepped;

namespace {

// The rushing grab by level: its cost, the frame on which it brakes to a
// stop, and the hold it turns into when it catches.
struct Rush {
  int cost;
  uint8_t stopFrame;
  uint16_t connect;
};
constexpr Rush kRushes[3] = {{1000, 12, TM::RushHold1},
                             {2000, 20, TM::RushHold2},
                             {3000, 20, TM::RushHold3}};

// The holds: the blow frames with damage and proration rate (per mille),
// the last blow, the frame after which the opponent lies in Down and the
// frame of the backward hop.
struct Hold {
  uint8_t blowCount;
  uint8_t blows[3];
  int16_t damage[3];
  double rate;
  uint8_t lastBlow;
  int16_t lastDamage;
  uint8_t holdFrame;
  uint8_t hopFrame;
};
constexpr Hold kHolds[3] = {
    {1, {6, 0, 0}, {100, 0, 0}, 980, 9, 1800, 11, 14},
    {2, {6, 10, 0}, {100, 100, 0}, 990, 15, 1500, 19, 19},
    {3, {6, 10, 15}, {100, 100, 150}, 990, 20, 2000, 24, 24},
};

// The super mine casts by move (306..308 ground, 309..311 air).
constexpr int16_t kSuperMines[3] = {TO::DetonatorMine, TO::RearmingMine, TO::SplittingMine};

}  // namespace

bool TorveskCharacter::SuperMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m >= TM::Rush1 && m <= TM::Rush3) {
    RushMove(t);
  } else if (m >= TM::RushHold1 && m <= TM::RushHold3) {
    RushHoldMove(t);
  } else if (m >= TM::MineSuperB && m <= TM::MineSuperC) {
    MineSuperMove(t);
  } else if (m >= TM::AirMineSuperB && m <= TM::AirMineSuperC) {
    AirMineSuperMove(t);
  } else if (m == TM::TimeStop) {
    TimeStopMove(t);
  } else {
    return false;
  }
  return true;
}

void TorveskCharacter::RushMove(MoveTick& t) {
  const Rush& r = kRushes[moveNumber - TM::Rush1];
  const bool top = moveNumber == TM::Rush3;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 2)) {
    SuperStart(t, r.cost, fs::Trunc(x), fs::Trunc(y) - 40);
    if (top) soundRequest = 37;
  }
  if (top && frame > 2 && game != nullptr) game->DimStage(15);
  if (frame > 2 && attackResult == AttackResult::Hit) {
    CharacterBase* opp = Opponent();
    opp->StopMotion();
    opp->ResetMoveState();
    ResetMoveState();
    moveNumber = r.connect;
    opp->moveNumber = M::Grabbed;
    EffectOff(t, 0, 37, -42, DrawMode::Additive, 1);
    opp->y = 0;
    opp->x = x;
    return;  // the hold brakes the rush
  }
  if (frame > 2 && attackResult == AttackResult::Guarded) {
    frameTimer = 0;
    frame = static_cast<uint16_t>(r.stopFrame - 1);
    attackResult = AttackResult::None;
  }
  if (fs::FirstTickOf(*this, r.stopFrame)) {
    ShakeScreen(3, 0);
    EffectOff(t, 3, 0, 0, DrawMode::Additive, 0);
    soundRequest = 7;
  }
  if (frame > r.stopFrame - 2) {
    vx -= 0.06;
    if (vx < 0) vx = 0;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 3) vx = 2.0;
  if (frame >= t.frameCount) ExitStand();
}

void TorveskCharacter::RushHoldMove(MoveTick& t) {
  const int level = moveNumber - TM::RushHold1;
  const Hold& h = kHolds[level];
  CharacterBase* opp = Opponent();
  // Frame 1: the opponent set down at the fighter's x (kept off the left
  // edge when facing right).
  const auto setDown = [&] {
    if (facing == 1 && x < 40) x = 40;
    SetDown();
  };
  if (level == 2 && game != nullptr) game->DimStage(15);
  if (frame == 0) {
    Grip(24464);
    moveVar0 = 8;
  }
  if (frame == 1) setDown();
  if (frame < 2) {
    vx -= 0.02;
    if (vx < 0) vx = 0;
  } else {
    vx = 0;
  }
  for (int i = 0; i < h.blowCount; ++i) {
    if (fs::FirstTickOf(*this, h.blows[i])) Blow(t, 0, 2, h.damage[i], h.rate);
  }
  if (fs::FirstTickOf(*this, h.lastBlow)) {
    ShakeScreen(10, 10);
    opp->koDelayTimer = 0;
    holdOpen = 0;
    Blow(t, 0, 22, h.lastDamage, 800);
    opp->moveNumber = M::KnockdownLand;
    opp->ResetMoveState();
    opp->hitstop = 180;
  }
  if (frame > h.holdFrame) {
    // The opponent lies for the rest of the move.
    opp->moveNumber = M::Down;
    opp->frame = 0;
    opp->frameTimer = 0;
  }
  if (frame > h.hopFrame && HopLanded()) return;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // The entering rules in this order: a rule that moves the frame is not
  // taken again by an earlier one.
  if (frame == 1) setDown();
  if (frame == 2) StepBackFromHeld();
  if (frame == 6 && moveVar0 == 0) frame = 7;
  if (frame == 7) {
    if (moveVar0 > 0) {
      frame = 5;
      --moveVar0;
    } else {
      moveVar0 = 20;
    }
  }
  if (level > 0 && frame == 12) {
    if (moveVar0 > 0) {
      frame = 7;
      --moveVar0;
    } else {
      moveVar0 = 3;
    }
  }
  if (level == 2 && frame == 17 && moveVar0 > 0) {
    frame = 12;
    --moveVar0;
  }
  if (frame == h.hopFrame) {
    vx = -1.0;
    vy = -1.7;
    ay = 0.037;
  }
  if (frame >= t.frameCount) HoldEnd(t, h.hopFrame + 1);
}

void TorveskCharacter::MineSuperMove(MoveTick& t) {
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 2)) SuperStart(t, 1000, fs::Trunc(x), fs::Trunc(y) - 40);
  if (fs::FirstTickOf(*this, 3)) {
    voiceRequest = 1;
    ObjectOff(t, kSuperMines[moveNumber - TM::MineSuperB], 30, -30, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void TorveskCharacter::AirMineSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    SuperStart(t, 1000, fs::Trunc(x) + 23 * facing, fs::Trunc(y) - 30);
  }
  vy += ay;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 1) {
    vx = -0.9;
    vy = -2.1;
    ay = 0.05;
    voiceRequest = 1;
    ObjectOff(t, kSuperMines[moveNumber - TM::AirMineSuperB], 30, -30, DrawMode::Additive, 1);
  }
  AirCastFrameChange(t);
}

void TorveskCharacter::TimeStopMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (moveVar1 == 60) {
    // The show piece paces the wind-up (it releases frames 0-1 and 2-3).
    t.spawn.id = 1;
    t.spawn.movesDuringFreeze = 1;
    ObjectOff(t, TO::ShowPiece, 0, -50, DrawMode::Additive, 1);
  }
  moveVar1 += 1;
  if (fs::FirstTickOf(*this, 6)) {
    SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 40);
    opponentFreeze = 160;
    soundRequest = 37;
  }
  if (fs::FirstTickOf(*this, 7)) {
    voiceRequest = 0;
    if (game != nullptr) game->FlashWhite(20, 15, 10);
    opponentFreeze = 300;
  }
  if (fs::FirstTickOf(*this, 8)) {
    if (moveVar2 == 0) {
      opponentFreeze = 1200;
      SuperFlash(177, 3);
      voiceRequest = 2;
      t.spawn.id = 1;
      t.spawn.movesDuringFreeze = 1;
      ObjectOff(t, TO::FreezeKeeper, 30, -30, DrawMode::Plain, 0);
    }
    if (moveVar2 == 5) {
      // The sixth pass throws the frozen opponent, with no air recovery.
      opp->moveNumber = M::AirHit;
      opp->noAirRecovery = 1;
      opp->ResetMoveState();
    }
    moveVar2 += 1;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 2 && moveVar0 == 0) frame = 0;
  if (frame == 4 && moveVar0 == 1) frame = 2;
  if (frame == 6 && moveVar0 < 12) {
    frame = 4;
    ++moveVar0;
  }
  if (frame == 10 && moveVar0 < 24) {
    frame = 8;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  freezeGauge = 1200;
  SuperFlash(177, 3);
  ExitStand();
}
