// EXkorrin's hold and what comes out of it: the ending the tick's command
// picks, the held opponent's break (its first press counts), the hold
// supers from the chain; the hold endings started in the air that come
// down, the open moves that play once and stand; the rock bursts and the
// item's cycle.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace X = ExkorrinMove;
namespace O = ExkorrinObject;

constexpr uint8_t F = btn::Right, D = btn::Down;
constexpr uint8_t DF = btn::Down | btn::Right;
constexpr uint8_t A = btn::A, B = btn::B;

class ExkorrinHold : public ExkorrinTest {};

// EXkorrin holding pelm (254 from frame 0), as the ground grab leaves them.
void StartHold(ExkorrinBattle& b) {
  b.RunToFight();
  b.Place(50);
  b.k->StartMove(X::Hold);
  CharacterBase& o = *b.fighter[1];
  o.moveNumber = M::Grabbed;
  o.ResetMoveState();
}

struct HoldCase {
  const char* name;
  std::vector<uint8_t> holder;  // typed from the hold's first frame
  uint8_t heldPress;  // the held opponent's presses in 254's frame 2, in order
  uint8_t laterPress;
  uint16_t ending;
  bool broken;
};

void PrintTo(const HoldCase& c, std::ostream* os) { *os << c.name; }

class ExkorrinHoldEndings : public ExkorrinTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(ExkorrinHoldEndings, CommandPicksTheEndingAndTheFirstPressBreaks) {
  const HoldCase& c = GetParam();
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  StartHold(b);
  CharacterBase& o = *b.fighter[1];
  std::vector<uint16_t> moves;
  bool opponentRecovered = false;
  int pressed = 0;
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    if (moves.empty() || moves.back() != b.k->moveNumber) moves.push_back(b.k->moveNumber);
    opponentRecovered = opponentRecovered || o.moveNumber == M::AirRecoverBack;
  });
  uint64_t first = UINT64_MAX;
  b.h->Run(400, [&](battle_harness::BattleHarness& h, uint64_t frame) {
    first = std::min(first, frame);
    const uint64_t i = frame - first;
    h.HoldButtons(0, i < c.holder.size() ? c.holder[i] : 0);
    uint8_t press = 0;
    if (b.k->moveNumber == X::Hold && b.k->frame == 2 && pressed < 4) {
      // Two presses a frame apart: the first and then the other.
      press = pressed < 2 ? c.heldPress : c.laterPress;
      if (pressed % 2 == 1) press = 0;
      ++pressed;
    }
    h.HoldButtons(1, press);
  });
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves[0], X::Hold);
  EXPECT_EQ(moves[1], c.ending);
  const bool broke = std::find(moves.begin(), moves.end(), X::Break) != moves.end();
  EXPECT_EQ(broke, c.broken);
  EXPECT_EQ(opponentRecovered, c.broken);
  if (c.ending != X::HoldRelease) {
    // Unbroken, the chain's ending damages the opponent itself.
    EXPECT_EQ(o.life < kFullLife, !c.broken) << "life " << o.life;
  }
}

const std::vector<uint8_t> kQcf = {D, DF, F | A};
const std::vector<uint8_t> kFddf = {F, D, DF | A};

const HoldCase kHoldCases[] = {
    {"Slam", kQcf, 0, 0, X::HoldSlam, false},
    {"Launch", kFddf, 0, 0, X::HoldLaunch, false},
    {"Release", {}, 0, 0, X::HoldRelease, false},
    {"BBreaksTheSlam", kQcf, B, 0, X::HoldSlam, true},
    {"ADoesNotBreakTheSlam", kQcf, A, 0, X::HoldSlam, false},
    {"ABreaksTheLaunch", kFddf, A, 0, X::HoldLaunch, true},
    {"BDoesNotBreakTheLaunch", kFddf, B, 0, X::HoldLaunch, false},
    // The first press counts: A then B leaves the slam unbroken.
    {"FirstPressCounts", kQcf, A, B, X::HoldSlam, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ExkorrinHoldEndings, ::testing::ValuesIn(kHoldCases),
                         [](const ::testing::TestParamInfo<HoldCase>& i) {
                           return std::string(i.param.name);
                         });

// 255 into 300 at its frame 10 (the quarter circle again, 1000 meter), then
// 302 on the double quarter circle forward C: 1000 and 2000 paid, the
// holder not knocked out before 300's frame 14, and 302 finishing the
// opponent off with the tabled damage.
TEST_F(ExkorrinHold, SlamIntoTheHoldSupers) {
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  StartHold(b);
  b.k->superMeter = 3000;
  CharacterBase& o = *b.fighter[1];
  std::vector<uint16_t> moves;
  bool koDelayHeld = true;
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    const uint16_t m = b.k->moveNumber;
    if (moves.empty() || moves.back() != m) moves.push_back(m);
    // From its first own tick (the switch's tick belongs to 255).
    const bool running = b.k->frame > 0 || b.k->frameTimer > 0;
    if (m == X::HoldSuper1 && running && b.k->frame < 14 && b.k->koDelayTimer < 1) {
      koDelayHeld = false;
    }
  });
  const std::vector<uint8_t> superC = {D, DF, F, D, DF, F | btn::C};
  uint64_t first = UINT64_MAX;
  size_t typed = 0;
  b.h->Run(900, [&](battle_harness::BattleHarness& h, uint64_t frame) {
    first = std::min(first, frame);
    const uint64_t i = frame - first;
    uint8_t mask = i < kQcf.size() ? kQcf[i] : 0;
    // The quarter circle again for 300, the double one in 300's frames 2..7.
    if (b.k->moveNumber == X::HoldSlam && b.k->frame >= 7 && b.k->frame < 10 && typed < 3) {
      mask = kQcf[typed++];
    }
    if (b.k->moveNumber == X::HoldSuper1 && b.k->frame >= 2 && typed < 3 + superC.size()) {
      mask = superC[typed++ - 3];
    }
    h.HoldButtons(0, mask);
  });
  const std::vector<uint16_t> chain = {X::Hold, X::HoldSlam, X::HoldSuper1, X::HoldSuper3};
  ASSERT_GE(moves.size(), chain.size());
  EXPECT_TRUE(std::equal(chain.begin(), chain.end(), moves.begin()));
  EXPECT_TRUE(koDelayHeld);
  EXPECT_EQ(b.k->superMeter, 0) << "1000 for 300, 2000 for 302";
  EXPECT_LE(o.life, kFullLife - 1500 - 4200 / 2);
}

// From a free move at 200 px the hold moves play their poses and costs but
// leave the opponent where it is.
TEST_F(ExkorrinHold, HoldMovesFromTheChoiceLeaveAFarOpponentAlone) {
  for (uint16_t move : {X::HoldLaunch, X::HoldSuper1, X::HoldSuper2, X::HoldSuper3}) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(200);
    const double ox = b.fighter[1]->x;
    b.k->StartMove(move);
    b.h->Run(400);
    EXPECT_EQ(b.fighter[1]->life, kFullLife) << move;
    EXPECT_EQ(b.fighter[1]->x, ox) << move;
    EXPECT_EQ(b.k->moveNumber, M::Stand) << move;
  }
}

// 256..258 started in the air end in a fall that lands.
TEST_F(ExkorrinHold, AirborneHoldEndingsComeDown) {
  for (uint16_t move : {X::HoldLaunch, X::HoldRelease, X::Break}) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(200);
    b.k->y = -80;
    b.k->StartMove(move);
    b.k->frame = 9;
    b.k->ay = 0;
    bool fell = false;
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      fell = fell || b.k->moveNumber == M::Fall;
    });
    b.h->Run(300);
    EXPECT_TRUE(fell) << move;
    EXPECT_EQ(b.k->y, 0) << move;
  }
}

// The moves left open play their animation once and stand facing the
// opponent.
TEST_F(ExkorrinHold, OpenMovesPlayOnceAndStand) {
  for (uint16_t move : {X::GrabB, X::GrabC, X::Rush, X::PickUp, X::PowerUp}) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(100);
    b.k->facing = -1;
    b.k->StartMove(move);
    b.h->Run(300);
    EXPECT_EQ(b.k->moveNumber, M::Stand) << move;
    EXPECT_EQ(b.k->facing, 1) << move;
  }
}

// The rock throws at frame 6: 259 five rocks, one burst, five fragments;
// 261 three bursts 80 px apart, the burst's 10 px not mirrored.
TEST_F(ExkorrinHold, RockBursts) {
  struct Case {
    uint16_t move;
    int8_t facing;
    int rocks;
    std::vector<double> burstDx;  // of 411 from x, in spawn order
  };
  const Case cases[] = {
      {X::RocksA, 1, 5, {10}},
      {X::RocksB, -1, 8, {-10}},
      {X::RocksBoost, 1, 15, {10, 90, 170}},
      {X::RocksBoost, -1, 15, {10, -70, -150}},
  };
  for (const Case& c : cases) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(300);
    b.k->facing = c.facing;
    b.k->x = 320;
    b.k->boostGauge = 1000;
    b.k->StartMove(c.move);
    std::vector<double> bursts;
    int rocks = 0, fragments = 0;
    bool seen[kObjectSlots] = {};
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      for (int i = 0; i < kObjectSlots; ++i) {
        if (!b.k->objectActive[i]) {
          seen[i] = false;
          continue;
        }
        if (seen[i]) continue;
        seen[i] = true;
        const int16_t m = b.k->objects[i].moveNumber;
        if (m == O::GroundBurst) bursts.push_back(b.k->objects[i].x - 320);
        if (m >= O::Rock && m <= O::Rock + 2) ++rocks;
        if (m == O::Pebble) ++fragments;
      }
    });
    b.h->Run(600);
    EXPECT_EQ(rocks, c.rocks) << c.move;
    EXPECT_EQ(bursts, c.burstDx) << c.move;
    // Five with each burst, three more where each rock lands.
    EXPECT_EQ(fragments, 5 * static_cast<int>(c.burstDx.size()) + 3 * c.rocks) << c.move;
  }
}

// 308 throws the item at frame 12 (mode 1 from then), it lands, flies up
// as 424 and lies as 404; EXkorrin standing 29 px from it picks it up with
// a new D (299, then Stand, mode 0). At 30 px, crouching, or with D held
// it stays.
TEST_F(ExkorrinHold, ItemCycle) {
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(300);
  b.k->superMeter = 1000;
  b.k->StartMove(X::ItemSuper1);
  int modeAtFrame = -1;
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    if (modeAtFrame < 0 && b.k->itemDropped == 1) modeAtFrame = b.k->frame;
  });
  bool rebounded = false;
  for (int i = 0; i < 3000 && FindObject(*b.k, O::DroppedItem) < 0; ++i) {
    b.h->Run(1);
    rebounded = rebounded || FindObject(*b.k, O::ReboundItem) >= 0;
  }
  EXPECT_EQ(modeAtFrame, 12);
  EXPECT_TRUE(rebounded);
  const int item = FindObject(*b.k, O::DroppedItem);
  ASSERT_GE(item, 0);
  EXPECT_EQ(b.k->trailY, 0);

  struct Try {
    double dx;
    std::vector<uint8_t> masks;
    bool picks;
  };
  const std::vector<uint8_t> settle(60, 0);
  auto then = [&](std::vector<uint8_t> v) {
    v.insert(v.begin(), settle.begin(), settle.end());
    return v;
  };
  const Try tries[] = {
      {30, then({btn::D}), false},
      {20, then({D, D, D | btn::D}), false},
      {29, {btn::D, btn::D}, false},  // D held from before
      {29, then({btn::D}), true},
  };
  for (const Try& t : tries) {
    b.k->objects[item].x = b.k->x + t.dx;
    b.Play(0, t.masks, 2);
    EXPECT_EQ(FindObject(*b.k, O::DroppedItem) < 0, t.picks) << t.dx;
  }
  EXPECT_EQ(b.k->itemDropped, 0);
  EXPECT_EQ(b.k->moveNumber, X::PickUp);
  b.h->Run(200);
  EXPECT_EQ(b.k->moveNumber, M::Stand);
}

}  // namespace
