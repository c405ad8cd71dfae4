#pragma once
// The modes of each class in which its dispatch may run other numbers, for
// the tests that go through every number in every mode: korrin's two
// pattern sets, kesh's two move sets, EXkorrin with and without its item,
// the flights of woldane and woldaneB and tulk empowered. Every other class
// runs one machine throughout.
#include <functional>
#include <vector>

#include "characters/exkorrin/exkorrin.h"
#include "characters/kesh/kesh.h"
#include "characters/korrin/korrin.h"
#include "characters/roster.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"

namespace class_modes {

// A state in which a class's dispatch may run other numbers, put in place
// before every number (a move's tick may leave it: a pick-up takes the item
// back).
struct Mode {
  const char* name;
  std::function<void(CharacterBase&)> enter;
};

// Every mode of the class: the sets korrin switches between, kesh's move
// sets, EXkorrin without its item, the flights and tulk empowered; one
// unnamed mode for every other class.
inline std::vector<Mode> ModesOf(RosterClass cls) {
  std::vector<Mode> modes;
  switch (cls) {
    case RosterClass::Korrin:
      modes.push_back({"first set", [](CharacterBase& f) {
                         auto& k = dynamic_cast<KorrinCharacter&>(f);
                         k.itemDropped = 0;
                         k.UsePatternSet(0);
                       }});
      modes.push_back({"second set", [](CharacterBase& f) {
                         auto& k = dynamic_cast<KorrinCharacter&>(f);
                         k.itemDropped = 1;
                         k.UsePatternSet(1);
                       }});
      break;
    case RosterClass::Kesh:
      for (int set : {0, 1}) {
        modes.push_back({set == 0 ? "move set 0" : "move set 1", [set](CharacterBase& f) {
                           dynamic_cast<KeshCharacter&>(f).moveSet = set;
                         }});
      }
      break;
    case RosterClass::EXkorrin:
      for (int dropped : {0, 1}) {
        modes.push_back({dropped == 0 ? "item held" : "item away", [dropped](CharacterBase& f) {
                           dynamic_cast<ExkorrinCharacter&>(f).itemDropped = dropped;
                         }});
      }
      break;
    case RosterClass::Woldane:
      for (int timer : {0, 600}) {
        modes.push_back({timer == 0 ? "on foot" : "in flight", [timer](CharacterBase& f) {
                           dynamic_cast<WoldaneCharacter&>(f).flightTimer = timer;
                         }});
      }
      break;
    case RosterClass::WoldaneB:
      for (int active : {0, 1}) {
        modes.push_back({active == 0 ? "on foot" : "in flight", [active](CharacterBase& f) {
                           dynamic_cast<WoldaneBCharacter&>(f).flightActive = active;
                         }});
      }
      break;
    case RosterClass::Tulk:
      for (int state : {0, 3}) {
        modes.push_back({state == 0 ? "plain" : "empowered", [state](CharacterBase& f) {
                           dynamic_cast<TulkCharacter&>(f).summonState = state;
                         }});
      }
      break;
    default:
      modes.push_back({"", [](CharacterBase&) {}});
      break;
  }
  return modes;
}

}  // namespace class_modes
