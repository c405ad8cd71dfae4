#pragma once
// The checker of fighters left unable to act, fed both fighters after every
// tick of a battle: standing or crouching in the air, hanging or kept in the
// air, held after the hold ended, kept in one move or one frame far longer
// than any animation, or knocked out and never going down.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/character_base.h"
#include "tests/characters/fighter_states.h"

namespace stuck_checker {

using fighter_states::Down;
using fighter_states::GroundPose;
using fighter_states::Held;
using fighter_states::IdlePose;
using fighter_states::MayHold;

// How long each fault may last before it counts (ticks the fighter ran,
// hitstop and the opponent's freeze left out).
constexpr int kGroundPoseInAirTicks = 3;
constexpr int kHangingTicks = 1200;
constexpr int kHeldAfterHoldTicks = 30;
constexpr int kAirborneTicks = 6000;
constexpr int kOneMoveTicks = 3000;
constexpr int kUnchangedTicks = 1500;
constexpr int kKnockedOutStandingTicks = 3000;

struct Sample {
  uint64_t tick;
  uint16_t move, frame;
  double x, y, vx, vy, ay;
  int16_t hitstop, freeze;
  int32_t life;
  uint16_t opponentMove;
};

// The one checker: fed the state of both fighters after every tick, it
// keeps the first tick of each kind of fault per player, with the last
// ticks that led there.
class StuckChecker {
 public:
  explicit StuckChecker(std::string row) : row_(std::move(row)) {}
  // On data whose frames last `stretch` times as long, the limits that
  // measure how long a frame, a move or a flight lasts are as many times
  // longer; the others stay.
  StuckChecker(std::string row, int stretch) : row_(std::move(row)), stretch_(stretch) {}

  // A new run (a match or the script): its ticks count from 1.
  void Begin(std::string run) {
    run_ = std::move(run);
    tick_ = 0;
    for (Watch& w : watch_) w = Watch{};
  }

  void Tick(CharacterBase* const fighters[2]) {
    ++tick_;
    ++total_;
    for (int p = 0; p < 2; ++p) Check(p, *fighters[p], *fighters[1 - p]);
  }

  const std::vector<std::string>& Faults() const { return faults_; }
  uint64_t Ticks() const { return total_; }

 private:
  static constexpr int kTrace = 6;
  enum Kind {
    GroundPoseInAir,
    Hanging,
    HeldAfterHold,
    Airborne,
    OneMove,
    Unchanged,
    KnockedOutStanding,
    kKinds
  };

  struct Watch {
    int groundInAir = 0, hanging = 0, heldFree = 0, inMove = 0, airborne = 0, unchanged = 0,
        knockedOut = 0;
    uint16_t move = 0xFFFF, previousMove = 0xFFFF, frame = 0xFFFF;
    double x = 0, y = 0;
    uint64_t enteredAt = 0;
    double vy = 0, ay = 0;
    std::array<Sample, kTrace> trace{};
    int traced = 0;
    bool reported[kKinds] = {};
  };

  void Check(int p, const CharacterBase& f, const CharacterBase& o) {
    Watch& w = watch_[p];
    const Sample s{tick_,      f.moveNumber, f.frame,  f.x,    f.y,          f.vx, f.vy,
                   f.ay,       f.hitstop,    o.opponentFreeze, f.life, o.moveNumber};
    w.trace[w.traced++ % kTrace] = s;
    if (f.moveNumber != w.move) {
      w.previousMove = w.move;
      w.move = f.moveNumber;
      w.enteredAt = tick_;
      w.inMove = 0;
    }
    // A frozen fighter does not move; its clocks wait with it.
    if (f.hitstop != 0 || o.opponentFreeze != 0) return;
    const bool airborne = f.y < 0;

    w.groundInAir = airborne && GroundPose(f.moveNumber) ? w.groundInAir + 1 : 0;
    if (w.groundInAir > kGroundPoseInAirTicks) {
      Report(p, w, GroundPoseInAir, "ground pose in the air");
    }

    // A held fighter goes where its holder puts it, for as long as the
    // holder's move or object lasts; the holder answers for that.
    const bool pinned = Held(f.moveNumber) && MayHold(o);
    const bool still = airborne && !pinned && f.vy <= 0 && f.ay <= 0 && f.vy == w.vy &&
                       f.ay == w.ay;
    w.hanging = still ? w.hanging + 1 : 0;
    w.vy = f.vy;
    w.ay = f.ay;
    if (w.hanging > kHangingTicks * stretch_) {
      Report(p, w, Hanging, "hangs in the air, nothing brings it down");
    }

    // A pose a hit's data named is nobody's hold: it plays once on its own,
    // and the limits below judge it.
    const bool heldFree = Held(f.moveNumber) && !MayHold(o) && f.heldPoseFromHit == 0;
    w.heldFree = heldFree ? w.heldFree + 1 : 0;
    if (w.heldFree > kHeldAfterHoldTicks) Report(p, w, HeldAfterHold, "held after the hold ended");

    // Flat limits no move, hold or data shape comes near (gorvane's longest
    // super loops for some 1,600 ticks, lisquet glides down from its high
    // jump for 1,400).
    ++w.inMove;
    w.airborne = airborne ? w.airborne + 1 : 0;
    if (w.airborne > kAirborneTicks * stretch_) Report(p, w, Airborne, "airborne for good");
    if (!IdlePose(f.moveNumber) && w.inMove > kOneMoveTicks * stretch_) {
      Report(p, w, OneMove, "in one move for good");
    }
    // inMove is 1 on the first tick of a move.
    const bool same = w.inMove > 1 && f.frame == w.frame && f.x == w.x && f.y == w.y;
    w.unchanged = same && !IdlePose(f.moveNumber) ? w.unchanged + 1 : 0;
    w.frame = f.frame;
    w.x = f.x;
    w.y = f.y;
    if (w.unchanged > kUnchangedTicks * stretch_) {
      Report(p, w, Unchanged, "move, frame and place frozen");
    }
    w.knockedOut = f.life <= 0 && !Down(f.moveNumber) && w.knockedOut >= 0 ? w.knockedOut + 1
                   : f.life > 0                                           ? 0
                                                                          : -1;
    if (w.knockedOut > kKnockedOutStandingTicks) {
      Report(p, w, KnockedOutStanding, "knocked out and never down");
    }
  }

  void Report(int p, Watch& w, Kind kind, const char* what) {
    if (w.reported[kind]) return;
    w.reported[kind] = true;
    std::string m = row_ + " " + run_ + ": player " + std::to_string(p + 1) + " " + what +
                    " (in move " + std::to_string(w.move) + " since tick " +
                    std::to_string(w.enteredAt) + ", after move " +
                    std::to_string(w.previousMove) + ")\n";
    const int n = std::min(w.traced, kTrace);
    for (int i = w.traced - n; i < w.traced; ++i) {
      const Sample& s = w.trace[i % kTrace];
      char line[200];
      std::snprintf(line, sizeof line,
                    "  tick %llu move %u frame %u x %.2f y %.2f vx %.3f vy %.3f ay %.3f"
                    " hitstop %d freeze %d life %d opponent in %u\n",
                    static_cast<unsigned long long>(s.tick), s.move, s.frame, s.x, s.y, s.vx,
                    s.vy, s.ay, s.hitstop, s.freeze, s.life, s.opponentMove);
      m += line;
    }
    faults_.push_back(m);
  }

  std::string row_;
  int stretch_ = 1;
  std::string run_;
  uint64_t tick_ = 0, total_ = 0;
  Watch watch_[2];
  std::vector<std::string> faults_;
};

}  // namespace stuck_checker
