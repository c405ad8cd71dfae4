// dralbe's objects in a real headless battle: familiars that dash, blast
// and burst; the top super's slow motion, clean and guarded; the power
// aura's 902 updates; and the column super's replayed draws.
#include <algorithm>
#include <vector>

#include "platform/crandom.h"
#include "tests/characters/dralbe_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using namespace dralbe_fixture;
namespace btn = button;
namespace D = DralbeMove;
namespace O = DralbeObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;

const CharacterObject* Find(const CharacterBase& f, int16_t m) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == m) return &f.objects[i];
  }
  return nullptr;
}

class DralbeObjects : public DralbeTest {};

TEST_F(DralbeObjects, DashingFamiliarHoversThenDashesThreeTimes) {
  DralbeBattle b(DralbeBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(200);
  DralbeCharacter& d = b.me();
  int dashes = 0, ticksAlive = 0;
  bool wasDashing = false, blockedWhileAlive = true;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const CharacterObject* f = Find(d, O::DashingFamiliar);
    const bool dashing = f != nullptr && f->vx > 3;
    dashes += dashing && !wasDashing;
    wasDashing = dashing;
    if (f != nullptr) {
      ++ticksAlive;
      blockedWhileAlive = blockedWhileAlive && d.lingeringObjectActive == 1;
    }
  });
  b.Play(0, {Dn, DB, Bk | btn::A}, 600);
  EXPECT_GT(ticksAlive, 0);
  EXPECT_EQ(dashes, 3);
  EXPECT_TRUE(blockedWhileAlive);
  EXPECT_EQ(d.lingeringObjectActive, 0) << "cleared when it ends";
}

TEST_F(DralbeObjects, BlastingFamiliarFiresOneBlast) {
  DralbeBattle b(DralbeBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(200);
  DralbeCharacter& d = b.me();
  int blasts = 0, lastCount = 0;
  bool familiar = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    familiar = familiar || Find(d, O::BlastingFamiliar) != nullptr;
    const int n = CountObjects(d, O::FamiliarBlast);
    blasts += std::max(0, n - lastCount);
    lastCount = n;
  });
  b.Play(0, {Dn, DB, Bk | btn::B}, 600);
  EXPECT_TRUE(familiar);
  EXPECT_EQ(blasts, 1);
}

// The familiar bursts into the five shards on its first update after the
// fighter enters a hit reaction, or after an attack strikes the familiar.
struct Burst {
  bool burst = false;  // the familiar went, shards came
  bool inReaction = false;  // dralbe was in a hit reaction then
  bool lingeringCleared = false;
  int shardKinds = 0;
};

Burst RunBurst(const std::string& folder, bool hitDralbe) {
  DralbeBattle b(DralbeBattle::Against(), folder);
  EXPECT_TRUE(b.Ok());
  Burst r;
  if (!b.Ok()) return r;
  b.RunToFight();
  b.Place(hitDralbe ? 40 : 200);
  DralbeCharacter& d = b.me();
  bool alive = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const bool now = Find(d, O::DashingFamiliar) != nullptr;
    if (alive && !now && !r.burst && Find(d, O::FirstShard) != nullptr) {
      r.burst = true;
      r.inReaction = d.moveNumber >= MoveNumber::FirstHitReaction &&
                     d.moveNumber <= MoveNumber::LastHitReaction;
      r.lingeringCleared = d.lingeringObjectActive == 0;
      for (int16_t k = O::FirstShard; k <= O::LastShard; ++k) {
        r.shardKinds += CountObjects(d, k) == 1;
      }
    }
    alive = now;
  });
  const std::vector<uint8_t> cast = {Dn, DB, Bk | btn::A};
  uint64_t frame = 0, familiarFrame = 0;
  b.h->Run(200, [&](BattleHarness& h, uint64_t) {
    ++frame;
    h.HoldButtons(0, frame <= cast.size() ? cast[frame - 1] : 0);
    if (alive && familiarFrame == 0) familiarFrame = frame;
    if (familiarFrame == 0 || frame < familiarFrame + 10) return;
    if (hitDralbe) {
      h.HoldButtons(1, frame % 4 == 0 ? btn::A : 0);  // the other dralbe punches
    } else if (frame == familiarFrame + 10) {
      // As the hit tests mark an object that an attack struck.
      for (int i = 0; i < kObjectSlots; ++i) {
        if (d.objectActive[i] && d.objects[i].moveNumber == O::DashingFamiliar) {
          d.objects[i].attackResult = AttackResult::HitObject;
        }
      }
    }
  });
  return r;
}

TEST_F(DralbeObjects, FamiliarBurstsWhenDralbeIsHit) {
  const Burst r = RunBurst(Folder(), true);
  EXPECT_TRUE(r.burst);
  EXPECT_TRUE(r.inReaction);
  EXPECT_TRUE(r.lingeringCleared);
  EXPECT_EQ(r.shardKinds, 5);
}

TEST_F(DralbeObjects, FamiliarBurstsWhenAnAttackStrikesIt) {
  const Burst r = RunBurst(Folder(), false);
  EXPECT_TRUE(r.burst);
  EXPECT_FALSE(r.inReaction);
  EXPECT_EQ(r.shardKinds, 5);
}

// Ticks per displayed frame from the frame the bolt is fired.
std::vector<int> SlowMotion(const std::string& folder, bool guard) {
  DralbeBattle b(DralbeBattle::Against(), folder);
  EXPECT_TRUE(b.Ok());
  std::vector<int> ticks;
  if (!b.Ok()) return ticks;
  b.RunToFight();
  b.Place(200);
  b.me().superMeter = 3000;
  const std::vector<uint8_t> top = {Dn, DF, F, Dn, DF, F | btn::B, btn::C};
  uint64_t last = b.h->TotalTicks();
  bool fired = false;
  uint64_t frame = 0;
  b.h->Run(700, [&](BattleHarness& h, uint64_t) {
    h.HoldButtons(0, frame < top.size() ? top[frame] : 0);
    ++frame;
    h.HoldButtons(1, guard ? btn::Right : 0);  // back, for the fighter on the right
    fired = fired || Find(b.me(), O::Bolt) != nullptr;
    if (fired) ticks.push_back(static_cast<int>(h.TotalTicks() - last));
    last = h.TotalTicks();
  });
  return ticks;
}

int Count(const std::vector<int>& v, int n) {
  return static_cast<int>(std::count(v.begin(), v.end(), n));
}

TEST_F(DralbeObjects, CleanBoltSlowsTheGameThenTheShardSpeedsItUp) {
  const std::vector<int> ticks = SlowMotion(Folder(), false);
  // One tick a frame until the shard's 102nd update, two for its updates
  // 102 to 106, then three again.
  const auto firstOne = std::find(ticks.begin(), ticks.end(), 1);
  ASSERT_NE(firstOne, ticks.end()) << "no slow motion";
  const auto firstTwo = std::find(firstOne, ticks.end(), 2);
  ASSERT_NE(firstTwo, ticks.end());
  EXPECT_EQ(std::count(firstOne, firstTwo, 1), firstTwo - firstOne);
  EXPECT_GE(firstTwo - firstOne, 100);
  EXPECT_LE(firstTwo - firstOne, 103);
  const auto firstThree = std::find(firstTwo, ticks.end(), 3);
  ASSERT_NE(firstThree, ticks.end());
  // Five updates at two a frame: three frames (2 + 2 + 1 into the third).
  EXPECT_EQ(firstThree - firstTwo, 3);
  EXPECT_EQ(std::count(firstThree, ticks.end(), 3), ticks.end() - firstThree);
}

TEST_F(DralbeObjects, GuardedBoltStillShattersAndOnlyTheShardSlowsToTwo) {
  const std::vector<int> ticks = SlowMotion(Folder(), true);
  EXPECT_EQ(Count(ticks, 1), 0);
  EXPECT_GE(Count(ticks, 2), 2);
}

TEST_F(DralbeObjects, PowerAuraDrainsTheGaugeForNineHundredAndTwoUpdates) {
  DralbeBattle b(DralbeBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(200);
  DralbeCharacter& d = b.me();
  int updates = 0, closedAt = 0;
  int32_t lastGauge = 0, gaugeBeforeClose = 0, gaugeAtClose = 1;
  bool started = false, refused = true;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const CharacterObject* aura = Find(d, O::PowerAura);
    started = started || d.powerGauge == 3596;  // its first update: the tick it starts
    if (started && aura != nullptr && closedAt == 0) {
      ++updates;
      if (aura->frame == 28) {
        closedAt = updates;
        gaugeBeforeClose = lastGauge;
        gaugeAtClose = d.powerGauge;
      }
    }
    lastGauge = d.powerGauge;
    if (started && d.moveNumber == D::PowerUp && d.frame > 6) refused = false;
  });
  // D once, then again later while the gauge runs.
  uint64_t frame = 0;
  b.h->Run(1200, [&](BattleHarness& h, uint64_t) {
    h.HoldButtons(0, frame == 0 || frame == 200 ? btn::D : 0);
    ++frame;
  });
  EXPECT_EQ(closedAt, 902);
  EXPECT_EQ(gaugeBeforeClose, -4);
  EXPECT_EQ(gaugeAtClose, 0);
  EXPECT_TRUE(refused) << "no second power-up while the gauge runs";
  EXPECT_EQ(d.powerGauge, 0);
  EXPECT_EQ(Find(d, O::PowerAura), nullptr);
}

// Each familiar sets the flag on every update; the first to end clears it
// even while another lives, until that one's next update.
TEST(DralbeFamiliars, FirstToEndClearsTheFlagWhileAnotherLives) {
  skeleton_fixture::Arena a;
  DralbeCharacter& d = a.Replace<DralbeCharacter>();
  a.Frames(O::DashingFamiliar, 9, 2);
  for (int i = 0; i < 2; ++i) {
    SpawnRecord rec;
    d.InitSpawnRecord(&rec);
    rec.moveNumber = O::DashingFamiliar;
    rec.id = 1;
    d.SpawnObject(&rec);
  }
  d.objects[1].frame = 8;  // the later one in the walk is at its last frame
  d.objects[1].frameTimer = 1;
  d.UpdateObjects();
  EXPECT_EQ(d.objectActive[0], 1);
  EXPECT_EQ(d.objectActive[1], 0);
  EXPECT_EQ(d.lingeringObjectActive, 0);
  d.UpdateObjects();
  EXPECT_EQ(d.lingeringObjectActive, 1);
}

// The column super draws one replayed number at every frame change, whether
// its attack has hits left or not.
TEST(DralbeColumn, DrawsOnceAtEveryFrameChange) {
  for (int16_t hits : {int16_t{30}, int16_t{0}}) {
    skeleton_fixture::Arena a;
    DralbeCharacter& d = a.Replace<DralbeCharacter>();
    a.Frames(D::Column3, 17, 2);
    d.superMeter = 3000;
    a.Start(D::Column3);
    SeedCRand(99);
    int changes = 0;
    while (d.moveNumber == D::Column3 && changes < 1000) {
      const uint16_t before = d.frame;
      a.Tick();
      if (hits == 0) d.hitsRemaining = 0;
      changes += d.frame != before || d.moveNumber != D::Column3;
    }
    // Seventeen advances to the end, six more for each of three repeats.
    EXPECT_EQ(changes, 17 + 3 * 6) << hits;
    SeedCRand(99);
    for (int i = 0; i < changes; ++i) CRand();
    const int expectedNext = CRand();
    SeedCRand(99);
    a.Start(D::Column3);
    d.hitsRemaining = hits;
    while (d.moveNumber == D::Column3) {
      a.Tick();
      if (hits == 0) d.hitsRemaining = 0;
    }
    EXPECT_EQ(CRand(), expectedNext) << "draws of the column with " << hits << " hits";
  }
}

}  // namespace
