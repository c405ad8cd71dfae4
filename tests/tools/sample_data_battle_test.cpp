// The sample data reaches the hit and round paths in real pelm battles:
// knock-outs into knock-downs, the round transition waiting for the loser to
// get up, air launches other than 59, and object clashes that cost a hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tests/characters/pelm_fixture.h"

namespace {

using namespace pelm_fixture;
namespace M = MoveNumber;

class SampleDataBattle : public PelmTest {};

bool Dashing(uint16_t m) { return m >= M::Dash && m <= M::AirBackDash; }

// The moves a fighter passes through, each once per run of ticks.
struct MoveChain {
  std::vector<uint16_t> moves;
  void See(uint16_t m) {
    if (moves.empty() || moves.back() != m) moves.push_back(m);
  }
};

TEST_F(SampleDataBattle, AComputerMatchKnocksDownAndEveryRoundWaitsForTheLoserToGetUp) {
  BattleSetup setup;
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  PelmBattle b(setup, Folder(), 4);
  ASSERT_TRUE(b.Ok());
  GameSystem& g = b.h->Game();

  uint16_t previous[2] = {0, 0};
  int knockDowns = 0, knockOuts = 0, transitions = 0;
  bool between = false;
  bool lost[2] = {false, false};
  std::set<uint16_t> lostMoves[2];
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    for (int s = 0; s < 2; ++s) {
      const uint16_t m = b.pelm[s]->moveNumber;
      if ((previous[s] == M::KnockdownLand || previous[s] == M::KnockdownLandVariant) &&
          m == M::Down) {
        ++knockDowns;
      }
      previous[s] = m;
    }
    if (!between && g.roundOver) {
      between = true;
      ++knockOuts;
      for (int s = 0; s < 2; ++s) {
        lost[s] = b.pelm[s]->life <= 0;
        lostMoves[s].clear();
        // The blow that knocked it out gave it an air reaction, never a stand.
        if (lost[s]) {
          EXPECT_GE(b.pelm[s]->moveNumber, M::AirHit) << "knock-out " << knockOuts;
        }
      }
    }
    if (!between) return;
    if (g.roundOver) {
      for (int s = 0; s < 2; ++s) {
        if (lost[s]) lostMoves[s].insert(b.pelm[s]->moveNumber);
      }
      return;
    }
    // The next round is called only once the loser has got up.
    between = false;
    ++transitions;
    for (int s = 0; s < 2; ++s) {
      if (!lost[s]) continue;
      EXPECT_TRUE(lostMoves[s].count(M::Down)) << "transition " << transitions;
      EXPECT_TRUE(lostMoves[s].count(M::GetUp)) << "transition " << transitions;
      const uint16_t m = b.pelm[s]->moveNumber;
      EXPECT_TRUE(m < M::FirstHitReaction || Dashing(m)) << m;
    }
    EXPECT_EQ(b.pelm[0]->life, kFullLife);
    EXPECT_EQ(b.pelm[1]->life, kFullLife);
    EXPECT_EQ(g.roundAnnounce, 2);
  });
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result);
  EXPECT_GE(knockOuts, 2);
  EXPECT_GE(transitions, 1);
  EXPECT_GE(knockDowns, transitions);
}

// Standing C (an uppercut in the sample data) against a fighter in the air
// and against one on the ground with 1 life left.
class Uppercut : public SampleDataBattle {
 protected:
  void SetUp() override {
    b = std::make_unique<PelmBattle>(BattleSetup{}, Folder());
    ASSERT_TRUE(b->Ok());
    b->RunToFight();
    b->Place(24);
    b->h->OnEveryTick([this](BattleHarness&, uint32_t) {
      const PelmCharacter& p2 = *b->pelm[1];
      if (chain.moves.empty() || chain.moves.back() != p2.moveNumber) {
        yAtStart.push_back(p2.y);
        vyAtStart.push_back(p2.vy);
      }
      chain.See(p2.moveNumber);
      if (p2.moveNumber == M::AirHit3) lowestVy = std::min(lowestVy, p2.vy);
    });
  }

  // Presses C and plays on until p2 stands again (or `frames` pass).
  void UppercutAndWait(int frames) {
    b->Play(0, {button::C});
    for (int i = 0; i < frames && !Standing(); ++i) b->h->Run(1);
  }
  bool Standing() const {
    return chain.moves.size() > 1 && b->pelm[1]->moveNumber < M::FirstHitReaction;
  }

  std::unique_ptr<PelmBattle> b;
  MoveChain chain;
  std::vector<double> yAtStart, vyAtStart;  // of each move in `chain`
  double lowestVy = 0;
};

TEST_F(Uppercut, LaunchesAFighterInTheAirOtherThan59IntoAKnockDown) {
  PelmCharacter& p2 = *b->pelm[1];
  p2.y = -40;
  p2.vy = -1;
  p2.ay = 0.042;
  p2.moveNumber = M::Fall;
  p2.ResetMoveState();
  UppercutAndWait(600);
  ASSERT_GE(chain.moves.size(), 2u);
  EXPECT_EQ(chain.moves[0], M::Fall);
  const std::vector<uint16_t> after(chain.moves.begin() + 1, chain.moves.end());
  EXPECT_EQ(after, (std::vector<uint16_t>{M::AirHit3, M::KnockdownLand, M::Down, M::GetUp,
                                          M::Stand}));
  // Hit while still in the air; after the hitstop launched at 0.75 of its own
  // speed plus the frame's -3.0 (faster than 59 ever launches, -2), then
  // gravity 0.032.
  ASSERT_GE(yAtStart.size(), 2u);
  EXPECT_LT(yAtStart[1], 0);
  EXPECT_NEAR(lowestVy, 0.75 * vyAtStart[1] - 3.0 + 0.032, 1e-9);
  EXPECT_LT(lowestVy, -2.0);
  EXPECT_LT(p2.life, kFullLife);
}

TEST_F(Uppercut, KnockOutWaitsForTheLoserToGetUpBeforeTheNextRound) {
  GameSystem& g = b->h->Game();
  b->pelm[1]->life = 1;
  // Every tick of the transition: no call yet, no life refilled.
  int ticksBetween = 0;
  bool calledEarly = false;
  int announceAfter = -1;
  int32_t lifeAfter[2] = {};
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const PelmCharacter& p2 = *b->pelm[1];
    chain.See(p2.moveNumber);
    if (g.roundOver) {
      ++ticksBetween;
      calledEarly = calledEarly || g.roundAnnounce != 0 || p2.life > 0;
    } else if (ticksBetween > 0 && announceAfter < 0) {
      announceAfter = g.roundAnnounce;
      lifeAfter[0] = b->pelm[0]->life;
      lifeAfter[1] = p2.life;
    }
  });
  UppercutAndWait(900);
  ASSERT_GE(chain.moves.size(), 2u);
  const std::vector<uint16_t> after(chain.moves.begin() + 1, chain.moves.end());
  // Knocked out on the ground: the frame's air reaction as stored.
  EXPECT_EQ(after, (std::vector<uint16_t>{M::AirHit3, M::KnockdownLand, M::Down, M::GetUp,
                                          M::Stand}));
  EXPECT_FALSE(calledEarly);
  EXPECT_GT(ticksBetween, 180);  // the knock-out freeze, then the fall and the wake-up
  // The tick p2 stands, the next round's call is asked for with full lives.
  EXPECT_EQ(announceAfter, 2);
  EXPECT_EQ(lifeAfter[0], kFullLife);
  EXPECT_EQ(lifeAfter[1], kFullLife);
  EXPECT_EQ(b->pelm[0]->roundsWon, 1);
}

// A hop hit takes the frame's knock-back again at each loop of its last two
// frames: the sample data lifts it and lets it come down into a knock-down,
// from the ground and from high in the air.
TEST_F(SampleDataBattle, AHopHitLiftsAndComesDownIntoAKnockDown) {
  for (double startY : {0.0, -120.0}) {
    SCOPED_TRACE(startY);
    PelmBattle b(BattleSetup{}, Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(300);
    const FrameRecord* strike = nullptr;
    for (int move = 250; move < 400 && !strike; ++move) {
      const PatternEntry& e = b.pelm[0]->patternTable[move];
      for (int f = 0; f < e.frameCount && !strike; ++f) {
        if (e.frames[f].airHitMove == M::HopHit) strike = &e.frames[f];
      }
    }
    ASSERT_NE(strike, nullptr);
    PelmCharacter& p2 = *b.pelm[1];
    p2.y = startY;
    p2.moveNumber = M::HopHit;
    p2.ResetMoveState();
    p2.hitVx = strike->hitVx;
    p2.hitVy = strike->hitVy;
    double lowestVy = 0;
    int frames = 0;
    for (; p2.moveNumber == M::HopHit && frames < 200; ++frames) {
      b.h->Run(1);
      if (p2.frame > 3) lowestVy = std::min(lowestVy, p2.vy);
    }
    EXPECT_LT(lowestVy, -0.5);  // lifted by the knock-back, not the hop alone
    EXPECT_TRUE(p2.moveNumber == M::KnockdownLand || p2.moveNumber == M::KnockdownLandVariant)
        << p2.moveNumber << " after " << frames << " frames at y " << p2.y;
    EXPECT_EQ(p2.y, 0);
  }
}

// Two shot waves fly into each other high above the fighters. The body box
// of the sample balls reaches past their attack boxes, so they clash before
// either can hit the other.
TEST_F(SampleDataBattle, ObjectClashesCostTheWeakerAHitWhereLevelsDiffer) {
  struct Case {
    uint16_t left, right;  // pelm's 405 level 1, 419 level 2, 420 level 3
    int32_t leftResult, rightResult;
    int32_t leftHits, rightHits;  // after the clash; both start with 99
  };
  const Case cases[] = {
      {PelmObject::ShotWave1, PelmObject::ShotWave1, AttackResult::Clashed,
       AttackResult::Clashed, 99, 99},
      {PelmObject::ShotWave1, PelmObject::ShotWave2, AttackResult::Clashed, AttackResult::None,
       98, 99},
      {PelmObject::ShotWave3, PelmObject::ShotWave2, AttackResult::None, AttackResult::Clashed,
       98, 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.left) + " against " + std::to_string(c.right));
    PelmBattle b(BattleSetup{}, Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(300);
    const uint16_t moves[2] = {c.left, c.right};
    CharacterObject* shots[2] = {nullptr, nullptr};
    for (int s = 0; s < 2; ++s) {
      PelmCharacter& f = *b.pelm[s];
      SpawnRecord r;
      f.InitSpawnRecord(&r);
      r.moveNumber = static_cast<int16_t>(moves[s]);
      r.x = s == 0 ? 270 : 370;
      r.y = -170;
      r.facing = s == 0 ? 1 : -1;
      r.layer = 1;
      f.SpawnObject(&r);
      shots[s] = &f.objects[(f.objectNext + kObjectSlots - 1) % kObjectSlots];
    }
    bool clashed = false;
    int32_t result[2] = {}, hits[2] = {};
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (clashed || (shots[0]->attackResult == 0 && shots[1]->attackResult == 0)) return;
      clashed = true;
      for (int s = 0; s < 2; ++s) {
        result[s] = shots[s]->attackResult;
        hits[s] = shots[s]->hitsRemaining;
      }
    });
    for (int i = 0; i < 40 && !clashed; ++i) b.h->Run(1);
    ASSERT_TRUE(clashed);
    EXPECT_EQ(result[0], c.leftResult);
    EXPECT_EQ(result[1], c.rightResult);
    EXPECT_EQ(hits[0], c.leftHits);
    EXPECT_EQ(hits[1], c.rightHits);
  }
}

}  // namespace
