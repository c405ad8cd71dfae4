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

  // Runs logic ticks until `done` holds (at most `limit` frames); true when it did.
  bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
    bool met = false;
    h->OnEveryTick([&](BattleHarness&, uint32_t) { met = met || done(); });
    for (int i = 0; i < limit && !met; ++i) h->Run(1);
    h->OnEveryTick({});
    return met;
  }

  // Live objects of number `move` of fighter `f`.
  static int Live(const CharacterBase& f, int16_t move) {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) n += f.objectActive[i] && f.objects[i].moveNumber == move;
    return n;
  }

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
