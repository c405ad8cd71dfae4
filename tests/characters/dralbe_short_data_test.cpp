// dralbe on pattern data whose every sequence is one frame long: each move
// and object names frames the data lacks (repeats step back, renewals wait
// for frame 28, the aura for 28 too). Every one of them must stay inside its
// tables and end (the sanitizer build checks the reads), and a computer
// match must still run.
#include "platform/file_system.h"
#include "tests/characters/dralbe_fixture.h"
#include "tests/characters/loaded_patterns.h"
#include "tools/sample_data/sample_data.h"

namespace {

using namespace dralbe_fixture;
namespace M = MoveNumber;

class DralbeShortData : public DralbeTest {
 protected:
  static void SetUpTestSuite() {
    DralbeTest::SetUpTestSuite();
    std::vector<sample_data::PatternEntryData> entries = sample_data::CharacterPattern("dralbe");
    for (sample_data::PatternEntryData& e : entries) {
      if (e.frames.size() > 1) e.frames.resize(1);
    }
    const sample_data::Bytes bytes = sample_data::PatternFile(entries);
    ASSERT_TRUE(WriteFileAtomic(Folder() + "/dralbe/dralbe.pat", bytes.data(), bytes.size()));
  }
};

TEST_F(DralbeShortData, EveryMoveAndObjectStaysInsideItsTables) {
  DralbeBattle b(DralbeBattle::Against(1), Folder());
  ASSERT_TRUE(b.Ok());
  // One frame each past the loader, which holds the entries its code reads
  // further.
  loaded_patterns::CutEveryEntry(b.me(), 1);
  b.RunToFight();
  DralbeCharacter& d = b.me();
  ASSERT_EQ(d.CurrentFrameCount(), 1);
  std::vector<uint16_t> moves = {M::JumpUp,  M::JumpForward, M::AirJumpUp, M::Dash,
                                 M::BackDash, M::AirDash,    M::AirBackDash, M::Down,
                                 M::JustGuardAir, M::AirBoostCancel};
  for (uint16_t m = 200; m <= 317; ++m) moves.push_back(m);
  for (uint16_t m : moves) {
    for (bool air : {false, true}) {
      b.Place(60);
      d.superMeter = 3000;
      d.boostGauge = 1000;
      d.y = air ? -120 : 0;
      d.moveNumber = m;
      d.ResetMoveState();
      b.h->Run(40);
      EXPECT_EQ(b.h->CurrentScene(), SceneId::Battle) << m;
      if (b.h->CurrentScene() != SceneId::Battle) return;
    }
  }
  // Every object of the class, spawned in the ring, with the fighter in the
  // moves its followers, renewals and gates read.
  for (int16_t k = 400; k <= 439; ++k) {
    for (uint16_t m : {uint16_t{255}, uint16_t{264}, uint16_t{270}, uint16_t{305}}) {
      b.Place(60);
      d.moveNumber = m;
      d.ResetMoveState();
      d.moveVar1 = 40;
      SpawnRecord rec;
      d.InitSpawnRecord(&rec);
      rec.moveNumber = k;
      rec.x = d.x;
      rec.y = -40;
      rec.facing = d.facing;
      rec.id = 1;
      d.SpawnObject(&rec);
      b.h->Run(20);
    }
  }
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Battle);
}

TEST_F(DralbeShortData, ComputerMatchRuns) {
  BattleSetup setup = DralbeBattle::Against();
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  DralbeBattle b(setup, Folder(), 4);
  ASSERT_TRUE(b.Ok());
  const uint64_t frames = b.h->Run(6000);
  EXPECT_GT(frames, 1000u);
}

}  // namespace
