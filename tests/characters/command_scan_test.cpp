// Recognition through the scan engine with pelm's scan list: input histories
// (numpad directions, facing right unless noted; letters are new buttons)
// to the command written.
#include <gtest/gtest.h>

#include <string>

#include "characters/common/command_scan.h"
#include "characters/pelm/pelm_scans.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using history_typing::Type;
using skeleton_fixture::Arena;

using Case = history_typing::ScanCase;

class PelmScans : public ::testing::TestWithParam<Case> {};

TEST_P(PelmScans, GiveTheCommand) {
  Arena arena;
  const Case& c = GetParam();
  const auto recognize = [](CharacterBase& f) {
    scan::RunScans(f, pelm::kScans, pelm::kScanCount);
  };
  EXPECT_EQ(history_typing::CommandFor(arena.me(), c, recognize), c.expected) << c.history;
}

INSTANTIATE_TEST_SUITE_P(
    Table, PelmScans,
    ::testing::Values(
        // quarter circles: the highest new button counts, on the last step or later
        Case{"2 3 6A", 0, 1, 10}, Case{"2 3 6BC", 0, 1, 12}, Case{"2 3 6D", 0, 1, 13},
        Case{"2 3 6 5 5B", 0, 1, 11}, Case{"2 1 4A", 0, 1, 30},
        Case{"2 1 4A", 0, -1, 10},  // forward follows facing
        // a button with the next-to-last step does not count
        Case{"2 3A 6", 0, 1, 99},
        // exact directions: up-forward is not forward (it is an up tap)
        Case{"2 3 9A", 0, 1, 6},
        // supers need the meter on the first step, else the special shows
        Case{"2 3 6 2 3 6A", 1000, 1, 100}, Case{"2 3 6 2 3 6A", 999, 1, 20},
        Case{"2 1 4 2 1 4C", 1000, 1, 112}, Case{"6 4 1 3B", 1000, 1, 121},
        // the window: the down entry as 55th newest still counts, as 56th not
        Case{"2 3 6A 5*52", 0, 1, 10}, Case{"2 3 6A 5*53", 0, 1, 99},
        // up tap within five entries
        Case{"5 8", 0, 1, 6}, Case{"8*6", 0, 1, 99},
        // down-down: the button must follow the second down
        Case{"5 2 5 2 C", 0, 1, 52}, Case{"5 2 5 2C", 0, 1, 99}, Case{"5 2 5 2 5 D", 0, 1, 53},
        // double taps are absolute
        Case{"5 6 5 6", 0, -1, 1}, Case{"5 4 5 4", 0, 1, 0}, Case{"5 3 5 3", 0, 1, 99},
        // sequence 93: A, empty, A, back, B, C at exactly 3000
        Case{"A 5 A 4 B C", 3000, 1, 93}, Case{"A 5 A 4 B C", 2999, 1, 99},
        Case{"A 6 5 A A 4 B 6C", 3000, 1, 93},  // held directions and repeats wait
        Case{"A 5 A 4 AB C", 3000, 1, 93},  // B with another button advances
        Case{"A B 5 A 4 B C", 3000, 1, 99},  // B before the empty entry aborts
        Case{"A 5 AB 4 B C", 3000, 1, 99},  // B with the second A aborts
        Case{"A 5 A 4 C B C", 3000, 1, 99},  // C while waiting for B aborts
        // an abort ends the scan even when a full sequence follows
        Case{"A B 5 A 5 A 4 B C", 3000, 1, 99}));

TEST(ScanEngine, DualCodesAndTwoStepEntries) {
  using scan::Dir;
  Arena arena;
  CharacterBase& f = arena.me();
  f.superMeter = 1000;
  // 160 for the button with forward, 170 for a button after it.
  const scan::Scan dual = scan::Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::DownForward,
                                            Dir::Forward},
                                       160, scan::Gate::MeterAtLeast, 1000, 170);
  Type(f, "2 1 4 3 6A");
  EXPECT_EQ(scan::RunScan(f, dual), 160);
  Type(f, "5*80 2 1 4 3 6 5 A");
  EXPECT_EQ(scan::RunScan(f, dual), 170);

  // A middle step that may take the next one on the same entry: F+B, then C.
  scan::Scan two;
  two.window = 30;
  two.stepCount = 3;
  two.steps[0] = scan::D(Dir::Forward, true);
  two.steps[1] = scan::Btn(scan::kB);
  two.steps[2] = scan::Btn(scan::kC);
  two.code = two.laterCode = 95;
  Type(f, "5*40 6B C");
  EXPECT_EQ(scan::RunScan(f, two), 95);
  Type(f, "5*40 6 5 B C");
  EXPECT_EQ(scan::RunScan(f, two), 95);
  Type(f, "5*40 6 5 C");
  EXPECT_EQ(scan::RunScan(f, two), -1);
}

TEST(ScanEngine, ButtonSequenceTakesItsDirection) {
  Arena arena;
  CharacterBase& f = arena.me();
  f.superMeter = 3000;
  const scan::Scan forward = scan::ButtonSequence(90, scan::Dir::Forward);
  Type(f, "A 5 A 6 B C");
  EXPECT_EQ(scan::RunScan(f, forward), 90);
  Type(f, "5*140 A 5 A 4 B C");
  EXPECT_EQ(scan::RunScan(f, forward), -1);
  f.facing = -1;  // forward follows facing
  EXPECT_EQ(scan::RunScan(f, forward), 90);
  f.superMeter = 2999;
  EXPECT_EQ(scan::RunScan(f, forward), -1);
}

bool Flagged(const CharacterBase& f) { return f.paletteNumber == 1; }

TEST(ScanEngine, FirstStepConditionsAreReadAtScanTime) {
  using scan::Dir;
  Arena arena;
  CharacterBase& f = arena.me();
  scan::Scan air = scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::Down}, 40,
                                scan::Gate::Airborne);
  air.classGate = Flagged;
  Type(f, "4 1 2A");
  f.y = -10;
  EXPECT_EQ(scan::RunScan(f, air), -1);  // class condition fails
  f.paletteNumber = 1;
  EXPECT_EQ(scan::RunScan(f, air), 40);
  f.y = 0;
  EXPECT_EQ(scan::RunScan(f, air), -1);
}

TEST(ScanEngine, StrayHistoryPositionStaysInTheRing) {
  Arena arena;
  CharacterBase& f = arena.me();
  Type(f, "5 8");
  for (int16_t pos : {int16_t{-7}, int16_t{181}, int16_t{32767}}) {
    f.historyPos = pos;
    scan::RunScans(f, pelm::kScans, pelm::kScanCount);  // must not read outside
    EXPECT_TRUE(f.command == 99 || f.command == 6);
  }
}

}  // namespace
