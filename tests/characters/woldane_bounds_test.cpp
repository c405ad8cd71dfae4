// woldane and woldaneB on animations too short for their moves: every move
// and every object started on sequences of no frame, one frame or two
// frames stays inside its tables (run under the sanitizers in CI): the
// steps back by a fixed count (the dash's eight, the hover's four, the
// flying moves' and the finish's two) stop at frame 0, and frames written
// past a sequence's end (the hover's 7, the traps' and shots' 37-41, the
// drop's 7-21, the opponent's 122 at 1-4) are read through the table guard.
#include "core/command_code.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;

// Commands, sticks and buttons in turn, so that cancels, flights, dashes and
// button races all happen.
constexpr int16_t kCommands[] = {99, 52, 132, 112, 102, 122, 22, 32, 12, 6, 1, 0, 10, 72};

// The class fields a move or object reads, set from a counter.
void SetFields(WoldaneCharacter& w, int m) {
  w.flightTimer = m % 3 == 0 ? 300 : 0;
  w.captureState = m % 6;
  w.runnerArrived = m % 2;
}
void SetFields(WoldaneBCharacter& w, int m) {
  w.flightActive = m % 3 == 0 ? 1 : 0;
  w.boostGauge = 700;
  w.cinematicState = m % 6;
  w.cinematicSignal = m % 2;
}

template <typename Arena>
void Drive(Arena& a, int ticks) {
  auto& w = a.w();
  for (int i = 0; i < ticks; ++i) {
    class_fixture::StirInput(w, i, kCommands);
    w.StartMoveFromInput();
    a.Both();
    ASSERT_LE(w.moveNumber, M::Last);
    ASSERT_LE(a.other().moveNumber, M::Last);
  }
}

template <typename Arena>
class WoldaneBounds : public ::testing::Test {};
using Arenas = ::testing::Types<WoldaneArena, WoldaneBArena>;
TYPED_TEST_SUITE(WoldaneBounds, Arenas);

TYPED_TEST(WoldaneBounds, EveryMoveAndObjectOnShortAnimations) {
  for (int frames : {0, 1, 2}) {
    for (double startY : {0.0, -30.0}) {
      TypeParam a;
      auto& w = a.w();
      for (int side = 0; side < 2; ++side) {
        for (int m = 0; m < kMoveTableSize; ++m) {
          if (frames > 0) a.Frames(static_cast<uint16_t>(m), frames, 1, side);
          a.fighter[side]->patternTable[m].AllocFrames(frames);
          for (int k = 0; k < frames; ++k) {
            a.fighter[side]->patternTable[m].frames[k].frameFlags = FrameFlags::Cancellable;
          }
        }
      }
      for (int m = 0; m <= M::Last; ++m) {
        w.moveNumber = static_cast<uint16_t>(m);
        w.ResetMoveState();
        w.y = startY;
        w.attackResult = m % 8;
        SetFields(w, m);
        w.moveVar1 = m % 5 - 1;
        Drive(a, 40);
        if (this->HasFatalFailure()) return;
      }
      // Every object number, hit now and then, with the fighter in the
      // capture scene, the finish or out of them.
      w.ResetForMatch();
      for (int m = M::FirstObject; m < M::DebrisSpawner; ++m) {
        a.Spawn(static_cast<int16_t>(m), 300 + m % 50, -40, m % 2);
      }
      for (int i = 0; i < 600; ++i) {
        w.moveNumber = i < 200 ? 307 : i < 400 ? 315 : M::Stand;
        w.frame = static_cast<uint16_t>(i % 30);
        SetFields(w, i % 7 == 0 ? 1 : 0);
        for (int s = 0; s < kObjectSlots; ++s) {
          if (i % 11 == 0) w.objects[s].attackResult = i % 3 + 1;
        }
        w.UpdateObjects();
        w.UpdatePosition();
        a.other().UpdateMove();
        ASSERT_LE(a.other().moveNumber, M::Last);
      }
    }
  }
}

}  // namespace
