/*
 * Checks what a fighter clears, keeps and hashes. One test builds a fighter alone and deletes it
 * through the base pointer. The others share a fixture that writes data files and then prepares a
 * battle of two fighters. They set fields to telling values, run a reset or change one thing, and
 * compare the fields or the state hash with what was there before.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/command_code.h"
#include "core/state_hash.h"
#include "tests/core/test_fighter.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::TestFighter;

// The per-button names follow the family + button rule.
static_assert(CommandCode::QuarterCircleForwardA == 10);
static_assert(CommandCode::QuarterCircleForwardD == 13);
// The button adds 0 to 3, for A to D, to the base of its family: 80 + 2 for C here, 170 + 1 for B
// and 50 + 2 for C in the next two.
static_assert(CommandCode::HalfCircleBackC == 82);
static_assert(CommandCode::QuarterCircleBackForwardB == 171);
static_assert(CommandCode::DownDownC == 52 && CommandCode::None == 99);

// A class with an allocation of its own, freed through the base pointer.
class OwningFighter : public TestFighter {
 public:
  using TestFighter::TestFighter;
  ~OwningFighter() override { delete[] extra; }
  int* extra = new int[100];
};

TEST(CharacterBaseTest, ConstructionAndDeletionThroughTheBase) {
  CharacterBase* other = nullptr;
  std::unique_ptr<CharacterBase> f(
      new OwningFighter(&other, nullptr, nullptr, nullptr, nullptr, 1));
  for (uint16_t v : f->voiceSounds) EXPECT_EQ(v, kNoVoiceChannel);
  for (uint8_t id : f->winQuoteOpponents) EXPECT_EQ(id, 255);
  EXPECT_EQ(f->sequenceTable[504].frameCount, 0);
  EXPECT_EQ(f->SpriteAt(0), nullptr);
  EXPECT_EQ(f->playerIndex, 1);
  EXPECT_EQ(f->score, 0u);
  f.reset();  // the sanitizers check the class's array and the tables are freed
}

class CharacterStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
  }
  // Declared before the battle, so it is constructed first and destroyed last.
  ScopedTempDir dir;
  Battle battle;
};

TEST_F(CharacterStateTest, MoveAndMatchResetsKeepWhatTheyMust) {
  TestFighter& f = battle[0];
  f.frame = 3;
  f.frameTimer = 5;
  f.attackResult = AttackResult::Hit;
  f.wasJustGuarded = 1;
  // This count, the speed and the move number are set to non-zero values because the move reset
  // has to leave them alone; a reset that cleared everything would show here.
  f.hitsRemaining = 2;
  f.vx = 4;
  f.moveNumber = 230;
  f.ResetMoveState();
  EXPECT_EQ(f.frame, 0);
  EXPECT_EQ(f.frameTimer, 0);
  EXPECT_EQ(f.attackResult, AttackResult::None);
  EXPECT_EQ(f.wasJustGuarded, 0);
  EXPECT_EQ(f.hitsRemaining, 2);
  EXPECT_EQ(f.vx, 4);
  EXPECT_EQ(f.moveNumber, 230);

  f.cpuPlan = 3;
  f.cpuRoll = 77;
  f.buttonHeld[1] = 1;
  f.scoreChain = 5;
  f.life = 20;
  f.objectActive[4] = 1;
  f.ResetForMatch();
  EXPECT_EQ(f.cpuPlan, 3);  // the computer player's plan is its own
  EXPECT_EQ(f.cpuRoll, 77);
  EXPECT_EQ(f.buttonHeld[1], 1);  // a held button is not a new press next match
  EXPECT_EQ(f.scoreChain, 5);
  EXPECT_EQ(f.life, 9999);
  EXPECT_EQ(f.objectActive[4], 0);
  EXPECT_EQ(f.moveNumber, 0);
  EXPECT_EQ(f.drawShadow, 1);
}

TEST_F(CharacterStateTest, StateHashCoversLogicAndSkipsDrawing) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  const uint64_t start = HashFighter(a);
  // Hashing twice shows that taking the hash changes nothing in the fighter.
  EXPECT_EQ(HashFighter(a), start);
  EXPECT_NE(HashFighter(b), start);  // other side, other place

  a.flashTicks = 5;
  a.superFlashTicks = 2;
  a.shownLife = 10;
  a.StartAfterimage(3);
  a.UpdateAfterimage();
  EXPECT_EQ(HashFighter(a), start);

  struct Change {
    const char* name;
    void (*apply)(TestFighter&);
  };
  const Change changes[] = {
      {"position", [](TestFighter& f) { f.x += 1; }},
      {"timer", [](TestFighter& f) { f.invulnerableTimer = 1; }},
      {"history", [](TestFighter& f) { f.inputHistory[179] = 0x10; }},
      {"object", [](TestFighter& f) {
         SpawnRecord r;
         f.InitSpawnRecord(&r);
         f.SpawnObject(&r);
       }},
      {"class state", [](TestFighter& f) { f.randomSum = 1; }},
      {"plan count", [](TestFighter& f) { f.cpuPlanTicks = 1; }},
      {"plan counted", [](TestFighter& f) { f.cpuPlanCounted = 1; }},
      {"held pose named by a hit", [](TestFighter& f) { f.heldPoseFromHit = 1; }},
  };
  // Each change gets a newly prepared battle, so its effect on the hash is measured alone and no
  // earlier change can hide it.
  for (const Change& c : changes) {
    Battle fresh;
    fresh.Prepare();
    const uint64_t before = HashFighter(fresh[0]);
    c.apply(fresh[0]);
    EXPECT_NE(HashFighter(fresh[0]), before) << c.name;
  }
  // The order of the fighters counts: the same two states swapped between the sides must not hash
  // alike.
  EXPECT_NE(HashBattleState(&a, &b, nullptr), HashBattleState(&b, &a, nullptr));
}

}  // namespace
