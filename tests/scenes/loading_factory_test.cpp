// The fighter factories: which class and data each character id gets, the
// links of a new fighter, replacing a fighter, and korrin's second set.
#include <algorithm>
#include <memory>
#include <typeinfo>

#include "characters/korrin/korrin.h"
#include "core/state_hash.h"
#include "tests/scenes/loading_fixture.h"

namespace {

using loading_fixture::Dir;
using FighterFactoryTest = loading_fixture::LoadingFixture;

TEST_F(FighterFactoryTest, EveryIdCreatesItsClassWithItsData) {
  // By id; 13..17 and 22 load the data of 1..5 and 10.
  const char* const dirs[kCharacterIdCount] = {
      "korrin",  "pelm",    "tulk",     "seldrin", "rivosh",   "quenla",   "torvesk",
      "gorvane", "dralbe",  "pembrall", "bastrel", "kesh",     "EXkorrin", "pelm",
      "tulk",    "seldrin", "rivosh",   "quenla",  "woldaneB", "lisquet",  "huvet",
      "yelbane", "bastrel", "frendal",  "woldane"};
  for (int id = 0; id < kCharacterIdCount; ++id) {
    SCOPED_TRACE(id);
    CharacterBase* f = Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0,
                                                   static_cast<uint8_t>(id));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Dir(f), dirs[id]);
    EXPECT_EQ(f->characterId, id);
    EXPECT_EQ(Slot(0), f);
    EXPECT_EQ(Loading().fighters[0], f);
  }
  // Two classes' constants as their constructors must leave them.
  CharacterBase* frendal =
      Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 23);
  EXPECT_EQ(frendal->lastSprite, 197);
  EXPECT_EQ(frendal->winQuoteCount, 5);
  const uint8_t quotes[12] = {1, 19, 2, 0, 1, 6, 255, 255, 255, 255, 23, 255};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(frendal->winQuoteOpponents[i], quotes[i]) << i;
  CharacterBase* pelm =
      Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 13);
  EXPECT_EQ(pelm->lastSprite, 586);
  EXPECT_EQ(pelm->winQuoteOpponents[1], 255);
  EXPECT_EQ(pelm->winQuoteOpponents[5], 10);
}

// A recording restart replaces each fighter with the one CreateFresh makes:
// it must be of the very class (a class derived from another one gives its
// own) and in the state the factory's new fighter has.
TEST_F(FighterFactoryTest, EveryIdMakesAFreshFighterOfItsOwnClass) {
  for (int id = 0; id < kCharacterIdCount; ++id) {
    SCOPED_TRACE(id);
    for (int8_t side = 0; side < 2; ++side) {
      CharacterBase* f = Loading().CreateFighterById(&P().fighterSlots[side],
                                                     &P().fighterSlots[1 - side], side,
                                                     static_cast<uint8_t>(id));
      ASSERT_NE(f, nullptr);
      const std::unique_ptr<CharacterBase> fresh = f->CreateFresh();
      ASSERT_NE(fresh, nullptr);
      const CharacterBase& made = *fresh;
      const CharacterBase& original = *f;
      EXPECT_EQ(typeid(made), typeid(original));
      EXPECT_EQ(Dir(fresh.get()), Dir(f));
      EXPECT_EQ(fresh->opponentSlot, f->opponentSlot);
      EXPECT_EQ(fresh->playerIndex, side);
      // What the factory sets after construction; the rest is the class's.
      fresh->characterId = f->characterId;
      fresh->cpuControlled = f->cpuControlled;
      EXPECT_EQ(HashFighter(*fresh), HashFighter(*f));
    }
  }
}

TEST_F(FighterFactoryTest, IdsOutsideTheRangeCreateNothing) {
  CharacterBase* kept =
      Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 4);
  struct Case {
    uint8_t id;
    uint8_t lastId;
    bool created;
  } cases[] = {{24, kLastSelectId, false},
               {24, kLastLoadingId, true},
               {25, kLastLoadingId, false},
               {255, kLastLoadingId, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CharacterBase* f = CreateFighterForId(Loading(), &P().fighterSlots[1], &P().fighterSlots[0], 1,
                                          c.id, c.lastId);
    EXPECT_EQ(f != nullptr, c.created);
    EXPECT_EQ(Slot(0), kept);
  }
}

TEST_F(FighterFactoryTest, NewFighterIsLinkedToItsSide) {
  G().cpuSide[0] = 0;
  G().cpuSide[1] = 1;
  CharacterBase* a = Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 7);
  CharacterBase* b = Loading().CreateFighterById(&P().fighterSlots[1], &P().fighterSlots[0], 1, 8);
  EXPECT_EQ(a->playerIndex, 0);
  EXPECT_EQ(b->playerIndex, 1);
  EXPECT_EQ(a->Opponent(), b);
  EXPECT_EQ(b->Opponent(), a);
  EXPECT_EQ(a->cpuControlled, 0);
  EXPECT_EQ(b->cpuControlled, 1);
}

TEST_F(FighterFactoryTest, ASecondCallFreesTheFirstFighter) {
  // The leak sanitizer reports the first fighter if it is lost.
  CharacterBase* first =
      Loading().CreateFighterById(&P().fighterSlots[1], &P().fighterSlots[0], 1, 2);
  first->PrepareForMatch();
  CharacterBase* second =
      Loading().CreateFighterById(&P().fighterSlots[1], &P().fighterSlots[0], 1, 9);
  EXPECT_EQ(Slot(1), second);
  EXPECT_EQ(Loading().fighters[1], second);
  EXPECT_EQ(Dir(second), "pembrall");
}

TEST_F(FighterFactoryTest, KorrinSwitchesBetweenItsTwoPatternSets) {
  auto* k = static_cast<KorrinCharacter*>(
      Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 0));
  k->PrepareForMatch();
  SequenceEntry* const primary = k->sequenceTable;
  PatternEntry* const primaryPatterns = k->patternTable;
  // The second file was read into the class's own tables.
  EXPECT_GT(k->altSequenceTable[0].frameCount, 0);
  EXPECT_NE(k->altSequenceTable, primary);

  k->UsePatternSet(1);
  k->UsePatternSet(1);
  EXPECT_EQ(k->altTablesActive, 1);
  EXPECT_EQ(k->sequenceTable, k->altSequenceTable);
  EXPECT_EQ(k->patternTable, k->altPatternTable);
  for (const CharacterObject& o : k->objects) EXPECT_EQ(o.sequenceTable, k->altSequenceTable);
  k->UsePatternSet(0);
  EXPECT_EQ(k->sequenceTable, primary);
  EXPECT_EQ(k->patternTable, primaryPatterns);
  for (const CharacterObject& o : k->objects) EXPECT_EQ(o.sequenceTable, primary);

  // A new match starts in the first set; a fighter deleted in the second set
  // frees each table once (the address sanitizer checks).
  k->UsePatternSet(1);
  k->PrepareForMatch();
  EXPECT_EQ(k->altTablesActive, 0);
  EXPECT_EQ(k->sequenceTable, primary);
  k->UsePatternSet(1);
  Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0, 1);
}

}  // namespace

namespace {

using PortraitTest = loading_fixture::LoadingFixture;

TEST_F(PortraitTest, SideAndPaletteChooseThePortraitColours) {
  CharacterBase* f = Loading().CreateFighterById(&P().fighterSlots[1], &P().fighterSlots[0], 1, 5);
  SurfacePtr sheet;
  uint8_t key = 0;
  PaletteEntry untouched[256];
  std::copy(std::begin(Loading().palette), std::end(Loading().palette), untouched);
  LoadPortrait(Loading(), *f, 1, 2, &sheet, &key);
  ASSERT_NE(sheet, nullptr);
  // Palette 2 is colours 80..119 of the sheet's file; side 1 owns 210..249.
  PaletteEntry expected[256];
  std::copy(std::begin(untouched), std::end(untouched), expected);
  P().graphics.LoadPaletteFromDat(expected, "system\\quenla\\quenla.dat", 80, 210, 40);
  ASSERT_FALSE(expected[215] == untouched[215]);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(Loading().palette[i], expected[i]) << i;
  EXPECT_EQ(P().graphics.hardwarePalette[215], expected[215]);
  // Loading again replaces the sheet; the leak sanitizer sees a lost one.
  LoadPortrait(Loading(), *f, 1, 0, &sheet, &key);
  EXPECT_NE(sheet, nullptr);
}

}  // namespace
