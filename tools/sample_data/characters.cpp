// The character folders of the data set: one per class dataName.
#include "tools/sample_data/sample_data.h"

namespace sample_data {

const std::vector<CharacterInfo>& Characters() {
  static const std::vector<CharacterInfo> kCharacters = {
      // dir, shown name, lastSprite, win quotes, opponent win pictures
      {"pelm", "PELM", 586, 4, 0x3D},
      {"torvesk", "TORVESK", 534, 5, 0x40F},
      {"quenla", "QUENLA", 329, 5, 0x40F},
      {"dralbe", "DRALBE", 653, 5, 0x407},
      {"kesh", "KESH", 781, 5, 0x407},
      {"gorvane", "GORVANE", 452, 5, 0xF},
      {"tulk", "TULK", 496, 3, 0xF},
      {"rivosh", "RIVOSH", 554, 4, 0x1F},
      {"pembrall", "PEMBRALL", 543, 5, 0x403},
      {"seldrin", "SELDRIN", 411, 5, 0x403},
      {"korrin", "KORRIN", 656, 5, 0x407},
      {"bastrel", "BASTREL", 489, 7, 0x403},
      {"woldane", "WOLDANE", 655, 6, 0x407},
      {"lisquet", "LISQUET", 390, 4, 0x7},
      {"frendal", "FRENDAL", 197, 5, 0x43F},
      {"huvet", "HUVET", 409, 5, 0x403},
      {"yelbane", "YELBANE", 324, 8, 0x47F},
      {"EXkorrin", "EXKORRIN", 481, 5, 0x407},
      {"woldaneB", "WOLDANE B", 655, 6, 0x407},
  };
  return kCharacters;
}

}  // namespace sample_data
