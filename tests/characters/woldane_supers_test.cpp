// woldane's supers on its sample animations, ticked by hand with the draws
// a played replay would give: the capture's light and heavy outcomes by
// level and pass, the stampede's count, the leap into the finish and the
// finish's abductor, the pillar. woldaneB plays the same supers: the
// capture and the leap run for it too, with its own rules of the leap.
#include <algorithm>
#include <cmath>

#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;

constexpr int kLight = 0, kHeavy = 5;  // Random(0, 9) below 5 is light

// 1 at the first tick of frame 5.
int fs_FirstTickOf5(const CharacterBase& f) { return f.frame == 5 && f.frameTimer == 0; }

struct Capture {
  const char* name;
  int level;
  std::vector<int> draws;  // the outcome of each pass
  int32_t damage;  // of the heavy outcome (0: none)
  int passes;  // of the scene
  bool released;  // a light outcome let the opponent go
};

void PrintTo(const Capture& c, std::ostream* os) { *os << c.name; }

const Capture kCaptures[] = {
    {"Level1Heavy", 1, {kHeavy}, 1800, 1, false},
    {"Level1Light", 1, {kLight}, 0, 1, true},
    {"Level2LightThenHeavy", 2, {kLight, kHeavy}, 3500, 2, false},
    {"Level2LightTwice", 2, {kLight, kLight}, 0, 2, true},
    {"Level3HeavyAtOnce", 3, {kHeavy}, 1800, 1, false},
    {"Level3HeavyInTheLastPass", 3, {kLight, kLight, kHeavy}, 6500, 3, false},
    {"Level3LightThrice", 3, {kLight, kLight, kLight}, 0, 3, true},
};

struct Seen {
  bool caught = false;
  int passes = 0;
  int32_t damage = 0;
  double factor = 0;
  int waitsAfterFinish = 0;  // the fighter's wait loops once the drop finished
  bool released = false;
  bool heldAt420 = false;
  uint16_t endMove = 0;
  int32_t captureStateAfter = -1;
};

// The capture's stage as each class names it.
int32_t& StateOf(WoldaneCharacter& w) { return w.captureState; }
int32_t& StateOf(WoldaneBCharacter& w) { return w.cinematicState; }

template <typename Arena>
Seen RunCapture(const std::string& folder, int level, const std::vector<int>& draws) {
  Arena a(folder);
  auto& w = a.w();
  CharacterBase& o = a.other();
  a.game->damageLevel = 2;
  w.proration = 10000;
  w.superMeter = 3000;
  std::vector<typename Arena::Draw> forced;
  for (int d : draws) forced.push_back({0, 9, d});
  a.ForceDraws(forced);
  w.moveNumber = static_cast<uint16_t>(WM::Capture1 + level - 1);
  w.ResetMoveState();
  Seen s;
  const uint16_t scene = static_cast<uint16_t>(WM::CaptureScene1 + level - 1);
  uint16_t lastFrame = 0;
  for (int tick = 0; tick < 20000; ++tick) {
    // The drop catches the opponent once it comes down to it.
    for (int slot : a.Live(WO::CaptureDrop)) {
      CharacterObject& d = w.objects[slot];
      if (!s.caught && d.frame == 0 && d.y > -90) {
        d.attackResult = AttackResult::Hit;
        s.caught = true;
      }
    }
    // What a blow of the table's damage takes at this tick: the life left
    // and the boost gauge scale it.
    const double factor = w.ProrationFactor() * o.DefenderLifeFactor() * w.AttackerDamageFactor();
    const int32_t life = o.life;
    a.Both();
    if (o.life < life) {
      s.damage += life - o.life;
      s.factor = factor;
    }
    if (w.moveNumber == scene) {
      s.passes = std::max(s.passes, w.moveVar0 + 1);
      s.heldAt420 = s.heldAt420 || (o.moveNumber == 122 && o.x == 420);
      const uint16_t waitTo = level == 1 ? 14 : 20;
      if (StateOf(w) == CaptureState::Finished && w.frame == waitTo && lastFrame != waitTo &&
          lastFrame != waitTo - 1) {
        ++s.waitsAfterFinish;
      }
      lastFrame = w.frame;
      s.released = s.released || o.moveNumber == M::AirHit;
    }
    if (tick > 10 && (w.moveNumber < WM::Capture1 || w.moveNumber > WM::CaptureScene3)) break;
  }
  s.endMove = w.moveNumber;
  s.captureStateAfter = StateOf(w);
  return s;
}

void ExpectCapture(const Capture& c, const Seen& s) {
  EXPECT_TRUE(s.caught);
  EXPECT_TRUE(s.heldAt420);
  EXPECT_EQ(s.passes, c.passes);
  EXPECT_EQ(s.damage, static_cast<int32_t>(std::trunc(c.damage * s.factor)));
  EXPECT_EQ(s.released, c.released);
  if (c.damage != 0) {
    EXPECT_EQ(s.waitsAfterFinish, 11);
  }
  EXPECT_EQ(s.endMove, M::Stand);
  EXPECT_EQ(s.captureStateAfter, CaptureState::Idle);
}

class WoldaneCapture : public WoldaneTest, public ::testing::WithParamInterface<Capture> {};
class WoldaneBCapture : public WoldaneTest, public ::testing::WithParamInterface<Capture> {};

TEST_P(WoldaneCapture, OutcomesByLevelAndPass) {
  const Capture& c = GetParam();
  ExpectCapture(c, RunCapture<WoldaneArena>(Folder(), c.level, c.draws));
}
TEST_P(WoldaneBCapture, OutcomesByLevelAndPass) {
  const Capture& c = GetParam();
  ExpectCapture(c, RunCapture<WoldaneBArena>(Folder(), c.level, c.draws));
}

INSTANTIATE_TEST_SUITE_P(Table, WoldaneCapture, ::testing::ValuesIn(kCaptures),
                         [](const ::testing::TestParamInfo<Capture>& i) { return i.param.name; });
INSTANTIATE_TEST_SUITE_P(Table, WoldaneBCapture, ::testing::ValuesIn(kCaptures),
                         [](const ::testing::TestParamInfo<Capture>& i) { return i.param.name; });

// A drop that misses, or is guarded, lands and fades; 303 ends by itself.
TEST_F(WoldaneCapture, MissedOrGuardedDropEndsTheCapture) {
  for (int32_t result : {AttackResult::None, AttackResult::Guarded}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    w.superMeter = 1000;
    w.moveNumber = WM::Capture1;
    w.ResetMoveState();
    bool landed = false, faded = false;
    int n = 0;
    while (w.moveNumber == WM::Capture1 && n++ < 5000) {
      for (int slot : a.Live(WO::CaptureDrop)) {
        CharacterObject& d = w.objects[slot];
        if (d.frame == 0 && d.y > -90 && result != 0) d.attackResult = result;
        landed = landed || d.frame == 1;
        faded = faded || d.drawMode == DrawMode::Average;
      }
      a.Both();
    }
    EXPECT_EQ(w.moveNumber, M::Stand) << result;
    EXPECT_EQ(w.superMeter, 0);
    EXPECT_EQ(w.captureState, CaptureState::Idle);
    a.BothUntil([&] {
      for (int slot : a.Live(WO::CaptureDrop)) {
        faded = faded || w.objects[slot].drawMode == DrawMode::Average;
      }
      return a.Live(WO::CaptureDrop).empty();
    });
    EXPECT_TRUE(landed);
    EXPECT_TRUE(faded);
  }
}

// Frames 5-6 play R + 1 times and the first S passes send a stampede
// object each, two draws apiece; the objects cycle through 411..416.
TEST_F(WoldaneCapture, ChargeSendsItsStampedeByLevel) {
  struct Level {
    int level, sent, passes;
  };
  for (const Level& l : {Level{1, 7, 11}, Level{2, 17, 21}, Level{3, 35, 36}}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    w.superMeter = 3000;
    w.moveNumber = static_cast<uint16_t>(WM::Charge1 + l.level - 1);
    w.ResetMoveState();
    std::vector<int16_t> numbers;
    int passes = 0;
    int16_t lowest = 3000;
    while (w.moveNumber == WM::Charge1 + l.level - 1) {
      const int16_t next = w.objectNext;
      const bool wasActive = w.objectActive[next] != 0;
      passes += fs_FirstTickOf5(w);
      a.Tick();
      w.UpdateObjects();
      if (!wasActive && w.objectActive[next]) numbers.push_back(w.objects[next].moveNumber);
      lowest = std::min(lowest, w.superMeter);
    }
    EXPECT_EQ(static_cast<int>(numbers.size()), l.sent) << l.level;
    EXPECT_EQ(passes, l.passes) << l.level;
    EXPECT_EQ(lowest, 3000 - 1000 * l.level);
    ASSERT_GE(numbers.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(numbers[i], WO::Stampede1 + i % 6);
    EXPECT_EQ(a.game->replayMode, 0);
  }
}

// The leap that hits goes into the finish at frame 13; the finish keeps the
// opponent down, lets the abductor throw it and ends only by landing.
template <typename Arena>
class WoldaneLeap : public WoldaneTest {};
using Arenas = ::testing::Types<WoldaneArena, WoldaneBArena>;
TYPED_TEST_SUITE(WoldaneLeap, Arenas);

TYPED_TEST(WoldaneLeap, LeapIntoTheFinishEndsByLanding) {
  TypeParam a(this->Folder());
  auto& w = a.w();
  CharacterBase& o = a.other();
  w.superMeter = 3000;
  w.proration = 10000;
  a.game->damageLevel = 2;
  w.moveNumber = WM::Leap;
  w.ResetMoveState();
  bool landedInFrame7 = false;
  while (w.moveNumber == WM::Leap) {
    if (w.frame == 5) w.attackResult = AttackResult::Hit;  // the leap strikes
    a.Both();
    landedInFrame7 = landedInFrame7 || (w.frame == 9 && w.y == 0);
  }
  EXPECT_TRUE(landedInFrame7);
  ASSERT_EQ(w.moveNumber, WM::Finish);
  a.Both();
  EXPECT_EQ(w.x, 320);
  EXPECT_EQ(o.moveNumber, M::AirHit);
  EXPECT_EQ(a.Live(WO::Backdrop).size(), 1u);
  EXPECT_EQ(a.Live(WO::Riser1).size(), 1u);
  EXPECT_FALSE(w.objects[a.Live(WO::Riser1)[0]].screenRelative);
  bool risers = false, abducted = false, keptDown = true;
  const int32_t life = o.life;
  int n = 0;
  while (w.moveNumber == WM::Finish && n++ < 3000) {
    a.Both();
    risers = risers || !a.Live(static_cast<int16_t>(WO::Riser1 + 5)).empty();
    abducted = abducted || o.moveNumber == M::BlownAway;
    if (o.moveNumber == M::Down && o.frameTimer > 1) keptDown = false;  // set to 0 each tick
  }
  EXPECT_TRUE(risers);
  EXPECT_TRUE(abducted);
  EXPECT_TRUE(keptDown);
  EXPECT_LT(o.life, life);  // the abductor's 5900
  EXPECT_EQ(w.moveNumber, M::Land);
  EXPECT_EQ(w.y, 0);
}

// A drop whose owner was hit out of the capture scene plays its scene
// frames on and leaves the opponent's frame alone meanwhile.
template <typename Arena>
class WoldaneDrop : public WoldaneTest {};
TYPED_TEST_SUITE(WoldaneDrop, Arenas);

TYPED_TEST(WoldaneDrop, OutsideTheSceneItLeavesTheOpponentsFrameAlone) {
  TypeParam a(this->Folder());
  auto& w = a.w();
  CharacterBase& o = a.other();
  const int slot = a.Spawn(WO::CaptureDrop, 400, 0);
  CharacterObject& d = w.objects[slot];
  d.frame = 8;  // between the strikes
  std::vector<int> shown;
  bool pinned = false;
  for (int n = 0; n < 3000 && w.objectActive[slot] && d.frame < 15; ++n) {
    if (shown.empty() || shown.back() != d.frame) shown.push_back(d.frame);
    o.frame = 0;
    o.frameTimer = 0;
    a.Both();
    pinned = pinned || o.frame != 0;
  }
  EXPECT_EQ(shown, (std::vector<int>{8, 9, 10, 11, 12, 13, 14}));
  EXPECT_FALSE(pinned);
}

// Hit out of the finish while its abductor is out: the abductor flies on
// and leaves the scratch values of whatever move runs alone.
TYPED_TEST(WoldaneLeap, AbductorLeavesTheNextMoveAlone) {
  TypeParam a(this->Folder());
  auto& w = a.w();
  w.moveNumber = WM::Finish;
  w.ResetMoveState();
  while (a.Live(WO::Abductor).empty()) a.Both();
  // In 315 it holds the count still in its frames 2 and 3.
  const int slot = a.Live(WO::Abductor)[0];
  while (w.objects[slot].frame < 2) a.Both();
  const int32_t held = w.moveVar0;
  a.Both(3);
  EXPECT_EQ(w.moveVar0, held + 3 - 3);
  EXPECT_EQ(w.moveVar2, 1);  // the drifters' freeze
  // A dash now: its counters are its own.
  w.StartMove(M::Dash);
  a.BothUntil([&] { return a.Live(WO::Abductor).empty(); });
  EXPECT_GE(w.moveVar0, 0);
  EXPECT_EQ(w.moveVar2, 0);
  EXPECT_EQ(w.moveVar1, w.moveVar0);  // the dash counts both alike
}

// The pillar's flash and cost come once, frames 4-6 play six times, and it
// sends one pillar chain at frame 9.
TEST_F(WoldaneCapture, PillarFlashesOnceAndSendsOneChain) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  w.superMeter = 3000;
  w.moveNumber = WM::Pillar;
  w.ResetMoveState();
  int entries4 = 0, flashes = 0;
  std::vector<int> chainSlots;
  uint16_t last = 99;
  while (w.moveNumber == WM::Pillar) {
    const int16_t meter = w.superMeter;
    a.Both();
    flashes += w.superMeter < meter;
    if (w.frame == 4 && last != 4) ++entries4;
    last = w.frame;
    for (int s : a.Live(WO::PillarChain)) {
      if (std::find(chainSlots.begin(), chainSlots.end(), s) == chainSlots.end()) {
        chainSlots.push_back(s);
      }
    }
  }
  EXPECT_EQ(entries4, 6);
  EXPECT_EQ(flashes, 1);
  EXPECT_EQ(w.superMeter, 0);
  ASSERT_FALSE(chainSlots.empty());
  EXPECT_EQ(w.objects[chainSlots[0]].y, 15);
  EXPECT_EQ(w.objects[chainSlots[0]].x, 300 + 80);
}

}  // namespace

namespace {

// woldaneB's leap turns into the finish only on a hit seen at the first
// tick of its frame 13, and from frame 12 on its hit keeps the opponent
// from recovering in the air.
TEST_F(WoldaneBCapture, LeapTurnsIntoTheFinishOnlyOnAFrame13Hit) {
  struct Case {
    int hitFrame;
    int hitTick;
    bool finish;
  };
  for (const Case& c : {Case{5, 0, true}, Case{13, 1, false}}) {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    w.superMeter = 3000;
    a.Start(WoldaneBMove::Leap);
    bool pinned = false;
    while (w.moveNumber == WoldaneBMove::Leap) {
      if (w.frame == c.hitFrame && w.frameTimer == c.hitTick) w.attackResult = AttackResult::Hit;
      a.other().noAirRecovery = 0;
      a.Both();
      pinned = pinned || a.other().noAirRecovery == 1;
    }
    EXPECT_EQ(w.moveNumber == WoldaneBMove::Finale, c.finish) << c.hitFrame;
    EXPECT_EQ(pinned, true) << c.hitFrame;
  }
}

}  // namespace
