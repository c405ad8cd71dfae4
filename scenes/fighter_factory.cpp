/*
 * Turns a character id into a fighter object and loads the portrait that goes with it. A table
 * maps the id to a class, a switch constructs that class, and CreateFighterForId puts the result
 * into the side's slot and the scene, replacing any fighter already there. LoadPortrait comes
 * afterwards, because it builds its path from the finished fighter's data name.
 */
#include "scenes/fighter_factory.h"

#include <cstring>
#include <string>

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
#include "characters/seldrin/seldrin.h"
#include "characters/torvesk/torvesk.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"
#include "characters/yelbane/yelbane.h"
#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/graphics_device.h"
#include "scenes/scene.h"

namespace {

constexpr int kPortraitColourBase = 170;
constexpr int kPortraitColours = 40;

// The position is the id, so inserting an entry would shift the ids after it. Several ids share a
// class: 13 to 17 repeat the classes of 1 to 5, and 22 repeats that of 10.
constexpr RosterClass kClassOfId[kCharacterIdCount] = {
    RosterClass::Korrin,   RosterClass::Pelm,     RosterClass::Tulk,     RosterClass::Seldrin,
    RosterClass::Rivosh,   RosterClass::Quenla,   RosterClass::Torvesk,  RosterClass::Gorvane,
    RosterClass::Dralbe,   RosterClass::Pembrall, RosterClass::Bastrel,  RosterClass::Kesh,
    RosterClass::EXkorrin, RosterClass::Pelm,     RosterClass::Tulk,     RosterClass::Seldrin,
    RosterClass::Rivosh,   RosterClass::Quenla,   RosterClass::WoldaneB, RosterClass::Lisquet,
    RosterClass::Huvet,    RosterClass::Yelbane,  RosterClass::Bastrel,  RosterClass::Frendal,
    RosterClass::Woldane,
};

// The fighter is given the address of the opponent's slot, not the opponent, because the object in
// a slot can be replaced after this call. The caller owns the result. With no default label in the
// switch, a compiler can warn when a new enumerator has no case.
CharacterBase* NewFighter(RosterClass cls, CharacterBase** opponentSlot, const Scene& scene,
                          int8_t side) {
  switch (cls) {
    case RosterClass::Korrin:
      return new KorrinCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                 scene.sound, side);
    case RosterClass::Pelm:
      return new PelmCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                               scene.sound, side);
    case RosterClass::Quenla:
      return new QuenlaCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                 scene.sound, side);
    case RosterClass::Rivosh:
      return new RivoshCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                 scene.sound, side);
    case RosterClass::Gorvane:
      return new GorvaneCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::Torvesk:
      return new TorveskCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                   scene.sound, side);
    case RosterClass::Bastrel:
      return new BastrelCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::Seldrin:
      return new SeldrinCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::Dralbe:
      return new DralbeCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                 scene.sound, side);
    case RosterClass::Pembrall:
      return new PembrallCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                   scene.sound, side);
    case RosterClass::Woldane:
      return new WoldaneCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::WoldaneB:
      return new WoldaneBCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                   scene.sound, side);
    case RosterClass::Huvet:
      return new HuvetCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                scene.sound, side);
    case RosterClass::Lisquet:
      return new LisquetCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::Frendal:
      return new FrendalCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::Yelbane:
      return new YelbaneCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                  scene.sound, side);
    case RosterClass::EXkorrin:
      return new ExkorrinCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                                   scene.sound, side);
    case RosterClass::Tulk:
      return new TulkCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                               scene.sound, side);
    case RosterClass::Kesh:
      return new KeshCharacter(opponentSlot, scene.gameSystem, scene.graphics, scene.input,
                               scene.sound, side);
  }
  // No case: a value outside the enum names no class.
  return nullptr;
}

}  // namespace

// An id past the table gives Korrin, so callers get a usable class for whatever id they pass.
// CreateFighterForId rejects such ids before it asks.
RosterClass ClassOfId(uint8_t id) {
  return id < kCharacterIdCount ? kClassOfId[id] : RosterClass::Korrin;
}

// lastId is the caller's own limit and is itself allowed: with 23, id 23 passes and 24 is refused.
// The table size is checked as well, so a larger lastId cannot lead past its end. A refused call
// returns null and leaves slot and scene as they were.
CharacterBase* CreateFighterForId(Scene& scene, CharacterBase** ownSlot, CharacterBase** otherSlot,
                                  int8_t side, uint8_t id, uint8_t lastId) {
  if (!ownSlot || id > lastId || id >= kCharacterIdCount || side < 0 || side > 1) return nullptr;
  // Built before the old fighter is deleted, so a failure here keeps the old one in place. For a
  // moment both exist.
  CharacterBase* fighter = NewFighter(ClassOfId(id), otherSlot, scene, side);
  if (!fighter) return nullptr;
  // A side that confirmed, cancelled and confirmed again still holds its
  // first fighter; nobody else frees it.
  if (*ownSlot) {
    // Both entries are compared, not just this side's, so that neither is left pointing at the
    // deleted object. This has to happen while *ownSlot still holds the old address.
    if (scene.fighters[0] == *ownSlot) scene.fighters[0] = nullptr;
    if (scene.fighters[1] == *ownSlot) scene.fighters[1] = nullptr;
    // Deleting through the base pointer requires a virtual destructor in CharacterBase.
    delete *ownSlot;
    *ownSlot = nullptr;
  }
  *ownSlot = fighter;
  // The id is kept because the class alone cannot tell ids such as 1 and 13 apart.
  fighter->characterId = id;
  // The scene's entry and the slot now point to the same object, so it must be deleted through one
  // of them and cleared from both.
  scene.fighters[side] = fighter;
  fighter->cpuControlled = scene.gameSystem ? scene.gameSystem->cpuSide[side] : 0;
  return fighter;
}

// Loads the picture into sheet and the chosen colours into the side's part of the scene palette. A
// bad side or a null sheet is ignored without a report. Without graphics, the palette and
// keyColour stay unchanged.
void LoadPortrait(Scene& scene, const CharacterBase& fighter, int8_t side, uint8_t palette,
                  SurfacePtr* sheet, uint8_t* keyColour) {
  if (side < 0 || side > 1 || !sheet) return;
  // The bounded length also copes with a name that fills its array and has no terminating zero.
  const std::string dir(fighter.dataName, strnlen(fighter.dataName, sizeof fighter.dataName));
  const std::string path = "system\\" + dir + "\\" + dir + ".dat";
  const int base = kPortraitColourBase + kPortraitColours * side;
  if (scene.gameSystem) scene.gameSystem->LoadPicture(sheet, path.c_str(), 0, base);
  if (!scene.graphics) return;
  // The file holds its palettes one after another, 40 colours each. Palette 3 for side 1 reads
  // from colour 120 on and fills entries 210 to 249, leaving the other side's portrait alone.
  scene.graphics->LoadPaletteFromDat(scene.palette, path.c_str(), kPortraitColours * palette, base,
                                     kPortraitColours);
  scene.graphics->SetPalette(scene.palette);
  // Asked for after loading, since the key colour is that of the new picture; a caller that does
  // not need it passes null.
  if (keyColour) *keyColour = scene.graphics->GetKeyColour(sheet->get());
}
