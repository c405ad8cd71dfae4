// yelbane on animations too short for its moves: every move and every
// partner behaviour started on sequences of no frame, one frame or two
// frames stays inside its tables (run under the sanitizers in CI) and ends
// in a move of the table.
#include "core/command_code.h"
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
namespace M = MoveNumber;
namespace O = YelbaneObject;

// Commands, sticks and buttons in turn, so that cancels, jumps out of
// moves, orders and button races all happen.
constexpr int16_t kCommands[] = {99, 52, 92, 102, 101, 100, 22, 21, 20, 32, 31, 30, 12, 11, 10,
                                 6, 1, 0};

TEST(YelbaneBounds, EveryMoveAndBehaviourOnShortAnimations) {
  for (int frames : {0, 1, 2}) {
    for (double startY : {0.0, -30.0}) {
      YelbaneArena a;
      YelbaneCharacter& f = a.y();
      for (int m = 0; m < kMoveTableSize; ++m) {
        if (frames > 0) a.Frames(static_cast<uint16_t>(m), frames, 1);
        f.patternTable[m].AllocFrames(frames);
        for (int k = 0; k < frames; ++k) {
          f.patternTable[m].frames[k].frameFlags = FrameFlags::Cancellable;
        }
      }
      CharacterObject& p = a.PartnerObject();
      for (int m = 0; m <= M::Last; ++m) {
        f.moveNumber = static_cast<uint16_t>(m);
        f.ResetMoveState();
        f.y = startY;
        f.attackResult = m % 8;
        // The partner in each of its behaviours and some without one.
        p.moveNumber = static_cast<int16_t>(O::Idle + m % 20);
        p.frame = static_cast<int16_t>(m % 30);
        p.y = m % 2 == 0 ? -20 : 0;
        p.attackResult = m % 6;
        for (int i = 0; i < 40; ++i) {
          class_fixture::StirInput(f, i, kCommands);
          f.StartMoveFromInput();
          a.Both();
          ASSERT_LE(f.moveNumber, M::Last);
        }
      }
    }
  }
}

}  // namespace
