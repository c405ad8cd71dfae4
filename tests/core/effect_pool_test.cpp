/*
 * Drives the game's effect pool, a ring of 640 slots, without real effect files except where a
 * test writes one. Spawn puts an effect in the slot at the next index, and UpdateEffects walks
 * from the oldest index up to the next one, playing frames and spawning follow-up effects. The
 * tests then read the slots, indexes and flags directly. They cover the ring when it is full or
 * protected, frame durations, particle bursts, the round-call chain and drawing. Pattern tables
 * must be set before the effects that use them are spawned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/game_system.h"
#include "core/pattern.h"
#include "core/spawn_record.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace {

// Size of the made-up table. Valid types are 0 to 69, so this number is itself the first type
// outside it.
constexpr int kTypes = 70;

class EffectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<GameSystem>(nullptr, nullptr, nullptr);
    SetTable(2, 1);
  }

  // Every effect type gets `frames` frames of `duration`; the round-call
  // types get enough frames for their events.
  void SetTable(int frames, int duration, int count = kTypes) {
    // The old table is freed and replaced, so pointers into it do not survive this call. A count
    // of 0 leaves no table at all.
    delete[] game->effectSequences;
    game->effectSequences = count ? new SequenceEntry[count] : nullptr;
    game->effectSequenceCount = count;
    for (int t = 0; t < count; ++t) {
      int n = frames;
      if (t == 27) n = 30;
      if (t == 5) n = 20;
      SetSequence(t, n, duration);
    }
  }
  // Each frame is reset to its defaults first, so only the duration is set; a test that draws must
  // fill in sprite, size and anchor afterwards.
  void SetSequence(int type, int frames, int duration) {
    SequenceEntry& s = game->effectSequences[type];
    s.AllocFrames(frames);
    for (int f = 0; f < frames; ++f) {
      s.frames[f] = SpriteFrame{};
      s.frames[f].duration = static_cast<int16_t>(duration);
    }
  }

  // A non-zero id protects the slot from being reused by later spawns; the default 0 leaves it
  // free to be overwritten.
  void Spawn(int type, int32_t id = 0, double x = 0, double y = 0, int32_t mirror = 0) {
    SpawnRecord r;
    r.id = id;
    r.moveNumber = static_cast<int16_t>(type);
    r.x = x;
    r.y = y;
    r.mirror = mirror;
    game->SpawnEffect(&r);
  }

  // Slots the update walk covers, in walk order.
  std::vector<int> Walked() const {
    std::vector<int> slots;
    // The walk stops before the next index, so equal indexes mean an empty pool. A full ring
    // therefore shows at most 639 of its 640 slots.
    for (int i = game->effectOldest; i != game->effectNext; i = (i + 1) % kEffectSlots) {
      slots.push_back(i);
    }
    return slots;
  }
  int LiveOfType(int type) const {
    int n = 0;
    // Dead slots can lie inside the walk until the oldest index passes them, so the active flag
    // has to be checked too.
    for (int i : Walked()) n += game->effectActive[i] && game->effects[i].sequence == type;
    return n;
  }

  ScopedTempDir dir;  // no key.ini: default settings
  std::unique_ptr<GameSystem> game;
};

TEST_F(EffectPoolTest, FullRingDropsTheOldestFromTheWalk) {
  for (int i = 0; i < kEffectSlots; ++i) Spawn(1);
  // The 640th spawn wraps the next index to 0, where it meets the oldest; that one is pushed on to
  // 1, since equal indexes would read as empty.
  EXPECT_EQ(game->effectNext, 0);
  EXPECT_EQ(game->effectOldest, 1);
  EXPECT_EQ(game->effectActive[0], 1);  // still flagged, but outside the walk
  EXPECT_EQ(Walked().size(), 639u);

  // Takes slot 0 and pushes the oldest on once more. The walk now covers 2 to 639 and then 0,
  // which is again 639 slots.
  Spawn(3);
  EXPECT_EQ(game->effects[0].sequence, 3);
  EXPECT_EQ(game->effectOldest, 2);
  const std::vector<int> walked = Walked();
  ASSERT_EQ(walked.size(), 639u);
  EXPECT_EQ(walked.front(), 2);
  EXPECT_EQ(walked.back(), 0);
}

TEST_F(EffectPoolTest, KillMovesTheOldestOverDeadSlotsOnly) {
  for (int i = 0; i < 6; ++i) Spawn(1, i == 2 ? 9 : 0);
  game->KillEffect(2);  // not the oldest: stays in the walk as a dead slot
  EXPECT_EQ(game->effectOldest, 0);
  EXPECT_EQ(game->effectId[2], 0);
  game->KillEffect(1);
  game->KillEffect(3);
  game->KillEffect(0);  // 1..3 are dead: the oldest moves on to 4
  EXPECT_EQ(game->effectOldest, 4);
  game->KillEffect(5);
  game->KillEffect(4);  // all dead: stops at next
  EXPECT_EQ(game->effectOldest, game->effectNext);
}

TEST_F(EffectPoolTest, ProtectedSlotsAreSkippedUntilAllAreProtected) {
  Spawn(4, 7);  // slot 0 protected
  // Two full rounds of spawns make the next index come past slot 0 repeatedly, so surviving is not
  // a matter of too few spawns.
  for (int i = 0; i < 2 * kEffectSlots; ++i) Spawn(1);
  EXPECT_EQ(game->effects[0].sequence, 4);
  EXPECT_EQ(game->effectActive[0], 1);
  EXPECT_NE(game->effectNext, 0);
  const std::vector<int> walked = Walked();
  // Keeping its data is not enough: if the oldest index had moved past slot 0, the effect would no
  // longer be updated.
  EXPECT_NE(std::find(walked.begin(), walked.end(), 0), walked.end());

  // Every slot protected: the ring still takes the spawn, in the slot the
  // next index stopped on, and touches no other slot.
  game->ResetForBattle();
  for (int i = 0; i < kEffectSlots; ++i) Spawn(1, 1);
  const int target = game->effectNext;
  EXPECT_NE(game->effectId[target], 0);
  Spawn(6, 1);
  int sixes = 0;
  for (int i = 0; i < kEffectSlots; ++i) sixes += game->effects[i].sequence == 6;
  EXPECT_EQ(sixes, 1);
  EXPECT_EQ(game->effects[target].sequence, 6);
}

TEST_F(EffectPoolTest, TypesOutsideTheTableSpawnNothing) {
  // One below the table, the first type past its end, and the largest 16-bit value. The unchanged
  // next index shows that no slot was used up.
  for (int type : {-1, kTypes, 32767}) Spawn(type);
  EXPECT_EQ(game->effectNext, 0);
  // Without any effect table the round call still runs to its end.
  SetTable(0, 1, 0);
  game->roundAnnounce = 99;
  Spawn(27);
  // Zero means that the call is over. The limit turns a call that never ends into a failure
  // instead of a hang.
  for (int frame = 0; frame < 20 && game->roundAnnounce; ++frame) game->UpdateEffects();
  EXPECT_EQ(game->roundAnnounce, 0);
}

TEST_F(EffectPoolTest, PlainEffectPlaysItsFramesOnceAndEnds) {
  SetSequence(1, 3, 2);
  Spawn(1);
  int frames = 0;
  while (game->effectActive[0] && frames < 100) {
    game->UpdateEffects();
    ++frames;
  }
  // Three frames of two updates each.
  EXPECT_EQ(frames, 6);  // durations are displayed frames, as read
  EXPECT_EQ(game->effectOldest, game->effectNext);
}

// The effect file's durations are displayed frames, its 16-bit values taken
// unsigned: frames of 32,768, 40,000 and 65,535 hold that long.
TEST_F(EffectPoolTest, LongFramesOfTheEffectFileHoldForTheirDuration) {
  const int kTypesHeld[] = {1, 3, 4};  // plain effects
  const int kLong[] = {32768, 40000, 65535};
  std::vector<sample_data::PatternEntryData> entries(5);
  for (int type = 0; type < 5; ++type) {
    entries[type].index = type;
    sample_data::PatternFrame f;
    f.duration = 1;
    // Picks the long duration that belongs to the type, such as 40,000 for type 3; types 0 and 2
    // keep 1. Both frames of an entry get the same value, and the second one is needed so that
    // leaving frame 0 can be seen.
    for (int k = 0; k < 3; ++k) f.duration = type == kTypesHeld[k] ? kLong[k] : f.duration;
    entries[type].frames = {f, f};
  }
  const sample_data::Bytes file = sample_data::PatternFile(entries);
  ASSERT_TRUE(MakeDirectories("system/effect"));
  ASSERT_TRUE(WriteFileAtomic("system/effect/effect.pat", file.data(), file.size()));
  game->LoadEffectPatterns();
  ASSERT_EQ(game->effectSequenceCount, 5);
  for (int type : kTypesHeld) Spawn(type);  // slots 0, 1, 2
  int left[3] = {0, 0, 0};
  // One update more than the longest duration, so even the frame of 65,535 has been left by the
  // end.
  for (int update = 1; update <= 65536; ++update) {
    game->UpdateEffects();
    for (int slot = 0; slot < 3; ++slot) {
      // Notes the first update that finds the effect off frame 0. Zero stands for not yet seen,
      // which is why updates are counted from 1.
      if (left[slot] == 0 && game->effects[slot].frame != 0) left[slot] = update;
    }
  }
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(left[slot], kLong[slot]) << kLong[slot];
}

TEST_F(EffectPoolTest, BurstsSpawnParticlesOnlyWithEffectDetail) {
  struct Case {
    int type;
    int children;
  };
  const Case cases[] = {{0, 32}, {2, 16}, {11, 10}, {13, 26}, {14, 32}, {52, 112}, {33, 40}};
  for (const Case& c : cases) {
    for (int detail : {1, 0}) {
      game->ResetForBattle();
      game->effectDetail = static_cast<int8_t>(detail);
      Spawn(c.type, 0, 10.7, -20.2);
      game->UpdateEffects();
      // Type 33 spawns its 40 particles whatever the detail setting; the other bursts spawn
      // nothing when it is 0.
      const int expected = detail || c.type == 33 ? c.children : 0;
      // One is taken off for the burst itself, which is still in the walk: it has two frames of
      // one update and only one update has run.
      EXPECT_EQ(static_cast<int>(Walked().size()) - 1, expected)
          << "type " << c.type << " detail " << detail;
    }
  }
  // Particles start at the burst's position cut to whole pixels, additive.
  game->ResetForBattle();
  game->effectDetail = 1;
  Spawn(0, 0, 10.7, -20.2);
  game->UpdateEffects();
  int onLayer1 = 0;
  // The burst sits in slot 0 and its 32 particles follow in slots 1 to 32; half of them go on
  // layer 1.
  for (int i = 1; i <= 32; ++i) {
    EXPECT_EQ(game->effects[i].drawMode, 2);
    onLayer1 += game->effects[i].layer == 1;
  }
  EXPECT_EQ(onLayer1, 16);
}

TEST_F(EffectPoolTest, RingParticlesTakeSuccessiveAngles) {
  SetSequence(38, 5, 5);
  Spawn(33, 0, 100, -50);
  game->UpdateEffects();  // the ring and its particles' first steps, in one walk
  for (int k = 0; k < 40; ++k) {
    const EffectObject& e = game->effects[1 + k];
    // Forty steps of 9 degrees make a full circle. The shortened pi matters: with the exact value
    // the last angles would differ by about 0.0000013, far more than the tolerance allows.
    const double a = k * 9 * 3.141592 / 180;
    // A circle stretched to three times its height, then tilted by t, which is -25 degrees. The
    // first particle has p = 3 and q = 0, giving vx of about 2.72 and vy of about 1.27; vy is
    // negated because y grows downwards.
    const double p = std::cos(a) * 3, q = std::sin(a);
    const double t = -0.43633222222222223;
    EXPECT_NEAR(e.vx, std::cos(t) * p - std::sin(t) * q, 1e-9) << k;
    EXPECT_NEAR(e.vy, -(std::sin(t) * p + std::cos(t) * q), 1e-9) << k;
    EXPECT_NEAR(e.x, 100 + e.vx, 1e-9);
  }
  EXPECT_EQ(game->ringIndex, 40);
}

TEST_F(EffectPoolTest, BouncerTurnsBackAtTheGround) {
  // Frames this long keep the effect alive for the whole test.
  SetSequence(46, 50, 30000);
  Spawn(46);
  // Has to run before the values below are forced, because the set-up would overwrite them.
  game->UpdateEffects();  // first update: random set-up
  EffectObject& e = game->effects[0];
  e.x = 0;
  e.y = 0;
  e.vx = 0;
  e.vy = -3;
  bool bounced = false;
  for (int frame = 0; frame < 60 && !bounced; ++frame) {
    // Works out the step ahead of the update: gravity adds 0.2 to the speed, then the speed moves
    // the effect. From -3 it comes back to the ground after about 29 updates at a speed near 2.8,
    // so it should leave upwards at 60 to 90 percent of that, about 1.7 to 2.5.
    const double before = e.vy + 0.2;
    const bool lands = e.y + before >= 0;
    game->UpdateEffects();
    if (lands) {
      EXPECT_LT(e.vy, 0);
      EXPECT_GE(-e.vy, before * 0.6 - 1e-9);
      EXPECT_LE(-e.vy, before * 0.9 + 1e-9);
      bounced = true;
    }
    EXPECT_LE(e.y, 1e-9);
  }
  EXPECT_TRUE(bounced);
}

// The round call is a chain of effects in a pool that anything may flood.
TEST_F(EffectPoolTest, RoundCallEndsEvenWhenThePoolFillsDuringIt) {
  for (int startType : {27, 5}) {
    game->ResetForBattle();
    game->roundNumber = 2;
    game->roundAnnounce = 99;
    SpawnRecord call;
    call.moveNumber = static_cast<int16_t>(startType);
    call.x = 160;
    call.y = 120;
    call.screenRelative = 1;
    call.drawMode = 2;
    call.layer = 2;
    game->SpawnEffect(&call);
    SetSequence(1, 1, 30000);  // long-lived sparks
    int frames = 0;
    bool sawRoundPicture = false;
    while (game->roundAnnounce != 0 && frames < 1000) {
      for (int i = 0; i < 100; ++i) Spawn(1);  // more than the pool holds, every few frames
      game->UpdateEffects();
      // Looked for on every frame and remembered, since the picture may be gone again by the time
      // the call ends.
      sawRoundPicture = sawRoundPicture || LiveOfType(58) > 0;
      ++frames;
    }
    EXPECT_EQ(game->roundAnnounce, 0) << "start " << startType;
    EXPECT_LT(frames, 100);
    EXPECT_TRUE(sawRoundPicture);
    EXPECT_EQ(LiveOfType(18), 1);  // spawned by the call's end in its last frame
  }
}

TEST_F(EffectPoolTest, RoundCallChainOrderAndSounds) {
  game->roundAnnounce = 99;
  game->roundNumber = 3;
  Spawn(5);
  std::vector<int> links;
  for (int frames = 0; game->roundAnnounce != 0 && frames < 200; ++frames) {
    // Whatever this update spawns lies from here up to the new next index, in spawning order,
    // which gives the links of the chain.
    const int before = game->effectNext;
    game->UpdateEffects();
    for (int i = before; i != game->effectNext; i = (i + 1) % kEffectSlots) {
      const EffectObject& e = game->effects[i];
      links.push_back(e.sequence);
      EXPECT_EQ(e.screenRelative, 1);
      // The call itself was spawned at x 0, so the 160 is set by the chain and not inherited from
      // it.
      EXPECT_EQ(e.x, 160);
      const int sound = e.sequence == 22 ? 23 : e.sequence == 24 ? 24 : kNoSound;
      EXPECT_EQ(e.sound, sound) << e.sequence;
    }
  }
  EXPECT_EQ(links, (std::vector<int>{21, 59, 6, 22, 23, 7, 24, 25, 26, 18}));
  EXPECT_EQ(game->roundAnnounce, 0);
}

TEST_F(EffectPoolTest, DrawsScreenRelativeEffectsIgnoringTheCamera) {
  platform::Start(true);
  auto graphics = std::make_unique<GraphicsDevice>();
  graphics->Init(0);
  ASSERT_TRUE(graphics->Started());
  game->graphics = graphics.get();
  game->pictures[3] = Surface::Create(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) game->pictures[3]->Row(y)[x] = 9;
  }
  SequenceEntry& s = game->effectSequences[20];
  s.frames[0].sprite = 3;
  s.frames[0].width = 4;
  s.frames[0].height = 4;
  s.frames[0].anchorX = 2;
  s.frames[0].anchorY = 4;
  SequenceEntry& bad = game->effectSequences[31];
  bad.frames[0].sprite = 2000;  // outside the pictures: draws nothing
  bad.frames[0].width = 4;
  bad.frames[0].height = 4;

  SpawnRecord r;
  r.moveNumber = 20;
  r.x = 160;
  r.y = 120;
  r.screenRelative = 1;
  r.layer = 2;
  game->SpawnEffect(&r);
  r.moveNumber = 31;
  game->SpawnEffect(&r);
  // The second camera position would move an ordinary effect; a screen-relative one must land on
  // the same pixels both times.
  for (int camera : {0, -300}) {
    Surface* back = graphics->BackBuffer();
    // Cleared before each pass, so pixels from the previous camera position are not counted again.
    for (int y = 0; y < kScreenHeight; ++y) std::fill_n(back->Row(y), back->Width(), 0);
    game->DrawEffects(camera, camera, 1);  // another layer: nothing
    game->DrawEffects(camera, camera, 2);
    int painted = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) painted += back->Row(y)[x] == 9;
    }
    // All 4 * 4 pixels of the one valid picture. Its left column is 160 - 2 = 158 and its top row
    // 120 - 4 = 116, so the opposite corner is column 161, row 119.
    EXPECT_EQ(painted, 16);
    EXPECT_EQ(back->Row(116)[158], 9);  // anchor (2, 4) on (160, 120)
    EXPECT_EQ(back->Row(119)[161], 9);
  }
  // Taken down in reverse order of set-up: the game lets go of the device and is destroyed with
  // its pictures, then the device goes, and the platform stops last.
  game->graphics = nullptr;
  game.reset();
  graphics.reset();
  platform::Stop();
}

}  // namespace
