// Every class of the roster as the game's factory makes it: the ids that
// create it, and the constants its constructor writes (data word, sprite
// count, win pictures, body points), which a match reset keeps and a fresh
// fighter repeats.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "characters/bastrel/bastrel.h"
#include "characters/dralbe/dralbe.h"
#include "characters/exkorrin/exkorrin.h"
#include "characters/frendal/frendal.h"
#include "characters/gorvane/gorvane.h"
#include "characters/huvet/huvet.h"
#include "characters/kesh/kesh.h"
#include "characters/korrin/korrin.h"
#include "characters/lisquet/lisquet.h"
#include "characters/pelm/pelm.h"
#include "characters/pembrall/pembrall.h"
#include "characters/quenla/quenla.h"
#include "characters/rivosh/rivosh.h"
#include "characters/roster.h"
#include "characters/seldrin/seldrin.h"
#include "characters/torvesk/torvesk.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"
#include "characters/yelbane/yelbane.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t N = 255;  // no opponent

// Gives each row a plain function pointer that still knows its concrete type. The dynamic_cast
// also accepts a class derived from T, so a true result means "T or a subclass of it", not exactly
// T.
template <typename T>
bool Is(const CharacterBase& f) {
  return dynamic_cast<const T*>(&f) != nullptr;
}

// An aggregate that kRows fills by position, so a field added or moved here has to be added or
// moved in every row as well.
struct Row {
  const char* name;
  RosterClass cls;
  bool (*isClass)(const CharacterBase&);
  // The first id goes to side 0 and the second to side 1, so one battle covers both; {1, 13} puts
  // two Pelms against each other under different ids.
  uint8_t ids[2];  // the ids that create the class (one given twice when only it does)
  const char* dir;
  uint16_t lastSprite;
  // Independent of how many opponents `quotes` names: Bastrel has 7 here but only 1, 6 and 10
  // there.
  uint8_t winQuoteCount;
  // Compared by position, and 255 does not end the list: Pelm's row has it at index 1 with
  // opponents 2, 3, 4 and 10 after it.
  uint8_t quotes[kRosterQuoteEntries];
  // Pairs with bodyY by index: Korrin's point 0 is (-12, -58).
  int16_t bodyX[5];
  int16_t bodyY[5];
};

// googletest finds this by argument-dependent lookup, so it must stay in Row's namespace; without
// it a failing case would print the struct's raw bytes.
void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

// The constants of row `r` on fighter `f`; the quote entries past the row's
// keep 255.
void ExpectConstants(const CharacterBase& f, const Row& r) {
  EXPECT_STREQ(f.dataName, r.dir);
  EXPECT_EQ(f.lastSprite, r.lastSprite);
  EXPECT_EQ(f.winQuoteCount, r.winQuoteCount);
  skeleton_fixture::ExpectQuoteOpponents(f, r.quotes, 20);
  skeleton_fixture::ExpectBodyPoints(f, r.bodyX, r.bodyY);
}

// Together the rows use each id from 0 to 24. Names become test name suffixes, so they must be
// unique and free of spaces and punctuation. Woldane and WoldaneB differ only in ids, class and
// data word, so their numbers alone cannot tell them apart.
const Row kRows[] = {
    {"Korrin", RosterClass::Korrin, Is<KorrinCharacter>, {0, 0}, "korrin", 656, 5,
     {6, 2, 5, N, N, N, N, N, N, N, 0}, {-12, 18, 16, 21, 33}, {-58, 0, -9, -14, -26}},
    {"Pelm", RosterClass::Pelm, Is<PelmCharacter>, {1, 13}, "pelm", 586, 4,
     {1, N, 2, 3, 4, 10, N, N, N, N, N}, {-17, 13, 12, 22, 27}, {-51, 0, -14, -19, -41}},
    {"Tulk", RosterClass::Tulk, Is<TulkCharacter>, {2, 14}, "tulk", 496, 3,
     {0, 1, 9, 2, N, N, N, N, N, N, N}, {-23, -24, 4, 7, 30}, {-58, 0, -8, -12, -22}},
    {"Seldrin", RosterClass::Seldrin, Is<SeldrinCharacter>, {3, 15}, "seldrin", 411, 5,
     {1, 5, N, N, N, N, N, N, N, N, 3}, {-7, 6, 17, 19, 22}, {-51, 0, -15, -11, -30}},
    {"Rivosh", RosterClass::Rivosh, Is<RivoshCharacter>, {4, 16}, "rivosh", 554, 4,
     {2, 11, 1, 18, 4, N, N, N, N, N, N}, {-8, 21, 0, 0, 0}, {-53, 0, 0, 0, 0}},
    {"Quenla", RosterClass::Quenla, Is<QuenlaCharacter>, {5, 17}, "quenla", 329, 5,
     {0, 6, 3, 4, N, N, N, N, N, N, 5}, {-8, -16, 14, 25, 28}, {-46, 0, -5, -19, -35}},
    {"Torvesk", RosterClass::Torvesk, Is<TorveskCharacter>, {6, 6}, "torvesk", 534, 5,
     {0, 5, 10, 1, N, N, N, N, N, N, 6}, {-2, 21, 12, 22, 25}, {-61, 0, -5, -18, -23}},
    {"Gorvane", RosterClass::Gorvane, Is<GorvaneCharacter>, {7, 7}, "gorvane", 452, 5,
     {1, 11, 18, 7, N, N, N, N, N, N, N}, {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {"Dralbe", RosterClass::Dralbe, Is<DralbeCharacter>, {8, 8}, "dralbe", 653, 5,
     {1, 11, 0, N, N, N, N, N, N, N, 8}, {-4, 18, 21, 18, 38}, {-57, 0, -12, -15, -39}},
    {"Pembrall", RosterClass::Pembrall, Is<PembrallCharacter>, {9, 9}, "pembrall", 543, 5,
     {1, 2, N, N, N, N, N, N, N, N, 9}, {0, 19, -24, 12, 21}, {-64, 0, -13, -16, -47}},
    {"Bastrel", RosterClass::Bastrel, Is<BastrelCharacter>, {10, 22}, "bastrel", 489, 7,
     {1, 6, N, N, N, N, N, N, N, N, 10}, {-5, 18, 14, 20, 36}, {-58, 0, -17, -25, -44}},
    {"Kesh", RosterClass::Kesh, Is<KeshCharacter>, {11, 11}, "kesh", 781, 5,
     {4, 7, 1, N, N, N, N, N, N, N, 11}, {-22, 17, 15, 22, 33}, {-56, 0, -23, -26, -52}},
    {"EXkorrin", RosterClass::EXkorrin, Is<ExkorrinCharacter>, {12, 12}, "EXkorrin", 481, 5,
     {6, 2, 5, N, N, N, N, N, N, N, 0}, {-12, 18, 16, 21, 33}, {-58, 0, -9, -14, -26}},
    {"WoldaneB", RosterClass::WoldaneB, Is<WoldaneBCharacter>, {18, 18}, "woldaneB", 655, 6,
     {6, 1, 7, N, N, N, N, N, N, N, 18}, {-13, 14, 0, 0, 0}, {-60, 0, 0, 0, 0}},
    {"Lisquet", RosterClass::Lisquet, Is<LisquetCharacter>, {19, 19}, "lisquet", 390, 4,
     {1, 6, 23, N, N, N, N, N, N, N, N}, {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {"Huvet", RosterClass::Huvet, Is<HuvetCharacter>, {20, 20}, "huvet", 409, 5,
     {23, 24, N, N, N, N, N, N, N, N, 20}, {-4, 18, 21, 18, 38}, {-57, 0, -12, -15, -39}},
    {"Yelbane", RosterClass::Yelbane, Is<YelbaneCharacter>, {21, 21}, "yelbane", 324, 8,
     {1, 0, 11, 24, 2, 19, 23, N, N, N, 7}, {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {"Frendal", RosterClass::Frendal, Is<FrendalCharacter>, {23, 23}, "frendal", 197, 5,
     {1, 19, 2, 0, 1, 6, N, N, N, N, 23}, {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {"Woldane", RosterClass::Woldane, Is<WoldaneCharacter>, {24, 24}, "woldane", 655, 6,
     {6, 1, 7, N, N, N, N, N, N, N, 18}, {-13, 14, 0, 0, 0}, {-60, 0, 0, 0, 0}},
};

// WithParamInterface adds GetParam() to a fixture that already is a test; TestWithParam would
// bring in a second Test base.
class RosterTable : public class_fixture::ClassTest, public ::testing::WithParamInterface<Row> {
 protected:
  std::unique_ptr<ClassBattle> Battle() {
    const Row& r = GetParam();
    BattleSetup setup;
    setup.characterId[0] = r.ids[0];
    setup.characterId[1] = r.ids[1];
    return std::make_unique<ClassBattle>(setup, Folder());
  }
};

TEST_P(RosterTable, EachIdMakesTheClassWithItsConstants) {
  const Row& r = GetParam();
  const auto b = Battle();
  // Stops the test before `fighter` is dereferenced when the battle did not come up.
  ASSERT_TRUE(b->Ok());
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    // Checks the id lookup separately from the object the battle built, so a failure shows which
    // of the two disagrees with the row.
    EXPECT_EQ(ClassOfId(r.ids[side]), r.cls);
    const CharacterBase& f = *b->fighter[side];
    EXPECT_TRUE(r.isClass(f));
    ExpectConstants(f, r);
  }
}

// The match reset writes the body points again and leaves the quotes, which
// only the constructor writes; a fresh fighter is of the class with the
// constructor's constants.
TEST_P(RosterTable, MatchResetAndFreshFighterKeepTheConstants) {
  const Row& r = GetParam();
  const auto b = Battle();
  ASSERT_TRUE(b->Ok());
  CharacterBase& f = *b->fighter[0];
  // No row has 99 as a body point, so any coordinate the reset skips shows up as a mismatch.
  for (int i = 0; i < 5; ++i) f.bodyPointX[i] = f.bodyPointY[i] = 99;
  // No row has 9 at index 3, so finding it after the reset proves the entry was neither rewritten
  // nor cleared.
  f.winQuoteOpponents[3] = 9;
  f.ResetForMatch();
  skeleton_fixture::ExpectBodyPoints(f, r.bodyX, r.bodyY);
  EXPECT_EQ(f.winQuoteOpponents[3], 9);
  EXPECT_STREQ(f.dataName, r.dir);
  EXPECT_EQ(f.lastSprite, r.lastSprite);

  // Made while `f` still carries the altered quote entry: a copy of `f` would bring the 9 along
  // and fail the comparison with the row below.
  const std::unique_ptr<CharacterBase> fresh = f.CreateFresh();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(r.isClass(*fresh));
  ExpectConstants(*fresh, r);
}

// Runs both tests once per row and ends each test's name with the row's, so a single class can be
// picked with a filter such as *Korrin.
INSTANTIATE_TEST_SUITE_P(Roster, RosterTable, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
