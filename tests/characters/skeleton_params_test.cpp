// The two presets and every knob of SkeletonParams: a bare RosterFighter
// moves as the common skeleton, and each knob changes the number
// it names. One row per behaviour: a move started with a few fields set,
// run for some ticks, and one field read.
#include <gtest/gtest.h>

#include "characters/roster.h"
#include "core/game_system.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace MC = MomentumClear;

// Each row is one small experiment that RunRow plays on a fresh arena: change the parameters,
// allocate the move's frames, start it, adjust the fighter, tick, then read one field back. The
// two tables share this type, and a row with a null knob checks the common values. The field
// reader widens each value to double, so moves, frames, timers and speeds all go through one
// comparison.
struct Row {
  const char* name;
  void (*knob)(SkeletonParams& p);  // null: the common preset
  uint16_t move;
  int frames;  // the move's frame count, each `duration` ticks
  int duration;
  void (*setup)(CharacterBase& f);  // after the move's start (null: nothing)
  // Counted in Arena::Tick calls, each an UpdateMove followed by an UpdatePosition. Many rows stop
  // on the last tick before a change or the first one after it, so one tick more or less reads
  // another number.
  int ticks;
  double (*field)(const CharacterBase& f);
  double expected;
};

double Vx(const CharacterBase& f) { return f.vx; }
double Vy(const CharacterBase& f) { return f.vy; }
double Ay(const CharacterBase& f) { return f.ay; }
double Move(const CharacterBase& f) { return f.moveNumber; }
double Frame(const CharacterBase& f) { return f.frame; }
double Timer(const CharacterBase& f) { return f.frameTimer; }
double Facing(const CharacterBase& f) { return f.facing; }
double Momentum(const CharacterBase& f) { return f.dashMomentum; }
double Corner(const CharacterBase& f) { return f.cornerPushback; }
double Voice(const CharacterBase& f) { return f.voiceRequest; }
// debrisActive belongs to CommonFighter, so the cast holds only for a fighter of that layer, which
// side 0 of the arena is.
double Debris(const CharacterBase& f) { return static_cast<const CommonFighter&>(f).debrisActive; }
double Afterimages(const CharacterBase& f) { return f.afterimage.count; }
double DrawModeOf(const CharacterBase& f) { return f.drawMode; }
// Read from the game that both fighters share, not from the fighter itself.
double StageDim(const CharacterBase& f) { return f.game->stageDimTicks; }

// Up is negative and the ground is at 0, so this puts the fighter 80 above it.
void Airborne(CharacterBase& f) { f.y = -80; }
// High enough that a jump arc or a short fall cannot reach the ground in the few ticks of these
// rows, so a change of move comes from the animation's end and not from a landing.
void High(CharacterBase& f) { f.y = -300; }
// Side 0 stands at 200 and the opponent at 400, so 1 faces the opponent and -1 faces away. A row
// that then reads 1 has seen a turn.
void FacingAway(CharacterBase& f) { f.facing = -1; }
void AirborneFacingAway(CharacterBase& f) {
  f.y = -300;
  f.facing = -1;
}
// Down lets only a fighter with life left get up early. With life 0 it lies there for its whole
// first frame.
void Alive(CharacterBase& f) { f.life = 500; }
void Momentum1(CharacterBase& f) { f.dashMomentum = 1; }
void AirborneMomentum1(CharacterBase& f) {
  f.y = -80;
  f.dashMomentum = 1;
}
// One tick at vy 2 takes y from -1 past the ground, so a single tick is enough to land. The
// sideways speed and the wrong facing are there to show whether the landing stops or turns the
// fighter.
void AboutToLand(CharacterBase& f) {
  f.y = -1;
  f.vy = 2;
  f.vx = 0.5;
  f.facing = -1;
}
// x 20 is the stage's left bound, and the recoil of a fighter facing right pushes into it. At
// proration 10000 the recoil is -1.1, or -1.04 after one tick's braking of 0.06, and that whole
// value has to appear in cornerPushback even though the opponent is off the ground.
void InTheCorner(CharacterBase& f) {
  f.x = 20;
  f.Opponent()->y = -30;
  f.Opponent()->proration = 10000;
}
// A positive hitVy points down. Without a cap the launch keeps it, giving 1.032 after gravity;
// with the cap it becomes -0.5, giving -0.468.
void RisingHit(CharacterBase& f) {
  f.y = -60;
  f.hitVx = -0.5;
  f.hitVy = 1;
}
// A hitVy of -2 sends the fighter up, the case in which an air reaction pins its frame and a
// blow-away can choose its pose by direction.
void SteepHit(CharacterBase& f) {
  f.y = -60;
  f.hitVx = -0.5;
  f.hitVy = -2;
}

// Nothing is changed in these rows, so they fix the numbers that the knobs below move away from.
// With 3-tick frames, frame 3 first runs on tick 10: JumpUp still has vy 0 after 9 ticks and
// -2.658 after 10. JumpBack leaves at frame 2, so on tick 7, and shows -2.7 with no gravity added
// yet.
const Row kPreset[] = {
    {"walks forward at 0.8", nullptr, M::WalkForward, 4, 5, nullptr, 1, Vx, 0.8},
    {"walks back at -0.8", nullptr, M::WalkBack, 4, 5, nullptr, 1, Vx, -0.8},
    {"JumpUp waits on the ground until frame 3", nullptr, M::JumpUp, 6, 3, nullptr, 9, Vy, 0},
    {"JumpUp takes off at -2.7 with gravity 0.042 at once", nullptr, M::JumpUp, 6, 3, nullptr,
     10, Vy, -2.7 + 0.042},
    {"JumpBack takes off at frame 2 and rises at full speed", nullptr, M::JumpBack, 6, 3,
     nullptr, 7, Vy, -2.7},
    {"JumpBack's speed", nullptr, M::JumpBack, 6, 3, nullptr, 7, Vx, -0.7},
    {"an air jump takes off at once", nullptr, M::AirJumpUp, 6, 3, Airborne, 1, Vy,
     -2.7 + 0.042},
    {"a held pose loops", nullptr, M::Grabbed, 2, 2, nullptr, 2, Frame, 1},
    {"GetUp ends in StandUp", nullptr, M::GetUp, 2, 2, nullptr, 4, Move, M::StandUp},
    {"the drop-in falls straight", nullptr, M::ResultDropIn, 3, 5, Airborne, 1, Vx, 0},
    {"the drop-in's gravity", nullptr, M::ResultDropIn, 3, 5, Airborne, 1, Vy, 0.035},
    {"Fall lands without stopping", nullptr, M::Fall, 2, 5, AboutToLand, 1, Vx, 0.5},
    {"Fall lands without turning", nullptr, M::Fall, 2, 5, AboutToLand, 1, Facing, -1},
    {"Land ends in StandUp", nullptr, M::Land, 1, 2, nullptr, 2, Move, M::StandUp},
    {"Down waits 100 ticks", nullptr, M::Down, 1, 300, Alive, 100, Move, M::Down},
    {"Down gets up in its 101st tick", nullptr, M::Down, 1, 300, Alive, 101, Move, M::GetUp},
    {"GetUp's step runs in the waking tick", nullptr, M::Down, 1, 300, Alive, 101, Timer, 1},
    {"170 keeps dashMomentum", nullptr, M::JustGuardAir, 3, 100, AirborneMomentum1, 1, Momentum,
     1},
    {"168 clears it", nullptr, M::JustGuardStand, 2, 5, Momentum1, 1, Momentum, 0},
    {"171 falls after one run", nullptr, M::AirBoostCancel, 4, 2, Airborne, 8, Move, M::Fall},
    {"62 launches unbounded", nullptr, M::AirHit4, 3, 10, RisingHit, 1, Vy, 1 + 0.032},
    {"50 hands its whole recoil to an attacker, also an airborne one", nullptr,
     M::StandHitLight, 1, 40, InTheCorner, 1, Corner, -1.1 + 0.06},
};

// Knobs.
void WalkSlow(SkeletonParams& p) { p.walkSpeed[0] = 0.5; }
// Four one-tick frames are used up after 4 ticks, and the walk then goes on from frame 2 instead
// of the start.
void WalkLoop2(SkeletonParams& p) { p.walkLoopFrame[0] = 2; }
// Frame 1 of a 3-tick animation begins on tick 4. The gravity frame is a separate parameter and is
// not moved here, so that tick reads -3.0 with no gravity in it.
void EarlyHighJump(SkeletonParams& p) {
  p.jumpTakeoffFrame[0] = 1;
  p.jumpVy = -3.0;
  p.jumpAy = 0.05;
}
// Take-off stays at frame 3 while gravity waits for frame 4, so tick 10 reads -2.7 instead of
// -2.658.
void LateGravity(SkeletonParams& p) { p.jumpGravityFrame[0] = 4; }
// Index 1 is JumpForward. Five 2-tick frames end on tick 10, where the move must still be
// JumpForward instead of passing to Fall.
void JumpLoops(SkeletonParams& p) { p.jumpEndBack[1] = 2; }
void NoJumpTurn(SkeletonParams& p) { p.jumpTurn = JumpTurn::Never; }
// Index 2 is JumpBack. Taking off at frame 0 lets one tick show the speed, which is -1.5 with
// dashMomentum set instead of the usual -0.7.
void BackJumpMomentum(SkeletonParams& p) {
  p.jumpTakeoffFrame[2] = 0;
  p.jumpMomentum[2] = {true, true, -1.5};
}
// The take-off is moved to frame 0 so that the voice request is already there after the row's
// single tick.
void JumpVoice(SkeletonParams& p) {
  p.jumpTakeoffFrame[0] = 0;
  p.jumpVoice = 3;
}
// Air jumps have an arc of their own, apart from jumpVy and jumpAy. The first tick already
// includes gravity: -2.0 + 0.02 = -1.98.
void FloatyAirJump(SkeletonParams& p) {
  p.airJumpVy = -2.0;
  p.airJumpAy = 0.02;
}
void AirJumpMomentum(SkeletonParams& p) { p.airJumpMomentum[1] = {true, true, 1.1}; }
// Added with |= so that the groups the preset already clears stay in the mask.
void AirJumpClears(SkeletonParams& p) { p.momentumClears |= MC::AirJump; }
void AirJumpLateGravity(SkeletonParams& p) { p.airJumpGravityFrame[0] = 1; }
void AirJumpLoops(SkeletonParams& p) { p.airJumpEndBack[0] = 2; }
void FallStops(SkeletonParams& p) { p.fallStopsMotion = true; }
void FallFaces(SkeletonParams& p) { p.fallFacesOnLanding = true; }
void LandStops(SkeletonParams& p) { p.landStopsMotion = true; }
void LandToStand(SkeletonParams& p) { p.landEnd = M::Stand; }
void GetUpToStand(SkeletonParams& p) { p.getUpEnd = M::Stand; }
// Two 2-tick frames: after 2 ticks GetUp has only reached its last frame and must still face away,
// since the turn waits for the end of the move.
void GetUpFacesAtEnd(SkeletonParams& p) { p.getUpTurn = GetUpTurn::End; }
// The order of test and count decides the waking tick. Counting first wakes in tick 100 and leaves
// GetUp's timer at 0. The preset tests first, so it wakes in tick 101 and runs GetUp's step in
// that tick, leaving the timer at 1.
void DownCountsFirst(SkeletonParams& p) { p.downWake = DownWake::CountThenTest; }
// Wakes in tick 101 like the preset but ends the tick there, so GetUp's timer still reads 0.
void DownStops(SkeletonParams& p) { p.downWake = DownWake::TestThenStop; }
// The preset wakes only from frame 0. The row begins in frame 1, whose 110 ticks outlast the 101
// needed, so the wake cannot be mistaken for the animation's end.
void DownAnyFrame(SkeletonParams& p) { p.downWakeFrame0Only = false; }
void Down60(SkeletonParams& p) { p.downWakeTicks = 60; }
// The mask has one bit per held move, counted from FirstHeld. The 1ull keeps the shift in 64 bits,
// as a plain int could not hold the higher bits.
void Freeze107(SkeletonParams& p) { p.frozenHeldPoses = 1ull << (M::Grabbed - M::FirstHeld); }
void DropDrift(SkeletonParams& p) { p.dropInVx = 0.6; }
// The row holds down while the reaction ends, to show that this end goes to Stand whatever the
// stick says.
void AltToStand(SkeletonParams& p) { p.groundHitEnd[3] = {M::Stand, false}; }
void Capped(SkeletonParams& p) { p.airHitCapsUnbounded = true; }
void Unpinned(SkeletonParams& p) { p.airReactionPinsFrames = false; }
void PoseByDirection(SkeletonParams& p) { p.blownAwayPoseByDirection = true; }
// The row starts as if the first run were over. A new loop then leaves debrisActive at 0 with this
// knob and sets it to 1 without.
void DebrisOnce(SkeletonParams& p) { p.debrisSpawnEveryLoop = false; }
void GuardVxEveryTick(SkeletonParams& p) { p.airGuardVxEveryTick = true; }
void RecoverLoops(SkeletonParams& p) { p.airRecoverEndBack = 2; }
void JustGuardAirFaces(SkeletonParams& p) { p.justGuardAirFacesAtEnd = true; }
void BoostTrail(SkeletonParams& p) { p.boostCancelAfterimage = 10; }
// The 0 is the value written to stageDimTicks. The arena's tick does not run the game, so a drop
// from 50 to 0 can only come from the move.
void BoostUndims(SkeletonParams& p) { p.boostCancelDimStage = 0; }
// One run of four 2-tick frames takes 8 ticks. The preset has gone to Fall by then, while this one
// is still in the move.
void ThreeRuns(SkeletonParams& p) { p.airBoostRuns = 3; }
void KeepsGravity(SkeletonParams& p) { p.airBoostKeepsGravity = true; }
void AirBoostFaces(SkeletonParams& p) { p.airBoostFacesAtEnd = true; }
void NoClears(SkeletonParams& p) { p.momentumClears = 0; }
// Holds a single move number: that move keeps dashMomentum while the other moves of its group
// still clear it.
void Exempt55(SkeletonParams& p) { p.momentumExempt = M::StandHitAltHeavy; }
void HardBrake(SkeletonParams& p) { p.dashStopBrake = 0.06; }
void NoStopJump(SkeletonParams& p) { p.dashStopJumps = false; }
void StopToStandUp(SkeletonParams& p) { p.dashStopEnd = {M::StandUp, true}; }
void PlainStop(SkeletonParams& p) { p.dashStopPlain = true; }
void PlainDefault(SkeletonParams& p) { p.defaultClearsDrawMode = true; }
void GetUpHop(SkeletonParams& p) {
  p.getUpHops = true;
  HopDash& h = p.getUpHop;
  h.takeoffFrame = 1;
  // Take-off comes as frame 1 is entered, at the end of tick 3, and not on that frame's first own
  // tick, which would be tick 4. The row therefore reads vy -1.0 after 3 ticks, before any gravity
  // step.
  h.takeoffOnEnter = true;
  h.setsVx = false;
  h.vy = -1.0;
  h.setsAy = false;
  h.gravity = HopDash::Gravity::Airborne;
  h.gravityStep = 0.04;
  h.touchStrict = true;
  h.touchFrom = 2;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Vertical;
  h.touchSound = kNoSound;
  h.touchTarget = 7;
  h.facesAtLastFrame = true;
  h.endFaces = false;
  h.endMove = {M::Stand, true};
}

void AirMomentum2(CharacterBase& f) {
  f.y = -80;
  f.dashMomentum = 2;
}
// The preset's Land already stops vx, so the row watches ay, which only the stronger form clears.
void LandWithGravity(CharacterBase& f) { f.ay = 0.3; }
void HoldingDown(CharacterBase& f) { f.inputY = 1; }
void AliveFrame1(CharacterBase& f) {
  f.life = 500;
  f.frame = 1;
}
void DebrisAgain(CharacterBase& f) {
  f.y = -100;
  static_cast<CommonFighter&>(f).moveVar0 = 1;  // its first run is over
}
// frameTimer 1 puts the guard past its first tick. A speed set once is then left at 0.3, and one
// set every tick is overwritten with -1.2.
void Guarding(CharacterBase& f) {
  f.y = -50;
  f.frameTimer = 1;
  f.vx = 0.3;
  f.ay = 0.06;
}
void Braking(CharacterBase& f) { f.vx = 1.0; }
// Up counts in DashStop only after frame 0, so the fighter has to be in frame 1 for the missing
// jump to mean anything.
void JumpingOut(CharacterBase& f) {
  f.vx = 1.0;
  f.frame = 1;
  f.inputY = -1;
}
void Dimmed(CharacterBase& f) { f.game->stageDimTicks = 50; }
void FallingWithGravity(CharacterBase& f) {
  f.y = -80;
  f.ay = 0.05;
}
void Drawn3(CharacterBase& f) { f.drawMode = DrawMode::Distort; }

// A null knob here is the counterpart of a neighbouring row, the same setup under the preset. In
// the first-class rows a full run of 171 lasts 8 ticks; falling on tick 36 fits one full run and
// seven more of 4 ticks each, where eight full runs would take 64.
const Row kKnobs[] = {
    // The first class's forms, as one preset other classes take.
    {"first-class forms: Fall stops on landing", FirstClassForms, M::Fall, 2, 5, AboutToLand, 1,
     Vx, 0},
    {"first-class forms: 171 hangs through eight runs", FirstClassForms, M::AirBoostCancel, 4, 2,
     Airborne, 35, Move, M::AirBoostCancel},
    {"first-class forms: then falls", FirstClassForms, M::AirBoostCancel, 4, 2, Airborne, 36,
     Move, M::Fall},
    {"first-class forms: GetUp ends in Stand", FirstClassForms, M::GetUp, 2, 2, nullptr, 4, Move,
     M::Stand},
    {"walk speed", WalkSlow, M::WalkForward, 4, 5, nullptr, 1, Vx, 0.5},
    {"walk loop frame", WalkLoop2, M::WalkForward, 4, 1, nullptr, 4, Frame, 2},
    {"take-off frame and arc", EarlyHighJump, M::JumpUp, 6, 3, nullptr, 4, Vy, -3.0},
    {"gravity frame", LateGravity, M::JumpUp, 6, 3, nullptr, 10, Vy, -2.7},
    {"a jump's end loops back", JumpLoops, M::JumpForward, 5, 2, High, 10, Move, M::JumpForward},
    {"a jump that never turns", NoJumpTurn, M::JumpUp, 6, 3, FacingAway, 1, Facing, -1},
    {"JumpBack with dash momentum", BackJumpMomentum, M::JumpBack, 6, 3, Momentum1, 1, Vx, -1.5},
    {"jump voice", JumpVoice, M::JumpUp, 6, 3, nullptr, 1, Voice, 3},
    {"air jump arc", FloatyAirJump, M::AirJumpUp, 6, 3, Airborne, 1, Vy, -2.0 + 0.02},
    {"air jump with dash momentum", AirJumpMomentum, M::AirJumpForward, 6, 3, AirborneMomentum1, 1,
     Vx, 1.1},
    {"air jump clears dash momentum", AirJumpClears, M::AirJumpUp, 6, 3, AirMomentum2, 1,
     Momentum, 0},
    {"air jump gravity frame", AirJumpLateGravity, M::AirJumpUp, 6, 3, Airborne, 1, Vy, -2.7},
    {"an air jump's end loops back", AirJumpLoops, M::AirJumpUp, 5, 1, High, 5, Move,
     M::AirJumpUp},
    {"Fall stops on landing", FallStops, M::Fall, 2, 5, AboutToLand, 1, Vx, 0},
    {"Fall turns on landing", FallFaces, M::Fall, 2, 5, AboutToLand, 1, Facing, 1},
    {"Land stops all motion", LandStops, M::Land, 2, 5, LandWithGravity, 1, Ay, 0},
    {"Land ends in Stand", LandToStand, M::Land, 1, 2, nullptr, 2, Move, M::Stand},
    {"GetUp ends in Stand", GetUpToStand, M::GetUp, 2, 2, nullptr, 4, Move, M::Stand},
    {"GetUp turns only at its end", GetUpFacesAtEnd, M::GetUp, 2, 2, FacingAway, 2, Facing, -1},
    {"Down counts, then wakes", DownCountsFirst, M::Down, 1, 300, Alive, 100, Move, M::GetUp},
    {"... with GetUp's timer at 0", DownCountsFirst, M::Down, 1, 300, Alive, 100, Timer, 0},
    {"Down wakes and stops the tick", DownStops, M::Down, 1, 300, Alive, 101, Timer, 0},
    {"Down wakes in any frame", DownAnyFrame, M::Down, 2, 110, AliveFrame1, 101, Move, M::GetUp},
    {"Down after 60 ticks", Down60, M::Down, 1, 300, Alive, 62, Move, M::GetUp},
    {"a frozen held pose", Freeze107, M::Grabbed, 2, 2, nullptr, 2, Frame, 0},
    {"drop-in drift", DropDrift, M::ResultDropIn, 3, 5, Airborne, 1, Vx, 0.6},
    {"the end of one ground reaction", AltToStand, M::StandHitAltLight, 1, 2, HoldingDown, 2,
     Move, M::Stand},
    {"62 capped", Capped, M::AirHit4, 3, 10, RisingHit, 1, Vy, -0.5 + 0.032},
    {"air reaction frames not pinned", Unpinned, M::AirHit, 3, 10, SteepHit, 1, Frame, 0},
    {"blown-away pose by direction", PoseByDirection, M::BlownAway, 3, 10, SteepHit, 1, Frame,
     1},
    {"86 spawns its spawner once", DebrisOnce, M::DebrisHitDown, 1, 1, DebrisAgain, 1, Debris, 0},
    {"86 spawns it at every loop", nullptr, M::DebrisHitDown, 1, 1, DebrisAgain, 1, Debris, 1},
    {"156 sets vx every tick", GuardVxEveryTick, M::AirGuard, 3, 10, Guarding, 1, Vx, -1.2},
    {"156 sets vx once", nullptr, M::AirGuard, 3, 10, Guarding, 1, Vx, 0.3},
    {"157 loops its last two frames", RecoverLoops, M::AirRecoverForward, 3, 1, High, 3, Move,
     M::AirRecoverForward},
    {"170 turns before its Fall", JustGuardAirFaces, M::JustGuardAir, 1, 1, AirborneFacingAway, 1,
     Facing, 1},
    {"167 starts a trail", BoostTrail, M::BoostCancel, 3, 4, nullptr, 1, Afterimages, 10},
    {"167 ends the stage dimming", BoostUndims, M::BoostCancel, 3, 4, Dimmed, 1, StageDim, 0},
    {"171 runs three times", ThreeRuns, M::AirBoostCancel, 4, 2, Airborne, 8, Move,
     M::AirBoostCancel},
    {"171 keeps its gravity", KeepsGravity, M::AirBoostCancel, 1, 1, FallingWithGravity, 1, Ay,
     0.05},
    {"171 sets 0.035", nullptr, M::AirBoostCancel, 1, 1, FallingWithGravity, 1, Ay, 0.035},
    {"171 turns at its fall", AirBoostFaces, M::AirBoostCancel, 1, 1, AirborneFacingAway, 1,
     Facing, 1},
    {"walking keeps dash momentum", NoClears, M::WalkForward, 4, 5, Momentum1, 1, Momentum, 1},
    {"one move exempt from its group", Exempt55, M::StandHitAltHeavy, 1, 40, Momentum1, 1,
     Momentum, 1},
    {"DashStop's brake", HardBrake, M::DashStop, 3, 10, Braking, 1, Vx, 0.94},
    {"DashStop without the jump", NoStopJump, M::DashStop, 3, 10, JumpingOut, 1, Move,
     M::DashStop},
    {"DashStop's end move", StopToStandUp, M::DashStop, 1, 1, Braking, 1, Move, M::StandUp},
    {"DashStop as a plain pose", PlainStop, M::DashStop, 3, 10, Braking, 1, Vx, 0},
    {"default handling clears drawMode", PlainDefault, M::Stand, 2, 5, Drawn3, 1, DrawModeOf, 0},
    {"GetUp hops", GetUpHop, M::GetUp, 9, 3, nullptr, 3, Vy, -1.0},
};

// The arena is built anew for each row, so neither a knob nor a changed field reaches the next
// one.
void RunRow(const Row& r) {
  Arena a(RosterClass::Gorvane);
  CommonFighter& f = a.f();
  // Before the start, so the whole move, its first tick included, runs on the changed parameters.
  if (r.knob != nullptr) r.knob(f.params);
  a.Frames(r.move, r.frames, r.duration);
  a.Start(r.move);
  // After the start, because ResetMoveState would undo part of it: it clears moveVar0, for
  // instance, which DebrisAgain sets.
  if (r.setup != nullptr) r.setup(f);
  a.Tick(r.ticks);
  EXPECT_DOUBLE_EQ(r.field(f), r.expected) << r.name;
}

TEST(SkeletonPreset, PlaceholderClassMovesAsTheCommonSkeleton) {
  for (const Row& r : kPreset) RunRow(r);
}

TEST(SkeletonPreset, EachKnobChangesItsNumber) {
  for (const Row& r : kKnobs) RunRow(r);
}

TEST(SkeletonPreset, PlaceholderBodyPointsComeFromItsClass) {
  Arena a(RosterClass::Huvet);
  const int16_t x[5] = {-4, 18, 21, 18, 38}, y[5] = {-57, 0, -12, -15, -39};
  // Zeroed first, so the values found afterwards can only have been written by ResetForMatch.
  for (int i = 0; i < 5; ++i) {
    a.f().bodyPointX[i] = 0;
    a.f().bodyPointY[i] = 0;
  }
  a.f().ResetForMatch();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(a.f().bodyPointX[i], x[i]);
    EXPECT_EQ(a.f().bodyPointY[i], y[i]);
  }
  // Read straight after construction, without ResetForMatch, so the constructor must fill the
  // points too.
  Arena w(RosterClass::Woldane);  // two points; the rest stay 0
  EXPECT_EQ(w.f().bodyPointX[1], 14);
  EXPECT_EQ(w.f().bodyPointY[0], -60);
  EXPECT_EQ(w.f().bodyPointX[2], 0);
}

// A class with hooks: its walk speed follows a counter, its jump arc a mode,
// its parameters come from one of two sets, one guard turns into a move of
// its own, one air reaction rewrites its frames and a just guard in the air
// returns to a hover.
class Hooked : public skeleton_fixture::Probe {
 public:
  using Probe::Probe;
  // The counter is added to both directions, so it speeds up the forward walk and slows the
  // backward one: at stock 5 they are 0.7 and -0.5.
  double WalkSpeed(int index) const override { return (index == 0 ? 0.6 : -0.6) + 0.02 * stock; }
  // Returns the take-off speed and the gravity together. When not floaty it defers to the base,
  // whose arc comes from the set that Skeleton returns at that moment.
  Arc TakeoffArc(int index, bool air) const override {
    if (floaty) return {-2.0, 0.02};
    return CommonFighter::TakeoffArc(index, air);
  }
  // Both sets are members, so the returned reference stays valid when second changes, and the
  // change takes effect from the next read on.
  const SkeletonParams& Skeleton() const override { return second ? secondSet : params; }
  // Returning true says the tick was handled here; false leaves every other guard to the common
  // code.
  bool GuardHook(MoveTick& t) override {
    (void)t;
    if (moveNumber != MoveNumber::StandGuardLight) return false;
    StartMove(258);
    return true;
  }
  // Runs after the frame has advanced, so frame 2 is never left standing and the reaction jumps
  // from 1 to 5.
  void ReactionFrameRule() override {
    if (frame == 2) frame = 5;
  }
  // The skeleton reports several kinds of exit here, and all but the end of an air just guard
  // while flying are left alone. Writing moveNumber and frame directly resumes move 179 at frame 7
  // instead of starting it over.
  void SkeletonExit(Exit exit) override {
    if (exit != Exit::JustGuardAirEnd || !flying) return;
    moveNumber = 179;
    frame = 7;
  }
  int stock = 0;
  bool floaty = false;
  bool second = false;
  bool flying = false;
  SkeletonParams secondSet;
};

class HookArena : public Arena {
 public:
  // Replace deletes the Probe that the base constructor made. The opponent holds the address of
  // the slot and not of the fighter, so it finds the new one.
  HookArena() { Replace<Hooked>(); }
  Hooked& h() { return *static_cast<Hooked*>(fighter[0]); }
};

TEST(SkeletonHooks, ClassesChangeOneStepAndKeepTheRest) {
  HookArena a;
  a.Frames(M::WalkForward, 4, 5);
  a.h().stock = 5;
  a.Start(M::WalkForward);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.h().vx, 0.7);  // read every tick

  a.Frames(M::AirJumpUp, 4, 5);
  a.h().y = -80;
  a.h().floaty = true;
  a.Start(M::AirJumpUp);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.h().vy, -2.0 + 0.02);

  a.h().floaty = false;
  a.h().second = true;
  // With take-off at frame 0 a single tick shows the second set's speed.
  a.h().secondSet.jumpTakeoffFrame[0] = 0;
  a.h().secondSet.jumpVy = -3.5;
  a.Frames(M::JumpUp, 4, 5);
  // The air jump above left the fighter off the ground, and this jump starts from it.
  a.h().y = 0;
  a.Start(M::JumpUp);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.h().vy, -3.5);  // the set current at the take-off
  // Back to the first set, since the air reaction below changes a value in params, which would go
  // unread while second is set.
  a.h().second = false;

  a.Frames(M::StandGuardLight, 2, 5);
  a.h().y = 0;
  a.Start(M::StandGuardLight);
  a.Tick();
  EXPECT_EQ(a.h().moveNumber, 258);
  EXPECT_EQ(a.h().superMeter, 10);  // after the first-tick block

  a.Frames(M::AirHit, 8, 1);
  a.h().y = -200;
  a.h().vy = 0;
  a.h().hitVy = 1;
  // Unpinned, the one-tick frames advance on their own: 0 to 1 on the first tick, then to 2 on the
  // second, which the frame rule turns into 5.
  a.h().params.airReactionPinsFrames = false;
  a.Start(M::AirHit);
  a.Tick(2);
  EXPECT_EQ(a.h().frame, 5);  // the advance to 2 went on to 5

  a.Frames(M::JustGuardAir, 1, 1);
  // Far from the ground, so the one-tick guard ends by its animation, the exit the hook listens
  // for, and not by landing.
  a.h().y = -200;
  a.h().flying = true;
  a.Start(M::JustGuardAir);
  a.Tick();
  EXPECT_EQ(a.h().moveNumber, 179);
  EXPECT_EQ(a.h().frame, 7);
}

}  // namespace

// A class that picks its object machine once per walk: an object that
// changes the class's state mid-walk leaves the later objects of the same
// walk on the machine chosen at its start.
class WalkLatch : public skeleton_fixture::Probe {
 public:
  using Probe::Probe;
  // Copies the mode before any object runs. Objects read the copy, so a change of mode during the
  // walk waits for the next one.
  void ObjectWalkStarts() override {
    ++walks;
    latched = mode;
  }
  // Slot 0 flips the mode in every walk, after noting the latched one. Later slots would see the
  // flipped value if they read mode directly.
  bool ClassObject(int slot, MoveTick& t) override {
    (void)t;
    seen[slot] = latched;
    if (slot == 0) mode = 1 - mode;
    return true;
  }
  int walks = 0;
  int mode = 0;
  int latched = -1;
  int seen[kObjectSlots] = {};
};

TEST(SkeletonHooks, ObjectWalkStartsOncePerWalk) {
  Arena a;
  WalkLatch& w = a.Replace<WalkLatch>();
  SpawnRecord r;
  r.moveNumber = 400;
  for (int i = 0; i < 3; ++i) w.SpawnObject(&r);
  w.UpdateObjects();
  EXPECT_EQ(w.walks, 1);
  EXPECT_EQ(w.seen[0], 0);
  EXPECT_EQ(w.seen[2], 0) << "the mode of the walk's start";
  // The first walk left mode at 1, so this one latches 1. Slot 0 flips it back to 0 on the way,
  // yet slot 2 still sees 1.
  w.UpdateObjects();
  EXPECT_EQ(w.seen[2], 1);
  a.other().opponentFreeze = 5;  // the opponent holds this fighter still
  // While the fighter is frozen the walk does not begin at all, so the hook is not called and the
  // count stays at 2.
  w.UpdateObjects();
  EXPECT_EQ(w.walks, 2);
}

// Objects that walk or fly are put back on the stage's bounds, stopped
// sideways; inside them nothing changes.
TEST(FrameSteps, ObjectsStopAtTheWalls) {
  struct Case {
    double x, vx, wantX, wantVx;
  };
  // The bounds are 20 and 620, and only an object beyond them is moved: 621 goes back to 620 and
  // stops, while one exactly at 620 keeps its outward speed of 1.
  for (const Case& c : {Case{621, 1.5, 620, 0}, Case{19.5, -2, 20, 0}, Case{620, 1, 620, 1},
                        Case{20, -1, 20, -1}, Case{300, 0.5, 300, 0.5}}) {
    CharacterObject o;
    o.x = c.x;
    o.vx = c.vx;
    // Given so the check can show that the wall stops sideways motion alone and leaves vy as it
    // was.
    o.vy = -1;
    frame_steps::StopAtWalls(o);
    EXPECT_EQ(o.x, c.wantX);
    EXPECT_EQ(o.vx, c.wantVx);
    EXPECT_EQ(o.vy, -1);
  }
}
