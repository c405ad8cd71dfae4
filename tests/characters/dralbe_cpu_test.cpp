// dralbe's computer player: the free function run on a fighter of another
// class writes the same and draws the same; a few of its rules; and whole
// matches to a decision at every strength against pelm and against dralbe.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "characters/dralbe/dralbe.h"
#include "platform/crandom.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/dralbe_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

// What one tick of the computer player writes, and the generator's next
// value after it (equal only after as many draws).
struct Output {
  int16_t command;
  int8_t inputX, inputY;
  uint8_t buttons[4];
  int16_t backInputTimer;
  int32_t cpuRoll, cpuPlan, walkRight, walkLeft;
  int next;
  bool operator==(const Output& o) const {
    return command == o.command && inputX == o.inputX && inputY == o.inputY &&
           std::equal(buttons, buttons + 4, o.buttons) && backInputTimer == o.backInputTimer &&
           cpuRoll == o.cpuRoll && cpuPlan == o.cpuPlan && walkRight == o.walkRight &&
           walkLeft == o.walkLeft && next == o.next;
  }
};

// One situation of both fighters, drawn from a fixed test seed.
struct Situation {
  uint16_t move, oppMove;
  uint16_t frame, frameTimer, oppFrame;
  int32_t result, plan;
  int16_t hitstop, meter, oppHits, oppFreeze;
  double y, oppY, oppVy, dx, boost;
  uint8_t boostActive;
  int32_t justGuarded;
  float level;
};

Situation Draw(std::mt19937& g) {
  static const uint16_t kMoves[] = {0,   1,   4,   9,   13,  50,  59,  150, 163, 165, 168,
                                    169, 170, 200, 201, 202, 203, 204, 205, 206, 207, 208,
                                    209, 231, 232, 250, 251, 264, 270, 300};
  static const uint16_t kOppMoves[] = {0, 4, 96, 99, 150, 153, 168, 169, 170, 200, 201, 205, 250};
  auto pick = [&](auto& list) { return list[g() % (sizeof list / sizeof list[0])]; };
  Situation s;
  s.move = pick(kMoves);
  s.oppMove = pick(kOppMoves);
  s.frame = static_cast<uint16_t>(g() % 3);
  s.frameTimer = static_cast<uint16_t>(g() % 4 == 0 ? 0 : g() % 8);
  s.oppFrame = static_cast<uint16_t>(g() % 5);
  s.result = static_cast<int32_t>(g() % 7);
  s.plan = static_cast<int32_t>(g() % 13);
  s.hitstop = static_cast<int16_t>(g() % 4 == 0);
  s.meter = static_cast<int16_t>(g() % 2 ? 3000 : (g() % 2 ? 1000 : 0));
  s.oppHits = static_cast<int16_t>(g() % 2);
  s.oppFreeze = static_cast<int16_t>(g() % 5 == 0);
  s.y = g() % 3 == 0 ? -60.0 : 0.0;
  s.oppY = g() % 2 ? -(double(g() % 160)) : 0.0;
  s.oppVy = g() % 2 ? -1.0 : 1.0;
  s.dx = double(g() % 260);
  s.boost = g() % 2 ? 600 : 0;
  s.boostActive = static_cast<uint8_t>(g() % 4 == 0);
  s.justGuarded = static_cast<int32_t>(g() % 6 == 0);
  s.level = g() % 3 == 0 ? 1.0f : 4.0f;
  return s;
}

void Apply(CharacterBase& f, CharacterBase& opp, const Situation& s) {
  f.moveNumber = s.move;
  f.frame = s.frame;
  f.frameTimer = s.frameTimer;
  f.attackResult = s.result;
  f.cpuPlan = s.plan;
  f.hitstop = s.hitstop;
  f.superMeter = s.meter;
  f.boostGauge = s.boost;
  f.boostActive = s.boostActive;
  f.wasJustGuarded = s.justGuarded;
  f.cpuLevel = s.level;
  f.y = s.y;
  f.x = 300;
  f.facing = 1;
  opp.moveNumber = s.oppMove;
  opp.frame = s.oppFrame;
  opp.hitsRemaining = s.oppHits;
  opp.opponentFreeze = s.oppFreeze;
  opp.y = s.oppY;
  opp.vy = s.oppVy;
  opp.x = 300 + s.dx;
}

Output Think(CharacterBase& f, uint32_t seed, bool virtualCall) {
  SeedCRand(seed);
  if (virtualCall) {
    f.CpuThink();
  } else {
    dralbe::CpuThink(f);
  }
  Output o{f.command,
           f.inputX,
           f.inputY,
           {f.buttonPressed[0], f.buttonPressed[1], f.buttonPressed[2], f.buttonPressed[3]},
           f.backInputTimer,
           f.cpuRoll,
           f.cpuPlan,
           f.cpuWalkRightTimer,
           f.cpuWalkLeftTimer,
           CRand()};
  return o;
}

TEST(DralbeCpu, OnAnotherClassItWritesAndDrawsAlike) {
  std::mt19937 g(7);
  int drawsSeen = 0;
  for (int i = 0; i < 3000; ++i) {
    const Situation s = Draw(g);
    Arena onDralbe;
    DralbeCharacter& d = onDralbe.Replace<DralbeCharacter>();
    Apply(d, onDralbe.other(), s);
    Arena onOther;  // a class of the layer that is not dralbe
    Apply(onOther.me(), onOther.other(), s);
    const Output a = Think(d, 1000 + i, true);
    const Output b = Think(onOther.me(), 1000 + i, false);
    ASSERT_TRUE(a == b) << "situation " << i << " move " << s.move << " plan " << s.plan;
    SeedCRand(1000 + i);
    for (int k = 0; k < 3; ++k) CRand();
    drawsSeen += a.next != CRand();  // more than the three guard draws
  }
  EXPECT_GT(drawsSeen, 1000);
}

// The answer to a just-guarded B that stores 3 in A's press byte: the
// fighter crouches and no A starts.
TEST(DralbeCpu, JustGuardAnswerThatOnlyCrouches) {
  Arena a;
  DralbeCharacter& d = a.Replace<DralbeCharacter>();
  d.moveNumber = M::JustGuardStand;
  d.frameTimer = 0;
  d.cpuLevel = 50;  // every chance holds
  d.x = 300;
  a.other().x = 370;
  a.other().moveNumber = 201;
  d.CpuThink();
  EXPECT_EQ(d.inputY, 1);
  EXPECT_EQ(d.buttonPressed[0], 3);
  d.patternTable[M::JustGuardStand].AllocFrames(1);
  d.patternTable[M::JustGuardStand].frames[0].frameFlags = FrameFlags::Cancellable;
  d.StartMoveFromInput();
  EXPECT_EQ(d.moveNumber, M::JustGuardStand);
}

// Plan 6: the tap toward while free, plan 7 once the dash runs, A during it,
// and the end of the plan in the dash attack.
TEST(DralbeCpu, DashPlanTapsDashesAndAttacks) {
  Arena a;
  DralbeCharacter& d = a.Replace<DralbeCharacter>();
  d.cpuLevel = 0;  // no chance holds: only the plan acts
  d.x = 300;
  a.other().x = 500;
  d.cpuPlan = 6;
  d.CpuThink();
  EXPECT_EQ(d.command, CommandCode::DoubleTapRight);
  d.moveNumber = M::Dash;
  d.CpuThink();
  EXPECT_EQ(d.cpuPlan, 7);
  d.CpuThink();
  EXPECT_EQ(d.buttonPressed[0], 1);
  d.moveNumber = DralbeMove::DashA;
  d.CpuThink();
  EXPECT_EQ(d.cpuPlan, 0);
}

// --- whole matches ---

using namespace dralbe_fixture;

struct MatchCase {
  float level;
  uint8_t opponent;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
  *os << "level " << c.level << " against id " << int{c.opponent};
}

class DralbeMatch : public DralbeTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(DralbeMatch, PlaysAWholeMatchToADecision) {
  const MatchCase c = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kDralbeId, c.opponent, Folder(), c.level), c.level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, DralbeMatch,
    ::testing::Values(MatchCase{0, 1}, MatchCase{1, 1}, MatchCase{2, 1}, MatchCase{3, 1},
                      MatchCase{4, 1}, MatchCase{0, 8}, MatchCase{1, 8}, MatchCase{2, 8},
                      MatchCase{3, 8}, MatchCase{4, 8}),
    [](const ::testing::TestParamInfo<MatchCase>& i) {
      return std::string(i.param.opponent == 1 ? "Pelm" : "Dralbe") + "Level" +
             std::to_string(static_cast<int>(i.param.level));
    });

}  // namespace
