#pragma once
// A headless battle of two pelms (character ids 1 and 13): the class
// fixture with both fighters seen as PelmCharacter.
#include "characters/pelm/pelm.h"
#include "tests/characters/class_fixture.h"

namespace pelm_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

class PelmBattle : public ClassBattle {
 public:
  PelmBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(WithPelm(setup), folder, cpuLevel) {
    if (!Ok()) return;
    pelm[0] = static_cast<PelmCharacter*>(fighter[0]);
    pelm[1] = static_cast<PelmCharacter*>(fighter[1]);
  }

  PelmCharacter* pelm[2] = {nullptr, nullptr};

 private:
  static BattleSetup WithPelm(BattleSetup setup) {
    setup.fighterDir[0] = setup.fighterDir[1] = "pelm";
    for (uint8_t& id : setup.characterId) {
      if (ClassOfId(id) != RosterClass::Pelm) id = static_cast<uint8_t>(CharacterId::Pelm);
    }
    return setup;
  }
};

using PelmTest = class_fixture::ClassTest;

}  // namespace pelm_fixture
