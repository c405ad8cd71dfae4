// pelm stays exactly as she is while the layer under her changes: a
// computer match and a human match with fixed inputs, each run headless with
// the harness's fixed seed, must hash tick for tick as they were recorded in
// tests/golden/pelm_cpu_match.hashes and pelm_human_match.hashes.
//
// Renew the recordings (only when pelm's behaviour is meant to change, or
// when the state hash itself changes) with
//   VDR_UPDATE_HASHES=1 build/tests/characters_pelm_guard_test
#include <cstdint>
#include <vector>

#include "tests/characters/pelm_fixture.h"
#include "tests/support/golden.h"

namespace {

using namespace pelm_fixture;
namespace btn = button;

// Inputs in the fighter's own terms: F is toward the side it faces.
constexpr uint8_t F = 0x01, Bk = 0x02, D = btn::Down, U = btn::Up;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// The moves a player chooses from: walking, jumps, every dash and the air
// action, normals, the throw, every special and super, the boost cancel and
// guarding.
const std::vector<std::vector<uint8_t>> kMacros = {
    {F, F, F, F, F, F, F, F, F, F, F, F},
    {Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk},
    {U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {U | F, U | F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {U | Bk, U | Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {F, 0, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0, 0, 0, 0, 0},
    {F, 0, F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {Bk, 0, Bk, Bk, Bk, Bk, Bk, Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {U | F, U | F, 0, 0, 0, 0, 0, 0, F, 0, F, F, F, F, F, F, F, F, F, F, 0, 0, 0, 0, 0},
    {U | Bk, U | Bk, 0, 0, 0, 0, 0, 0, Bk, 0, Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {U, U, 0, 0, 0, 0, 0, U, U, U | F, U | F, F, F, 0, 0, 0, D, 0, 0, 0},
    {A, 0, 0, 0, 0, 0},
    {B, 0, 0, 0, 0, 0, 0, 0},
    {C, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {D | A, D, D, D, 0, 0},
    {D | B, D, D, D, D, 0, 0},
    {D | C, D, D, D, D, D, 0, 0, 0},
    {F | B, F, 0, 0, 0, 0, 0, 0, 0, 0},
    {F | C, F, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {F, F, F, F, F, F, F | C, 0, 0, 0, 0, 0, 0},
    {U | F, U | F, 0, 0, 0, 0, A, 0, B, 0, C, 0, 0, 0, 0, 0},
    {U, U, 0, 0, 0, 0, 0, 0, D | C, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {D, D | F, F | A, 0, 0, 0, 0, 0, 0, 0},
    {D, D | F, F | C, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {D, D | Bk, Bk | B, 0, 0, 0, 0, 0, 0, 0, 0},
    {D, D | Bk, Bk | C, 0, 0, 0, 0, 0, 0, 0, 0},
    {F, D, D | F, D | F | A, 0, 0, 0, 0, 0, 0, 0, 0},
    {F, D, D | F, D | F | C, 0, 0, 0, 0, 0, 0, 0, 0},
    {D, D | Bk, Bk, D, D | Bk, Bk | C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {D, D | F, F, D, D | F, F | B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {F, Bk, D | Bk, D | F | C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {A, 0, A, Bk, B, C, 0, 0, 0, 0, 0, 0, 0, 0},
    {B, 0, 0, 0, D, 0, D, C, 0, 0, 0, 0, 0, 0},
    {D | B, D, D, 0, 0, D, 0, D | C, 0, 0, 0, 0, 0},
    {Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk, Bk},
    {D | Bk, D | Bk, D | Bk, D | Bk, D | Bk, D | Bk, D | Bk, D | Bk},
    {0, 0, 0, 0, 0, 0},
};

// Each player picks its macros with its own fixed generator and turns F and
// back into screen directions by its facing at the macro's start.
class Player {
 public:
  explicit Player(uint32_t seed) : state_(seed) {}

  uint8_t Next(int8_t facing) {
    if (step_ >= current_->size()) {
      state_ = state_ * 1103515245u + 12345u;
      current_ = &kMacros[(state_ >> 16) % kMacros.size()];
      step_ = 0;
      facing_ = facing;
    }
    const uint8_t m = (*current_)[step_++];
    uint8_t out = m & ~(F | Bk);
    if (m & F) out |= facing_ > 0 ? btn::Right : btn::Left;
    if (m & Bk) out |= facing_ > 0 ? btn::Left : btn::Right;
    return out;
  }

 private:
  uint32_t state_;
  const std::vector<uint8_t>* current_ = &kMacros.back();
  size_t step_ = 0;
  int8_t facing_ = 1;
};

std::vector<uint64_t> RunMatch(const std::string& folder, bool cpu, uint64_t frames) {
  BattleSetup setup;
  setup.characterId[0] = 1;
  setup.characterId[1] = 13;
  setup.cpu[0] = setup.cpu[1] = cpu;
  setup.drawEveryFrame = false;
  PelmBattle b(setup, folder, 4);
  EXPECT_TRUE(b.Ok());
  if (!b.Ok()) return {};
  b.pelm[1]->cpuLevel = 2;
  Player players[2] = {Player(11), Player(29)};
  b.h->Run(frames, [&](BattleHarness& h, uint64_t frame) {
    // Full meters now and then, the same in every run, so supers come too.
    if (frame % 900 == 300) {
      for (PelmCharacter* p : b.pelm) {
        p->superMeter = 3000;
        p->boostGauge = 1000;
      }
    }
    if (cpu) return;
    for (int side = 0; side < 2; ++side) {
      h.HoldButtons(side, players[side].Next(b.pelm[side]->facing));
    }
  });
  return b.h->TickHashes();
}

class PelmGuard : public PelmTest {};

TEST_F(PelmGuard, ComputerMatchHashesAsRecorded) {
  const std::vector<uint64_t> hashes = RunMatch(Folder(), true, 3000);
  ASSERT_GT(hashes.size(), 3000u);
  EXPECT_TRUE(MatchesGoldenHashes("pelm_cpu_match", hashes));
}

TEST_F(PelmGuard, HumanMatchHashesAsRecorded) {
  const std::vector<uint64_t> hashes = RunMatch(Folder(), false, 3000);
  ASSERT_GT(hashes.size(), 3000u);
  EXPECT_TRUE(MatchesGoldenHashes("pelm_human_match", hashes));
}

}  // namespace
