// The computer plays kesh at every strength through whole matches to a
// decision, against a computer pelm and a computer kesh of strength 2, and
// switches its move set along the way.
#include <set>

#include "tests/characters/cpu_match.h"
#include "tests/characters/kesh_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using namespace kesh_fixture;
using cpu_match::Match;

class KeshCpu : public KeshTest, public ::testing::WithParamInterface<Match> {};

TEST_P(KeshCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kKeshId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, KeshCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{1, "Pelm"}, {kKeshId, "Kesh"}})),
                         cpu_match::MatchName);

// Its D presses switch the set (mostly from a connected normal, now and
// then): over some matches both sets' moves come up.
TEST_F(KeshTest, ComputerSwitchesSetsAndPlaysBoth) {
  std::set<int32_t> sets;
  std::set<uint16_t> moves[2];
  bool switchedBack = false;
  for (int match = 0; match < 30 && !switchedBack; ++match) {
    BattleSetup setup;
    setup.cpu[0] = setup.cpu[1] = true;
    setup.drawEveryFrame = false;
    setup.seed = 7 + match;
    KeshBattle b(setup, Folder(), 4, match % 2 == 0 ? kKeshId : 1);
    ASSERT_TRUE(b.Ok());
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      sets.insert(b.k->moveSet);
      moves[b.k->moveSet & 1].insert(b.k->moveNumber);
      switchedBack = switchedBack || (b.k->moveSet == 0 && moves[1].count(KeshMove::SetSwitch));
    });
    b.h->Run(60000);
  }
  EXPECT_EQ(sets, (std::set<int32_t>{0, 1}));
  EXPECT_TRUE(switchedBack) << "switched back from set 1";
  const auto played = [&](int set, uint16_t lo, uint16_t hi) {
    return std::any_of(moves[set].begin(), moves[set].end(),
                       [&](uint16_t m) { return m >= lo && m <= hi && m != KeshMove::SetSwitch; });
  };
  EXPECT_TRUE(played(0, 200, 260)) << "set 0's attacks";
  EXPECT_TRUE(played(1, 210, 269)) << "set 1's attacks";
}

// Stage 8 out of a standing just guard tests its items in order: at dx 90
// the close item's three boost rules fail their draws, and the next item's
// (dx < 160) still runs, with its own draw.
TEST(KeshCpuStep, JustGuardItemsAreTestedInOrder) {
  skeleton_fixture::Arena a;
  KeshCharacter& k = a.Replace<KeshCharacter>();
  const cpu_match::Step<> c{.name = "a close just guard falls through to the next item",
                            .level = 1, .move = MoveNumber::JustGuardStand, .gap = 90,
                            .boost = 600, .command = 12};
  cpu_match::PoseForStep(k, *a.fighter[1], c);
  const cpu_match::FedDraws draws(*a.game, {{0, 100, 50}, {0, 100, 50}, {0, 100, 50}, {0, 100, 0}});
  k.CpuThink();
  cpu_match::ExpectWrites(k, c);
  EXPECT_EQ(draws.Used(), cpu_match::FedDraws::kArming + 4);
}

}  // namespace
