#pragma once
// What the common move skeleton lets a class choose: SkeletonParams (moves
// 0..199), the parameters of the shared dash shapes and the rows of the
// shared normal-attack interpreter. Every default is the common skeleton's
// own value; a class sets what differs in its constructor (or returns other
// values from CommonFighterT::Skeleton() when they change at run time).
#include <cstdint>
#include <limits>

#include "core/move_number.h"
#include "core/spawn_record.h"

// The gravity a fall gets when nothing brings it down.
inline constexpr double kFallGravity = 0.035;
// Ticks a move a hit's data named may run before it lets go (its own ticks:
// hitstop and the opponent's freeze do not count). 6,000 lies well above
// the longest stretch any move runs in the sample data's computer matches,
// 2,086 ticks (woldaneB's super 308; every pair of ids, three seeds), and
// above the stuck checker's limits, so the tests still see a move that
// would hold.
inline constexpr int32_t kNamedMoveTickLimit = 6000;
// Ticks a fighter may stay in a held pose its holder's code placed (every
// tick counts, hitstop and freezes too) before the holder lets go. 12,000
// lies well above the longest hold in the sample data's computer matches,
// 1,877 ticks (the held pose 122 of woldane's and woldaneB's capture scene
// 308; every pair of ids, three seeds and a palette set, traced), and above
// that scene on frames four times as long.
inline constexpr int32_t kHoldTickLimit = 12000;

// A move that ends in `move`, or in Crouch while down is held.
struct EndMove {
  uint16_t move = MoveNumber::Stand;
  bool crouchOnDown = true;
};

// Where the skeleton sets `dashMomentum` to 0 (bits of
// SkeletonParams::momentumClears; every tick unless noted).
namespace MomentumClear {
constexpr uint32_t Default = 1u << 0;  // default handling (Stand, held poses, ...)
constexpr uint32_t Walk = 1u << 1;  // 1, 2
constexpr uint32_t Crouch = 1u << 2;  // 3, 7, 8
constexpr uint32_t Fall = 1u << 3;  // 9
constexpr uint32_t Land = 1u << 4;  // 13
constexpr uint32_t GroundHit = 1u << 5;  // 50..58
constexpr uint32_t Stagger = 1u << 6;  // 72..77
constexpr uint32_t Guard = 1u << 7;  // 150..155, first tick
constexpr uint32_t Recover = 1u << 8;  // 157, 158
constexpr uint32_t JustGuardStand = 1u << 9;  // 168, first tick
constexpr uint32_t BoostCancel = 1u << 10;  // 167, first tick
constexpr uint32_t Down = 1u << 11;  // 99, at the wake-up
constexpr uint32_t JustGuardCrouch = 1u << 12;  // 169, first tick
constexpr uint32_t JustGuardAir = 1u << 13;  // 170, first tick
constexpr uint32_t AirBoostCancel = 1u << 14;  // 171, first tick
constexpr uint32_t AirJump = 1u << 15;  // 14..16, after the take-off values
constexpr uint32_t DownEveryTick = 1u << 16;  // 99, every tick
constexpr uint32_t DashStop = 1u << 17;  // 178, once its speed is used up
constexpr uint32_t JustGuard = JustGuardStand | JustGuardCrouch | JustGuardAir;
// The common skeleton's own clears.
constexpr uint32_t Skeleton = Default | Walk | Crouch | Fall | Land | GroundHit | Stagger | Guard |
                              Recover | JustGuardStand | JustGuardCrouch | BoostCancel | Down |
                              DashStop;
}  // namespace MomentumClear

// The wake-up of 99 Down once `frameTimer` passes downWakeTicks.
enum class DownWake : uint8_t {
  CountThenTest,  // count, then the test; GetUp starts next tick with timer 0
  TestThenStep,  // the test, then the frame step runs on GetUp (its timer 1)
  TestThenStop,  // the test; GetUp, nothing more this tick
};

// Whether a jump turns toward the opponent on its first tick.
enum class JumpTurn : uint8_t { Always, UnlessMomentum, Never };

// When 96 GetUp turns toward the opponent.
enum class GetUpTurn : uint8_t { LastFrameStart, End };

// What a jump does with `dashMomentum` 1 at its take-off.
struct JumpMomentum {
  bool consumes = false;  // dashMomentum = 0
  bool setsVx = false;  // vx = vx (else the jump's own vx stays)
  double vx = 0;
};

// --- the shared dash shapes ---

// A drawMode a dash writes at a frame (a run or hop drawn blended or
// distorted); frame 0xFFFF: none.
struct FrameDrawMode {
  uint16_t frame = 0xFFFF;
  uint8_t mode = 0;
};
constexpr uint8_t kKeepDrawMode = 0xFF;

// A ground run toward the opponent that turns into 178 DashStop after a
// number of ticks (forward held / not held).
struct RunDash {
  uint8_t afterimage = 3;  // first tick, 0 = none
  bool stopsAtStart = true;  // first tick StopMotion (else vy = ay = 0 only)
  bool jumpOut = true;  // up held after frame 0 jumps (4, 5, 6)
  double speed = 2.0;
  uint8_t speedFrom = 3;  // vx = speed while speedFrom <= frame < speedBelow
  uint16_t speedBelow = 5;
  uint8_t countFrom = 0;  // moveVar0 and moveVar1 count the ticks from this frame on
  uint16_t wrapAt = 5;  // an advance to wrapAt goes back to wrapTo (0xFFFF: none)
  uint16_t wrapTo = 3;
  uint8_t endBack = 0;  // at N: 0 ends in Stand; k steps back k frames
  bool endEndsTick = true;  // the stop test waits for the next tick after the end rule
  uint16_t heldLimit = 120;  // moveVar1, forward held
  uint16_t releasedLimit = 60;  // moveVar0, forward not held
  uint16_t stopBelow = 5;  // the stop tests need frame < stopBelow
  FrameDrawMode drawModes[2] = {};  // written at the first tick of their frames
  uint8_t stopDrawMode = kKeepDrawMode;  // drawMode on becoming 178
};

// A hop (a dash along the ground either way, or a get-up): take-off,
// flight with its own gravity, an optional air loop, a touch-down and the end.
struct HopDash {
  enum class Start : uint8_t { Zero, Stop };  // first tick vx = vy = 0, or StopMotion
  enum class Gravity : uint8_t { Frames, Airborne };  // while in [from, to], or while y < 0
  // InPlace: the touch-down stops and grounds the fighter, the frame runs on.
  enum class TouchDown : uint8_t { None, ToFrame, IntoMove, InPlace };
  uint8_t afterimage = 0;  // image count, 0 = none
  bool afterimageEveryTick = false;
  bool clearsMomentum = false;  // dashMomentum = 0 every tick
  Start start = Start::Zero;
  uint8_t takeoffFrame = 2;
  bool takeoffOnEnter = false;  // on entering the frame, else at its first tick
  bool setsVx = true;
  double vx = -1.6;
  double vy = -1.0;
  bool setsAy = true;
  double ay = 0.04;
  uint8_t sound = kNoSound;
  uint8_t voice = kNoSound;
  double brake = 0;  // added to vx toward 0 every tick from brakeFrom on
  uint8_t brakeFrom = 0;
  Gravity gravity = Gravity::Frames;
  double gravityStep = 0;  // 0: vy += ay, else vy += this
  uint8_t gravityFrom = 2;
  uint8_t gravityTo = 255;
  bool touchDownFirst = false;  // the touch-down test before the gravity step
  TouchDown touchDown = TouchDown::ToFrame;
  bool touchStrict = false;  // y + vy > 0, else >= 0
  uint8_t touchFrom = 3;  // frames in which a touch-down counts
  uint8_t touchTo = 255;
  bool touchOnce = true;  // moveVar0 marks it
  bool touchOnAdvance = false;  // tested only at a frame advance (after the air loop)
  enum class TouchStop : uint8_t { Motion, Velocity, Vertical };  // StopMotion; vx = vy = ax = 0; vy = 0
  TouchStop touchStop = TouchStop::Velocity;
  uint8_t touchSound = 9;
  uint16_t touchTarget = 5;  // the frame, or the move
  bool touchEndsTick = false;
  // Once at rest on the ground (vx 0, y 0) from frame restFrom on, after the
  // touch-down test: vx = vy = 0 and start restMove, nothing more this tick
  // (0xFFFF: none). A hop that touches down still moving slides on until
  // its brake stops it.
  uint16_t restMove = 0xFFFF;
  uint8_t restFrom = 0;
  uint16_t airLoopAt = 0xFFFF;  // an advance to this frame while airborne goes back to
  uint16_t airLoopTo = 0;  // airLoopTo (0xFFFF: none)
  enum class End : uint8_t { Move, Hold, Back };
  End end = End::Move;
  EndMove endMove = {MoveNumber::Stand, false};
  FrameDrawMode drawModes[4] = {};  // written on entering their frames
  bool endFaces = true;  // FaceOpponent before the end move
  bool facesAtLastFrame = false;  // FaceOpponent on entering the last frame
  uint8_t endBack = 0;  // End::Back
};

// A short flight that leaves the ground after a start-up (a hovering
// flight, or a rising glide with no gravity) and ends in Fall.
struct FlightDash {
  enum class Takeoff : uint8_t {
    AfterCount,  // frame == takeoffFrame and frameTimer == takeoffTick after this tick's count
    FrameStart,  // at the first tick of takeoffFrame, before the gravity step
    OnEnter,  // on entering takeoffFrame
  };
  int8_t direction = 1;  // +1 toward the facing side, -1 away (held = that way)
  uint8_t afterimage = 3;  // first tick, 0 = none
  Takeoff takeoff = Takeoff::AfterCount;
  uint8_t takeoffFrame = 0;
  uint16_t takeoffTick = 12;
  bool takeoffNeedsGround = false;
  double vx = 1.8;
  double vy = -1.3;
  double ay = 0.01;
  uint8_t sound = 17;
  bool effect = true;  // effect 31, mirrored against the direction
  int16_t dust[2] = {0, 0};  // objects of the dust table (0: none), from frame 1 on
  uint16_t heldLimit = 120;  // moveVar1
  bool heldLimitNeedsHold = true;
  uint16_t releasedLimit = 39;  // moveVar0
  bool holdResetsReleased = false;  // holding zeroes moveVar0
  double fallVx = 0.5;
  bool fallSetsVy = false;
  double fallVy = 0;
  double fallAy = 0.03;
};

// A ground slide away from the opponent, slowing to a stop.
struct SlideDash {
  uint8_t afterimage = 3;  // every tick
  bool clearsMomentum = true;  // dashMomentum = 0 every tick
  double startVx = -3.1;  // first tick, once
  double recovery = 0.04;  // vx += this; at 0 or more: Stand
  uint8_t sound = 17;
  double fastBound = -2.2;  // an advance to frame 2 while vx < this goes back to 0
  bool fastLoop = true;
  uint16_t endFrame = 2;  // at N: frame = endFrame
};

// An air dash: start velocities, per-tick acceleration, two end limits
// (held / released), and a fall that keeps its direction on the stage.
struct AirDash {
  enum class Once : uint8_t { Counter, Var2 };  // set-up guard: moveVar0 == 0, or moveVar2
  enum class Held : uint8_t { DashDirection, Forward };
  enum class Exit : uint8_t { None, Held, Released };
  int8_t direction = 1;  // 165 +1, 166 -1
  Once once = Once::Counter;
  bool setUpEveryLoop = false;  // the set-up also at every return to frame 0's first tick
  bool soundEveryLoop = false;
  double vx = 2.0;  // along facing
  double vy = 0;
  bool setsAy = true;
  double ay = 0;
  bool setsAx = false;
  double ax = 0;
  uint8_t afterimage = 3;
  uint8_t sound = 17;
  double tickVx = 0;  // added every tick (0: nothing)
  double tickVy = 0;
  double minSpeed = 0;  // |vx| kept at least this along the direction (0: none)
  double minVy = -std::numeric_limits<double>::infinity();
  int16_t dust[2] = {0, 0};  // objects of the dust table (0: none), every frame
  bool loopsToStart = false;  // at N frame 0, else the last two frames
  Held held = Held::DashDirection;
  uint16_t heldLimit = 120;  // moveVar1
  uint16_t releasedLimit = 40;  // moveVar0
  double fallVx = 1.3;
  bool fallKeepsVx = false;  // the fall goes on at the dash's own vx (fallVx unused)
  double fallAy = 0.03;
};

// The run of the flying classes: two frames still, then 1.5 along the
// ground, drawn half-blended from frame 5 and distorted from frame 6; the
// last eight frames loop; the ticks from frame 10 on count toward 178
// (42 held, 24 released), which starts half-blended.
constexpr RunDash BlendedRunDash() {
  RunDash d;
  d.afterimage = 0;
  d.jumpOut = false;
  d.speed = 1.5;
  d.speedFrom = 2;
  d.speedBelow = 0xFFFF;
  d.countFrom = 10;
  d.wrapAt = 0xFFFF;
  d.endBack = 8;
  d.heldLimit = 42;
  d.releasedLimit = 24;
  d.stopBelow = 0xFFFF;
  d.drawModes[0] = {5, 1};
  d.drawModes[1] = {6, 3};
  d.stopDrawMode = 1;
  return d;
}

// Their back dash: a hop (-2.5, -1.3, +0.045 a tick) that blends in and
// out by frame, loops frames 10 and 11 in the air, touches down into frame
// 12 and ends in StandUp.
constexpr HopDash BlendedBackHop() {
  HopDash h;
  h.clearsMomentum = true;
  h.start = HopDash::Start::Stop;
  h.takeoffFrame = 0;
  h.vx = -2.5;
  h.vy = -1.3;
  h.setsAy = false;
  h.gravityStep = 0.045;
  h.gravityFrom = 0;
  h.touchStrict = true;
  h.touchFrom = 0;
  h.touchTo = 11;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.touchTarget = 12;
  h.airLoopAt = 12;
  h.airLoopTo = 10;
  h.endMove = {MoveNumber::StandUp, false};
  h.drawModes[0] = {4, 1};
  h.drawModes[1] = {5, 3};
  h.drawModes[2] = {7, 1};
  h.drawModes[3] = {8, 0};
  h.endFaces = false;
  return h;
}

constexpr AirDash CommonAirBackDash() {
  AirDash d;
  d.direction = -1;
  d.vx = -2.0;
  d.fallVx = -0.9;
  return d;
}

// Level air dashes at `speed` either way (no gravity, 120 / 40 ticks held /
// released, the fall at 1.3 or -0.9); their loop returns to frame 0 with
// `loopsToStart`, else to the last two frames.
constexpr AirDash LevelAirDash(bool back, double speed, bool loopsToStart = false) {
  AirDash a = back ? CommonAirBackDash() : AirDash{};
  a.vx = back ? -speed : speed;
  a.loopsToStart = loopsToStart;
  return a;
}

// The drifting air dashes of the first class, which other classes take as
// their skeleton's: 1.8 either way with a small rise that sinks back
// (vy -0.3, +0.01 a tick), the jump's gravity left as it is, ending after
// 100 / 50 ticks toward (held / released) or 120 / 40 away. dust0 and dust1
// are the objects of the dust table (0: the dash raises no dust).
constexpr AirDash DriftAirDash(bool back, int16_t dust0 = 0, int16_t dust1 = 0) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.once = AirDash::Once::Var2;
  a.vx = back ? -1.8 : 1.8;
  a.vy = -0.3;
  a.setsAy = false;
  a.afterimage = 0;
  a.tickVy = 0.01;
  a.dust[0] = dust0;
  a.dust[1] = dust1;
  a.heldLimit = back ? 120 : 100;
  a.releasedLimit = back ? 40 : 50;
  a.fallVx = back ? -0.9 : 1.3;
  return a;
}

// The hovering ground dashes of the first class: still for a start-up,
// then a slow flight (1.8 either way, vy -1.3 sinking by 0.01 a tick) that
// ends in Fall. Toward: 120 ticks held, 39 after release, with three
// afterimages. Away: 120 ticks at most, 19 after back was last held. The
// take-off comes 12 ticks into frame 0; a class that takes off elsewhere
// sets `takeoff` and its frame. dust0 and dust1 as for DriftAirDash.
constexpr FlightDash HoverDash(bool back, int16_t dust0 = 0, int16_t dust1 = 0) {
  FlightDash d;
  d.dust[0] = dust0;
  d.dust[1] = dust1;
  if (!back) return d;
  d.direction = -1;
  d.afterimage = 0;
  d.vx = -1.8;
  d.heldLimitNeedsHold = false;
  d.releasedLimit = 19;
  d.holdResetsReleased = true;
  d.fallVx = -0.5;
  return d;
}

struct SkeletonParams {
  // 1 WalkForward, 2 WalkBack.
  double walkSpeed[2] = {0.8, -0.8};
  uint8_t walkLoopFrame[2] = {0, 0};  // the frame the walk loops back to
  uint8_t walkVoice = kNoSound;  // requested on the first tick of walkVoiceFrames
  uint8_t walkVoiceFrames[2] = {2, 6};

  // 4 JumpUp, 5 JumpForward, 6 JumpBack (index 0..2).
  uint8_t jumpTakeoffFrame[3] = {3, 3, 2};  // take-off on the first tick of this frame
  uint8_t jumpGravityFrame[3] = {3, 3, 3};  // vy += ay while frame >= this
  int8_t jumpLandAfter[3] = {3, 3, 3};  // the landing counts while frame > this
  double jumpVy = -2.7;
  double jumpAy = 0.042;
  double jumpVx[3] = {0, 0.7, -0.7};
  uint8_t jumpEndBack[3] = {0, 0, 0};  // at N: 0 Fall, k steps back k frames
  JumpTurn jumpTurn = JumpTurn::UnlessMomentum;
  JumpMomentum jumpMomentum[3] = {{true, true, 0.4}, {true, true, 1.1}, {}};
  uint8_t jumpVoice = kNoSound;  // requested at the take-off

  // 14 AirJumpUp, 15 AirJumpForward, 16 AirJumpBack: ay every tick, the
  // rest on the first tick.
  double airJumpVy = -2.7;
  double airJumpAy = 0.042;
  double airJumpVx[3] = {0, 0.7, -0.7};
  uint8_t airJumpGravityFrame[3] = {0, 0, 0};
  int8_t airJumpLandAfter[3] = {3, 3, 3};  // -1: at any frame
  uint8_t airJumpEndBack[3] = {0, 0, 0};
  JumpMomentum airJumpMomentum[3] = {};

  // 9 Fall, 13 Land.
  bool fallStopsMotion = false;
  bool fallFacesOnLanding = false;
  bool landStopsMotion = false;  // else vx = vy = 0 only
  uint16_t landEnd = MoveNumber::StandUp;  // or Crouch while down is held

  // 96 GetUp, 99 Down.
  uint16_t getUpEnd = MoveNumber::StandUp;  // or Crouch while down is held
  GetUpTurn getUpTurn = GetUpTurn::LastFrameStart;
  bool getUpHops = false;  // 96 is getUpHop instead (its end move and turn its own)
  HopDash getUpHop;
  DownWake downWake = DownWake::TestThenStep;
  bool downWakeFrame0Only = true;
  uint16_t downWakeTicks = 99;  // wakes once frameTimer is above this

  // Default handling (Stand, held poses, numbers without a case) also sets
  // drawMode 0.
  bool defaultClearsDrawMode = false;

  // Held poses that return at once (no velocity change, no frame step):
  // bit (m - 100) for m in 100..149. The others get the default handling.
  uint64_t frozenHeldPoses = 0;

  // 47 ResultDropIn: first-tick drift and gravity.
  double dropInVx = 0;
  double dropInAy = kFallGravity;

  // Reactions.
  EndMove groundHitEnd[9] = {{MoveNumber::Stand, true},  {MoveNumber::Stand, true},
                             {MoveNumber::Stand, true},  {MoveNumber::Stand, true},
                             {MoveNumber::Stand, true},  {MoveNumber::Stand, true},
                             {MoveNumber::Crouch, false}, {MoveNumber::Crouch, false},
                             {MoveNumber::Crouch, false}};  // 50..58
  bool airHitCapsUnbounded = false;  // 62 and 66 launch at -0.5 at most
  bool airReactionPinsFrames = true;  // frame 1 while rising, 2 from the top
  bool blownAwayPoseByDirection = false;  // 68/69: frame 1 while vy^2 > vx^2 on frame 0
  bool debrisSpawnEveryLoop = true;  // 86 spawns its spawner at each return to its first tick
  uint8_t hopHitLandAfter = 4;  // 82 lands while frame > this

  // Guards and recoveries.
  bool airGuardVxEveryTick = false;  // 156 sets vx = -1.2 every tick, else on its first
  uint8_t airRecoverEndBack = 0;  // 157/158 at N: 0 Fall, k steps back k frames
  bool justGuardAirFacesAtEnd = false;  // 170 turns before its Fall

  // 167 BoostCancel, 171 AirBoostCancel.
  uint8_t boostCancelAfterimage = 0;  // images started on the first tick (0: none)
  int16_t boostCancelDimStage = -1;  // 167: DimStage(this) on the first tick (-1: none)
  // 171 plays `airBoostRuns` times before its fall; each repeat goes back to
  // the last two frames or restarts at frame 0. The sound and effect 1 come
  // on the first tick of airBoostSoundFrame, effect 4 on that of
  // airBoostEffect4Frame (255 = none), only in the first run.
  uint8_t airBoostRuns = 1;
  bool airBoostRestarts = false;
  uint8_t airBoostSoundFrame = 1;
  uint8_t airBoostEffect4Frame = 2;
  bool airBoostKeepsGravity = false;  // the fall keeps ay unless it is 0 (else 0.035)
  bool airBoostFacesAtEnd = false;  // FaceOpponent at the fall, vx not negated

  // Where the skeleton clears `dashMomentum`; momentumExempt is one move
  // whose group clears it but it does not.
  uint32_t momentumClears = MomentumClear::Skeleton;
  uint16_t momentumExempt = 0xFFFF;

  // 178 DashStop; dashStopPlain gives it the default handling instead (a
  // class whose dashes never stop on the ground).
  bool dashStopPlain = false;
  double dashStopBrake = 0.03;
  uint16_t dashStopPlainFrame = 0xFFFF;  // drawMode 0 when an advance reaches this frame
  bool dashStopJumps = true;  // up held after frame 0 jumps
  EndMove dashStopEnd = {MoveNumber::Stand, false};

  // The hover of a class with a flight mode (CommonFighterT::InFlight): the
  // move and frame its air moves return to, the move a landing in flight
  // takes off again in.
  uint16_t hoverMove = MoveNumber::ClassMove179;
  uint16_t hoverFrame = 7;

  // 163..166 in the skeleton.
  RunDash dash;
  SlideDash backDash;
  AirDash airDash[2] = {AirDash{}, CommonAirBackDash()};
};

// The low jumps' form that dralbe and huvet share: every jump takes off at
// frame 2 with -2.35 and 0.035 (an up jump out of a dash at 0.3), Land ends
// in Stand, Down counts before its wake-up test, 156 pushes back every tick,
// 170 turns before its fall, and 171 sounds with effect 1 at once and shows
// no effect 4.
constexpr void LowJumpPreset(SkeletonParams& p) {
  for (uint8_t& f : p.jumpTakeoffFrame) f = 2;
  p.jumpVy = p.airJumpVy = -2.35;
  p.jumpAy = p.airJumpAy = 0.035;
  p.jumpMomentum[0].vx = 0.3;
  p.landEnd = MoveNumber::Stand;
  p.downWake = DownWake::CountThenTest;
  p.airGuardVxEveryTick = true;
  p.justGuardAirFacesAtEnd = true;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
}

// The forms of the skeleton's moves that the first class plays and other
// classes share: Fall and Land stop all motion, GetUp ends in Stand, 156
// sets vx every tick, and 171 runs eight times with its sound on its first
// tick and no second effect.
constexpr void FirstClassForms(SkeletonParams& p) {
  p.fallStopsMotion = true;
  p.landStopsMotion = true;
  p.getUpEnd = MoveNumber::Stand;
  p.airGuardVxEveryTick = true;
  p.airBoostRuns = 8;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
}

// --- the shared normal-attack interpreter ---

struct NormalRow {
  enum class Stop : uint8_t {
    None,
    EveryTick,  // vx = vy = 0 before the cancel test
    Frame0Before,  // vx = vy = 0 at the first tick, before the cancel test
    Frame0After,  // vx = vy = 0 at the first tick, after the cancel test
    DashSlide,  // without dashMomentum a stop; with it the dash speed slides out by `slide`
  };
  enum class Cancel : uint8_t {
    None,
    JumpOnConnect,  // up after frame 0 with attackResult >= 2
    JumpOnHit,  // ... == 3
    JumpOnHitOrMore,  // ... >= 3
    AirJump,  // air jump with attackResult >= 2 while airJumpUsed is 0
    AirJumpFacing,  // the same, turned to the opponent first
  };
  enum class ReArm : uint8_t { Below, Always, WhileHits, Never };
  enum class Exit : uint8_t {
    Stand,
    StandOrCrouch,
    StandUpOrCrouch,
    Fall,
    StandNoTurn,
    CrouchNoTurn,
    Move,  // exitMove (turning first with exitFaces), then frame = exitFrame
  };

  uint16_t move = 0;
  Stop stop = Stop::None;
  double slide = 0;
  bool air = false;  // vy += ay first; lands into Land before the frame step
  // Air rows in flight (InFlight()): vx and vy brake toward rest by this
  // instead of falling (0: they fall in flight too). A landing ends the
  // flight; the Fall exit hovers again while it lasts.
  double flightBrake = 0;
  Cancel cancel = Cancel::None;
  uint8_t armFrame = 1;  // at its first tick: meter, sound, hitsRemaining
  int16_t meter = 0;
  uint8_t sound = kNoSound;
  int16_t hits = 1;  // -1: the arming frame leaves hitsRemaining alone
  int16_t entryHits = -1;  // hitsRemaining at the first tick (-1: not set there)
  uint8_t armVoice = kNoSound;  // a voice requested at the arming too
  ReArm reArm = ReArm::Below;
  uint8_t reArmBelow = 3;  // ReArm::Below: attackResult = 0 at new frames below this
  // A step forward: vx at the first tick of stepFrame, then slowing by
  // stepBrake a tick (to 0) from the next frame on (stepFrame 0: none).
  // With stepBrakeFirst the brake runs on every tick instead, before
  // anything else of the row, so the step slows from the tick after it.
  uint8_t stepFrame = 0;
  double stepVx = 0;
  double stepBrake = 0;
  bool stepBrakeFirst = false;
  // An effect at the first tick of effectFrame, or on entering it.
  struct Effect {
    uint8_t frame = 0;  // 0: none
    bool onEnter = false;
    int16_t type = 0;
    int16_t dx = 0;  // times facing
    int16_t dy = 0;
    uint8_t mode = 2;
    uint8_t layer = 1;
    uint8_t voice = kNoSound;
    uint8_t spawnSound = kNoSound;  // the record's sound
    bool object = false;  // spawns object `type` with the fighter's facing instead
  };
  Effect effect = {};
  // Entering repeatFrame while moveVar0 < repeats: back to repeatTo, and
  // moveVar0 += 1 (after an effect on entering a frame, before the end
  // test; repeatFrame 0: none).
  uint8_t repeatFrame = 0;
  uint8_t repeatTo = 0;
  uint8_t repeats = 0;
  // The repeat comes before the re-arm rule, which then sees the frame it
  // goes back to (else after it).
  bool repeatBeforeReArm = false;
  bool repeatReArms = false;  // the repeat also sets attackResult = 0
  Exit exit = Exit::Stand;
  // Exit::Move: the move, whether it turns to the opponent first, and the
  // frame it goes on from (a jump continued in its falling part).
  uint16_t exitMove = 0;
  bool exitFaces = false;
  uint8_t exitFrame = 0;
};

// A dash attack: its normal row after the dash's own prelude, every tick:
// the afterimage (3) and dashMomentum 0, the jump cancel on a hit, the speed
// braked (never below 0), and at the first tick vy = 0 and the lunge.
struct DashNormalRow {
  NormalRow row;
  double brake = 0;
  bool cancelOnHit = false;
  double lunge = 0;  // vx at the first tick, after the brake (0: the entry speed kept)
};

// A ground normal row whose dash speed slides out by `slide`, with its jump
// cancel, its arming frame (meter and sound) and its end; a connect re-arms
// below frame 3 unless the class sets otherwise.
constexpr NormalRow SlideRow(uint16_t move, double slide, NormalRow::Cancel cancel, uint8_t arm,
                             int16_t meter, uint8_t sound, NormalRow::Exit exit) {
  NormalRow r;
  r.move = move;
  r.stop = NormalRow::Stop::DashSlide;
  r.slide = slide;
  r.cancel = cancel;
  r.armFrame = arm;
  r.meter = meter;
  r.sound = sound;
  r.exit = exit;
  return r;
}
