#pragma once
// What the tests of korrin and EXkorrin share: the item laid away, the
// recorded matches of the rock throws, item supers and pick-ups, and the
// cases of the command scans and the move selection by mode.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <set>
#include <vector>

#include "characters/common/fighter_common.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/history_typing.h"

namespace korrin_shared {

constexpr int16_t kDroppedItem = 404;
constexpr uint16_t kPickUp = 299;

// Without the item: mode 1, the second set current (where the class has
// one) and the item lying at `itemX` as 404, as the real one does.
template <class Korrin>
void DropItem(Korrin& k, double itemX) {
  k.itemDropped = 1;
  k.UsePatternSet(1);
  SpawnRecord r;
  r.id = 1;
  r.moveNumber = kDroppedItem;
  r.x = itemX;
  r.facing = k.facing;
  k.SpawnObject(&r);
}

// What player 1 types from a frame of the fight on.
struct Typed {
  uint64_t from;
  std::vector<uint8_t> masks;
};

// The mask `typed` holds at frame `f` of the fight (0: nothing).
template <size_t N>
uint8_t TypedAt(const Typed (&typed)[N], uint64_t f) {
  for (const Typed& t : typed) {
    if (f >= t.from && f < t.from + t.masks.size()) return t.masks[f - t.from];
  }
  return 0;
}

// Player 1's side of a recorded item match, by frame of the fight: the rock
// throws 259..261 at 0, 60 and 120, the item supers 308..310 typed from
// `supers`, and D at `pickUps` to take the item back between them.
struct ItemMatch {
  uint64_t supers[3];
  uint64_t pickUps[2];
};

inline uint8_t ItemMatchInput(const ItemMatch& m, uint64_t f) {
  namespace btn = button;
  constexpr uint8_t Bk = btn::Left, D = btn::Down, DB = D | Bk, DF = D | btn::Right;
  const uint8_t buttons[3] = {btn::A, btn::B, btn::C};
  const Typed typed[] = {
      {0, {D, DB, static_cast<uint8_t>(Bk | buttons[0])}},
      {60, {D, DB, static_cast<uint8_t>(Bk | buttons[1])}},
      {120, {D, DB, static_cast<uint8_t>(Bk | buttons[2])}},  // with the boost
      {m.supers[0], {Bk, DB, DF, Bk, DB, static_cast<uint8_t>(DF | buttons[0])}},
      {m.supers[1], {Bk, DB, DF, Bk, DB, static_cast<uint8_t>(DF | buttons[1])}},
      {m.supers[2], {Bk, DB, DF, Bk, DB, static_cast<uint8_t>(DF | buttons[2])}},
  };
  if (f == m.pickUps[0] || f == m.pickUps[1]) return btn::D;
  return TypedAt(typed, f);
}

// A scripted match of side 0: the moves it played, the objects it had and
// the pick-ups of its item.
struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  std::set<int16_t> objects;
  int pickUps = 0;
};

// Records the match (or plays it back), `each` running first on every frame
// of both runs.
inline MatchRun RunMatch(class_fixture::ClassBattle& b, bool recording, uint64_t frames,
                         uint8_t (*script)(int side, uint64_t frame),
                         const std::function<void(uint64_t frame)>& each) {
  MatchRun r;
  const CharacterBase& k = *b.fighter[0];
  uint16_t last = 0;
  b.h->OnEveryTick([&](battle_harness::BattleHarness& h, uint32_t) {
    r.moves.insert(k.moveNumber);
    if (k.moveNumber == kPickUp && last != kPickUp) ++r.pickUps;
    last = k.moveNumber;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (k.objectActive[i]) r.objects.insert(k.objects[i].moveNumber);
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(recording, frames, script, each);
  r.Take(*b.h);
  return r;
}

// A history typed with the item in hand (mode 0) or away (1), and the
// command it gives.
struct ModeScanCase {
  const char* name;
  int32_t mode;
  history_typing::ScanCase scan;
};

template <class Korrin, size_t N>
void ExpectScans(Korrin& k, const ModeScanCase (&cases)[N]) {
  for (const ModeScanCase& c : cases) {
    k.itemDropped = c.mode;
    const auto recognize = [](CharacterBase& f) { f.RecognizeCommand(); };
    EXPECT_EQ(history_typing::CommandFor(k, c.scan, recognize), c.scan.expected) << c.name;
  }
}

// What a recorded item match played: the three rock throws with their
// rocks and fragments, the three item supers with the hurled item, and two
// pick-ups.
inline void ExpectItemMatch(const MatchRun& rec) {
  for (uint16_t m : {259, 260, 261, 308, 309, 310}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should start " << m;
  }
  EXPECT_TRUE(rec.objects.count(405) || rec.objects.count(406) || rec.objects.count(407));
  EXPECT_TRUE(rec.objects.count(409)) << "rock fragments";
  EXPECT_TRUE(rec.objects.count(428)) << "the third super's item";
  EXPECT_EQ(rec.pickUps, 2);
}

// The class's part of a move selection case: the mode (itemDropped) and
// what the start leaves: the new move's frame, moveVar2 and the dash
// momentum (-1: not checked).
struct SelectOwn {
  int32_t mode = 0;
  uint16_t newFrame = 0;
  int32_t moveVar2 = 0;
  int dashMomentum = -1;
};
using SelectCase = class_fixture::SelectCase<SelectOwn>;

// The case on side 0 of a fight: `prepare` puts the class in the case's
// mode and patches its data; the case's move may be cancelled in frame 0
// (the sample data's attacks cannot).
inline void ExpectSelect(class_fixture::ClassBattle& b, const SelectCase& c,
                         const std::function<void(CommonFighter& k)>& prepare) {
  b.RunToFight();
  auto& k = static_cast<CommonFighter&>(*b.fighter[0]);
  prepare(k);
  k.patternTable[c.move].frames[0].frameFlags |= FrameFlags::Cancellable;
  class_fixture::PoseForSelection(k, *b.fighter[1], c);
  k.dashMomentum = 0;
  k.StartMoveFromInput();
  EXPECT_EQ(k.moveNumber, c.expected) << c.name;
  EXPECT_EQ(k.frame, c.own.newFrame) << c.name;
  EXPECT_EQ(k.moveVar2, c.own.moveVar2) << c.name;
  if (c.own.dashMomentum >= 0) {
    EXPECT_EQ(k.dashMomentum, c.own.dashMomentum) << c.name;
  }
}

}  // namespace korrin_shared
