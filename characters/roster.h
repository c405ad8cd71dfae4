#pragma once
// The character classes and the constants their constructors write. One
// table serves every class; RosterFighter (roster_fighter.h) writes a
// class's row into the fighter.
#include <cstdint>

enum class RosterClass : uint8_t {
  Korrin,
  Pelm,
  Tulk,
  Seldrin,
  Rivosh,
  Quenla,
  Torvesk,
  Gorvane,
  Dralbe,
  Pembrall,
  Bastrel,
  Kesh,
  EXkorrin,
  WoldaneB,
  Lisquet,
  Huvet,
  Yelbane,
  Frendal,
  Woldane,
};
constexpr int kRosterClassCount = 19;

// winQuoteOpponents entries past the table keep the base's 255 (no opponent).
constexpr int kRosterQuoteEntries = 11;
constexpr uint8_t kNoQuoteOpponent = 255;

struct RosterEntry {
  RosterClass cls;
  const char* dir;  // dataName: the folder and file word of every data path
  uint16_t lastSprite;
  uint8_t winQuoteCount;
  // Win picture 10 + i belongs to the character id in entry i.
  uint8_t winQuoteOpponents[kRosterQuoteEntries];
  // Body points 0..4 (x along facing, y up negative), where other classes'
  // throws hold this fighter; a class that sets fewer leaves the rest 0.
  int16_t bodyX[5];
  int16_t bodyY[5];
};

const RosterEntry& RosterOf(RosterClass cls);
