// The object walk of UpdateObjects and the shared objects 496..499.
#include "characters/common/fighter_common.h"
#include "core/frame_access.h"

namespace fs = frame_steps;
using frame_steps::AdvanceObject;
namespace M = MoveNumber;

namespace {

// 1 when a draw of the battle's object generator exceeds 16000.
int Coin(CharacterBase& f) { return f.ObjectRandom() > 16000 ? 1 : 0; }

// One piece of the burst as an offset from the owner's position. dx is mirrored by the owner's
// facing, so a single table serves both directions. Negative dy lies above the owner, since y is
// below 0 in the air.
struct PieceSpot {
  int16_t move;
  int dx;  // times the owner's facing
  int dy;
};
constexpr PieceSpot kPieces[10] = {
    {M::DebrisPiece, 23, -4},   {M::DebrisPiece, -4, -6},    {M::DebrisPiece, -14, -26},
    {M::DebrisPiece, 0, 0},     {M::DebrisPiece, 30, -40},   {M::DebrisPiece, -25, -80},
    {M::DebrisPiece2, -35, -42}, {M::DebrisPiece2, -18, -20}, {M::DebrisPiece2, 2, -65},
    {M::DebrisPiece2, 16, -80},
};

}  // namespace

template <typename S>
void CommonFighterT<S>::UpdateObjects() {
  // The opponent's freeze halts the whole pass, including ObjectWalkStarts and EndHoldLeftBehind.
  if (Opponent()->opponentFreeze > 0) return;
  ObjectWalkStarts();
  // Objects spawned during the walk are visited in it; the bound keeps a
  // chain that spawns on every visit from running forever.
  int visits = 0;
  objectPassEnded_ = false;
  for (int i = objectOldest; ObjectRingValid() && i != objectNext && visits < 2 * kObjectSlots;
       i = (i + 1) % kObjectSlots, ++visits) {
    if (i < 0 || i >= kObjectSlots) break;
    CharacterObject& o = objects[i];
    if (!objectActive[i] || o.hitstop > 0) continue;
    // During this fighter's own freeze an object is skipped unless it asks to move through it.
    if (opponentFreeze > 0 && !o.movesDuringFreeze) continue;
    const SequenceEntry* table = o.sequenceTable != nullptr ? o.sequenceTable : sequenceTable;
    MoveTick t;
    t.duration = static_cast<uint16_t>(FrameDurationOf(table, o.moveNumber, o.frame));
    t.frameCount = static_cast<uint16_t>(FrameCountOf(table, o.moveNumber));
    InitSpawnRecord(&t.spawn);
    // Sampled before the object runs, so that an opponent who enters a held pose in this visit is
    // credited to this object and not to a later one.
    const bool heldBefore = M::IsHeldPose(Opponent()->moveNumber);
    if (!ClassObject(i, t)) SharedObject(i, t);
    // The slot is tested again because the object may have removed itself while it ran. The slot
    // is stored plus one, so slot 0 becomes 1.
    if (!heldBefore && M::IsHeldPose(Opponent()->moveNumber) && objectActive[i]) {
      holdObjectSlot = i + 1;
      holdObjectMove = objects[i].moveNumber;
    }
    if (objectPassEnded_) break;
  }
  EndHoldLeftBehind();
}

template <typename S>
bool CommonFighterT<S>::SharedObject(int slot, MoveTick& t) {
  // False tells the caller that the number is not a shared object. The attached effect is put back
  // on its owner before each step, so it follows the fighter until its animation ends.
  switch (objects[slot].moveNumber) {
    case M::DebrisSpawner:
      DebrisSpawnerObject(slot, t);
      return true;
    case M::DebrisPiece:
      DebrisPieceObject(slot, t, false);
      return true;
    case M::DebrisPiece2:
      DebrisPieceObject(slot, t, true);
      return true;
    case M::AttachedEffect: {
      CharacterObject& o = objects[slot];
      o.x = x;
      o.y = y;
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    }
    default:
      return false;
  }
}

template <typename S>
void CommonFighterT<S>::DebrisSpawnerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const uint16_t m = moveNumber;
  const bool early = m == M::DebrisHit || m == M::DebrisHit2;
  // The first two reactions count only through frame 1, the other two for their whole length.
  // Until then the spawner just loops; the first visit after that bursts it into pieces.
  const bool inReaction = (early && frame <= 1) || m == M::DebrisHit3 || m == M::DebrisHitDown;
  if (inReaction) {
    if (AdvanceObject(o, t)) o.frame = 0;
    return;
  }
  const double px = fs::Trunc(x);
  const double py = fs::Trunc(y);
  for (const PieceSpot& p : kPieces) {
    t.spawn.moveNumber = p.move;
    // With px 100 and facing -1 the first piece (dx 23) appears at 77.
    t.spawn.x = px + p.dx * facing;
    t.spawn.y = py + p.dy;
    t.spawn.facing = facing;
    t.spawn.drawMode = 0;
    t.spawn.layer = 1;
    SpawnObject(&t.spawn);
  }
  soundRequest = 34;
  RemoveObject(static_cast<int16_t>(slot));
  // Lets DebrisBurst spawn the next spawner, which it refuses while this is set.
  debrisActive = 0;
}

template <typename S>
void CommonFighterT<S>::DebrisPieceObject(int slot, MoveTick& t, bool second) {
  CharacterObject& o = objects[slot];
  // objectVarA is 0 only until the first visit has drawn the piece's values. Both kinds take eight
  // draws, so the generator advances equally for either.
  if (objectVarA[slot] == 0) {
    // Eight draws in this order: lifetime, then vx, then vy.
    const int r1 = Coin(*this), r2 = Coin(*this), r3 = Coin(*this), r4 = Coin(*this);
    const int r5 = Coin(*this), r6 = Coin(*this), r7 = Coin(*this), r8 = Coin(*this);
    // The second kind lives 120 to 220 steps with vx from -1.5 to 1.5 and vy from -3.5 to -1. The
    // first lives 80 to 140 with vx within 1.8 and vy from -4.1 to -1.2.
    if (second) {
      objectVarB[slot] = 120 + 60 * r1 + 40 * r2;
      o.vx = r3 + 0.5 * r4 + 1.5 * r5 - 1.5;
      o.vy = -1.0 - (0.5 * r6 + 0.8 * r7 + 1.2 * r8);
    } else {
      objectVarB[slot] = 80 + 40 * r1 + 20 * r2;
      o.vx = 1.2 * r3 + 0.7 * r4 + 1.7 * r5 - 1.8;
      o.vy = -1.2 - (0.6 * r6 + 0.9 * r7 + 1.4 * r8);
    }
    objectVarA[slot] += 1;
  }
  PieceStep(slot, t, second ? 0.03 : 0.05);  // bounces without loss
}

template <typename S>
void CommonFighterT<S>::PieceStep(int slot, MoveTick& t, double gravity, double bounce) {
  CharacterObject& o = objects[slot];
  o.vy += gravity;
  // Only a falling piece bounces; one still below the ground but already rising must not be turned
  // down again.
  if (o.y > 0 && o.vy > 0) o.vy = -o.vy * bounce;
  if (objectVarB[slot] < 10) o.drawMode = DrawMode::Average;
  // The count is tested before it is lowered: a piece given 80 steps 81 times and is removed on
  // the next visit. The animation merely loops and does not end it.
  if (objectVarB[slot] < 0) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  objectVarB[slot] -= 1;
  if (AdvanceObject(o, t)) o.frame = 0;
}

// The template bodies live in this source file, so other files can link only to the versions
// instantiated here. A new member needs its line in the list.
#define VDR_OBJECT_MEMBERS(S)                                                  \
  template void CommonFighterT<S>::UpdateObjects();                            \
  template bool CommonFighterT<S>::SharedObject(int, MoveTick&);               \
  template void CommonFighterT<S>::DebrisSpawnerObject(int, MoveTick&);        \
  template void CommonFighterT<S>::DebrisPieceObject(int, MoveTick&, bool);    \
  template void CommonFighterT<S>::PieceStep(int, MoveTick&, double, double);
VDR_OBJECT_MEMBERS(int32_t)
VDR_OBJECT_MEMBERS(double)
#undef VDR_OBJECT_MEMBERS
