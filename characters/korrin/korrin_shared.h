#pragma once
// What EXkorrin plays of korrin, as functions of the fighter (the only
// header a class that reuses them includes): the skeleton values of both
// pattern sets, the back hop, the command scans and selection rows, the
// normal attacks 200..235 with the throw 220/221, the grab, the dashing
// supers, the computer opponent and the objects of the rocks and the item;
// and the sparkler, which bastrel's blasts throw too.
#include <algorithm>
#include <array>
#include <iterator>

#include "characters/common/command_scan.h"
#include "characters/common/fighter_common.h"
#include "characters/common/move_select.h"

namespace korrin {

// The skeleton values of korrin's first set, or of its second set (which
// EXkorrin plays throughout).
void SetSkeleton(SkeletonParams& p, bool secondSet);

// The back dash of both sets: a hop backwards from frame 2 that ends in Fall.
const HopDash& BackHop();

// The 15 scans. `held` gates the double quarter circle back (the item in
// hand), `forwardGate` the double quarter circle forward (nullptr: meter only).
constexpr int kScanCount = 15;
std::array<scan::Scan, kScanCount> Scans(bool (*held)(const CharacterBase&),
                                         bool (*forwardGate)(const CharacterBase&));

// The selection rows both classes begin with: the boost cancel, the supers
// of both modes (the item supers cancelling a hit of 253..255 by
// `superCancel`), the rising moves 256..258 from the ground or the air (at
// frame 9, the boosted one's cost left for later) and the ground strikes
// 259..261. `held`: the item in hand; `throwsItem`: the moves that throw it
// may start; `dropped`: the item away.
struct RowGates {
  bool (*held)(const CharacterBase&);
  bool (*throwsItem)(const CharacterBase&);
  bool (*dropped)(const CharacterBase&);
  bool (*superCancel)(const CharacterBase&);
};
constexpr int kSharedRowCount = 17;
std::array<selection::CommandRow, kSharedRowCount> SharedRows(const RowGates& g);
// The shared rows, then the class's `own`.
template <size_t N>
std::array<selection::CommandRow, kSharedRowCount + N> RowsWith(
    const RowGates& g, const selection::CommandRow (&own)[N]) {
  std::array<selection::CommandRow, kSharedRowCount + N> rows{};
  const auto shared = SharedRows(g);
  std::copy(shared.begin(), shared.end(), rows.begin());
  std::copy(std::begin(own), std::end(own), rows.begin() + kSharedRowCount);
  return rows;
}

// One tick of the normal attack `moveNumber` of a set; false when it is none
// of that set's (the first set's crouching C step is the class's row hook).
bool NormalMove(CommonFighter& f, MoveTick& t, bool secondSet);

// 250, the command grab: live on entering frame 2 against a grounded
// opponent outside its reactions; a catch at frame 2 starts 251. With
// `armsEveryFrame` every frame change writes `hitsRemaining` (0 off frame
// 2), else only the one into frame 2 does.
void GrabMove(CommonFighter& f, MoveTick& t, bool armsEveryFrame);
// 251 after its own first steps: the opponent carried over on entering
// frames 1..5 and thrown off at 5 (`gentle`: the second set's 0.5, -2.6).
void GrabThrowStep(CommonFighter& f, MoveTick& t, bool gentle);

// The dashing strike supers 303..305 (level 1..3): the flash at frame 4, a
// 6.0 lunge from frame 5 that slows from frame 9.
void DashSuperMove(CommonFighter& f, MoveTick& t, int level);

// The computer opponent of both classes (`itemDropped` 1: without the item,
// pressing D at every attacking turn). Where EXkorrin's differs:
struct CpuRule {
  // The reply to a just guard strikes with 31 or 32 (one draw), else 31.
  bool strikeReplyPicks = true;
  // Plans 6, 8 and 10 hand over to the dash attacks and plans 5 and 12 end
  // in their move; else every plan repeats its action whenever free.
  bool plansFollowThrough = true;
  // The follow-ups of 200..204 set plan 1 and draw whether to dash in; else
  // they set the dash plan outright.
  bool followUpsDrawDashIn = true;
  bool airDashEndsJumpPlan = true;
  // The C presses of the follow-ups of 201 and 202 draw down or level;
  // else they press C with down, with no draw.
  bool followUpCDrawsDown = true;
};
void CpuThink(CommonFighter& f, int32_t itemDropped, const CpuRule& rule);

// One tick of the object in `slot`; false when it is none of these.
// The ground strikes' objects: the rocks 405..407 (launched on their first
// tick when `launches`; by the second set's rules harmless while the
// thrower is hit and broken only on the ground), the fragments 409, the
// burst 411, the sparkler 427 and the aura 495 (armour without guard while
// it counts `auraTicks` down).
bool StrikeObject(CommonFighter& f, int slot, MoveTick& t, bool launches, bool secondRules,
                  int32_t& auraTicks);
// The sparkler (427 here, bastrel's 412): a spark, effect 34, every second
// tick within 20 px around it, two draws each; it goes when its animation
// ends.
void SparklerObject(CommonFighter& f, int slot, MoveTick& t);
// The hurled item's objects: 419, 420 and 428 in flight, publishing their
// position in x and y (y 0 once landed), the trail 423 that follows it, the
// rebound 424, the impacts 421, 422, 425 and 426, and the item lying as 404,
// which its thrower standing or walking within 30 px picks up with a new D
// (move 299; `dropped` 0 and `pickedUp` then).
struct HurledItem {
  int32_t& x;
  int32_t& y;
  int32_t& dropped;
  // The turns into 424 and from it into 404 restart the frame timer; else
  // (EXkorrin's) the item keeps it.
  bool restartsTimer = true;
  bool pickedUp = false;
};
bool HurledItemObject(CommonFighter& f, int slot, MoveTick& t, HurledItem& item);

}  // namespace korrin
