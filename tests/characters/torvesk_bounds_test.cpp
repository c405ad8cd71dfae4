// torvesk on animations too short for its moves: every move and every
// object started on sequences of no frame, one frame or two frames stays
// inside its tables (run under the sanitizers in CI) and ends in a move of
// the table.
#include "core/command_code.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace M = MoveNumber;

// Commands, sticks and buttons in turn, so that cancels, jumps out of
// moves and button races all happen.
constexpr int16_t kCommands[] = {99, 52, 91, 112, 111, 102, 72, 22, 32, 12, 6, 1, 0, 10};

void Drive(TorveskArena& a, int ticks) {
  TorveskCharacter& t = a.t();
  for (int i = 0; i < ticks; ++i) {
    class_fixture::StirInput(t, i, kCommands);
    t.StartMoveFromInput();
    a.Tick();
    t.UpdateObjects();
    ASSERT_LE(t.moveNumber, M::Last);
  }
}

TEST(TorveskBounds, EveryMoveAndObjectOnShortAnimations) {
  for (int frames : {0, 1, 2}) {
    for (double startY : {0.0, -30.0}) {
      TorveskArena a;
      TorveskCharacter& t = a.t();
      for (int m = 0; m < kMoveTableSize; ++m) {
        if (frames > 0) a.Frames(static_cast<uint16_t>(m), frames, 1);
        t.patternTable[m].AllocFrames(frames);
        for (int k = 0; k < frames; ++k) {
          t.patternTable[m].frames[k].frameFlags = FrameFlags::Cancellable;
        }
      }
      for (int m = 0; m <= M::Last; ++m) {
        t.moveNumber = static_cast<uint16_t>(m);
        t.ResetMoveState();
        t.y = startY;
        t.attackResult = m % 8;
        t.summonState = m % 3;
        Drive(a, 40);
        if (HasFatalFailure()) return;
      }
      // Every object number, marked now and then, with the fighter in 312
      // or out of it.
      t.ResetForMatch();  // an empty ring, so that the keeper below keeps its slot
      for (int m = M::FirstObject; m < M::DebrisSpawner; ++m) {
        a.Spawn(static_cast<int16_t>(m), 300, -40,
                {.id = m % 2, .duringFreeze = m >= TorveskObject::FreezeKeeper ? 1 : 0});
      }
      t.freezeGauge = -3;
      for (int i = 0; i < 400; ++i) {
        if (i % 50 == 0) t.MarkObjectsNear(300, -40, 1000, 1000);
        t.moveNumber = i < 200 ? TorveskMove::TimeStop : M::Stand;
        a.ObjectTick();
      }
      EXPECT_GE(t.freezeGauge, 0) << frames << " " << startY;
    }
  }
}

}  // namespace
