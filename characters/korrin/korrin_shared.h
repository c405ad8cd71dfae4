#pragma once
// What EXkorrin plays of korrin, as functions of the fighter (the only
// header a class that reuses them includes): the skeleton values of both
// pattern sets, the back hop, the command scans and the normal attacks
// 200..235 with the throw 220/221.
#include <array>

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

// One tick of the normal attack `moveNumber` of a set; false when it is none
// of that set's (the first set's crouching C step is the class's row hook).
bool NormalMove(CommonFighter& f, MoveTick& t, bool secondSet);

// 250, the command grab: live on entering frame 2 against a grounded
// opponent outside its reactions; a catch at frame 2 starts 251.
void GrabMove(CommonFighter& f, MoveTick& t);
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
};
void CpuThink(CommonFighter& f, int32_t itemDropped, const CpuRule& rule);

// The objects of the rocks and the item (one tick of the object in `slot`).
// 405..407: launched on the first tick when `launches`; by the second set's
// rules harmless while the thrower is hit and broken only on the ground.
void RockObject(CommonFighter& f, int slot, MoveTick& t, bool launches, bool secondRules);
// 409: bounces once, half-blended, and goes at its second landing.
void RockFragmentObject(CommonFighter& f, int slot, MoveTick& t, bool secondRules);
// 427: a spark every second tick around it.
void SparklerObject(CommonFighter& f, int slot, MoveTick& t);
// 495: armour without guard while it counts `ticks` down.
void AuraObject(CommonFighter& f, int slot, MoveTick& t, int32_t& ticks);
// 402, 421, 422, 425, 426: strike in frame 1 when `strikes`, sparklers by
// `chance` in 100 while young.
void ImpactObject(CommonFighter& f, int slot, MoveTick& t, int chance, bool strikes);
// 403, 424: thrown up, bouncing off the sides until it lies (404).
void BouncingItemObject(CommonFighter& f, int slot, MoveTick& t);
// 404: picked up with a new D by its thrower standing or walking within
// 30 px: the slot freed and move 299 started; true then (the class takes
// the item back).
bool DroppedItemObject(CommonFighter& f, int slot, MoveTick& t);
// 419, 420, 428: the hurled item, publishing its position in itemX/itemY
// (itemY 0 once it landed and became 424).
void FlyingItemObject(CommonFighter& f, int slot, MoveTick& t, int32_t& itemX, int32_t& itemY);
// 423: travels with the hurled item and goes when it lands.
void FlyingAuraObject(CommonFighter& f, int slot, MoveTick& t, int32_t itemX, int32_t itemY);

}  // namespace korrin
