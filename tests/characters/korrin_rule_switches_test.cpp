// Where EXkorrin's forms of korrin's shared moves, objects and computer
// player differ from korrin's, run side by side on both classes: the C
// press of the follow-ups of 201 and 202, the jump cancel of 235 before
// its brake, the command grab's arming and the hurled item's frame timer.
#include <gtest/gtest.h>

#include <memory>

#include "characters/exkorrin/exkorrin.h"
#include "characters/korrin/korrin.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

namespace M = MoveNumber;
namespace K = KorrinMove;
namespace O = KorrinObject;
using cpu_match::FedDraws;

enum class Who { Korrin, Exkorrin };

// korrin in its second pattern set (the one EXkorrin plays), or EXkorrin,
// on side 0 of the arena.
class Arena : public skeleton_fixture::Arena {
 public:
  explicit Arena(Who who) {
    if (who == Who::Korrin) {
      Replace<KorrinCharacter>().UsePatternSet(1);
    } else {
      Replace<ExkorrinCharacter>();
    }
    f().life = kFullLife;
    f().facing = 1;
  }
  // Side 0 starts `move`, whose animation has `frames` frames of `duration`.
  CharacterBase& Begin(uint16_t move, int frames, int duration) {
    Frames(move, frames, duration);
    Start(move);
    return f();
  }
};

const char* Name(Who who) { return who == Who::Korrin ? "korrin" : "EXkorrin"; }

// A connected 201 or 202 whose follow-up roll lands in the row that presses
// C: korrin draws down or level, EXkorrin presses down with no draw.
struct FollowUpC {
  Who who;
  uint16_t move;
  bool opponentAirborne;
  int roll;
  int levelDraw;  // korrin's draw of Random(0, 2)
  int inputY;
  int draws;  // after the arming: the entry chance, the roll, korrin's draw
};

TEST(KorrinRuleSwitches, FollowUpCPressesDownOrDrawsIt) {
  const FollowUpC cases[] = {
      {Who::Korrin, K::CloseStandB, true, 600, 1, 0, 3},
      {Who::Korrin, K::FarStandB, false, 50, 0, 1, 3},
      {Who::Exkorrin, K::CloseStandB, true, 600, 1, 1, 2},
      {Who::Exkorrin, K::FarStandB, false, 50, 1, 1, 2},
  };
  for (const FollowUpC& c : cases) {
    Arena a(c.who);
    CharacterBase& f = a.f();
    CharacterBase& o = a.other();
    const cpu_match::Step<> pose{.name = Name(c.who), .level = 1, .move = c.move, .frame = 1};
    cpu_match::PoseForStep(f, o, pose);
    f.attackResult = AttackResult::Guarded;
    if (c.opponentAirborne) o.y = -60;
    const FedDraws draws(*a.game, {{0, 100, 0}, {0, 1000, c.roll}, {0, 2, c.levelDraw}});
    f.CpuThink();
    EXPECT_EQ(f.buttonPressed[2], 1) << Name(c.who) << " " << c.move;
    EXPECT_EQ(f.inputY, c.inputY) << Name(c.who) << " " << c.move;
    EXPECT_EQ(draws.Used(), FedDraws::kArming + c.draws) << Name(c.who) << " " << c.move;
  }
}

// 235 with up held after a guarded strike jumps with the dash's whole
// speed: the cancel comes before the brake.
TEST(KorrinRuleSwitches, DashDownCJumpsBeforeItsBrake) {
  for (Who who : {Who::Korrin, Who::Exkorrin}) {
    Arena a(who);
    CharacterBase& f = a.Begin(K::DashDownC, 4, 6);
    f.frame = 1;
    f.frameTimer = 2;
    f.vx = 1.0;
    f.attackResult = AttackResult::Guarded;
    f.inputY = -1;
    f.UpdateMove();
    EXPECT_EQ(f.moveNumber, M::JumpUp) << Name(who);
    EXPECT_DOUBLE_EQ(f.vx, 1.0) << Name(who);
  }
}

// The command grab is live in frame 2 against a standing opponent. korrin's
// writes `hitsRemaining` at every frame change (0 again at frame 3),
// EXkorrin's only on entering frame 2.
TEST(KorrinRuleSwitches, CommandGrabArmsOnEnteringFrameTwo) {
  for (Who who : {Who::Korrin, Who::Exkorrin}) {
    Arena a(who);
    CharacterBase& f = a.Begin(K::Grab, 5, 3);
    int hitsAt[5] = {-1, -1, -1, -1, -1};
    for (int i = 0; i < 12 && f.moveNumber == K::Grab; ++i) {
      a.Tick();
      if (f.frame < 5) hitsAt[f.frame] = f.hitsRemaining;
    }
    EXPECT_EQ(hitsAt[1], 0) << Name(who);
    EXPECT_EQ(hitsAt[2], 1) << Name(who);
    EXPECT_EQ(hitsAt[3], who == Who::Korrin ? 0 : 1) << Name(who);
  }
}

// The hurled item landing turns into 424 and 424 landing into 404: korrin's
// restart the frame timer, EXkorrin's keep it.
TEST(KorrinRuleSwitches, HurledItemKeepsItsTimerOnlyForExkorrin) {
  for (Who who : {Who::Korrin, Who::Exkorrin}) {
    Arena a(who);
    CharacterBase& f = a.f();
    a.Frames(static_cast<uint16_t>(O::FlyingItem1), 4, 10);
    a.Frames(static_cast<uint16_t>(O::ReboundItem), 4, 10);
    a.Frames(static_cast<uint16_t>(O::DroppedItem), 4, 10);
    const int slot = a.Spawn(O::FlyingItem1, 300, -0.5, {.id = 1});
    CharacterObject& o = f.objects[slot];
    o.frameTimer = 3;
    a.ObjectTick();  // vy 1.2 from the first tick: it lands at once
    ASSERT_EQ(o.moveNumber, O::ReboundItem) << Name(who);
    EXPECT_EQ(o.frameTimer, who == Who::Korrin ? 0 : 3) << Name(who);
    o.y = -0.5;
    o.vy = 1.0;
    o.frameTimer = 4;
    a.ObjectTick();
    ASSERT_EQ(o.moveNumber, O::DroppedItem) << Name(who);
    EXPECT_EQ(o.frameTimer, who == Who::Korrin ? 0 : 4) << Name(who);
  }
}

}  // namespace
