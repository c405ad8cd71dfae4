#pragma once
// The layer every character class stands on: the per-move and per-object
// fields of a class, the frame of UpdateMove and UpdateObjects, the common
// move skeleton (moves 0..199) with the shared dash shapes, the shared
// objects 496..499, the normal-attack interpreter and the attack helpers.
//
// A class derives from CommonFighter (or CommonFighterD when its second and
// third move scratch values are doubles), sets its SkeletonParams in its
// constructor and overrides ClassMove / ClassObject for the numbers it plays
// itself; every number it leaves returns false and gets the skeleton's case.
// A class that differs in one step of a skeleton move writes that move's
// case and calls the protected steps below for the rest.
#include <cstddef>
#include <cstdint>

#include "characters/common/frame_steps.h"
#include "characters/common/skeleton_params.h"
#include "core/character_base.h"

// Move numbers first..last.
struct MoveSpan {
  uint16_t first;
  uint16_t last;
};

// What a class's own dispatch runs in its current mode: the numbers its
// cases play (own), and the skeleton's numbers it plays as plain poses (the
// default handling) instead of the skeleton's case. Of its own, those no hit
// can start: the ones that only their own start can drive (driven: a catch's
// hold, a capture scene, a super's scripted part, whose code goes on from
// what that start set up), and in the air the ones that stand on the ground
// (grounded: started in mid-air they would hang there).
struct ClassMoveCode {
  const MoveSpan* own = nullptr;
  int ownCount = 0;
  const uint16_t* plain = nullptr;
  int plainCount = 0;
  const MoveSpan* driven = nullptr;
  int drivenCount = 0;
  const MoveSpan* grounded = nullptr;
  int groundedCount = 0;

  template <size_t N>
  constexpr ClassMoveCode Driven(const MoveSpan (&d)[N]) const {
    ClassMoveCode c = *this;
    c.driven = d;
    c.drivenCount = static_cast<int>(N);
    return c;
  }
  template <size_t N>
  constexpr ClassMoveCode Grounded(const MoveSpan (&g)[N]) const {
    ClassMoveCode c = *this;
    c.grounded = g;
    c.groundedCount = static_cast<int>(N);
    return c;
  }
};

template <size_t N>
constexpr ClassMoveCode OwnMoves(const MoveSpan (&own)[N]) {
  ClassMoveCode c;
  c.own = own;
  c.ownCount = static_cast<int>(N);
  return c;
}
template <size_t N, size_t K>
constexpr ClassMoveCode OwnMoves(const MoveSpan (&own)[N], const uint16_t (&plain)[K]) {
  ClassMoveCode c = OwnMoves(own);
  c.plain = plain;
  c.plainCount = static_cast<int>(K);
  return c;
}

template <typename Scratch12>
class CommonFighterT : public CharacterBase {
 public:
  CommonFighterT(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                 InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  // --- the frame; classes override the hooks below, not these ---
  void UpdateMove() final;
  void UpdateObjects() final;
  // Clears moveVar0..2, then the base body.
  void ResetMoveState() override;
  // Clears the slot's objectVarA..C, then the base body.
  void RemoveObject(int16_t slot) override;
  // Clears the class fields of this layer, then the base body.
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  // From the classes' table (characters/frame_needs.h).
  void NeededFrames(const char* fileWord, EntryNeeds& needed) const override;
  // Every class gives its own: return a new fighter of its class made with
  // the arguments it was made with (a recording restart depends on it).
  std::unique_ptr<CharacterBase> CreateFresh() const override = 0;
  // A case of the skeleton or of the class plays `move` in the class's
  // current mode: the skeleton's own cases (0..199 but the numbers it leaves
  // to the default handling), as the class's OwnMoveCode changes them. Past
  // the table and every number that only loops its animation in place: false.
  bool RunsMove(int move) const override;
  // RunsMove, but for the class's moves that only their own start drives
  // and, in the air, those that stand on the ground.
  bool StartsFromHit(int move, bool air) const override;

  // --- hooks ---
  // The class's own case for `moveNumber`; false hands the tick to the
  // skeleton (the fallback, default handling included).
  virtual bool ClassMove(MoveTick& t) {
    (void)t;
    return false;
  }
  // The numbers ClassMove plays with cases of its own, and the skeleton's it
  // plays as plain poses, in the mode the class is in now: kept with
  // ClassMove, whose dispatch they describe.
  virtual ClassMoveCode OwnMoveCode() const { return {}; }
  // The class's behaviour of the object in `slot`; false hands it to the
  // shared objects 496..499 (other numbers then do nothing).
  virtual bool ClassObject(int slot, MoveTick& t) {
    (void)slot;
    (void)t;
    return false;
  }
  // The values the skeleton reads, at the moment it reads them. A class whose
  // values change at run time (move sets, pattern sets) returns the current ones.
  virtual const SkeletonParams& Skeleton() const { return params; }
  // The speed of 1 WalkForward (index 0) and 2 WalkBack (1), read every tick.
  virtual double WalkSpeed(int index) const { return Skeleton().walkSpeed[index & 1]; }
  // vy and ay of a jump at its take-off (air: of an air jump, its first tick
  // for vy and every tick for ay).
  struct Arc {
    double vy;
    double ay;
  };
  virtual Arc TakeoffArc(int index, bool air) const {
    (void)index;
    const SkeletonParams& p = Skeleton();
    return air ? Arc{p.airJumpVy, p.airJumpAy} : Arc{p.jumpVy, p.jumpAy};
  }
  // Runs once at the start of each object walk, before the first object
  // (not while the opponent's freeze stops the walk): a class whose object
  // machine depends on its state chooses it here for the whole walk.
  virtual void ObjectWalkStarts() {}
  // Runs in the guards 150..156 and the just guards 168..170 after their
  // first-tick block (170: after its touch-down test); true ends the tick
  // (the class may spawn a shield or start a move of its own).
  virtual bool GuardHook(MoveTick& t) {
    (void)t;
    return false;
  }
  // Runs right after each frame advance of the air reactions 59..67, 71 and
  // of 82 HopHit (after its own loop rule), before the end rule: a class that
  // steers those animations by frame numbers rewrites `frame` here.
  virtual void ReactionFrameRule() {}
  // The skeleton's exits a class may redirect (a fighter in flight returns to
  // its hover): called after the skeleton has made the exit.
  enum class Exit : uint8_t {
    JustGuardAirEnd,  // 170 reached its end and started Fall
    JustGuardAirTouchDown,  // 170 touched down and went on as 169
    AirBoostEnd,  // 171 started its Fall
    RecoverLanding,  // 157/158 landed and started Land
  };
  // By default the exits of a class in flight (FlightExit): nothing changes
  // for a class that never flies.
  virtual void SkeletonExit(Exit exit) { FlightExit(exit); }
  // A flight mode: whether the fighter flies now (its moves that end in the
  // air then hover again) and ending it (a landing does). Defaults: no flight.
  virtual bool InFlight() const { return false; }
  virtual void EndFlight() {}
  // The class's own steps inside a row of the normal-attack interpreter:
  // Extras every tick after the arming (before the air landing and the frame
  // step), Advanced after each frame advance (after the re-arming, before the
  // end test, which reads `frame` again). Nothing when the row ended the tick.
  enum class RowStage : uint8_t { Extras, Advanced };
  virtual void NormalRowHook(MoveTick& t, RowStage stage) {
    (void)t;
    (void)stage;
  }

  // --- the skeleton, callable from class cases ---
  // Runs the skeleton's case of `moveNumber` (default handling when none).
  void SkeletonMove(MoveTick& t);
  // vx = vy = 0 (and dashMomentum / drawMode when the class says so), step with loop.
  void DefaultMove(MoveTick& t);
  // The default handling of a number no case plays (marks the tick).
  void NoCaseMove(MoveTick& t) {
    t.noCase = true;
    DefaultMove(t);
  }
  // The skeleton's own cases (SkeletonMove), under the current params.
  bool SkeletonRuns(int move) const;
  // Runs the shared behaviour of objects 496..499; false for other numbers.
  bool SharedObject(int slot, MoveTick& t);
  // From an object's behaviour: the later slots wait for the next tick.
  void EndObjectPass() { objectPassEnded_ = true; }
  // The life of a bouncing piece (debris, shards) after its start: gravity,
  // a bounce off the ground line that keeps `bounce` of the speed, fading
  // once fewer than 10 ticks are left (objectVarB), removed once they are
  // below 0, else one tick less and the looping frame step.
  void PieceStep(int slot, MoveTick& t, double gravity, double bounce = 1.0);

  // --- a flight mode ---
  // In flight: the move just started becomes the hover (params.hoverMove at
  // params.hoverFrame, without its take-off); true when it did.
  bool ReturnToHover();
  // The skeleton's exits in flight: 157/158 land into a new take-off of the
  // hover, 170's touch-down ends the flight, the falls of 170 and 171 hover.
  void FlightExit(Exit exit);

  // --- helpers of the move code ---
  // moveNumber = m, then ResetMoveState.
  void StartMove(uint16_t m);
  // `e.move`, or Crouch while down is held when e.crouchOnDown.
  void StartEnd(const EndMove& e);
  // y = 0, then 97 with knockdownVariant set, else 98.
  void KnockdownLanding();
  // `fallback` without down held, 3 Crouch with it.
  void StartStandOrCrouch(uint16_t fallback);
  // y = 0, sound 9, FaceOpponent, start 13 Land.
  void LandFromAir();
  // Start 9 Fall, then vx, ay; FaceOpponent and vx = -vx when it turned.
  void FallKeepingDirection(MoveTick& t, double fallVx, double fallAy);
  // Up held after frame 0: 4, 5 (forward) or 6 (back), attackResult = 0.
  bool JumpFromDash();
  // Effect t at the truncated position, not mirrored, facing +1.
  void SpawnEffectHere(MoveTick& t, int16_t type, uint8_t drawMode, uint8_t layer,
                       int32_t mirror = 0);
  // Object k at (trunc x + dx, trunc y + dy) with the fighter's facing.
  void SpawnObjectHere(MoveTick& t, int16_t k, double dx, double dy, uint8_t layer = 0);
  // Effect `type` at (ex, ey); the record's other fields as the tick left them.
  void EffectAt(MoveTick& t, int16_t type, double ex, double ey, uint8_t mode, uint8_t layer);
  // Object k at (ox, oy) facing `dir`; the record's other fields as the tick left them.
  void ObjectAt(MoveTick& t, int16_t k, double ox, double oy, int8_t dir, uint8_t mode,
                uint8_t layer);
  // The same at (trunc x + dx x facing, trunc y + dy), the object facing as
  // the fighter: an offset ahead of the fighter.
  void EffectOff(MoveTick& t, int16_t type, double dx, double dy, uint8_t mode, uint8_t layer);
  void ObjectOff(MoveTick& t, int16_t k, double dx, double dy, uint8_t mode, uint8_t layer);
  // boostGauge -= amount while boostActive.
  void BoostDrain(double amount);
  // cornerPushback = vx * factor at a stage edge, else 0.
  void EdgePushback(double factor = 1.0);
  bool AtStageEdge() const;
  // The boost payment of 167 and 171.
  void PayBoost();
  // dashMomentum = 0 when the class clears it at `bit` (and the current move
  // is not its exempt one).
  void ClearMomentum(uint32_t bit);
  bool ClearsMomentum(uint32_t bit) const { return (Skeleton().momentumClears & bit) != 0; }

  // --- the air rules every move ends under ---
  // (The gravity a fall gets when nothing brings it down: kFallGravity,
  // skeleton_params.h.)
  // Stand, the walks, Crouch, StandUp, CrouchDown and Land.
  static bool IsGroundPose(uint16_t m);
  // A ground pose entered above the ground (and not reaching it this tick)
  // becomes Fall with its velocities, and gravity when it has none.
  void FallFromGroundPoseInAir();
  // A move a hit's data named that is still running after
  // kNamedMoveTickLimit of its ticks lets go: to Stand on the ground, else
  // to Fall. Whatever it waits for (a landing, its catch, a frame that never
  // comes) would hold the fighter there for good.
  void WatchNamedMove();

  // --- a hold on the opponent ---
  // For a holding move left before its finale (the holder was hit, or its
  // data ended early): the opponent's knock-out delay set by the hold goes
  // back to 0 and a held pose (100..149) is left, into Fall in the air, else
  // Stand. A completed hold does not call it.
  void ReleaseHold();
  // A held opponent whose hold nothing keeps any more is let go: the holder
  // is back in the shared moves (a throw cut short by its data ends in one)
  // and no object of its own took the hold. A hold passed on from one of the
  // class's moves to another, or kept by a live object, stays.
  void EndHoldLeftBehind();
  // How EndHoldLeftBehind lets go: ReleaseHold, unless the class holds in a
  // way of its own.
  virtual void ReleaseLeftHold() { ReleaseHold(); }
  // An opponent held in a pose this fighter's code placed for more than
  // kHoldTickLimit ticks is let go, whatever holds it: the holding object
  // goes, and this fighter's move ends, to Stand on the ground, else to Fall.
  // Whatever the hold waits for (an object gone, a frame that never comes)
  // would hold the match for good.
  void WatchHold();

  // --- attack helpers ---
  // superMeter += meter (not clamped), soundRequest = sound, hitsRemaining =
  // hits (left alone for a negative `hits`).
  void Swing(int meter, uint8_t sound, int16_t hits = 1);
  // The jump cancel of a ground attack whose result passes `rule`.
  bool JumpCancel(NormalRow::Cancel rule);
  // Up after frame 0, attackResult >= 2, airJumpUsed 0: air jump 14..16
  // (with `turn`, toward the opponent before the stick picks the jump).
  bool AirJumpCancel(bool turn = false);
  // boostGauge -= 250 while boostActive, else 500.
  void PayBoostCost();
  // A throw's catch: armed (one hit) only in the first tick of `catchFrame`
  // and only against an opponent on the ground; a hit in that frame stops
  // both fighters, resets both moves and starts `hold` and the opponent's
  // held `pose`. True when it caught (the tick goes on in `hold`).
  bool ThrowCatch(uint16_t hold, uint16_t pose, uint16_t catchFrame = 1);
  // A boosted special's start: PayBoostCost, then effect 33 with sound 11
  // at (dx, dy) from the fighter (EffectOff).
  void BoostStart(MoveTick& t, double dx = 0, double dy = -50);
  // The start of a super: opponent freeze 120, meter paid, flash 176/3,
  // effect 9 (id 1, sound 5) at (fx, fy).
  void SuperStart(MoveTick& t, int cost, double fx, double fy);
  // The ends of an attack: `m`, Stand, Stand or Crouch, StandUp or Crouch
  // (each turning to the opponent), Fall.
  void ExitTo(uint16_t m);
  void ExitStand();
  void ExitCrouchOrStand();
  void ExitStandUpOrCrouch();
  void ExitFall();
  // The dash carry of a ground attack: without dashMomentum vx = vy = 0;
  // with it the dash speed slides out by `slide` a tick, and once it is used
  // up vx and dashMomentum go to 0.
  void SlideOutDash(double slide);
  // The opening of a crouching C that carries a dash in: the dash speed
  // slides out by 0.03 a tick before frame 3 (else dashMomentum = 0), the
  // hit is armed at frame 1, and the first tick of frame 3 pays +25 meter
  // with sound 20 once (moveVar0); true on that tick.
  bool CrouchSlideOpening();
  // The shared normal-attack interpreter: one tick of `row`.
  void RunNormalRow(MoveTick& t, const NormalRow& row);
  static const NormalRow* FindNormalRow(const NormalRow* rows, int count, uint16_t move);
  // One tick of the row of `moveNumber` in the class's table; false when the
  // table has none.
  bool RunNormalTable(MoveTick& t, const NormalRow* rows, int count);
  // One tick of the dash attack of `moveNumber` in the table; false when
  // the table has none.
  bool RunDashAttackTable(MoveTick& t, const DashNormalRow* rows, int count);

  // --- the shared dash shapes (one tick each) ---
  void RunDashMove(MoveTick& t, const RunDash& d);
  void HopDashMove(MoveTick& t, const HopDash& h);
  void FlightDashMove(MoveTick& t, const FlightDash& f);
  void SlideDashMove(MoveTick& t, const SlideDash& s);
  // Returns the exit that fired this tick.
  AirDash::Exit AirDashMove(MoveTick& t, const AirDash& a);
  // Three decorative draws: objects[0] / objects[1] of the dust table around
  // the fighter (the back set for a dash away from the opponent).
  void DashDust(MoveTick& t, bool backSet, const int16_t objects[2]);

  // --- heads-up display ---
  // Frame 0 of `sequence` beside the life bar (left of player 1's, right of
  // player 2's), never mirrored; its left value * w / scale columns (scale 0:
  // the whole picture; player 2's keeps its right end).
  void DrawGaugePiece(uint16_t sequence, int64_t value = 0, int64_t scale = 0);

  SkeletonParams params;

  // --- class fields every class has ---
  int32_t moveVar0 = 0;
  Scratch12 moveVar1 = 0;
  Scratch12 moveVar2 = 0;
  int32_t debrisActive = 0;
  int32_t objectVarA[kObjectSlots] = {};
  int32_t objectVarB[kObjectSlots] = {};
  int32_t objectVarC[kObjectSlots] = {};
  // The object that took the hold on the opponent: its slot + 1 (0: none)
  // and its move number then. The hold lasts while that object lives.
  int32_t holdObjectSlot = 0;
  int32_t holdObjectMove = 0;
  // Ticks the opponent has been held so far (0: not held).
  int32_t holdTicks = 0;

 protected:
  // --- the skeleton's steps: a class's own case of a move calls these ---
  void WalkMove(MoveTick& t, int index);
  void CrouchMove(MoveTick& t);  // 3, 7, 8
  void JumpMove(MoveTick& t, int index);
  // A jump's dash momentum at its take-off; its end rule and landing test.
  void UseMomentum(const JumpMomentum& m);
  void EndOfJump(MoveTick& t, uint8_t endBack, int8_t landAfter);
  void FallMove(MoveTick& t);
  void LandMove(MoveTick& t);
  void AirJumpMove(MoveTick& t, int index);
  void DropInMove(MoveTick& t);
  void GroundReaction(MoveTick& t);
  void AirReaction(MoveTick& t);
  void BlownAwayMove(MoveTick& t);
  void WallBounceMove(MoveTick& t);
  void StaggerMove(MoveTick& t);
  void SlideMove(MoveTick& t);
  void AirHitEffectMove(MoveTick& t);
  void HopHitMove(MoveTick& t);
  void DebrisBurst(MoveTick& t);
  void DebrisMove(MoveTick& t);
  void KnockdownLandMove(MoveTick& t);
  void DownMove(MoveTick& t);
  void GetUpMove(MoveTick& t);
  void HeldPoseMove(MoveTick& t);
  void GroundGuard(MoveTick& t);
  void AirGuardMove(MoveTick& t);
  void AirRecoverMove(MoveTick& t);
  void BoostCancelMove(MoveTick& t);
  void AirBoostCancelMove(MoveTick& t);
  void JustGuardMove(MoveTick& t);
  void JustGuardAirMove(MoveTick& t);
  void DashStopMove(MoveTick& t);
  // Steps, then on End: FaceOpponent and start `next` (the guards' ending).
  void StepFacingEnd(MoveTick& t, uint16_t next, bool standOrCrouch);

  // --- the skeleton's tables ---
  // The hit reactions' boost drain per tick, first-tick cost (while
  // boostActive) and meter gain, by move 50..86.
  struct ReactionRow {
    double drain;
    double cost;
    int16_t gain;
  };
  static ReactionRow ReactionOf(uint16_t m);
  // Ground recoil by level (light, medium, heavy).
  static constexpr double kRecoil[3] = {-1.1, -1.5, -1.8};
  // Guard meter gain and push-back by level.
  static constexpr int16_t kGuardGain[3] = {10, 15, 20};
  static constexpr double kGuardPush[3] = {-1.5, -1.8, -2.3};
  // How an air reaction launches: the bounds of 0.75 vy + hitVy, or hitVy.
  enum class Launch : uint8_t { Clamped, Unbounded, Direct, Heavy };
  struct AirRow {
    Launch launch;
    double low;  // lower bound of a clamped launch
    bool wall;  // bounces off a stage limit into 70
  };
  static AirRow AirRowOf(uint16_t m);
  // superMeter + gain, kept in int16.
  static int16_t AddMeter(int16_t meter, int gain);

 private:
  // Set by EndObjectPass during one walk; not game state.
  bool objectPassEnded_ = false;

  void LeaveHeldPose();
  bool HopTouchDown(const HopDash& h);
  void HopTakeoff(const HopDash& h);
  void FlightTakeoff(MoveTick& t, const FlightDash& f);
  void RowEffect(MoveTick& t, const NormalRow::Effect& e);
  void DebrisSpawnerObject(int slot, MoveTick& t);
  void DebrisPieceObject(int slot, MoveTick& t, bool second);
};

using CommonFighter = CommonFighterT<int32_t>;
// For a class whose moveVar1 and moveVar2 are doubles.
using CommonFighterD = CommonFighterT<double>;

extern template class CommonFighterT<int32_t>;
extern template class CommonFighterT<double>;
