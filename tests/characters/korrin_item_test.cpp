// korrin's item: tossed by the rising attack it switches korrin and its
// objects to the second set, flies, bounces and lies until korrin picks it
// up; rounds keep it away, a new match puts it back in hand and reads the
// second file again; without a second file it never leaves korrin's hand.
#include <filesystem>

#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;
namespace btn = button;
namespace K = KorrinMove;
namespace O = KorrinObject;
namespace M = MoveNumber;

constexpr uint8_t F = btn::Right, D = btn::Down, DF = btn::Down | btn::Right;
constexpr uint8_t A = btn::A, Dd = btn::D;

TEST_F(KorrinTest, TossedItemSwitchesSetsAndComesBackWithD) {
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(200);
  KorrinCharacter& k = *b.k;
  SequenceEntry* const primary = k.sequenceTable;
  int switchFrame = -1;
  bool bounced = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (switchFrame < 0 && k.altTablesActive == 1) switchFrame = k.frame;
    bounced = bounced || FindObject(*b.k, O::BouncingItem) >= 0;
  });
  b.Play(0, {F, D, DF | A}, 400);
  EXPECT_EQ(switchFrame, 13) << "the item leaves at frame 13";
  EXPECT_TRUE(bounced);
  EXPECT_EQ(k.itemDropped, 1);
  EXPECT_EQ(k.sequenceTable, k.altSequenceTable);
  for (const CharacterObject& o : k.objects) EXPECT_EQ(o.sequenceTable, k.altSequenceTable);
  const int item = FindObject(*b.k, O::DroppedItem);
  ASSERT_GE(item, 0);
  EXPECT_EQ(k.objectId[item], 1) << "the item's slot stays protected";
  EXPECT_EQ(k.objects[item].y, 0);
  EXPECT_EQ(k.moveNumber, M::Stand);

  // Standing 29 pixels from it, D takes it back.
  k.x = k.objects[item].x - 29;
  b.h->OnEveryTick({});
  b.Play(0, {Dd}, 0);
  EXPECT_EQ(k.itemDropped, 0);
  EXPECT_EQ(k.altTablesActive, 0);
  EXPECT_EQ(k.sequenceTable, primary);
  EXPECT_EQ(k.objectActive[item], 0);
  EXPECT_EQ(k.moveNumber, K::PickUp) << "299 runs in the first set";
}

struct PickUpCase {
  const char* name;
  double distance;  // item x - korrin x
  std::vector<uint8_t> input;
  bool picked;
};

TEST_F(KorrinTest, PickUpNeedsAStandingOrWalkingKorrinCloseByAndANewD) {
  const PickUpCase cases[] = {
      {"29 in front", 29, {Dd}, true},
      {"29 behind", -29, {Dd}, true},
      {"30 away", 30, {Dd}, false},
      {"walking", 25, {F | Dd}, true},
      {"crouching", 20, {D, D | Dd}, false},
      // A starts 200 in the same tick, before the item looks.
      {"A with D", 20, {A | Dd}, false},
  };
  for (const PickUpCase& c : cases) {
    KorrinBattle b(KorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(300);
    b.DropItem(b.k->x + c.distance);
    b.Play(0, c.input, 0);
    EXPECT_EQ(b.k->itemDropped == 0, c.picked) << c.name;
    EXPECT_EQ(FindObject(*b.k, O::DroppedItem) < 0, c.picked) << c.name;
  }
  // D held from out of reach into reach is no new press.
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(300);
  b.DropItem(b.k->x + 60);
  b.h->Run(2, [&](BattleHarness& h, uint64_t frame) {
    h.HoldButtons(0, Dd);
    if (frame == 1) b.k->x += 40;
  });
  b.h->HoldButtons(0, 0);
  EXPECT_EQ(b.k->itemDropped, 1);
}

TEST_F(KorrinTest, RoundsKeepTheItemAwayAndAMatchBringsItBack) {
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(300);
  KorrinCharacter& k = *b.k;
  b.DropItem(600);
  // The opponent loses the round.
  b.fighter[1]->life = 0;
  GameSystem& g = b.h->Game();
  b.h->Run(2);
  for (int i = 0; i < 3000 && (g.roundOver != 0 || g.roundAnnounce != 0); ++i) b.h->Run(1);
  EXPECT_EQ(g.roundNumber, 2);
  EXPECT_EQ(g.roundAnnounce, 0) << "the second round is on";
  EXPECT_EQ(k.roundsWon, 1);
  EXPECT_EQ(k.itemDropped, 1);
  EXPECT_EQ(k.altTablesActive, 1);
  EXPECT_GE(FindObject(*b.k, O::DroppedItem), 0);

  // The next match: the item in hand, the first set, no objects, and the
  // second file read again (an entry changed in memory is restored).
  k.altSequenceTable[K::RisingA].AllocFrames(2);
  k.powerUpTicks = 500;
  k.PrepareForMatch();
  EXPECT_EQ(k.itemDropped, 0);
  EXPECT_EQ(k.altTablesActive, 0);
  EXPECT_EQ(k.powerUpTicks, 0);
  EXPECT_EQ(k.sequenceTable, k.primarySequenceTable);
  EXPECT_EQ(FindObject(*b.k, O::DroppedItem), -1);
  EXPECT_EQ(k.altSequenceTable[K::RisingA].frameCount, 20);
  EXPECT_GT(k.altEntriesStored, 0);
}

TEST_F(KorrinTest, WithoutASecondFileTheItemStaysInHand) {
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  const std::filesystem::path file = std::filesystem::path(Folder()) / "korrin" / "korrin2.pat";
  const std::filesystem::path away = std::filesystem::path(Folder()) / "korrin2.pat.away";
  std::filesystem::rename(file, away);
  b.k->PrepareForMatch();
  std::filesystem::rename(away, file);
  EXPECT_EQ(b.k->altEntriesStored, 0);
  b.RunToFight();
  b.Place(200);
  b.k->superMeter = 3000;
  b.Play(0, {F, D, DF | A}, 100);
  EXPECT_EQ(b.k->itemDropped, 0);
  EXPECT_EQ(b.k->altTablesActive, 0);
}

// A frame carried across the switch that lies past the second set's
// sequence: read as its last frame, and the move ends at its next advance
// (under the sanitizers: no read outside the frames).
TEST_F(KorrinTest, ShortSecondSetSequencesEndAtTheNextAdvance) {
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(200);
  KorrinCharacter& k = *b.k;
  for (uint16_t m : {K::RisingA, static_cast<uint16_t>(O::ThrownItem),
                     static_cast<uint16_t>(O::ThrownItemTrail)}) {
    k.altSequenceTable[m].AllocFrames(3);
    k.altPatternTable[m].AllocFrames(3);
    for (int i = 0; i < 3; ++i) k.altSequenceTable[m].frames[i].duration = 6;
  }
  uint16_t afterSwitch = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (k.altTablesActive == 1 && afterSwitch == 0 && k.moveNumber != K::RisingA) {
      afterSwitch = k.moveNumber;
    }
  });
  b.Play(0, {F, D, DF | A}, 300);
  EXPECT_EQ(k.itemDropped, 1);
  EXPECT_EQ(afterSwitch, M::Fall) << "the short animation ends in the air and korrin falls on";
  EXPECT_EQ(k.y, 0);
  EXPECT_GE(FindObject(*b.k, O::DroppedItem), 0) << "the item still lands";
}

}  // namespace
