/*
 * Holds the fixed constants of each character class in one compile-time table and hands out rows
 * by class. The lookup uses the enum value directly as the row index, so a compile-time check ties
 * the row order to the enum. Nothing here changes at run time, and callers copy what they need out
 * of the row.
 */
#include "characters/roster.h"

namespace {

// Short form that keeps the rows readable. Position counts in the quote lists, so a gap must be
// filled rather than closed up: pelm's list starts 1, N, 2, which gives picture 10 to id 1,
// picture 11 to nobody and picture 12 to id 2.
constexpr uint8_t N = kNoQuoteOpponent;

// In RosterClass order.
constexpr RosterEntry kRoster[kRosterClassCount] = {
    {RosterClass::Korrin, "korrin", 656, 5, {6, 2, 5, N, N, N, N, N, N, N, 0},
     {-12, 18, 16, 21, 33}, {-58, 0, -9, -14, -26}},
    {RosterClass::Pelm, "pelm", 586, 4, {1, N, 2, 3, 4, 10, N, N, N, N, N},
     {-17, 13, 12, 22, 27}, {-51, 0, -14, -19, -41}},
    {RosterClass::Tulk, "tulk", 496, 3, {0, 1, 9, 2, N, N, N, N, N, N, N},
     {-23, -24, 4, 7, 30}, {-58, 0, -8, -12, -22}},
    {RosterClass::Seldrin, "seldrin", 411, 5, {1, 5, N, N, N, N, N, N, N, N, 3},
     {-7, 6, 17, 19, 22}, {-51, 0, -15, -11, -30}},
    {RosterClass::Rivosh, "rivosh", 554, 4, {2, 11, 1, 18, 4, N, N, N, N, N, N},
     {-8, 21, 0, 0, 0}, {-53, 0, 0, 0, 0}},
    {RosterClass::Quenla, "quenla", 329, 5, {0, 6, 3, 4, N, N, N, N, N, N, 5},
     {-8, -16, 14, 25, 28}, {-46, 0, -5, -19, -35}},
    {RosterClass::Torvesk, "torvesk", 534, 5, {0, 5, 10, 1, N, N, N, N, N, N, 6},
     {-2, 21, 12, 22, 25}, {-61, 0, -5, -18, -23}},
    {RosterClass::Gorvane, "gorvane", 452, 5, {1, 11, 18, 7, N, N, N, N, N, N, N},
     {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {RosterClass::Dralbe, "dralbe", 653, 5, {1, 11, 0, N, N, N, N, N, N, N, 8},
     {-4, 18, 21, 18, 38}, {-57, 0, -12, -15, -39}},
    {RosterClass::Pembrall, "pembrall", 543, 5, {1, 2, N, N, N, N, N, N, N, N, 9},
     {0, 19, -24, 12, 21}, {-64, 0, -13, -16, -47}},
    {RosterClass::Bastrel, "bastrel", 489, 7, {1, 6, N, N, N, N, N, N, N, N, 10},
     {-5, 18, 14, 20, 36}, {-58, 0, -17, -25, -44}},
    {RosterClass::Kesh, "kesh", 781, 5, {4, 7, 1, N, N, N, N, N, N, N, 11},
     {-22, 17, 15, 22, 33}, {-56, 0, -23, -26, -52}},
    {RosterClass::EXkorrin, "EXkorrin", 481, 5, {6, 2, 5, N, N, N, N, N, N, N, 0},
     {-12, 18, 16, 21, 33}, {-58, 0, -9, -14, -26}},
    {RosterClass::WoldaneB, "woldaneB", 655, 6, {6, 1, 7, N, N, N, N, N, N, N, 18},
     {-13, 14, 0, 0, 0}, {-60, 0, 0, 0, 0}},
    {RosterClass::Lisquet, "lisquet", 390, 4, {1, 6, 23, N, N, N, N, N, N, N, N},
     {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {RosterClass::Huvet, "huvet", 409, 5, {23, 24, N, N, N, N, N, N, N, N, 20},
     {-4, 18, 21, 18, 38}, {-57, 0, -12, -15, -39}},
    {RosterClass::Yelbane, "yelbane", 324, 8, {1, 0, 11, 24, 2, 19, 23, N, N, N, 7},
     {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {RosterClass::Frendal, "frendal", 197, 5, {1, 19, 2, 0, 1, 6, N, N, N, N, 23},
     {-13, 14, 17, 7, 27}, {-60, 0, -6, -25, -25}},
    {RosterClass::Woldane, "woldane", 655, 6, {6, 1, 7, N, N, N, N, N, N, N, 18},
     {-13, 14, 0, 0, 0}, {-60, 0, 0, 0, 0}},
};

// Compares each row's own class with its index. It catches swapped rows and also a table that is
// too short: missing rows are zero-filled, so their class reads as 0 and fails at any index above
// 0. A new class therefore needs its enum value, the count and its row changed together.
constexpr bool InClassOrder() {
  for (int i = 0; i < kRosterClassCount; ++i) {
    if (static_cast<int>(kRoster[i].cls) != i) return false;
  }
  return true;
}
static_assert(InClassOrder(), "roster rows must follow RosterClass");

}  // namespace

// A value outside the table, such as 19, gets row 0 (korrin) instead of reading past the end. The
// reference points into static storage, so it stays valid for the whole run.
const RosterEntry& RosterOf(RosterClass cls) {
  const int i = static_cast<int>(cls);
  return kRoster[i >= 0 && i < kRosterClassCount ? i : 0];
}
