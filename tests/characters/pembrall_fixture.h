#pragma once
// A headless battle with pembrall (character id 9) on side 0 and, unless a
// test names another character, on side 1 too.
#include "characters/pembrall/pembrall.h"
#include "tests/characters/class_fixture.h"

namespace pembrall_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kPembrallId = 9;

class PembrallBattle : public ClassBattle {
 public:
  PembrallBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1,
                 uint8_t opponentId = kPembrallId)
      : ClassBattle(With(setup, opponentId), folder, cpuLevel) {
    if (!Ok()) return;
    p = static_cast<PembrallCharacter*>(fighter[0]);
    if (ClassOfId(opponentId) == RosterClass::Pembrall) {
      other = static_cast<PembrallCharacter*>(fighter[1]);
    }
  }

  PembrallCharacter* p = nullptr;
  PembrallCharacter* other = nullptr;  // side 1 when it is pembrall

  // Live objects of number `move` of fighter `f`.
  static int Live(const CharacterBase& f, int16_t move) {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      n += f.objectActive[i] && f.objects[i].moveNumber == move;
    }
    return n;
  }

 private:
  static BattleSetup With(BattleSetup setup, uint8_t opponentId) {
    setup.characterId[0] = kPembrallId;
    setup.characterId[1] = opponentId;
    return setup;
  }
};

using PembrallTest = class_fixture::ClassTest;

}  // namespace pembrall_fixture
