// tulk's objects on code-built animations: when the companion strikes and
// when it is driven off, the strikes' costs, the aimed shot, the super
// form's falling shots, the call objects, the overlays and the empowered
// mode's starter with its countdown, which keeps its slot.
#include <cmath>
#include <vector>

#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;

// A companion following tulk, with its life.
int Companion(TulkArena& a, int32_t gauge = 5000) {
  TulkCharacter& t = a.t();
  // Two frames of nine ticks each; the helper's tests need no particular picture.
  a.Frames(O::Companion, 2, 9);
  // Spawning the object directly skips the summon move, so the life and the in-use flag are set by
  // hand. With a life of 0 the companion would leave on its next update.
  t.summonGauge = gauge;
  t.summonInUse = 1;
  // This is the spot it follows, 45 px behind and 20 px above its owner, so it starts with no
  // distance to make up.
  return a.Spawn(O::Companion, t.x - 45, -20, {.id = 1});
}

TEST(TulkCompanion, StrikesOnANewDUnlessBusy) {
  struct Case {
    const char* name;
    // 1 for a D pressed on this very tick; it goes straight into buttonPressed, with no input
    // history behind it.
    uint8_t d;
    int8_t stick;  // along facing +1
    int16_t command;
    uint16_t move;
    int32_t state;
    int16_t becomes;
  };
  // The stick picks the strike, while a guard, the summon move, a running attack or the D of a
  // quarter circle back keeps the companion as it is. The last row has no D at all: the owner's
  // super move alone turns it into the super form.
  const Case cases[] = {
      {"neutral", 1, 0, 99, M::Stand, 0, O::NeutralStrike},
      {"toward", 1, 1, 99, M::Stand, 0, O::ForwardStrike},
      {"away", 1, -1, 99, M::WalkBack, 0, O::BackStrike},
      {"D of the quarter circle back", 1, 0, CommandCode::QuarterCircleBackD, M::Stand, 0,
       O::Companion},
      {"guarding", 1, 0, 99, M::CrouchGuardLight, 0, O::Companion},
      {"just guarding", 1, 0, 99, M::JustGuardCrouch, 0, O::Companion},
      {"summoning", 1, 0, 99, T::Summon, 0, O::Companion},
      {"a call attack acts", 1, 0, 99, M::Stand, 1, O::Companion},
      {"no new D", 0, 0, 99, M::Stand, 0, O::Companion},
      {"the companion super", 0, 0, 99, T::CompanionSuper2, 0, O::SuperForm},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    const int slot = Companion(a);
    t.moveNumber = c.move;
    t.summonState = c.state;
    t.buttonPressed[3] = c.d;
    t.inputX = c.stick;
    t.command = c.command;
    a.ObjectTick();
    EXPECT_EQ(t.objects[slot].moveNumber, c.becomes) << c.name;
    // Any change of form must also take the state to 1, the value that makes the companion refuse
    // a new D in the row for a running call attack.
    if (c.becomes != O::Companion) {
      EXPECT_EQ(t.summonState, 1) << c.name;
    }
  }
}

TEST(TulkCompanion, FollowsBehindAndAboveAndLeavesWhenItsLifeIsOut) {
  TulkArena a;
  TulkCharacter& t = a.t();
  const int slot = Companion(a, 3);
  CharacterObject& o = t.objects[slot];
  o.x = t.x + 100;
  o.y = -100;
  a.ObjectTick();
  // The speed is the remaining distance scaled by the screen size, so it falls as the companion
  // closes in: -145 / 640 * 12 is about -2.72 across, and 80 / 480 * 12 is 2 downward.
  EXPECT_DOUBLE_EQ(o.vx, ((t.x - 45) - (t.x + 100)) / 640 * 12);
  EXPECT_DOUBLE_EQ(o.vy, ((0 - 20) - -100.0) / 480 * 12);
  EXPECT_EQ(t.summonGauge, 2);
  // A life of 3 lasts three ticks. The tick that brings it to 0 still shows the companion; the
  // next one finds it empty and starts the leaving and the cooldown state.
  a.ObjectTick(2);
  EXPECT_EQ(t.summonGauge, 0);
  EXPECT_EQ(o.moveNumber, O::Companion);
  a.ObjectTick();
  EXPECT_EQ(o.moveNumber, O::Leaving);
  EXPECT_EQ(t.summonState, 2);
}

TEST(TulkCompanion, DrivenOffByAHitOnItsOwnerOrALostClash) {
  struct Case {
    const char* name;
    int16_t form;
    uint16_t ownerMove;
    int32_t result;
    bool drivenOff;
  };
  // Guarding is not being hit, and a strike that connects is no lost clash, so neither drives it
  // off. The super form and the leaving form ignore even a hit on the owner.
  const Case cases[] = {
      {"owner hit", O::Companion, M::StandHitLight, 0, true},
      {"owner held", O::Companion, M::HeldPose103, 0, true},
      {"lost a clash", O::Companion, M::Stand, AttackResult::Clashed, true},
      {"hit by an object attack", O::NeutralStrike, M::Stand, AttackResult::HitObject, true},
      {"striking, owner hit", O::BackStrike, M::AirHit, 0, true},
      {"owner guarding", O::Companion, M::StandGuardLight, 0, false},
      {"its strike connected", O::ForwardStrike, M::Stand, AttackResult::Hit, false},
      {"the super form", O::SuperForm, M::StandHitLight, 0, false},
      {"leaving", O::Leaving, M::StandHitLight, 0, false},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    for (int16_t m : {O::Companion, O::NeutralStrike, O::ForwardStrike, O::BackStrike,
                      O::SuperForm, O::Leaving}) {
      a.Frames(m, 12, 9);
    }
    const int slot = Companion(a);
    t.objects[slot].moveNumber = c.form;
    t.objects[slot].attackResult = c.result;
    // A new object's timer is 0 and its first tick makes it 1, so this poses the form as already
    // running, not just entered.
    t.objects[slot].frameTimer = 1;
    t.moveNumber = c.ownerMove;
    a.ObjectTick();
    EXPECT_EQ(t.objects[slot].moveNumber == O::DrivenOff, c.drivenOff) << c.name;
  }
}

// Driven off in a strike, the walk ends there: later slots wait a tick.
TEST(TulkCompanion, AStrikeDrivenOffEndsTheObjectWalk) {
  for (int16_t form : {O::Companion, O::NeutralStrike}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(O::NeutralStrike, 5, 9);
    a.Frames(O::PictureA, 3, 9);
    const int slot = Companion(a);
    t.objects[slot].moveNumber = form;
    // Spawned after the companion to get a later slot, which the walk reaches second.
    const int later = a.Spawn(O::PictureA, 300, -50);
    t.moveNumber = M::StandHitLight;
    a.ObjectTick();
    EXPECT_EQ(t.objects[slot].moveNumber, O::DrivenOff);
    // The picture's timer shows whether the walk reached it: 1 after a plain companion is driven
    // off, still 0 after a strike is.
    EXPECT_EQ(t.objects[later].frameTimer, form == O::Companion ? 1 : 0) << form;
  }
}

TEST(TulkCompanion, DrivenOffShowsTheShortCooldownThenTheLongOne) {
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(O::DrivenOff, 3, 4);
  a.Frames(O::Leaving, 2, 4);
  a.Frames(O::Countdown, 2, 4);
  const int slot = Companion(a);
  t.moveNumber = M::StandHitLight;
  a.ObjectTick();
  const CharacterObject& o = t.objects[slot];
  ASSERT_EQ(o.moveNumber, O::DrivenOff);
  a.ObjectTick();
  // Thrown back and up at 2 px per tick on each axis, slowed by 0.05 on each tick.
  EXPECT_DOUBLE_EQ(o.vx, -2.0 + 0.05);
  EXPECT_DOUBLE_EQ(o.vy, -2.0 + 0.05);
  // All three frames, then the last two four times more.
  a.ObjectTick(12 + 4 * 8 - 2);
  // The form lasts 12 + 32 = 44 ticks. One ran before the speed checks and 42 since, so this is
  // the last tick that shows it.
  EXPECT_EQ(o.moveNumber, O::DrivenOff);
  a.ObjectTick();
  EXPECT_EQ(o.moveNumber, O::Leaving);
  // The short cooldown is loaded on the change to the leaving form, whose two frames of four ticks
  // then take the 8 ticks below.
  EXPECT_EQ(t.summonGauge, 600);
  EXPECT_EQ(t.summonState, 2);
  a.ObjectTick(8);
  EXPECT_EQ(FindObject(t, O::Leaving), -1);
  const int countdown = FindObject(t, O::Countdown);
  ASSERT_GE(countdown, 0);
  EXPECT_EQ(t.objectId[countdown], 1);
  // The countdown already runs on the tick that creates it, so 1199 of the 1200 are left.
  EXPECT_EQ(t.summonGauge, 1200 - 1);
  a.ObjectTick(1199);
  EXPECT_EQ(t.summonGauge, 0);
  // An empty gauge does not end the cooldown by itself. The state and the in-use flag are released
  // within the next 8 ticks, one pass of the countdown's two frames.
  EXPECT_EQ(t.summonState, 2);
  a.ObjectTick(8);
  EXPECT_EQ(t.summonState, 0);
  EXPECT_EQ(t.summonInUse, 0);
  EXPECT_EQ(FindObject(t, O::Countdown), -1);
}

// The forward strike's frame-5 charge: 5000 above 1 (after the tick's own
// 1), else the gauge goes to 0.
TEST(TulkCompanion, ForwardStrikeChargeAtFrame5) {
  struct Case {
    int32_t before;
    int32_t after;
  };
  // With 2 the tick's own count leaves 1, which is not above 1, so the gauge becomes 0. With 3 it
  // leaves 2, and 2 - 5000 = -4998: the charge may go below zero. 8000 gives 7999 - 5000 = 2999.
  for (const Case& c : {Case{2, 0}, Case{3, -4998}, Case{8000, 2999}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(O::ForwardStrike, 12, 3);
    const int slot = Companion(a);
    t.objects[slot].moveNumber = O::ForwardStrike;
    t.summonState = 1;
    a.ObjectTick(15);
    ASSERT_EQ(t.objects[slot].frame, 5);
    // Set only now, because the 15 ticks that lead to frame 5 count the gauge down too.
    t.summonGauge = c.before;
    a.ObjectTick();
    EXPECT_EQ(t.summonGauge, c.after) << c.before;
    EXPECT_DOUBLE_EQ(t.objects[slot].vx, 2.5);
  }
}

// The shot aims at 50 px above the opponent's feet at most three times,
// 240 ticks apart, and ends at the first loop end after its last period;
// once it has hit it aims no more.
TEST(TulkAimedShot, AimsThreeTimesThenEnds) {
  for (bool hits : {false, true}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    // A loop of 20 ticks divides the 240-tick period evenly, so the loop end that removes the shot
    // falls exactly on a period's end.
    a.Frames(O::AimedShot, 2, 10);
    CharacterBase& opp = a.other();
    opp.x = 400;
    opp.y = 0;
    const int slot = a.Spawn(O::AimedShot, 300, -150);
    CharacterObject& o = t.objects[slot];
    a.ObjectTick();
    EXPECT_EQ(o.hitsRemaining, 1);
    // Counts the aims taken so far; the first comes on the first update.
    EXPECT_EQ(t.objectVarB[slot], 1);
    // Toward (400, -50) from (300, -150): 45 degrees down and forward.
    EXPECT_NEAR(o.vx, 1.4 * std::cos(45 / CharacterObject::kDegreesPerRadian) - 0.00875 * 0.7071, 0.01);
    EXPECT_GT(o.vy, 0);
    // Stands for a landed hit: with no hits left the shot does not aim again and ends with its
    // first period, at 240 ticks instead of 3 x 240 = 720.
    if (hits) o.hitsRemaining = 0;
    // Starts at 1 for the tick already run above.
    int life = 1;
    while (t.objectActive[slot] && t.objects[slot].moveNumber == O::AimedShot && life < 2000) {
      a.ObjectTick();
      ++life;
    }
    EXPECT_EQ(life, hits ? 240 : 720) << (hits ? "after a hit" : "three aims");
    if (!hits) {
      EXPECT_EQ(t.objectVarB[slot], 0);  // cleared with the slot
    }
  }
}

struct Shot {
  int16_t move;
  double vx;
};

// The super form pays the meter and freezes the opponent at its first
// update, then throws a shot every 15 ticks while its frames 5-11 play, at
// speeds counted up by the owner's moveVar2.
std::vector<Shot> SuperShots(uint16_t super, int16_t* meterAfter) {
  TulkArena a;
  TulkCharacter& t = a.t();
  // Thirteen frames, so that the throwing frames 5 to 11 exist and one more follows them.
  a.Frames(O::SuperForm, 13, 9);
  for (int16_t m : {O::FallingShot1, O::FallingShot2, O::FallingShot3}) a.Frames(m, 2, 9);
  const int slot = Companion(a);
  t.objects[slot].moveNumber = O::SuperForm;
  t.moveNumber = super;
  t.superMeter = 3000;
  std::vector<Shot> shots;
  // Marks the slots that held a shot on the last tick, so each shot is recorded once, with its
  // speed on the tick it appears. A slot that empties is unmarked and can count again.
  bool seen[kObjectSlots] = {};
  for (int n = 0; n < 1000 && t.objects[slot].moveNumber == O::SuperForm; ++n) {
    a.ObjectTick();
    if (n == 0) {
      *meterAfter = t.superMeter;
      EXPECT_EQ(t.opponentFreeze, 120 - 1);  // counted down once
      EXPECT_EQ(t.objects[slot].movesDuringFreeze, 1);
    }
    // The tick that ends the loop has already changed the form and released the state, so it is
    // left out of this check.
    if (t.objects[slot].moveNumber == O::SuperForm) {
      EXPECT_EQ(t.summonState, 1);
    }
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& s = t.objects[i];
      const bool shot = s.moveNumber == O::FallingShot1 || s.moveNumber == O::FallingShot2 ||
                        s.moveNumber == O::FallingShot3;
      if (t.objectActive[i] && shot && !seen[i]) shots.push_back({s.moveNumber, s.vx});
      seen[i] = t.objectActive[i] && shot;
    }
  }
  EXPECT_EQ(t.objects[slot].moveNumber, O::Leaving);
  // Unlike a companion whose life ran out, the super form leaves with state 0, not the cooldown's
  // 2.
  EXPECT_EQ(t.summonState, 0);
  return shots;
}

TEST(TulkSuperForm, ThrowsItsShotsAtCountedSpeeds) {
  struct Case {
    uint16_t super;
    int16_t meter;
    int16_t shot;
    std::vector<double> speeds;
  };
  // Each super takes 1000 meter per level from the 3000 it starts with. The third throws ten shots
  // as two runs of 1 to 5, so the speed count starts over after the fifth.
  const Case cases[] = {
      {T::CompanionSuper1, 2000, O::FallingShot1, {1, 2, 3}},
      {T::CompanionSuper2, 1000, O::FallingShot2, {1, 2, 3, 4, 5}},
      {T::CompanionSuper3, 0, O::FallingShot3, {1, 2, 3, 4, 5, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    int16_t meter = -1;
    const std::vector<Shot> shots = SuperShots(c.super, &meter);
    EXPECT_EQ(meter, c.meter) << c.super;
    // The loop below indexes the expected speeds by shot, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(shots.size(), c.speeds.size()) << c.super;
    for (size_t i = 0; i < shots.size(); ++i) {
      EXPECT_EQ(shots[i].move, c.shot);
      EXPECT_DOUBLE_EQ(shots[i].vx, c.speeds[i]) << c.super << " shot " << i;
    }
  }
}

TEST(TulkCallObjects, StrikeRepeatThenTheirExitFreesTheSummon) {
  struct Case {
    int16_t move;
    int16_t hits;
    int lifeFrames;  // frames shown before the exit: 2 + 2 x loops + 4, then the last two
  };
  // At three ticks a frame the call lasts 36 frames or 108 ticks, the long call 48 frames or 144
  // ticks.
  for (const Case& c : {Case{O::Call, 1, 2 + 2 * 13 + 2 + 2 + 2 * 2}, Case{O::LongCall, 4, 2 + 2 * 21 + 4}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 8, 3);
    a.Frames(O::CallExit, 2, 3);
    t.summonState = 1;
    t.summonInUse = 1;
    const int slot = a.Spawn(c.move, 300, 0, {.id = 1});
    CharacterObject& o = t.objects[slot];
    a.ObjectTick();
    EXPECT_EQ(o.hitsRemaining, c.hits);
    int ticks = 1;
    while (o.moveNumber == c.move && ticks < 1000) {
      a.ObjectTick();
      ++ticks;
      if (c.move == O::LongCall && o.frame == 2 && o.moveNumber == c.move) {
        EXPECT_DOUBLE_EQ(o.vx, 0.6);
      }
    }
    EXPECT_EQ(ticks, c.lifeFrames * 3) << c.move;
    EXPECT_DOUBLE_EQ(o.vy, -0.1);
    // The summon stays taken during the exit and is freed only when its two frames of three ticks
    // are over, together with the slot.
    EXPECT_EQ(t.summonState, 1);
    a.ObjectTick(6);
    EXPECT_EQ(t.summonState, 0);
    EXPECT_EQ(t.summonInUse, 0);
    EXPECT_EQ(t.objectActive[slot], 0);
  }
}

TEST(TulkOverlays, AdvanceThrough308ThenFadeForNineTicks) {
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(O::Overlay, 3, 3);
  const int slot = a.Spawn(O::Overlay, 0, 20, {.id = 1});
  t.moveNumber = T::RushBeating3;
  // 30 ticks at three ticks a frame reach frame 10 although only three frames exist: the overlay
  // counts on while its owner stays in the move.
  a.ObjectTick(30);
  EXPECT_EQ(t.objects[slot].frame, 10);  // past its last frame, no wrap
  // Leaving the move starts the fade: nine ticks drawn averaged, then the tenth frees the slot.
  t.moveNumber = M::Stand;
  a.ObjectTick(9);
  EXPECT_EQ(t.objectActive[slot], 1);
  EXPECT_EQ(t.objects[slot].drawMode, DrawMode::Average);
  a.ObjectTick();
  EXPECT_EQ(t.objectActive[slot], 0);
}

// 427 keeps the opponent frozen while it rises; at its end the empowered
// mode starts with the countdown in a protected slot: sixty spawns later it
// still counts, and it ends the mode.
TEST(TulkEmpowerer, StartsTheEmpoweredModeWhoseCountdownKeepsItsSlot) {
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(O::Empowerer, 8, 3);
  a.Frames(O::Countdown, 2, 3);
  // Pictures of 500 ticks a frame outlast the test, so the slots they take stay taken.
  a.Frames(O::PictureA, 2, 500);
  SpawnRecord r;
  r.id = 1;
  r.moveNumber = O::Empowerer;
  r.movesDuringFreeze = 1;
  r.x = 220;
  t.SpawnObject(&r);
  int n = 0;
  // n goes up only when another tick is about to run, so it ends as the number of ticks up to the
  // start of the mode.
  while (t.summonState != 3 && n++ < 500) {
    a.ObjectTick();
    // The tick that starts the mode sets a longer freeze of its own, 60 less one count, so it is
    // left out of this check.
    if (t.summonState != 3) {
      EXPECT_EQ(t.opponentFreeze, 1);  // set to 2, counted down once
    }
  }
  ASSERT_EQ(t.summonState, 3);
  // Twenty frames of three ticks, 60 ticks in all.
  EXPECT_EQ(n, 3 * (8 + 2 * 6));
  EXPECT_EQ(t.summonGauge, 10000);
  EXPECT_EQ(t.opponentFreeze, 59);
  const int countdown = FindObject(t, O::Countdown);
  ASSERT_GE(countdown, 0);
  EXPECT_EQ(t.objectId[countdown], 1);
  for (int i = 0; i < 70; ++i) a.Spawn(O::PictureA, 100, -50);
  EXPECT_EQ(t.objects[countdown].moveNumber, O::Countdown);
  a.ObjectTick(60);
  // Shortened from nearly 10000 so the end comes soon: ten ticks empty it, and the other ten leave
  // room for the countdown's six-tick loop to finish.
  t.summonGauge = 10;
  a.ObjectTick(20);
  EXPECT_EQ(t.summonState, 0);
  EXPECT_EQ(t.summonGauge, 0);
  EXPECT_EQ(FindObject(t, O::Countdown), -1);
}

}  // namespace
