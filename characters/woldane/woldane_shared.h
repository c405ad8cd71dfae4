#pragma once
// What woldaneB plays of woldane, as functions of the fighter (the only
// header a class that reuses them includes): the normal attacks 200..232
// (the rows of the shared interpreter, the crouching slide, the throw with
// its carrier group, the attacks out of the blended dash), their objects,
// the ground bursts and the bolts, and the supers 300..315 with their scenes.
#include <limits>

#include "characters/common/command_scan.h"
#include "characters/common/cpu_helpers.h"
#include "characters/common/fighter_common.h"
#include "characters/common/move_select.h"

namespace woldane {

// The scan windows where the two classes' motion families differ.
struct ScanWindows {
  uint8_t fiveSteps;  // 160/170 and 160/140
  uint8_t fourSteps;  // 130 and 120
  uint8_t doubleQuarters;  // 110 and 100
  uint8_t threeSteps;  // 80, 70, 20, 10, 40, 30 and the C motion 96
};

// The scans both classes run after their sequences, in order: the motion
// families (those that start nothing still end the scan and so hide the
// shorter motions inside them), the up tap, the down-downs, the double
// forward and the double taps.
constexpr auto MotionScans(const ScanWindows& w) {
  using scan::Dir;
  using scan::Motion;
  constexpr Dir N = Dir::Neutral, Dn = Dir::Down, F = Dir::Forward, Bk = Dir::Back;
  constexpr Dir DF = Dir::DownForward, DB = Dir::DownBack;
  constexpr scan::Gate kNone = scan::Gate::None;
  return scan::List(scan::QuarterCircleBackForward(w.fiveSteps, kNone, 0),
                    scan::ForwardDownBackTwice(90, kNone, 0),
                    scan::DoubleHalfCircleForward(),
                    Motion(w.fiveSteps, {Dn, DF, F, DB, Bk}, 160, kNone, 0, 140),
                    Motion(w.fourSteps, {Bk, F, DF, DB}, 130),
                    Motion(w.fourSteps, {F, Bk, DB, DF}, 120),
                    Motion(w.doubleQuarters, {Dn, DB, Bk, Dn, DB, Bk}, 110),
                    Motion(w.doubleQuarters, {Dn, DF, F, Dn, DF, F}, 100),
                    Motion(w.threeSteps, {F, DF, DB}, 80),
                    Motion(w.threeSteps, {Bk, DB, DF}, 70),
                    scan::DownForwardC(w.threeSteps),
                    Motion(w.threeSteps, {F, Dn, DF}, 20),
                    Motion(w.threeSteps, {Dn, DF, F}, 10),
                    Motion(w.threeSteps, {Bk, DB, Dn}, 40),
                    Motion(w.threeSteps, {Dn, DB, Bk}, 30),
                    scan::UpAndDownTaps(),
                    Motion(55, {N, F, N, F}, 60),
                    scan::DoubleTaps());
}

// The skeleton values of both classes: walks looping from frame 2, the high
// fast jumps taking off at frame 2, plain drawing in the default handling,
// the 68/69 pose by direction, the blended run, 167 keeping the dash
// momentum.
void FlyingSkeleton(SkeletonParams& p);

// The flight's moves, the same in both classes.
namespace FlightMove {
constexpr uint16_t Hover = 179;
constexpr uint16_t FlyForward = 180;
constexpr uint16_t FlyBack = 181;
}  // namespace FlightMove

// Where the two classes' flights differ.
struct FlightRules {
  int32_t& left;  // above 0 while the flight lasts
  int32_t start;  // its value on taking off
  bool countsDown;  // the flight spends one a tick (else the class pays for it)
  double ceiling;  // no climbing above this y
  bool dropsAtOnce;  // D in a flying move falls in the same tick
};
constexpr double kNoCeiling = -std::numeric_limits<double>::infinity();

// The flight's moves: the rise and hover (Hover), the flights forward and
// back (FlyForward, FlyBack); out of flight they fall (ay 0.035).
void HoverMove(CommonFighter& f, MoveTick& t, FlightRules flight);
void FlyMove(CommonFighter& f, MoveTick& t, FlightRules flight);

// Where the two classes' normals differ.
struct NormalRules {
  // The crouching C's slide speed.
  double slideVx = 0;
  // The standing and crouching C jump-cancel on a hit (result 3 or more).
  bool cJumpCancels = false;
};

// One tick of the normal attack `moveNumber`; false when it is none of them.
bool NormalMove(CommonFighter& f, MoveTick& t, const NormalRules& rules);

// The throw's carrier (457): its damage and proration rate when it hurls
// the opponent, and the recovery delay it gives it then (-1: left alone,
// with noAirRecovery).
struct ThrowCarry {
  int damage;
  double rate;
  int16_t recoveryDelay;
};

// One tick of the objects of these attacks (the flashes 400..402, 441, 442,
// the followers 404, 405, 443, 460 and the carrier group 456..458); false
// for other numbers. The carrier publishes its facing in carrierFacing.
bool NormalObject(CommonFighter& f, int slot, MoveTick& t, const ThrowCarry& carry,
                  int32_t& carrierFacing);

// One tick of the ground bursts 406, 437 and the marching chain 408..410,
// and of the bolts 444..451; false for other numbers.
bool GroundObject(CommonFighter& f, int slot, MoveTick& t);

// The buttons of these attacks: B close below 70 px, the throw below 40, no
// crouching dash attacks, and in the air C forward (210) before 209.
extern const selection::ButtonRules kNormalButtons;

// The selection of both classes after the ground's end of the flight: the
// class's rows, the dashes (the toward air dash at any height in flight),
// the air jump and these buttons; false leaves D to the class.
bool Select(CharacterBase& f, const selection::CommandRow* rows, int rowCount, bool flying);

// A super's start: the opponent frozen 120 ticks, 1000 x level meter paid,
// the flash, effect 9 (sound 5) at (dx, dy), and sound 37 at level 3.
void SuperFlashAt(CommonFighter& f, MoveTick& t, int level, int dx, int dy);

// The class's fields the super scenes talk through, and where the classes
// differ.
struct SceneRules {
  // From the leap's frame 12 on, a hit keeps the opponent from recovering
  // in the air (314, 315).
  bool pinsRecovery = false;
};
struct SceneLink {
  int32_t& state;  // the capture's stage (0 none .. 5 decided)
  int32_t& signal;  // a runner reached the held opponent
  SceneRules rules;
};

// One tick of the supers 300..308, 314, 315; false for other numbers.
bool SceneMove(CommonFighter& f, MoveTick& t, SceneLink& scene);
// One tick of their objects 411..416, 421..426, 428..432, 434, 438..440,
// 453..455; false for other numbers.
bool SceneObject(CommonFighter& f, int slot, MoveTick& t, SceneLink& scene);

// The computer player (a free function of the fighter's base fields), with
// the rules where the two classes differ.
struct CpuRules {
  cpu::FrameRule frame;
  // Plans 6..11 dash in and then attack out of the dash (A, B, C), plan 12
  // ends at the crouching A; else plans 6, 8, 10 only dash in from a free
  // move and plan 12 only crouches into A.
  bool dashPlansAttack = false;
  // Plan 4 ends once its air dash has started.
  bool jumpPlanEndsInAirDash = false;
  // The dash plan after 201, 202, 204, 205 follows a draw of 0 of R(0, span).
  int dashPlanSpan = 1;
};
// `flying`: the class's flight runs (its own step then owns the tick).
void CpuThink(CharacterBase& f, bool flying, const CpuRules& rules);

}  // namespace woldane
