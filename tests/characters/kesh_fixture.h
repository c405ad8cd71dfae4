#pragma once
// A headless battle with kesh (character id 11) on side 0 and, unless a
// test names another character, on side 1 too.
#include "characters/kesh/kesh.h"
#include "tests/characters/class_fixture.h"

namespace kesh_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kKeshId = 11;

class KeshBattle : public ClassBattle {
 public:
  KeshBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1,
             uint8_t opponentId = kKeshId)
      : ClassBattle(With(setup, opponentId), folder, cpuLevel) {
    if (!Ok()) return;
    k = static_cast<KeshCharacter*>(fighter[0]);
    if (ClassOfId(opponentId) == RosterClass::Kesh) other = static_cast<KeshCharacter*>(fighter[1]);
  }

  KeshCharacter* k = nullptr;
  KeshCharacter* other = nullptr;  // side 1 when it is kesh

 private:
  static BattleSetup With(BattleSetup setup, uint8_t opponentId) {
    setup.characterId[0] = kKeshId;
    setup.characterId[1] = opponentId;
    return setup;
  }
};

using KeshTest = class_fixture::ClassTest;

// Both keshes on the ground 100 px apart, the round call over.
class KeshStage : public KeshTest {
 protected:
  void SetUp() override {
    b_ = std::make_unique<KeshBattle>(BattleSetup{}, Folder());
    ASSERT_TRUE(b_->Ok());
    b_->RunToFight();
    b_->Place(100);
  }
  KeshCharacter& k() { return *b_->k; }
  CharacterBase& o() { return *b_->fighter[1]; }

  std::unique_ptr<KeshBattle> b_;
};

}  // namespace kesh_fixture
