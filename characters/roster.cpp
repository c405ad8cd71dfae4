#include "characters/roster.h"

namespace {

constexpr uint8_t N = kNoQuoteOpponent;

// In RosterClass order.
constexpr RosterEntry kRoster[kRosterClassCount] = {
    {RosterClass::Korrin, "korrin", 656, 5, {6, 2, 5, N, N, N, N, N, N, N, 0}},
    {RosterClass::Pelm, "pelm", 586, 4, {1, N, 2, 3, 4, 10, N, N, N, N, N}},
    {RosterClass::Tulk, "tulk", 496, 3, {0, 1, 9, 2, N, N, N, N, N, N, N}},
    {RosterClass::Seldrin, "seldrin", 411, 5, {1, 5, N, N, N, N, N, N, N, N, 3}},
    {RosterClass::Rivosh, "rivosh", 554, 4, {2, 11, 1, 18, 4, N, N, N, N, N, N}},
    {RosterClass::Quenla, "quenla", 329, 5, {0, 6, 3, 4, N, N, N, N, N, N, 5}},
    {RosterClass::Torvesk, "torvesk", 534, 5, {0, 5, 10, 1, N, N, N, N, N, N, 6}},
    {RosterClass::Gorvane, "gorvane", 452, 5, {1, 11, 18, 7, N, N, N, N, N, N, N}},
    {RosterClass::Dralbe, "dralbe", 653, 5, {1, 11, 0, N, N, N, N, N, N, N, 8}},
    {RosterClass::Pembrall, "pembrall", 543, 5, {1, 2, N, N, N, N, N, N, N, N, 9}},
    {RosterClass::Bastrel, "bastrel", 489, 7, {1, 6, N, N, N, N, N, N, N, N, 10}},
    {RosterClass::Kesh, "kesh", 781, 5, {4, 7, 1, N, N, N, N, N, N, N, 11}},
    {RosterClass::EXkorrin, "EXkorrin", 481, 5, {6, 2, 5, N, N, N, N, N, N, N, 0}},
    {RosterClass::WoldaneB, "woldaneB", 655, 6, {6, 1, 7, N, N, N, N, N, N, N, 18}},
    {RosterClass::Lisquet, "lisquet", 390, 4, {1, 6, 23, N, N, N, N, N, N, N, N}},
    {RosterClass::Huvet, "huvet", 409, 5, {23, 24, N, N, N, N, N, N, N, N, 20}},
    {RosterClass::Yelbane, "yelbane", 324, 8, {1, 0, 11, 24, 2, 19, 23, N, N, N, 7}},
    {RosterClass::Frendal, "frendal", 197, 5, {1, 19, 2, 0, 1, 6, N, N, N, N, 23}},
    {RosterClass::Woldane, "woldane", 655, 6, {6, 1, 7, N, N, N, N, N, N, N, 18}},
};

constexpr bool InClassOrder() {
  for (int i = 0; i < kRosterClassCount; ++i) {
    if (static_cast<int>(kRoster[i].cls) != i) return false;
  }
  return true;
}
static_assert(InClassOrder(), "roster rows must follow RosterClass");

}  // namespace

const RosterEntry& RosterOf(RosterClass cls) {
  const int i = static_cast<int>(cls);
  return kRoster[i >= 0 && i < kRosterClassCount ? i : 0];
}
