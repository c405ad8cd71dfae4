// huvet on animations too short for its moves: every move and object with
// 0 to 3 frames (the dash's loop back by three, the specials' frames 6 and
// up, the passes at 13-16, a just guard's frame carried into 169), driven
// by stirred input. Every read stays inside its tables (the sanitizer build
// checks them) and every frame index stays sane.
#include <gtest/gtest.h>

#include "characters/huvet/huvet.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace H = HuvetMove;

constexpr int16_t kCommands[] = {99, 52, 22, 21, 20, 32, 31, 30, 12, 11, 10, 6, 1, 0, 13};

void Drive(Arena& a, HuvetCharacter& h, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    class_fixture::StirInput(h, i, kCommands);
    h.StartMoveFromInput();
    h.UpdateMove();
    h.UpdateObjects();
    h.UpdatePosition();
    a.other().UpdatePosition();
    ASSERT_LE(h.moveNumber, M::Last);
    // A frame written past the end ends at the next advance.
    ASSERT_LE(h.frame, 20) << h.moveNumber;
  }
}

TEST(HuvetShortData, EveryMoveAndObjectOnShortAnimations) {
  for (int frames : {0, 1, 2, 3}) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    for (int m = 0; m < kMoveTableSize; ++m) {
      if (frames > 0) a.Frames(static_cast<uint16_t>(m), frames, 1);
      h.patternTable[m].AllocFrames(frames);
      for (int k = 0; k < frames; ++k) {
        h.patternTable[m].frames[k].frameFlags = FrameFlags::Cancellable;
      }
    }
    for (int m = 0; m <= M::Last; ++m) {
      for (uint16_t start : {uint16_t{0}, uint16_t{6}, uint16_t{15}}) {
        if (start != 0 && (m < H::Charge || m > H::DiveC)) continue;
        h.moveNumber = static_cast<uint16_t>(m);
        h.ResetMoveState();
        h.frame = start;
        h.y = m % 2 ? -30.0 : 0.0;
        h.chargeGauge = m % 3 == 0 ? HuvetCharacter::kGaugeFull : 9000;
        h.attackResult = m % 8;
        Drive(a, h, 40);
        if (HasFatalFailure()) return;
      }
    }
    // A just guard's frame carried into 169 on touching down.
    h.moveNumber = M::JustGuardAir;
    h.ResetMoveState();
    h.frame = 7;
    h.y = -1;
    h.vy = 2;
    Drive(a, h, 20);
    // Every object of the class, hit now and then.
    h.ResetForMatch();
    for (int16_t k = 400; k <= 405; ++k) {
      for (int n = 0; n < 8; ++n) {
        SpawnRecord r;
        h.InitSpawnRecord(&r);
        r.moveNumber = k;
        r.x = 100 + 60 * n;
        r.y = -40 - 100 * (n % 2);
        r.facing = n % 2 ? 1 : -1;
        h.SpawnObject(&r);
      }
    }
    for (int i = 0; i < 400; ++i) {
      if (i % 7 == 0) h.objects[i % kObjectSlots].attackResult = 2 + i % 4;
      h.UpdateObjects();
      h.UpdatePosition();
    }
  }
}

}  // namespace
