#pragma once
// gorvane's recognizer and computer opponent as other classes run them: the
// table of histories and the codes they give, and a computer tick's writes
// and draws from a scattered state, to compare a class with gorvane.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "characters/gorvane/gorvane_input.h"
#include "platform/crandom.h"
#include "tests/characters/history_typing.h"

namespace gorvane_shared {

using history_typing::ScanCase;

inline const ScanCase kScanCases[] = {
    ScanCase{"", 3000, 1, 99},
    // quarter circles: the highest new button, on the last step or later
    ScanCase{"2 3 6A", 0, 1, 10}, ScanCase{"2 3 6AC", 0, 1, 12},
    ScanCase{"2 3 6 4C", 0, 1, 12}, ScanCase{"2 1 4A", 0, -1, 10},
    ScanCase{"2 1 4B", 0, 1, 31}, ScanCase{"6 2 3A", 0, 1, 20},
    // down-forward is not down; other entries between steps do not break
    ScanCase{"3 3 6A", 0, 1, 99}, ScanCase{"2 5A 3 4 6A", 0, 1, 10},
    // the window: down as the 55th newest entry counts, as the 56th not
    ScanCase{"2 3 6A 5*52", 0, 1, 10}, ScanCase{"2 3 6A 5*53", 0, 1, 99},
    // the double quarter circle inside which the special is found
    ScanCase{"2 3 6 2 3 6C", 1000, 1, 102}, ScanCase{"2 3 6 2 3 6C", 999, 1, 22},
    // 160: forward, down-forward, down-back twice, from 1000 on
    ScanCase{"6 3 1 6 3 1B", 1000, 1, 161}, ScanCase{"6 3 1 6 3 1B", 999, 1, 99},
    ScanCase{"4 1 3 4 1 3 5 A", 1000, -1, 160},
    // 92 at exactly 3000, else the down-down scan inside it
    ScanCase{"5 2 5 2 5 2 C", 3000, 1, 92}, ScanCase{"5 2 5 2 5 2 C", 2999, 1, 52},
    ScanCase{"5 2 5 2 5 2C", 3000, 1, 52},  // C with the last down: down-down
    // down-down: the button after the second down; D before C
    ScanCase{"5 2 5 2C", 0, 1, 99}, ScanCase{"5 2 5 2 4C", 0, 1, 52},
    ScanCase{"5 2 5 2 CD", 0, 1, 53}, ScanCase{"5 2 5 2 5 B", 0, 1, 51},
    ScanCase{"5 2 5 2 5 A", 0, 1, 50},
    // up tap within the five newest entries
    ScanCase{"8 5 8", 0, 1, 6}, ScanCase{"8*5", 0, 1, 99},
    // double taps are absolute, and right with down is not right
    ScanCase{"5 6 5 6", 0, -1, 1}, ScanCase{"5 4 5 4", 0, 1, 0},
    ScanCase{"5 3 5 3", 0, 1, 99},
};

inline constexpr uint32_t kSeed = 424242;

inline std::vector<int> Sequence(uint32_t seed, int n) {
  SeedCRand(seed);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(CRand());
  return v;
}

// Draws made since `seed` was set, found by the generator's next value.
inline int DrawsSince(uint32_t seed) {
  const int next = CRand();
  const std::vector<int> v = Sequence(seed, 64);
  int n = 0;
  while (n < 64 && v[n] != next) ++n;
  return n;
}

// Everything CpuThink may write, and the draws it made.
struct CpuWrites {
  int16_t command;
  int8_t inputX, inputY;
  uint8_t buttons[4];
  int16_t backInputTimer;
  int32_t plan, roll, walkRight, walkLeft;
  int draws;

  bool operator==(const CpuWrites& o) const {
    return command == o.command && inputX == o.inputX && inputY == o.inputY &&
           std::equal(buttons, buttons + 4, o.buttons) && backInputTimer == o.backInputTimer &&
           plan == o.plan && roll == o.roll && walkRight == o.walkRight &&
           walkLeft == o.walkLeft && draws == o.draws;
  }
};

inline CpuWrites Think(CharacterBase& f, bool virtualCall, uint32_t seed) {
  SeedCRand(seed);
  if (virtualCall) {
    f.CpuThink();
  } else {
    gorvane::CpuThink(f);
  }
  CpuWrites w{f.command, f.inputX, f.inputY, {}, f.backInputTimer, f.cpuPlan, f.cpuRoll,
              f.cpuWalkRightTimer, f.cpuWalkLeftTimer, DrawsSince(seed)};
  std::copy(f.buttonPressed, f.buttonPressed + 4, w.buttons);
  return w;
}

// A state drawn from a test generator (not the game's), on both sides.
inline void Scatter(std::mt19937& rng, CharacterBase& f, CharacterBase& o) {
  static const uint16_t kOwn[] = {0,   1,   3,   4,   5,   9,   51,  59,  99,  150, 154,
                                  168, 169, 170, 200, 201, 202, 203, 204, 205, 206, 207,
                                  208, 209, 231, 233, 234, 235, 250, 251, 232, 264};
  static const uint16_t kOpp[] = {0, 1, 5, 9, 50, 56, 59, 96, 99, 150, 156, 168, 169, 170,
                                  200, 201, 202, 204, 205, 230, 260};
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  f.moveNumber = kOwn[pick(sizeof kOwn / sizeof kOwn[0])];
  o.moveNumber = kOpp[pick(sizeof kOpp / sizeof kOpp[0])];
  f.frame = static_cast<uint16_t>(pick(3));
  f.frameTimer = static_cast<uint16_t>(pick(8));
  o.frame = static_cast<uint16_t>(pick(4));
  f.y = pick(3) == 0 ? -pick(150) : 0;
  o.y = pick(3) == 0 ? -pick(150) : 0;
  o.vy = pick(3) - 1.0;
  f.x = 100 + pick(300);
  o.x = f.x + (pick(5) == 0 ? -1 : 1) * pick(260);
  f.facing = pick(2) ? 1 : -1;
  f.cpuLevel = static_cast<float>(1 + pick(4));
  f.superMeter = static_cast<int16_t>(pick(4) * 1000);
  f.boostGauge = pick(2) ? 700 : 100;
  f.boostActive = static_cast<uint8_t>(pick(4) == 0);
  f.attackResult = pick(2) ? 0 : 2 + pick(2);
  f.hitstop = static_cast<int16_t>(pick(4) == 0);
  f.hitsRemaining = static_cast<int16_t>(pick(3));
  f.wasJustGuarded = pick(6) == 0;
  f.throwProtection = static_cast<int8_t>(pick(3) == 0);
  f.cpuPlan = std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 8, 20}[pick(9)];
  f.cpuWalkRightTimer = pick(3) == 0 ? pick(30) : 0;
  f.cpuWalkLeftTimer = pick(3) == 0 ? pick(30) : 0;
  o.opponentFreeze = static_cast<int16_t>(pick(5) == 0);
  o.hitsRemaining = static_cast<int16_t>(pick(2));
}

}  // namespace gorvane_shared
