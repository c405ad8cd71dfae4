/*
 * Runs a fighter's move tick and supplies the building blocks for class moves. UpdateMove lets the
 * class play the current move, or else the shared skeleton, then applies rules that keep a fighter
 * from hanging in the air, waiting in a move or holding the opponent without end. Helpers that
 * start a move change moveNumber and reset the scratch values, so the old move's code should end
 * its tick there. Normal attacks come from table rows, interpreted tick by tick through moveVar0,
 * attackResult, hitsRemaining and dashMomentum. y is 0 on the ground and negative above it, so a
 * positive vy or ay points down.
 */
#include "characters/common/fighter_common.h"

#include <algorithm>
#include <climits>

#include "characters/frame_needs.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/graphics_device.h"

using frame_steps::Stepped;
namespace fs = frame_steps;
namespace M = MoveNumber;

template <typename S>
CommonFighterT<S>::CommonFighterT(CharacterBase** opponentSlot, GameSystem* game,
                                  GraphicsDevice* graphics, InputDevice* input,
                                  SoundDevice* sound, int8_t playerIndex)
    : CharacterBase(opponentSlot, game, graphics, input, sound, playerIndex) {}

template <typename S>
void CommonFighterT<S>::UpdateMove() {
  // Runs before the freeze test below, so the hold count goes on through hitstop and a frozen hold
  // still reaches its limit.
  WatchHold();
  if (hitstop > 0 || Opponent()->opponentFreeze > 0) return;
  // A pose set from outside the move (a throw's end, say) falls as well.
  FallFromGroundPoseInAir();
  // Sampled before the tick because the gravity rule needs Fall both before and after it: a move
  // that only enters Fall in this tick keeps its own vy and ay until the next one.
  const bool wasFalling = moveNumber == M::Fall;
  MoveTick t;
  t.duration = static_cast<uint16_t>(CurrentFrameDuration());
  t.frameCount = static_cast<uint16_t>(CurrentFrameCount());
  InitSpawnRecord(&t.spawn);
  if (!ClassMove(t)) SkeletonMove(t);
  // Every fall comes down: one that neither descends nor accelerates down
  // after its tick (a move that stopped gravity ended in it) gets gravity.
  // A class's own fall rule ran first in its tick.
  if (wasFalling && moveNumber == M::Fall && vy <= 0 && ay <= 0) ay = kFallGravity;
  WatchNamedMove();
  FallFromGroundPoseInAir();
  EndHoldLeftBehind();
}

template <typename S>
void CommonFighterT<S>::WatchNamedMove() {
  // Zero means no move is being watched; the count only advances here once something else has made
  // it nonzero.
  if (namedMoveTicks == 0) return;
  // Free to act again: nothing left to watch.
  if (IsGroundPose(moveNumber) && !fs::Airborne(*this)) {
    ClearNamedMove();
    return;
  }
  if (++namedMoveTicks <= kNamedMoveTickLimit) return;
  // Whatever the move waits for has not come: let go.
  ClearNamedMove();
  if (fs::Airborne(*this)) {
    StartMove(M::Fall);
    if (ay <= 0) ay = kFallGravity;
  } else {
    StartMove(M::Stand);
  }
}

template <typename S>
bool CommonFighterT<S>::IsGroundPose(uint16_t m) {
  return m == M::Stand || m == M::WalkForward || m == M::WalkBack || m == M::Crouch ||
         m == M::StandUp || m == M::CrouchDown || m == M::Land;
}

template <typename S>
void CommonFighterT<S>::FallFromGroundPoseInAir() {
  // A ground pose stops all motion and nothing moves a fighter above the
  // ground back down: entered in mid-air it would stand there for good.
  if (!IsGroundPose(moveNumber) || y >= 0 || fs::Landing(*this)) return;
  StartMove(M::Fall);
  if (ay <= 0) ay = kFallGravity;
}

template <typename S>
void CommonFighterT<S>::ResetMoveState() {
  moveVar0 = 0;
  moveVar1 = 0;
  moveVar2 = 0;
  CharacterBase::ResetMoveState();
}

template <typename S>
void CommonFighterT<S>::RemoveObject(int16_t slot) {
  // An out-of-range slot must not index the arrays, but the call is still passed on to the base.
  if (slot >= 0 && slot < kObjectSlots) {
    objectVarA[slot] = 0;
    objectVarB[slot] = 0;
    objectVarC[slot] = 0;
  }
  CharacterBase::RemoveObject(slot);
}

template <typename S>
void CommonFighterT<S>::ResetForMatch() {
  moveVar0 = 0;
  moveVar1 = 0;
  moveVar2 = 0;
  debrisActive = 0;
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
  // Stored as slot + 1, so 0 means no object while slot 0 is recorded as 1.
  holdObjectSlot = 0;
  holdObjectMove = 0;
  holdTicks = 0;
  CharacterBase::ResetForMatch();
}

template <typename S>
void CommonFighterT<S>::NeededFrames(const char* fileWord, EntryNeeds& needed) const {
  // Rows only ever raise an entry, so their order does not matter: rows asking 4 and 7 frames for
  // the same move leave 7, and a larger value already in `needed` stays. The clamp comes before
  // the narrowing casts, so a row with 300 frames counts as 255 instead of wrapping to 44.
  for (const FrameNeed& row : FrameNeeds()) {
    if (row.move < 0 || row.move >= kMoveTableSize || !FrameNeedApplies(row, fileWord)) continue;
    const int frames = std::clamp(row.frames, 0, 255);
    const int ticks = std::clamp(row.duration * kTicksPerDurationUnit, 0, kMaxFrameTicks);
    uint8_t& f = needed.frames[row.move];
    uint16_t& d = needed.ticks[row.move];
    if (frames > f) f = static_cast<uint8_t>(frames);
    if (ticks > d) d = static_cast<uint16_t>(ticks);
  }
  // A fighter starts its moves and guards from the frames of its free poses:
  // blank ones put in for a missing entry must let it, or it could never
  // attack, dash, throw or guard from that pose.
  for (int move = 0; move < kMoveTableSize; ++move) {
    if (FreePoseEntry(move)) {
      needed.blankFlags[move] = FrameFlags::Cancellable | FrameFlags::MayGuard;
    }
  }
}

template <typename S>
void CommonFighterT<S>::HashClassState(StateHash& hash) const {
  CharacterBase::HashClassState(hash);
  hash.Add(moveVar0);
  hash.Add(moveVar1);
  hash.Add(moveVar2);
  hash.Add(debrisActive);
  hash.AddArray(objectVarA);
  hash.AddArray(objectVarB);
  hash.AddArray(objectVarC);
  // Only while an object holds, so a match without a holding object keeps the
  // hashes recorded for it.
  if (holdObjectSlot != 0 || holdObjectMove != 0) {
    hash.Add(holdObjectSlot);
    hash.Add(holdObjectMove);
  }
  // Only in the second half of the bound, where no hold of the sample data
  // comes, so their matches keep the hashes recorded for them; before it the
  // count only follows the held poses the hash covers tick by tick.
  if (holdTicks > kHoldTickLimit / 2) hash.Add(holdTicks);
}

// --- helpers ---

template <typename S>
void CommonFighterT<S>::StartMove(uint16_t m) {
  // The number is set before the virtual reset, so a class's override of ResetMoveState already
  // sees the move being started.
  moveNumber = m;
  ResetMoveState();
}

template <typename S>
void CommonFighterT<S>::StartEnd(const EndMove& e) {
  if (e.crouchOnDown) {
    StartStandOrCrouch(e.move);
  } else {
    StartMove(e.move);
  }
}

template <typename S>
bool CommonFighterT<S>::ReturnToHover() {
  if (!InFlight()) return false;
  // Written without a reset, so the caller must have started a move just before, as the Fall exit
  // of RunNormalRow does with ExitFall.
  moveNumber = Skeleton().hoverMove;
  frame = Skeleton().hoverFrame;
  return true;
}

template <typename S>
void CommonFighterT<S>::FlightExit(Exit exit) {
  switch (exit) {
    case Exit::JustGuardAirTouchDown:
      EndFlight();
      break;
    case Exit::RecoverLanding:
      // Goes through StartMove, unlike ReturnToHover, so the hover begins from its start and not
      // at hoverFrame.
      if (InFlight()) StartMove(Skeleton().hoverMove);
      break;
    case Exit::JustGuardAirEnd:
    case Exit::AirBoostEnd:
      ReturnToHover();
      break;
  }
}

template <typename S>
void CommonFighterT<S>::KnockdownLanding() {
  y = 0;
  StartMove(knockdownVariant ? M::KnockdownLandVariant : M::KnockdownLand);
}

template <typename S>
void CommonFighterT<S>::StartStandOrCrouch(uint16_t fallback) {
  // inputY is 1 with down held and -1 with up held.
  StartMove(inputY == 1 ? M::Crouch : fallback);
}

template <typename S>
void CommonFighterT<S>::LandFromAir() {
  y = 0;
  soundRequest = 9;
  FaceOpponent();
  StartMove(M::Land);
}

template <typename S>
void CommonFighterT<S>::FallKeepingDirection(MoveTick& t, double fallVx, double fallAy) {
  (void)t;
  StartMove(M::Fall);
  vx = fallVx;
  ay = fallAy;
  // vx is measured along the facing, so turning round would reverse the motion on the screen. With
  // fallVx 2 and a turn from right to left, vx becomes -2 and the fighter still drifts right.
  if (FaceOpponent()) vx = -vx;
}

template <typename S>
bool CommonFighterT<S>::JumpFromDash() {
  // Frame 0 is shut out, so holding up while the move starts does not replace it with a jump at
  // once.
  if (inputY != -1 || frame == 0) return false;
  moveNumber = fs::ByStick(*this, M::JumpUp);
  // The jump is a new move and must not inherit the old attack's result, which the cancel rules
  // would read as a connection.
  attackResult = AttackResult::None;
  ResetMoveState();
  return true;
}

template <typename S>
void CommonFighterT<S>::SpawnEffectHere(MoveTick& t, int16_t type, uint8_t mode, uint8_t layer,
                                        int32_t mirror) {
  t.spawn.moveNumber = type;
  t.spawn.x = fs::Trunc(x);
  t.spawn.y = fs::Trunc(y);
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  // Fixed values, not what an earlier spawn of this tick left.
  t.spawn.facing = 1;
  t.spawn.mirror = mirror;
  if (game != nullptr) game->SpawnEffect(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::SpawnObjectHere(MoveTick& t, int16_t k, double dx, double dy,
                                        uint8_t layer) {
  t.spawn.moveNumber = k;
  // dx is not multiplied by facing here, unlike in ObjectOff: with facing -1 and dx 30 this gives
  // 30 to the right, ObjectOff 30 to the left. drawMode stays as the tick left it.
  t.spawn.x = fs::Trunc(x) + dx;
  t.spawn.y = fs::Trunc(y) + dy;
  t.spawn.facing = facing;
  t.spawn.layer = layer;
  SpawnObject(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::EffectAt(MoveTick& t, int16_t type, double ex, double ey, uint8_t mode,
                                 uint8_t layer) {
  // Facing, mirror, id and sound are not written, so a value set for an earlier spawn of the tick
  // can carry over into this one. Set those fields before the call, because the record is handed
  // on at once.
  t.spawn.moveNumber = type;
  t.spawn.x = ex;
  t.spawn.y = ey;
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  if (game != nullptr) game->SpawnEffect(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::ObjectAt(MoveTick& t, int16_t k, double ox, double oy, int8_t dir,
                                 uint8_t mode, uint8_t layer) {
  t.spawn.moveNumber = k;
  t.spawn.x = ox;
  t.spawn.y = oy;
  t.spawn.facing = dir;
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  SpawnObject(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::EffectOff(MoveTick& t, int16_t type, double dx, double dy, uint8_t mode,
                                  uint8_t layer) {
  // The position is truncated before the offset is added: x 100.7 with facing -1 and dx 30 gives
  // 70, not 70.7.
  EffectAt(t, type, fs::Trunc(x) + dx * facing, fs::Trunc(y) + dy, mode, layer);
}

template <typename S>
void CommonFighterT<S>::ObjectOff(MoveTick& t, int16_t k, double dx, double dy, uint8_t mode,
                                  uint8_t layer) {
  ObjectAt(t, k, fs::Trunc(x) + dx * facing, fs::Trunc(y) + dy, facing, mode, layer);
}

template <typename S>
void CommonFighterT<S>::BoostDrain(double amount) {
  if (boostActive) boostGauge -= amount;
}

template <typename S>
bool CommonFighterT<S>::AtStageEdge() const {
  // True within 20 units of either limit, that is for x up to 20 or from 619 on.
  return x - 20 <= 0 || x + 20 >= 639;
}

template <typename S>
void CommonFighterT<S>::EdgePushback(double factor) {
  cornerPushback = AtStageEdge() ? vx * factor : 0;
}

template <typename S>
void CommonFighterT<S>::PayBoost() {
  // Must read the gauge before the next line empties it: 200 left adds 1000 to proration. Any
  // boostActive value other than 1 adds nothing.
  if (boostActive == 1) proration += boostGauge * 5;
  boostGauge = 0;
  opponentFreeze = 90;
  SuperFlash(176, 3);
}

template <typename S>
void CommonFighterT<S>::ClearMomentum(uint32_t bit) {
  if (ClearsMomentum(bit) && moveNumber != Skeleton().momentumExempt) dashMomentum = 0;
}

template <typename S>
void CommonFighterT<S>::ReleaseHold() {
  CharacterBase* o = Opponent();
  // Cleared before the pose test, so the knock-out delay ends even when the opponent has already
  // left the held pose.
  o->koDelayTimer = 0;
  if (!M::IsHeldPose(o->moveNumber)) return;
  o->moveNumber = o->y < 0 ? M::Fall : M::Stand;
  // The reset is virtual, so it also clears the scratch values of the opponent's own class.
  // Velocities are zeroed after it, and gravity is added last because a Fall without any would
  // hang.
  o->ResetMoveState();
  o->vx = o->vy = 0;
  if (o->y < 0 && o->ay == 0) o->ay = kFallGravity;
}

template <typename S>
void CommonFighterT<S>::EndHoldLeftBehind() {
  CharacterBase* o = Opponent();
  // With no held opponent the object record is dropped, so an old record cannot keep a later hold
  // alive.
  if (!M::IsHeldPose(o->moveNumber)) {
    holdObjectSlot = holdObjectMove = 0;
    return;
  }
  if (holdObjectSlot != 0) {
    const int s = holdObjectSlot - 1;
    // The move number is compared as well as the active flag, because the slot may have been
    // reused by a different object since the hold began.
    if (s >= 0 && s < kObjectSlots && objectActive[s] && objects[s].moveNumber == holdObjectMove) {
      return;
    }
    // The object is gone: a move of the class may still hold on.
    holdObjectSlot = holdObjectMove = 0;
  }
  const uint16_t m = moveNumber;
  // Class moves are those from ClassMove179 up and the range ClassMove17 to ClassMove20; in any of
  // them the class's own code is taken to be still holding.
  const bool classMove = m >= M::ClassMove179 || (m >= M::ClassMove17 && m <= M::ClassMove20);
  if (classMove) return;
  // A hit or knocked-out holder: the held pose lets itself go.
  if (life <= 0 || (m >= M::FirstHitReaction && m <= M::LastHitReaction)) return;
  ReleaseLeftHold();
}

template <typename S>
void CommonFighterT<S>::WatchHold() {
  CharacterBase* o = Opponent();
  // A held pose that came from hit data is not counted here, and any tick without a counted hold
  // restarts the count from 0.
  if (!M::IsHeldPose(o->moveNumber) || o->heldPoseFromHit != 0) {
    holdTicks = 0;
    return;
  }
  // The hold survives a count equal to kHoldTickLimit and is broken on the tick after it.
  if (++holdTicks <= kHoldTickLimit) return;
  holdTicks = 0;
  // Without a holding object this is -1, which the range test below rejects before any array is
  // read.
  const int s = holdObjectSlot - 1;
  if (s >= 0 && s < kObjectSlots && objectActive[s] && objects[s].moveNumber == holdObjectMove) {
    RemoveObject(static_cast<int16_t>(s));
  }
  holdObjectSlot = holdObjectMove = 0;
  ReleaseLeftHold();
  // A class's own release may leave a pose that still counts as held.
  ReleaseHold();
  // A hold's own hitstop (held still until its blow) would keep it frozen.
  o->hitstop = 0;
  if (fs::Airborne(*this)) {
    StartMove(M::Fall);
    if (ay <= 0) ay = kFallGravity;
  } else {
    StartMove(M::Stand);
  }
}

// --- attack helpers ---

template <typename S>
void CommonFighterT<S>::Swing(int meter, uint8_t sound, int16_t hits) {
  superMeter = static_cast<int16_t>(superMeter + meter);
  soundRequest = sound;
  if (hits >= 0) hitsRemaining = hits;
}

template <typename S>
bool CommonFighterT<S>::JumpCancel(NormalRow::Cancel rule) {
  // The results are ordered, so a >= test also accepts the stronger ones, while JumpOnHit accepts
  // Hit alone. Rules meant for air jumps end in the default and never cancel here.
  bool connected = false;
  switch (rule) {
    case NormalRow::Cancel::JumpOnConnect:
      connected = attackResult >= AttackResult::Guarded;
      break;
    case NormalRow::Cancel::JumpOnHit:
      connected = attackResult == AttackResult::Hit;
      break;
    case NormalRow::Cancel::JumpOnHitOrMore:
      connected = attackResult >= AttackResult::Hit;
      break;
    default:
      return false;
  }
  // The jump is tried only after the rule has passed, since JumpFromDash changes the move as soon
  // as up is held.
  return connected && JumpFromDash();
}

template <typename S>
bool CommonFighterT<S>::AirJumpCancel(bool turn) {
  if (inputY != -1 || frame == 0 || attackResult < AttackResult::Guarded || airJumpUsed != 0) {
    return false;
  }
  // Has to come before ByStick, which picks the forward or back jump relative to the facing.
  if (turn) FaceOpponent();
  ++airJumpUsed;
  moveNumber = fs::ByStick(*this, M::AirJumpUp);
  attackResult = AttackResult::None;
  ResetMoveState();
  return true;
}

template <typename S>
void CommonFighterT<S>::PayBoostCost() {
  boostGauge -= boostActive ? 250 : 500;
}

template <typename S>
bool CommonFighterT<S>::ThrowCatch(uint16_t hold, uint16_t pose, uint16_t catchFrame) {
  CharacterBase* opp = Opponent();
  // Written on every tick, so the throw is armed for one tick only and disarmed again on the next.
  // The result is still read on every tick of catchFrame.
  hitsRemaining = fs::FirstTickOf(*this, catchFrame) && opp->y == 0 ? 1 : 0;
  if (frame != catchFrame || attackResult != AttackResult::Hit) return false;
  vx = vy = 0;
  cornerPushback = 0;
  ResetMoveState();
  opp->ResetMoveState();
  opp->StopMotion();
  // Both numbers are set after the resets. `hold` should be a class move as EndHoldLeftBehind
  // counts them, or that rule releases the opponent at the end of the same tick, unless an object
  // has taken the hold.
  moveNumber = hold;
  opp->moveNumber = pose;
  return true;
}

template <typename S>
void CommonFighterT<S>::BoostStart(MoveTick& t, double dx, double dy) {
  PayBoostCost();
  // Put into the record before EffectOff, which passes the record on immediately.
  t.spawn.sound = 11;
  EffectOff(t, 33, dx, dy, DrawMode::Additive, 1);
}

template <typename S>
void CommonFighterT<S>::SuperStart(MoveTick& t, int cost, double fx, double fy) {
  opponentFreeze = 120;
  // The cost is not compared with the meter here, so the caller has to test that first.
  superMeter = static_cast<int16_t>(superMeter - cost);
  SuperFlash(176, 3);
  t.spawn.id = 1;
  t.spawn.sound = 5;
  EffectAt(t, 9, fx, fy, DrawMode::Additive, 1);
}

template <typename S>
void CommonFighterT<S>::ExitTo(uint16_t m) {
  moveNumber = m;
  FaceOpponent();
  ResetMoveState();
}

template <typename S>
void CommonFighterT<S>::ExitStand() {
  ExitTo(M::Stand);
}

template <typename S>
void CommonFighterT<S>::ExitCrouchOrStand() {
  ExitTo(inputY == 1 ? M::Crouch : M::Stand);
}

template <typename S>
void CommonFighterT<S>::ExitStandUpOrCrouch() {
  ExitTo(inputY == 1 ? M::Crouch : M::StandUp);
}

template <typename S>
void CommonFighterT<S>::ExitFall() {
  moveNumber = M::Fall;
  ResetMoveState();
}

template <typename S>
bool CommonFighterT<S>::CrouchSlideOpening() {
  if (fs::FirstTick(*this) && dashMomentum == 0) vx = vy = 0;
  // With vx 0.05 the first tick leaves 0.02, the second goes below 0 and is raised to 0 further
  // down, and the third finds no speed left and clears dashMomentum.
  if (vx > 0 && dashMomentum == 1 && frame < 3) {
    vx -= 0.03;
  } else {
    dashMomentum = 0;
  }
  if (vx < 0) vx = 0;
  if (fs::FirstTickOf(*this, 1)) hitsRemaining = 1;
  // moveVar0 marks the payment as made, so coming back to frame 3 within the same move neither
  // pays nor returns true again.
  if (!fs::FirstTickOf(*this, 3) || moveVar0 != 0) return false;
  superMeter = AddMeter(superMeter, 25);
  soundRequest = 20;
  moveVar0 = 1;
  return true;
}

template <typename S>
const NormalRow* CommonFighterT<S>::FindNormalRow(const NormalRow* rows, int count,
                                                  uint16_t move) {
  for (int i = 0; i < count; ++i) {
    // The first matching row wins, so a second row for the same move would never run. The pointer
    // leads into the caller's table.
    if (rows[i].move == move) return &rows[i];
  }
  return nullptr;
}

template <typename S>
bool CommonFighterT<S>::RunNormalTable(MoveTick& t, const NormalRow* rows, int count) {
  const NormalRow* row = FindNormalRow(rows, count, moveNumber);
  if (row == nullptr) return false;
  // True is returned even when the row ended the move, because the tick is used up and the
  // skeleton must not play the new move in it.
  RunNormalRow(t, *row);
  return true;
}

template <typename S>
bool CommonFighterT<S>::RunDashAttackTable(MoveTick& t, const DashNormalRow* rows, int count) {
  for (int i = 0; i < count; ++i) {
    const DashNormalRow& d = rows[i];
    if (d.row.move != moveNumber) continue;
    StartAfterimage(3);
    // The speed now belongs to the row's brake and lunge. A row using the DashSlide stop would
    // halt at once, since SlideOutDash zeroes vx and vy when dashMomentum is 0.
    dashMomentum = 0;
    if (d.cancelOnHit && JumpCancel(NormalRow::Cancel::JumpOnHit)) return true;
    vx -= d.brake;
    if (vx < 0) vx = 0;
    // The lunge replaces the braked speed on the first tick: lunge 8 with brake 0.5 gives 8, then
    // 7.5 on the next tick. A lunge of 0 keeps the incoming speed, less the brake.
    if (fs::FirstTickOf(*this, 0)) {
      vy = 0;
      if (d.lunge != 0) vx = d.lunge;
    }
    RunNormalRow(t, d.row);
    return true;
  }
  return false;
}

template <typename S>
void CommonFighterT<S>::RowEffect(MoveTick& t, const NormalRow::Effect& e) {
  if (e.spawnSound != kNoSound) t.spawn.sound = e.spawnSound;
  const double ex = fs::Trunc(x) + e.dx * facing;
  const double ey = fs::Trunc(y) + e.dy;
  if (e.object) {
    ObjectAt(t, e.type, ex, ey, facing, e.mode, e.layer);
  } else {
    EffectAt(t, e.type, ex, ey, e.mode, e.layer);
  }
  if (e.voice != kNoSound) voiceRequest = e.voice;
}

template <typename S>
void CommonFighterT<S>::SlideOutDash(double slide) {
  // Without a carried dash the fighter stands still. With vx 2 and slide 1 the speed goes to 1,
  // then 0, and the third tick clears dashMomentum.
  if (dashMomentum == 0) vx = vy = 0;
  if (vx > 0 && dashMomentum == 1) {
    vx -= slide;
  } else {
    vx = 0;
    dashMomentum = 0;
  }
}

template <typename S>
void CommonFighterT<S>::RunNormalRow(MoveTick& t, const NormalRow& r) {
  using Stop = NormalRow::Stop;
  if (r.stepBrakeFirst) {
    vx -= r.stepBrake;
    if (vx <= 0) vx = 0;
  }
  // For an air row the place of the stop matters, as gravity is added after this switch. With ay
  // 0.5, Frame0Before leaves vy at 0.5 on the first tick, while Frame0After, applied further down,
  // leaves 0.
  switch (r.stop) {
    case Stop::EveryTick:
      vx = vy = 0;
      break;
    case Stop::Frame0Before:
      if (fs::FirstTickOf(*this, 0)) vx = vy = 0;
      break;
    case Stop::DashSlide:
      SlideOutDash(r.slide);
      break;
    default:
      break;
  }
  // A value of 0 disarms hits left from the move before; a negative one keeps them. It comes
  // before the arming below, so an armFrame of 0 still has the last word.
  if (r.entryHits >= 0 && fs::FirstTickOf(*this, 0)) hitsRemaining = r.entryHits;
  if (r.air) {
    // A flying fighter brakes to rest on both axes instead of taking gravity.
    if (r.flightBrake != 0 && InFlight()) {
      vx = fs::BrakeToRest(vx, r.flightBrake);
      vy = fs::BrakeToRest(vy, r.flightBrake);
    } else {
      vy += ay;
    }
  }
  if (r.cancel == NormalRow::Cancel::AirJump || r.cancel == NormalRow::Cancel::AirJumpFacing) {
    // A cancel has already started the jump, so the tick must end here or the row would go on to
    // change the new move.
    if (AirJumpCancel(r.cancel == NormalRow::Cancel::AirJumpFacing)) return;
  } else if (r.cancel != NormalRow::Cancel::None) {
    if (JumpCancel(r.cancel)) return;
  }
  if (r.stop == Stop::Frame0After && fs::FirstTickOf(*this, 0)) vx = vy = 0;
  if (r.stepFrame != 0 && fs::FirstTickOf(*this, r.stepFrame)) vx = r.stepVx;
  if (fs::FirstTickOf(*this, r.armFrame)) {
    Swing(r.meter, r.sound, r.hits);
    if (r.armVoice != kNoSound) voiceRequest = r.armVoice;
  }
  // The brake waits for the frames after stepFrame. With stepFrame 2, stepVx 3 and stepBrake 1, vx
  // stays 3 through frame 2 and then drops to 2, 1 and 0 on the following ticks.
  if (r.stepFrame != 0 && !r.stepBrakeFirst && frame > r.stepFrame) {
    vx -= r.stepBrake;
    if (vx < 0) vx = 0;
  }
  if (r.effect.frame != 0 && !r.effect.onEnter && fs::FirstTickOf(*this, r.effect.frame)) {
    RowEffect(t, r.effect);
  }
  NormalRowHook(t, RowStage::Extras);
  // Tested before the frame step, so a landing tick neither advances the animation nor reaches the
  // row's own exit.
  if (r.air && fs::Landing(*this)) {
    y = 0;
    StartMove(M::Land);
    EndFlight();
    return;
  }
  const Stepped s = fs::Step(*this, t);
  // Everything below runs only on a tick that changed the frame, so re-arming, repeats and the
  // exit happen once per advance.
  if (s == Stepped::Same) return;
  const auto repeat = [&] {
    // With repeatFrame 5, repeatTo 3 and repeats 2, reaching 5 goes back to 3 twice and passes the
    // third time, so frames 3 and 4 play three times in all. moveVar0 is the counter, so a class
    // hook must not use it in a repeating row.
    if (r.repeatFrame != 0 && frame == r.repeatFrame && moveVar0 < r.repeats) {
      frame = r.repeatTo;
      ++moveVar0;
      if (r.repeatReArms) attackResult = AttackResult::None;
    }
  };
  // The order decides which frame the Below rule sees. With reArmBelow 4, repeatFrame 5 and
  // repeatTo 3, repeating first tests frame 3 and re-arms, while repeating later tests frame 5 and
  // does not.
  if (r.repeatBeforeReArm) repeat();
  switch (r.reArm) {
    case NormalRow::ReArm::Below:
      if (frame < r.reArmBelow) attackResult = AttackResult::None;
      break;
    case NormalRow::ReArm::Always:
      attackResult = AttackResult::None;
      break;
    case NormalRow::ReArm::WhileHits:
      if (hitsRemaining > 0) attackResult = AttackResult::None;
      break;
    case NormalRow::ReArm::Never:
      break;
  }
  // Entering a frame by the advance, not by the repeat.
  if (r.effect.frame != 0 && r.effect.onEnter && frame == r.effect.frame) RowEffect(t, r.effect);
  if (!r.repeatBeforeReArm) repeat();
  NormalRowHook(t, RowStage::Advanced);
  // Read after the hook, so a class can hold the move open by setting `frame` back; frameCount was
  // taken at the start of the tick.
  if (frame < t.frameCount) return;
  switch (r.exit) {
    case NormalRow::Exit::Stand:
      ExitStand();
      break;
    case NormalRow::Exit::StandOrCrouch:
      ExitCrouchOrStand();
      break;
    case NormalRow::Exit::StandUpOrCrouch:
      ExitStandUpOrCrouch();
      break;
    case NormalRow::Exit::Fall:
      ExitFall();
      // Follows ExitFall because it only swaps the move number and frame of a move already reset;
      // it does nothing out of flight.
      ReturnToHover();
      break;
    case NormalRow::Exit::StandNoTurn:
      StartMove(M::Stand);
      break;
    case NormalRow::Exit::CrouchNoTurn:
      StartMove(M::Crouch);
      break;
    case NormalRow::Exit::Move:
      if (r.exitFaces) {
        ExitTo(r.exitMove);
      } else {
        StartMove(r.exitMove);
      }
      // Set after the start of the move, so the reset cannot undo it.
      frame = r.exitFrame;
      break;
  }
}

// --- heads-up display ---

template <typename S>
void CommonFighterT<S>::DrawGaugePiece(uint16_t sequence, int64_t value, int64_t scale) {
  if (graphicsDevice == nullptr) return;
  const SpriteFrame& f = SpriteFrameOf(sequenceTable, sequence, 0);
  int64_t width = f.width;
  // Worked in 64 bits so the product does not overflow int32. Width 120 with value 50 of scale 100
  // gives 60 columns; value 0 gives none, and the piece is then not drawn.
  if (scale > 0) width = width * value / scale;
  if (width <= 0 || f.height <= 0) return;
  const auto w = static_cast<int32_t>(std::min<int64_t>(width, INT32_MAX));
  // Player 1's piece has a fixed left end and player 2's a fixed right end. With anchorX 0, player
  // 2's starts at 250 for a width of 60 and at 190 for 120, ending at 310 both times.
  const int32_t left = playerIndex == 0 ? 10 - f.anchorX : 310 + f.anchorX - w;
  graphicsDevice->Blit(MakeRect(left, 46 - f.anchorY, w, f.height), SpriteAt(f.sprite),
                       MakeRect(0, 0, w, f.height), transparentIndex, 0);
}

// The member bodies are in a .cpp, so a further scratch type would need its own instantiation here
// and a matching extern line in the header, or its members would not link.
template class CommonFighterT<int32_t>;
template class CommonFighterT<double>;
