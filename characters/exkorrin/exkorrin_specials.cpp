// EXkorrin's forward C and its specials and supers: the throw 250/251, the
// grabs 252/253 into the hold 254 whose ending the tick's command picks
// (255, 256, 257) while the held opponent may break it (258), the hold
// supers 300..302, the rock throws 259..261, the rush supers 303..305 and
// the item supers 308..310.
#include "characters/exkorrin/exkorrin.h"
#include "characters/korrin/korrin_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace X = ExkorrinMove;
namespace O = ExkorrinObject;
using fs::Stepped;

namespace {

// Where a hold puts the opponent on entering a frame.
struct Place {
  uint16_t frame;
  int16_t dx;  // along the fighter's facing
  // Set outright on the opponent while dx is added to the fighter's x; negative is up, so -78 is
  // 78 px above y 0 wherever the fighter stands.
  int16_t y;
  uint16_t pose;
  // 0 leaves the opponent's facing as it was.
  int8_t turn;  // 1: the opponent faces as the fighter, -1: against it
  bool stops;  // the opponent's StopMotion
};

// 255: lifted and slammed.
constexpr Place kSlam[] = {
    {1, 36, -78, 103, 0, false}, {2, 43, -75, 103, 0, false}, {3, 45, -69, 103, 0, false},
    {4, 23, -66, 104, 1, false}, {5, -10, -62, 105, 0, false},
    {6, 0, 0, M::KnockdownLand, 0, true},
};
// 302: lifted high and thrown down.
constexpr Place kSuperLift[] = {
    {3, 46, -38, 103, -1, false}, {4, 49, -56, 103, 0, false}, {5, 40, -93, 101, 0, false},
    {6, 37, -87, 101, 0, false},  {7, 30, -40, M::AirHitDirect, 0, true},
};

// Returns null for a frame without a row, and the caller then leaves the opponent where the last
// row put it. kSlam, for one, has no row after frame 6.
template <int N>
const Place* PlaceOf(const Place (&table)[N], uint16_t frame) {
  for (const Place& p : table) {
    if (p.frame == frame) return &p;
  }
  return nullptr;
}

// A command family is four consecutive codes starting at lo, so the button used does not matter
// here.
bool InRange(int16_t c, int16_t lo) { return c >= lo && c <= lo + 3; }

}  // namespace

// Places the opponent (its own ResetMoveState runs); the caller adds extras.
static void PlaceOpponent(CommonFighter& f, const Place& p) {
  // With the fighter at x 100 facing -1, a dx of 36 puts the opponent at 64. The row's frame is
  // not read here, so callers without a table may pass 0.
  CharacterBase* opp = f.Opponent();
  opp->x = f.x + p.dx * f.facing;
  opp->y = p.y;
  opp->moveNumber = p.pose;
  // Runs after the pose is set and before facing and StopMotion. Launch speeds and noAirRecovery
  // are written by the callers once this function is done.
  opp->ResetMoveState();
  if (p.turn != 0) opp->facing = static_cast<int8_t>(p.turn * f.facing);
  if (p.stops) opp->StopMotion();
}

// Dispatches on the move number as it was at the start of the tick, so a move that chains into
// another first runs the new one on the next tick. False means that no case matched, and ClassMove
// then falls back to NoCaseMove.
bool ExkorrinCharacter::SpecialMove(MoveTick& t) {
  // Out of the chain's moves the flag has no meaning.
  const uint16_t m = moveNumber;
  // ChainTo raises the flag during one move's tick and the next move reads it a tick later, so
  // 255, 256 and 300..302 must be exempt here or their damage and placements would be skipped.
  if (m != X::HoldSlam && m != X::HoldLaunch && (m < X::HoldSuper1 || m > X::HoldSuper3)) {
    heldByChain = 0;
  }
  switch (m) {
    case X::ForwardC:
      ForwardCMove(t);
      return true;
    case X::Throw:
      korrin::GrabMove(*this, t, false);
      return true;
    case X::ThrowFollow:
      StopMotion();
      korrin::GrabThrowStep(*this, t, true);
      return true;
    case X::GroundGrab:
      GroundGrabMove(t);
      return true;
    case X::AirGrab:
      AirGrabMove(t);
      return true;
    case X::Hold:
      HoldMove(t);
      return true;
    case X::HoldSlam:
      HoldSlamMove(t);
      return true;
    case X::HoldLaunch:
      HoldLaunchMove(t);
      return true;
    case X::HoldRelease:
      HoldReleaseMove(t);
      return true;
    case X::Break:
      BreakMove(t);
      return true;
    case X::RocksA:
    case X::RocksB:
    case X::RocksBoost:
      RocksMove(t);
      return true;
    case X::HoldSuper1:
      HoldSuper1Move(t);
      return true;
    case X::HoldSuper2:
      HoldSuper2Move(t);
      return true;
    case X::HoldSuper3:
      HoldSuper3Move(t);
      return true;
    case X::RushSuper1:
    case X::RushSuper2:
    case X::RushSuper3:
      // The level is 1 for 303, 2 for 304 and 3 for 305.
      korrin::DashSuperMove(*this, t, moveNumber - X::RushSuper1 + 1);
      return true;
    case X::ItemSuper1:
    case X::ItemSuper2:
    case X::ItemSuper3:
      ItemSuperMove(t);
      return true;
    case X::GrabB:
    case X::GrabC:
    case X::Rush:
    case X::PickUp:
    case X::PowerUp:
      PlayOnce(t);
      return true;
    default:
      return false;
  }
}

// 210: a lunge from frame 3 that slows to a stop.
void ExkorrinCharacter::ForwardCMove(MoveTick& t) {
  if (fs::FirstTick(*this)) vx = vy = 0;
  if (fs::FirstTickOf(*this, 3)) vx = 3.0;
  // The slowdown starts in the tick that sets 3.0, giving 2.945 first; the 55th subtraction goes
  // below zero and is clamped. The clamp also keeps the speed at 0 before frame 3, where it would
  // otherwise creep backwards.
  vx -= 0.055;
  if (vx < 0) vx = 0;
  if (fs::FirstTickOf(*this, 4)) Swing(20, 20);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void ExkorrinCharacter::GroundGrabMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 1;
  }
  // Tested before the step, so a hit found on the last tick still leads into the hold instead of
  // ending in ExitStand. The result is cleared so that the hold does not start with it.
  if (attackResult == AttackResult::Hit) {
    SetCameraBiasY(50, 3);
    attackResult = 0;
    PlaceOpponent(*this, {0, 50, 0, M::Grabbed, 0, true});
    Opponent()->noAirRecovery = 1;
    StartMove(X::Hold);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void ExkorrinCharacter::AirGrabMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTick(*this)) StopMotion();
  // Decided anew on each tick: the grab has a hit to give only while the opponent is off the
  // ground (y below 0).
  hitsRemaining = opp->y < 0 ? 1 : 0;
  if (attackResult == AttackResult::Hit) {
    SetCameraBiasY(50, 3);
    attackResult = 0;
    PlaceOpponent(*this, {0, 40, -80, M::HeldPose103, 0, true});
    StartMove(X::Hold);
    // Skips the lift from the ground: the opponent already hangs at the 40, -80 that HoldMove uses
    // for frame 2. Frame 2 is also where the break is read, so the opponent keeps its chance to
    // escape.
    frame = 2;
    opp->noAirRecovery = 1;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// moveVar0 carries the held opponent's recorded press into the next move, which compares it on its
// first tick. Zeroing frame and frameTimer is what makes that first tick happen.
void ExkorrinCharacter::ChainTo(uint16_t m) {
  moveNumber = m;
  frame = 0;
  frameTimer = 0;
  heldByChain = 1;
}

void ExkorrinCharacter::BreakHold() {
  CharacterBase* opp = Opponent();
  StartMove(X::Break);
  soundRequest = 26;
  opp->moveNumber = M::AirRecoverBack;
  opp->ResetMoveState();
  opp->StopMotion();
  heldByChain = 0;
}

// The held opponent's first A or B press counts (A tested first).
static void ReadBreak(CharacterBase& opp, int32_t& moveVar0) {
  // Once a press is stored, later ones are ignored until a move clears moveVar0, so a wrong guess
  // cannot be corrected. A (1) breaks 256 and 301, B (2) breaks 255 and 300.
  if (moveVar0 != 0) return;
  if (opp.buttonPressed[0] == 1) {
    moveVar0 = 1;
  } else if (opp.buttonPressed[1] == 1) {
    moveVar0 = 2;
  }
}

void ExkorrinCharacter::HoldMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  SetCameraBiasY(50, 3);
  // The press is recorded here but acts later, on the first tick of the ending that the holder
  // picks.
  if (frame == 2) ReadBreak(*opp, moveVar0);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::NextFrame && (frame == 1 || frame == 2)) {
    PlaceOpponent(*this, {frame, 40, static_cast<int16_t>(frame == 1 ? -82 : -80),
                          M::HeldPose103, 0, true});
    opp->noAirRecovery = 1;
  }
  if (s != Stepped::End) return;
  // The release is the default; the command present on the tick the animation ends may replace it
  // below.
  moveNumber = X::HoldRelease;
  opp->moveNumber = M::AirHitDirect;
  opp->ResetMoveState();
  opp->StopMotion();
  opp->noAirRecovery = 1;
  if (InRange(command, C::QuarterCircleForward)) {
    moveNumber = X::HoldSlam;
    opp->moveNumber = M::HeldPose103;
  } else if (InRange(command, C::ForwardDownDownForward)) {
    // Returns before the shared height of -40 is set: 256 places the opponent itself at its frame
    // 1.
    ChainTo(X::HoldLaunch);
    opp->moveNumber = M::HeldPose103;
    return;
  }
  opp->y = -40;
  ChainTo(moveNumber);
  // 257 releases the opponent: nothing of the chain is left.
  if (moveNumber == X::HoldRelease) heldByChain = 0;
}

void ExkorrinCharacter::HoldSlamMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  SetCameraBiasY(50, 3);
  // B was the right guess against the slam. This must come before frame 1 clears moveVar0.
  if (fs::FirstTick(*this) && moveVar0 == 2) {
    BreakHold();
    return;
  }
  // Clears the press meant for the slam so that a fresh one, read up to frame 9, can count against
  // the hold supers.
  if (fs::FirstTickOf(*this, 1)) moveVar0 = 0;
  StopMotion();
  // The step that entered frame 6 has already laid the opponent down at the fighter's feet; the
  // damage follows on the frame's first tick. A slam entered from the move choice holds nobody and
  // deals none.
  if (fs::FirstTickOf(*this, 6) && heldByChain) {
    DealDamage(1500, 1000.0);
    soundRequest = 2;
    EffectAt(t, 0, fs::Trunc(x) - 7 * facing, fs::Trunc(y) + 7, DrawMode::Additive, 1);
  }
  if (frame < 10) ReadBreak(*opp, moveVar0);
  if (fs::FirstTickOf(*this, 10)) {
    // The meter is only tested here. 300 pays its 1000 at frame 1 and 301 its 2000 at frame 2, so
    // a super broken on its first tick costs nothing.
    if (InRange(command, C::QuarterCircleForward) && superMeter >= 1000) {
      ChainTo(X::HoldSuper1);
      return;
    }
    if (InRange(command, C::ForwardDownDownForward) && superMeter >= 2000) {
      ChainTo(X::HoldSuper2);
      return;
    }
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::NextFrame && heldByChain) {
    if (const Place* p = PlaceOf(kSlam, frame)) PlaceOpponent(*this, *p);
  }
  if (s == Stepped::End) EndHoldMove(false);
}

void ExkorrinCharacter::HoldLaunchMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTick(*this) && moveVar0 == 1) {
    BreakHold();
    return;
  }
  if (fs::FirstTickOf(*this, 1) && heldByChain) {
    PlaceOpponent(*this, {1, 30, -40, M::AirHitDirect, 0, true});
    // The launch speeds come after the placement, whose StopMotion runs on the opponent.
    opp->hitVx = -3.0;
    opp->hitVy = -2.0;
    ShakeScreen(10, 10);
    DealDamage(1800, 850.0);
    voiceRequest = 2;
  }
  const Stepped s = fs::Step(*this, t);
  // Written at each frame change, the last included, whether or not the opponent was reached.
  if (s != Stepped::Same) attackResult = AttackResult::Hit;
  if (s == Stepped::End) EndHoldMove(false);
}

void ExkorrinCharacter::HoldReleaseMove(MoveTick& t) {
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 2)) Swing(30, 20);
  if (fs::StepFresh(*this, t, 2) == Stepped::End) EndHoldMove(true);
}

void ExkorrinCharacter::BreakMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) EndHoldMove(true);
}

// Stand (facing the opponent when `faces`); a hold move started in the air
// falls instead.
void ExkorrinCharacter::EndHoldMove(bool faces) {
  heldByChain = 0;
  moveNumber = M::Stand;
  // The fighter turns only on the ground, where y is 0 or more; in the air it keeps its facing.
  if (faces && y >= 0) FaceOpponent();
  ResetMoveState();
}

// 259..261: the rocks, the burst and five fragments at frame 6; 261 three
// times, 80 px further each time, its last pose held 118 ticks more.
void ExkorrinCharacter::RocksMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  const bool boosted = m == X::RocksBoost;
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (boosted) {
      PayBoostCost();
      t.spawn.sound = 11;
      EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 1);
    }
  }
  if (fs::FirstTickOf(*this, 6)) {
    const int rocks = m == X::RocksB ? 8 : 5;
    // In 261 moveVar0 counts the finished passes, so the bursts come at 0, 80 and 160 px.
    RockBurst(t, rocks, boosted ? moveVar0 * 80 : 0, boosted);
    ShakeScreen(m == X::RocksB ? 10 : 6, 0);
    voiceRequest = 0;
  }
  // On the third pass moveVar0 is 2 and becomes a tick counter: it climbs to 120, and for those
  // 118 ticks one is taken off frameTimer so that frame 8 does not run out.
  if (boosted && frame == 8 && moveVar0 > 1 && moveVar0 < 120) {
    moveVar0 += 1;
    frameTimer = static_cast<uint16_t>(frameTimer - 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  if (boosted && moveVar0 < 2) {
    moveVar0 += 1;
    frame = 0;
    // Starting at 1 rather than 0 keeps the replay from counting as a first tick, which would pay
    // the boost cost again.
    frameTimer = 1;
    return;
  }
  ExitStand();
}

// Each object draws its number first, then (rocks, and 261's fragments)
// its scatter 40 - Random(0, 70) px ahead; the burst's 10 is not mirrored
// in 261.
void ExkorrinCharacter::RockBurst(MoveTick& t, int rocks, int offset, bool boosted) {
  const double gy = fs::Trunc(y);
  const double base = x + offset * facing;
  for (int i = 0; i < rocks; ++i) {
    // The two draws go into locals because C++ does not fix the order in which call arguments are
    // evaluated; inside the call, the same random sequence could give different rocks.
    const auto k = static_cast<int16_t>(O::Rock + Random(0, 3));
    const int scatter = 40 - Random(0, 70);
    ObjectAt(t, k, fs::Trunc(base + facing * scatter), gy, facing, DrawMode::Plain, 1);
  }
  // With x 200, facing -1 and an offset of 80, base is 120 and the burst of 261 appears at 130; in
  // 259 it appears at 190.
  const double burstX = boosted ? fs::Trunc(base) + 10 : fs::Trunc(x) + 10 * facing;
  ObjectAt(t, O::GroundBurst, burstX, gy, facing, DrawMode::Plain, 1);
  for (int i = 0; i < 5; ++i) {
    const auto k = static_cast<int16_t>(O::Pebble + Random(0, 1));
    // The scatter is drawn only when boosted, so a burst takes 15 draws in 259, 21 in 260 and 20
    // for each pass of 261. Changing this shifts the random numbers that follow.
    const double px =
        boosted ? fs::Trunc(base + facing * (40 - Random(0, 70))) : fs::Trunc(x) + 10 * facing;
    ObjectAt(t, k, px, gy, facing, DrawMode::Plain, 1);
  }
}

// The Down hold of the hold supers: a downed opponent stays on its first tick.
static void HoldDown(CharacterBase& opp) {
  // Called on each tick of 300 and 301 while the chain holds, so the Down pose cannot run out and
  // let the opponent rise before the blows land.
  if (opp.moveNumber == M::Down) opp.frameTimer = 0;
}

// Every tick of 300 and 301: the held opponent's press `breaksOn` (moveVar0)
// breaks it on its first tick, which else stops it and arms it once; the
// Down hold and the camera. False when broken.
bool ExkorrinCharacter::HoldSuperTick(int32_t breaksOn) {
  if (fs::FirstTick(*this)) {
    if (moveVar0 == breaksOn) {
      BreakHold();
      return false;
    }
    vx = vy = ay = 0;
    hitsRemaining = 1;
  }
  if (heldByChain) HoldDown(*Opponent());
  SetCameraBiasY(50, 3);
  return true;
}

void ExkorrinCharacter::HoldSuper1Move(MoveTick& t) {
  // False means the fighter is already in 258, so nothing more of this move may run.
  if (!HoldSuperTick(2)) return;
  if (fs::FirstTickOf(*this, 1)) SuperStart(t, 1000, fs::Trunc(x) + 15 * facing, fs::Trunc(y) - 56);
  if (frame < 14) koDelayTimer = 3;
  // Frames 2 to 7 play 11 times, giving 22 blows, and frames 8 and 11 add two more: 24 times 50
  // plus the final 500 hands 1700 in all to DealDamage, unless 302 takes over.
  if (frameTimer == 0 && (frame == 2 || frame == 5 || frame == 8 || frame == 11 || frame == 14)) {
    soundRequest = 2;
    EffectAt(t, 0, fs::Trunc(x), fs::Trunc(y) + 7, DrawMode::Additive, 1);
    if (heldByChain) {
      if (frame == 14) {
        DealDamage(500, 1000.0);
        ShakeScreen(10, 10);
      } else {
        DealDamage(50, 1000.0);
        ShakeScreen(2, 2);
      }
    }
    if (frame == 14) koDelayTimer = 0;
  }
  if (frame >= 2 && frame <= 7 && command == C::DoubleQuarterCircleForwardC && superMeter >= 2000) {
    // On to 302: a new move that keeps the chain's flag.
    const uint8_t chained = heldByChain;
    StartMove(X::HoldSuper3);
    heldByChain = chained;
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // The step has just entered frame 8; going back to 2 at once means the blow of frame 8 lands
  // only after the tenth repeat.
  if (s == Stepped::NextFrame && frame == 8 && moveVar1 < 10) {
    moveVar1 += 1;
    frame = 2;
  }
  if (s == Stepped::End) {
    koDelayTimer = 0;
    EndHoldMove(false);
  }
}

void ExkorrinCharacter::HoldSuper2Move(MoveTick& t) {
  if (!HoldSuperTick(1)) return;
  CharacterBase* opp = Opponent();
  if (fs::FirstTickOf(*this, 2)) SuperStart(t, 2000, fs::Trunc(x) - 6 * facing, fs::Trunc(y) - 36);
  // Until here HoldSuperTick keeps a downed opponent on the ground. Without the chain the super
  // still plays and costs its meter but launches nobody.
  if (fs::FirstTickOf(*this, 5) && heldByChain) {
    DealDamage(2400, 600.0);
    ShakeScreen(5, 5);
    opp->moveNumber = M::AirHitDirect;
    opp->ResetMoveState();
    opp->StopMotion();
    opp->hitVx = -3.0;
    opp->hitVy = -8.0;
    voiceRequest = 2;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) EndHoldMove(false);
}

void ExkorrinCharacter::HoldSuper3Move(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (frame < 7) koDelayTimer = 3;
  if (fs::FirstTick(*this)) vx = vy = ay = 0;
  SetCameraBiasY(50, 3);
  // The cost is paid late, so the animation data must keep frame 6 up until frameTimer reads 60,
  // or the super start and its payment never come.
  if (frame == 6 && frameTimer == 60) {
    SuperStart(t, 2000, fs::Trunc(x) + 37 * facing, fs::Trunc(y) - 87);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::NextFrame && heldByChain) {
    if (const Place* p = PlaceOf(kSuperLift, frame)) {
      PlaceOpponent(*this, *p);
      if (frame == 7) {
        opp->hitVx = -6.0;
        opp->hitVy = -2.0;
        ShakeScreen(20, 10);
        DealDamage(4200, 850.0);
        voiceRequest = 2;
      }
    }
  }
  // Outside the chain test, so the timer is released at frame 7 even when no opponent is held.
  if (s == Stepped::NextFrame && frame == 7) koDelayTimer = 0;
  if (s == Stepped::End) {
    koDelayTimer = 0;
    EndHoldMove(false);
  }
}

// 308..310: the item leaves at frame 12 with its trail; mode 1 from then.
void ExkorrinCharacter::ItemSuperMove(MoveTick& t) {
  const int level = moveNumber - X::ItemSuper1 + 1;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
    hitsRemaining = 1;
    // The cost is 1000 for 308, 2000 for 309 and 3000 for 310, paid on the first tick, long before
    // the item leaves.
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 43);
    if (level == 3) soundRequest = 37;
  }
  SetCameraBiasY(50, 3);
  if (level == 3 && frame >= 1 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 12)) {
    static constexpr int16_t kItems[3] = {O::FlyingItem1, O::FlyingItem2, O::FlyingItem3};
    if (level == 1) {
      ShakeScreen(20, 0);
      soundRequest = 22;
    } else {
      voiceRequest = 5;
    }
    // These spawn settings are written once, ahead of both objects; the item and its trail start
    // from the same point.
    t.spawn.id = 1;
    t.spawn.drawShadow = level > 1 ? 1 : 0;
    const double ix = fs::Trunc(x) + 40 * facing;
    const double iy = fs::Trunc(y) - 40;
    ObjectAt(t, kItems[level - 1], ix, iy, facing, DrawMode::Plain, 1);
    ObjectAt(t, O::Trail, ix, iy, facing, DrawMode::Additive, 1);
    // From here the rows that need the item are refused and those of the other mode open. A super
    // that ends before frame 12 keeps the item, though its meter is spent.
    itemDropped = 1;
    if (level > 1) UsePatternSet(1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}
