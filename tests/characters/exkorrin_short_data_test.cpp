// EXkorrin on animations shorter than the frames its code writes or tests:
// 208 and 209 end as JumpUp at frame 7, the air starts of 256..258 begin at
// frame 9, the air grab enters the hold at frame 2, the throw's hop lands
// into frame 5; then every move and object on animations of one and three
// frames, and computer matches on cut data. Every read stays inside the
// data (the sanitizer build checks them) and every move ends.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/characters/exkorrin_fixture.h"
#include "tests/characters/loaded_patterns.h"

namespace {

using namespace exkorrin_fixture;
using battle_harness::BattleHarness;
namespace btn = button;
namespace M = MoveNumber;
namespace X = ExkorrinMove;

constexpr uint16_t kThrowHop = 221;

// The sample data with the moves whose frames the code writes cut below
// those frames.
class ExkorrinShortData : public ExkorrinTest {
 protected:
  static void SetUpTestSuite() {
    ExkorrinTest::SetUpTestSuite();
    ASSERT_TRUE(class_fixture::WriteEditedPattern(
        Folder(), "EXkorrin", [](sample_data::PatternEntryData& e) {
          size_t frames = e.frames.size();
          if (e.index == M::JumpUp) frames = 5;
          if (e.index == X::Hold) frames = 2;
          if (e.index >= X::HoldLaunch && e.index <= X::Break) frames = 5;
          if (e.index == kThrowHop) frames = 5;
          e.frames.resize(std::min(e.frames.size(), frames));
        }));
  }
};

// The cut of the file above, in the fighter's tables: the loader holds
// entries shorter than their code reads up to it.
void CutWritten(CharacterBase& f) {
  using loaded_patterns::CutEntry;
  EXPECT_TRUE(CutEntry(f, M::JumpUp, 5));
  EXPECT_TRUE(CutEntry(f, X::Hold, 2));
  for (int m = X::HoldLaunch; m <= X::Break; ++m) EXPECT_TRUE(CutEntry(f, m, 5));
  EXPECT_TRUE(CutEntry(f, kThrowHop, 5));
}

struct WrittenCase {
  const char* name;
  double gap;
  std::function<void(ExkorrinBattle&)> start;
  uint16_t move;  // the move whose frame the code writes past its data
};

// In the air, falling with no gravity set (as out of an air dash), when
// the choice reads `command`.
std::function<void(ExkorrinBattle&)> AirStart(int16_t command) {
  return [command](ExkorrinBattle& b) {
    ExkorrinCharacter& k = *b.k;
    k.StartMove(M::Fall);
    k.y = -80;
    k.vy = 0;
    k.ay = 0;
    k.boostGauge = 1000;
    k.command = command;
    k.StartMoveFromInput();
  };
}

std::function<void(ExkorrinBattle&)> Type(std::vector<uint8_t> masks) {
  return [masks](ExkorrinBattle& b) { b.Play(0, masks); };
}

TEST_F(ExkorrinShortData, WrittenFramesPastTheDataEndTheirMoves) {
  const std::vector<uint8_t> jump = {btn::Up, 0, 0, 0, 0, 0, 0, 0, 0};
  std::vector<uint8_t> airB = jump, airC = jump;
  airB.push_back(btn::B);
  airC.push_back(btn::C);
  const WrittenCase cases[] = {
      {"208 into JumpUp 7", 200, Type(airB), M::JumpUp},
      {"209 into JumpUp 7", 200, Type(airC), M::JumpUp},
      {"256 from frame 9", 200, AirStart(20), X::HoldLaunch},
      {"257 from frame 9", 200, AirStart(21), X::HoldRelease},
      {"258 from frame 9", 200, AirStart(22), X::Break},
      {"the air grab's hold from frame 2", 40,
       [](ExkorrinBattle& b) {
         b.fighter[1]->y = -60;
         b.k->StartMove(X::AirGrab);
         b.k->attackResult = AttackResult::Hit;
       },
       X::Hold},
      {"the throw's hop into frame 5", 20, Type({btn::Left | btn::C}), kThrowHop},
  };
  for (const WrittenCase& c : cases) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    // As written, past the loader's holds.
    CutWritten(*b.k);
    b.RunToFight();
    b.Place(c.gap);
    ExkorrinCharacter& k = *b.k;
    bool pastTheData = false;
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      pastTheData = pastTheData || (k.moveNumber == c.move && k.frame >= k.CurrentFrameCount());
    });
    c.start(b);
    b.h->Run(400);
    b.h->OnEveryTick({});
    EXPECT_TRUE(pastTheData) << c.name;
    EXPECT_EQ(k.moveNumber, M::Stand) << c.name;
    EXPECT_EQ(k.y, 0) << c.name;
  }
}

// Every move from the ground and from the air, and every object spawned in
// the ring, on data whose animations have one or three frames.
TEST(ExkorrinCutData, EveryMoveAndObjectEnds) {
  for (size_t frames : {size_t{1}, size_t{3}}) {
    ScopedTempDir data(false);
    std::string error;
    ASSERT_TRUE(BattleHarness::WriteData(data.Path().string(), &error)) << error;
    const auto cut = [&](sample_data::PatternEntryData& e) {
      e.frames.resize(std::min(e.frames.size(), frames));
    };
    ASSERT_TRUE(class_fixture::WriteEditedPattern(data.Path().string(), "EXkorrin", cut));
    BattleSetup setup = ExkorrinSetup();
    setup.drawEveryFrame = false;
    ExkorrinBattle b(setup, data.Path().string());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    ExkorrinCharacter& k = *b.k;
    std::vector<uint16_t> moves = {M::JumpUp, M::JumpForward, M::AirJumpUp, M::Dash,
                                   M::BackDash, M::AirDash, M::AirBackDash, M::Down,
                                   M::AirBoostCancel};
    for (uint16_t m = 200; m <= 310; ++m) moves.push_back(m);
    for (uint16_t m : moves) {
      for (bool air : {false, true}) {
        b.Place(60);
        k.superMeter = 3000;
        k.boostGauge = 1000;
        k.itemDropped = m % 2;
        k.y = air ? -120 : 0;
        k.StartMove(m);
        b.h->Run(60);
        ASSERT_EQ(b.h->CurrentScene(), SceneId::Battle) << frames << " " << m;
        ASSERT_LE(k.moveNumber, M::Last) << m;
      }
    }
    for (int16_t object = 400; object <= 495; ++object) {
      b.Place(60);
      k.StartMove(M::Stand);
      SpawnRecord r;
      k.InitSpawnRecord(&r);
      r.moveNumber = object;
      r.x = k.x + 40;
      r.y = -40;
      r.facing = k.facing;
      r.id = 1;
      k.SpawnObject(&r);
      b.h->Run(30);
    }
    b.h->Run(600);
    EXPECT_EQ(b.h->CurrentScene(), SceneId::Battle) << frames;
  }
}

// Two computer EXkorrins play on cut data without a fault or a hang.
TEST(ExkorrinCutData, ComputerMatchesRun) {
  const int cuts[][2] = {{0, 0}, {1, 0}, {1, 1}, {3, 1}};  // frames, duration
  for (const auto& cut : cuts) {
    EXPECT_EQ(class_fixture::CpuMatchOnCutData(ExkorrinSetup(kExkorrinId), "EXkorrin", cut[0],
                                               cut[1], 1500),
              1500u)
        << cut[0] << " " << cut[1];
  }
}

}  // namespace
