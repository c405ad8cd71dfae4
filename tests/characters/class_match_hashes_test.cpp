// Every class stays exactly as it is while the layer under it changes: one
// computer match per class on the sample data, against the next class in the
// table, must hash tick for tick as recorded in
// tests/golden/class_match_ID_DIR.hashes.
//
// Renew the recordings (only when a class's behaviour is meant to change on
// the sample data, or when the state hash itself changes) with
//   VDR_UPDATE_HASHES=1 build/tests/characters_class_match_hashes_test
// (the switch also renews the trace lines that tools_headless_test pins in
// tests/golden/*.trace).
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/cpu_match.h"
#include "tests/support/golden.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;

// Long enough for both fighters to go through their specials, supers and
// reactions, short enough for every run of the suite under the sanitizers.
constexpr uint64_t kFrames = 2000;

struct Row {
  uint8_t id;
  uint8_t opponentId;
};

// Each class id the game loads against the next one, the last against the
// first.
std::vector<Row> Rows() {
  static constexpr uint8_t kIds[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10,
                                     11, 12, 18, 19, 20, 21, 22, 23, 24};
  constexpr size_t n = sizeof kIds / sizeof kIds[0];
  std::vector<Row> rows;
  for (size_t i = 0; i < n; ++i) rows.push_back({kIds[i], kIds[(i + 1) % n]});
  return rows;
}

std::string Dir(uint8_t id) { return RosterOf(ClassOfId(id)).dir; }

// Two ids may share a class (10 and 22); the id names the recording.
std::string Name(uint8_t id) { return std::to_string(id) + "_" + Dir(id); }

void PrintTo(const Row& r, std::ostream* os) {
  *os << Dir(r.id) << " (" << int{r.id} << ") against " << Dir(r.opponentId) << " ("
      << int{r.opponentId} << ")";
}

class ClassMatchHashes : public ::testing::TestWithParam<Row> {};

TEST_P(ClassMatchHashes, ComputerMatchHashesAsRecorded) {
  const Row r = GetParam();
  const std::string folder = class_fixture::DataVariantFolder(DataVariant::Sample);
  ASSERT_FALSE(folder.empty());
  ClassBattle b(cpu_match::ComputerSetup(r.id, r.opponentId, 7), folder, 4);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 2;
  bool attacked[2] = {false, false};
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    for (int s = 0; s < 2; ++s) {
      attacked[s] = attacked[s] || b.fighter[s]->moveNumber >= MoveNumber::FirstAttack;
    }
  });
  b.h->Run(kFrames, [&](battle_harness::BattleHarness&, uint64_t frame) {
    // Full meters now and then, the same in every run, so supers come too.
    if (frame % 600 == 300) {
      for (CharacterBase* f : b.fighter) {
        f->superMeter = 3000;
        f->boostGauge = 1000;
      }
    }
  });
  const std::vector<uint64_t>& hashes = b.h->TickHashes();
  ASSERT_GT(hashes.size(), kFrames * 2);
  EXPECT_TRUE(attacked[0] && attacked[1]) << "a match where nobody fights guards nothing";
  EXPECT_TRUE(MatchesGoldenHashes("class_match_" + Name(r.id), hashes));
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ClassMatchHashes, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& i) {
                           return "Id" + Name(i.param.id);
                         });

}  // namespace
