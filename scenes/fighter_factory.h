#pragma once
// Character ids and the two fighter factories. Scenes, replay files and
// fighters name a character by its id; several ids create the same class,
// and the id stays on the fighter (win pictures, name call, story
// bookkeeping, the opponent's stage).
#include <cstdint>

#include "characters/roster.h"
#include "platform/surface.h"

class CharacterBase;
class Scene;

enum class CharacterId : uint8_t {
  Korrin = 0,
  Pelm = 1,
  Tulk = 2,
  Seldrin = 3,
  Rivosh = 4,
  Quenla = 5,
  Torvesk = 6,
  Gorvane = 7,
  Dralbe = 8,
  Pembrall = 9,
  Bastrel = 10,
  Kesh = 11,
  EXkorrin = 12,
  Pelm2 = 13,
  Tulk2 = 14,
  Seldrin2 = 15,
  Rivosh2 = 16,
  Quenla2 = 17,
  WoldaneB = 18,
  Lisquet = 19,
  Huvet = 20,
  Yelbane = 21,
  Bastrel2 = 22,
  Frendal = 23,
  Woldane = 24,
};
constexpr int kCharacterIdCount = 25;
// The select scene offers ids up to 23; only the loading scene creates 24.
constexpr uint8_t kLastSelectId = 23;
constexpr uint8_t kLastLoadingId = 24;

// The class an id creates; ids past 24 give Korrin (callers check the range).
RosterClass ClassOfId(uint8_t id);

// Steps shared by both factories: creates the class of `id` for `side` into
// *ownSlot (freeing the fighter that slot held), sets its characterId,
// caches it in scene.fighters[side] and sets cpuControlled from
// GameSystem::cpuSide. An id above `lastId`, or one whose class the
// factory cannot make, creates nothing: the slot is left as it was and the
// result is null.
CharacterBase* CreateFighterForId(Scene& scene, CharacterBase** ownSlot, CharacterBase** otherSlot,
                                  int8_t side, uint8_t id, uint8_t lastId);

// The select factory's picture steps for a created fighter: loads the
// portrait sheet "system\<dir>\<dir>.dat" into *sheet (freeing the old one)
// in colours 170 + 40 x side, copies colours 40 x palette .. + 39 of that
// file into the scene palette there, sets the hardware palette and stores
// the sheet's key colour.
void LoadPortrait(Scene& scene, const CharacterBase& fighter, int8_t side, uint8_t palette,
                  SurfacePtr* sheet, uint8_t* keyColour);
