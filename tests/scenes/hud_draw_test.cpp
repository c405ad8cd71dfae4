#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/move_number.h"
#include "core/stage_animation.h"
#include "platform/graphics_device.h"
#include "scenes/battle_hud.h"
#include "tests/support/battle_harness.h"
#include "tests/support/golden.h"

namespace {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

// A stage colour: the object picture uses only the shared colours from 175 on.
constexpr uint8_t kBg = 60;

// Counts the back passes it is asked to draw.
class CountingStage : public StageAnimation {
 public:
  CountingStage() : StageAnimation(nullptr, 3, -1, 0) {}
  void Animate() override {}
  void Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) override {
    ++draws[pass & 1];
    lastX = cameraX;
    lastY = cameraY;
  }
  int draws[2] = {};
  int32_t lastX = 0, lastY = 0;
};

class HudTest : public ::testing::Test {
 protected:
  explicit HudTest(BattleSetup setup = {}) : h(setup) {}

  void SetUp() override {
    ASSERT_TRUE(h.Ok()) << h.Error();
    ASSERT_EQ(h.Run(1), 1u);  // the entry frame puts the fighters into the scene
    ASSERT_NE(S().fighters[0], nullptr);
    object = G().pictures[kObjectPicture].get();
    ASSERT_NE(object, nullptr);
    key = G().systemKeyColour;
    Clear();
  }

  BattleScene& S() { return h.Scene(); }
  GameSystem& G() { return h.Game(); }
  GraphicsDevice& Gfx() { return h.Prog().graphics; }
  CharacterBase& F(int side) { return *S().fighters[side]; }

  void Clear(uint8_t colour = kBg) { Gfx().FillRect(MakeRect(0, 0, 320, 240), colour); }
  uint8_t At(int x, int y) { return Gfx().BackBuffer()->Row(y)[x]; }
  std::vector<uint8_t> Screen() {
    std::vector<uint8_t> out;
    for (int y = 0; y < 240; ++y) {
      const uint8_t* row = Gfx().BackBuffer()->Row(y);
      out.insert(out.end(), row, row + 320);
    }
    return out;
  }
  int Changed(Rect r, uint8_t from = kBg) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += At(x, y) != from;
    }
    return n;
  }
  int Count(Rect r, uint8_t colour) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == colour;
    }
    return n;
  }

  // Every non-key pixel of the object picture's `source` sits at (x, y).
  bool Cut(int x, int y, Rect source) {
    for (int sy = source.top; sy < source.bottom; ++sy) {
      for (int sx = source.left; sx < source.right; ++sx) {
        const uint8_t v = object->Row(sy)[sx];
        const int px = x + sx - source.left, py = y + sy - source.top;
        if (v == key || px < 0 || px >= 320 || py < 0 || py >= 240) continue;
        if (At(px, py) != v) return false;
      }
    }
    return true;
  }
  int Solid(Rect source) {
    int n = 0;
    for (int sy = source.top; sy < source.bottom; ++sy) {
      for (int sx = source.left; sx < source.right; ++sx) n += object->Row(sy)[sx] != key;
    }
    return n;
  }
  // Digit d of `set` with its right edge at x.
  bool Digit(int right, int y, int d, int set) {
    const Rect r = S().digitSets[set];
    return Cut(right - r.right, y, MakeRect(d * r.right, r.top, r.right, r.bottom - r.top));
  }
  Rect DigitCell(int d, int set) {
    const Rect r = S().digitSets[set];
    return MakeRect(d * r.right, r.top, r.right, r.bottom - r.top);
  }

  BattleHarness h;
  const Surface* object = nullptr;
  uint8_t key = 0;
};

// Right-aligned, units first, `spacing` pixels between digits; 0 is one digit.
TEST_F(HudTest, NumbersAreRightAlignedWithTheirSpacing) {
  DrawNumber(S(), 100, 50, 0, 9, 0, 0);
  EXPECT_TRUE(Digit(100, 50, 0, 9));
  EXPECT_EQ(Changed(MakeRect(0, 0, 320, 240)), Solid(DigitCell(0, 9)));

  Clear();
  DrawNumber(S(), 100, 50, 1234, 9, 2, 0);
  EXPECT_TRUE(Digit(100, 50, 4, 9));
  EXPECT_TRUE(Digit(91, 50, 3, 9));
  EXPECT_TRUE(Digit(82, 50, 2, 9));
  EXPECT_TRUE(Digit(73, 50, 1, 9));
  int solid = 0;
  for (int d = 1; d <= 4; ++d) solid += Solid(DigitCell(d, 9));
  EXPECT_EQ(Changed(MakeRect(0, 0, 320, 240)), solid);

  // Blended digits are not the plain cut.
  Clear();
  DrawNumber(S(), 100, 50, 8, 3, 0, 1);
  EXPECT_FALSE(Digit(100, 50, 8, 3));
  EXPECT_GT(Changed(MakeRect(86, 50, 14, 22)), 0);
}

// Bar widths from the life values, and the chase of the shown life and of
// the combo-start part after a hit.
TEST_F(HudTest, LifeBarsShrinkTowardTheCentreAndChaseTheLife) {
  struct Case {
    int32_t life;
    int width;
  };
  for (const Case& c : {Case{9999, 93}, Case{5000, 46}, Case{108, 1}, Case{107, 0}, Case{0, 0}}) {
    for (int side = 0; side < 2; ++side) {
      F(side).life = F(side).shownLife = F(side).comboStartLife = c.life;
      F(side).comboCount = 0;
    }
    Clear();
    DrawTopHud(S());
    // Row 17 is open in the frame from x 44 to 138 and from 182 to 276.
    EXPECT_EQ(Changed(MakeRect(138 - c.width, 17, c.width, 1)), c.width) << c.life;
    EXPECT_EQ(Changed(MakeRect(44, 17, 94 - c.width, 1)), 0) << c.life;
    EXPECT_EQ(Changed(MakeRect(182, 17, c.width, 1)), c.width) << c.life;
    EXPECT_EQ(Changed(MakeRect(182 + c.width, 17, 94 - c.width, 1)), 0) << c.life;
  }

  // A 2000 hit on player 2 while player 1's combo goes on.
  CharacterBase& p2 = F(1);
  p2.life = 7999;
  p2.shownLife = p2.comboStartLife = 9999;
  F(0).comboCount = 1;
  std::vector<int32_t> shown;
  for (int frame = 0; frame < 11; ++frame) {
    DrawTopHud(S());
    shown.push_back(p2.shownLife);
    EXPECT_EQ(p2.comboStartLife, 9999);
  }
  EXPECT_EQ(shown.front(), 9799);
  EXPECT_EQ(shown[9], 7999);
  EXPECT_EQ(shown[10], 7999);
  // The lost part: the red combo-start cut shows left of the life part.
  Clear();
  DrawTopHud(S());
  EXPECT_TRUE(Cut(182 + 74, 7, MakeRect(174 + 74, 224, 93 - 74, 21)));

  F(0).comboCount = 0;
  DrawTopHud(S());
  EXPECT_EQ(p2.comboStartLife, 9899);
  for (int frame = 0; frame < 30; ++frame) DrawTopHud(S());
  EXPECT_EQ(p2.comboStartLife, 7999);
  // Healing moves the shown life up at the same pace.
  p2.life = 9999;
  DrawTopHud(S());
  EXPECT_EQ(p2.shownLife, 8199);
  EXPECT_EQ(p2.comboStartLife, 9999);
}

TEST_F(HudTest, RoundMarksAndFrameRate) {
  F(0).roundsWon = 1;
  F(1).roundsWon = 2;
  S().fps = 59;
  DrawTopHud(S());
  const Rect empty = MakeRect(186, 76, 21, 25), won = MakeRect(207, 76, 21, 25);
  EXPECT_TRUE(Cut(96, 49, won));
  EXPECT_TRUE(Cut(119, 49, empty));
  EXPECT_TRUE(Cut(203, 49, won));
  EXPECT_TRUE(Cut(180, 49, won));
  EXPECT_TRUE(Digit(180, 22, 9, 1));
  EXPECT_TRUE(Digit(160, 22, 5, 1));
}

// The score of the human side in groups of four digits, zeros filled in.
TEST_F(HudTest, ScoreAttackScoreGroups) {
  G().gameMode = static_cast<int8_t>(GameMode::ScoreAttack);
  G().cpuSide[0] = 1;  // the human is player 2
  F(0).score = 999;
  CharacterBase& f = F(1);

  f.score = 123456;
  f.scoreHigh = 0;
  DrawTopHud(S());
  for (auto [x, d, set] : {std::tuple{206, 6, 9}, {199, 5, 9}, {192, 4, 9}, {185, 3, 9},
                           {178, 2, 10}, {171, 1, 10}}) {
    EXPECT_TRUE(Digit(x, 75, d, set)) << x;
  }

  Clear();
  f.score = 120005;
  DrawTopHud(S());
  for (auto [x, d, set] : {std::tuple{206, 5, 9}, {199, 0, 9}, {192, 0, 9}, {185, 0, 9},
                           {178, 2, 10}, {171, 1, 10}}) {
    EXPECT_TRUE(Digit(x, 75, d, set)) << x;
  }

  // A high group: the score's upper group is zero-filled, its lowest group
  // is not (only a score above 9999 fills it).
  Clear();
  f.score = 5;
  f.scoreHigh = 30;
  DrawTopHud(S());
  EXPECT_TRUE(Digit(206, 75, 5, 9));
  EXPECT_FALSE(Digit(199, 75, 0, 9));
  for (int x : {178, 171, 164, 157}) EXPECT_TRUE(Digit(x, 75, 0, 10)) << x;
  EXPECT_TRUE(Digit(150, 75, 0, 11));
  EXPECT_TRUE(Digit(143, 75, 3, 11));

  Clear();
  f.scoreChain = 12;
  f.maxCombo = 7;
  DrawTopHud(S());
  EXPECT_TRUE(Digit(206, 87, 2, 9));
  EXPECT_TRUE(Digit(199, 87, 1, 9));
  EXPECT_TRUE(Digit(206, 99, 7, 9));
  EXPECT_TRUE(Cut(207, 76, MakeRect(70, 375, 29, 9)));

  // Not in other modes.
  Clear();
  G().gameMode = static_cast<int8_t>(GameMode::Versus);
  DrawTopHud(S());
  EXPECT_FALSE(Digit(206, 99, 7, 9));
}

// Power meter: one 114-pixel bar, 38 pixels a level; boost gauge: 70 pixels
// filled twice while charging.
TEST_F(HudTest, MeterAndGaugeWidths) {
  struct Case {
    int16_t meter;
    double boost;
    uint8_t active;
    int meterWidth, boostWidth;
    bool stock;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 0, false},        {999, 499, 0, 37, 69, false},
      {1000, 500, 0, 38, 0, true},   {2000, 999, 0, 76, 69, true},
      {3000, 1000, 1, 114, 70, true}, {-50, -10, 0, 0, 0, false},
  };
  G().roundOver = 1;  // no recovery bars in the way
  std::vector<uint8_t> reference[2];
  for (int pass = 0; pass < 2; ++pass) {
    for (const Case& c : cases) {
      for (int side = 0; side < 2; ++side) {
        F(side).superMeter = c.meter;
        F(side).boostGauge = c.boost;
        F(side).boostActive = c.active;
        F(side).hudClock = 0;
      }
      Clear();
      DrawMeters(S());
      if (pass == 0) {
        if (c.meter == 0) reference[0] = Screen();
        continue;
      }
      // Differences from the empty meters, on the bars' rows.
      auto differ = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x < x1; ++x) n += At(x, y) != reference[0][y * 320 + x];
        return n;
      };
      SCOPED_TRACE(c.meter);
      EXPECT_EQ(differ(30, 144, 222), c.meterWidth);
      EXPECT_EQ(differ(176, 290, 222), c.meterWidth);
      EXPECT_EQ(differ(40, 144, 231), c.boostWidth);
      EXPECT_EQ(differ(176, 280, 231), c.boostWidth);
      EXPECT_EQ(Cut(2, 231, MakeRect(114, 123, 32, 8)), c.stock);
      EXPECT_EQ(Cut(287, 231, MakeRect(114, 123, 32, 8)), c.stock);
    }
  }

  // At 3000 the mark and the bar change every 18 ticks.
  F(0).superMeter = 3000;
  for (auto [clock, phase] : {std::pair{0, 0}, {17, 0}, {18, 1}, {71, 3}, {72, 0}}) {
    F(0).hudClock = clock;
    Clear();
    DrawMeters(S());
    EXPECT_TRUE(Cut(8, 209, MakeRect(249 + 15 * phase, 79, 15, 22))) << clock;
    EXPECT_TRUE(Cut(30, 220, MakeRect(0, 141 + 10 * phase, 114, 10))) << clock;
  }
}

TEST_F(HudTest, MatchNumberOnlyInStoryAndScoreAttack) {
  G().matchNumber = 3;
  const Rect label = MakeRect(70, 384 + 12, 70, 6);
  for (auto [mode, shown] : {std::pair{GameMode::Story, true}, {GameMode::ScoreAttack, true},
                             {GameMode::Versus, false}, {GameMode::Training, false}}) {
    G().gameMode = static_cast<int8_t>(mode);
    Clear();
    DrawMeters(S());
    EXPECT_EQ(Cut(125, 234, label) && Changed(MakeRect(125, 234, 70, 6)) > 0, shown);
  }
}

// Slanted bars at the feet reaching out in front; none between rounds.
TEST_F(HudTest, RecoveryBars) {
  CharacterBase& p1 = F(0);
  CharacterBase& p2 = F(1);
  p2.moveNumber = MoveNumber::Stand;
  p2.recoveryLock = 0;
  p2.recoveryDelay = 0;
  S().shakenCameraX = -160;
  S().shakenCameraY = 0;
  p1.x = 260;  // screen x 100
  p1.y = 0;
  p1.moveNumber = 50;  // a hit reaction
  p1.recoveryLock = 180;  // 50 pixels
  for (int8_t facing : {1, -1}) {
    p1.facing = facing;
    G().roundOver = 0;
    Clear();
    DrawMeters(S());
    EXPECT_EQ(Count(MakeRect(0, 200, 320, 40), 220), 150);
    const Rect front = facing == 1 ? MakeRect(100, 210, 53, 5) : MakeRect(47, 210, 53, 5);
    EXPECT_EQ(Count(front, 220), 150);
    G().roundOver = 1;
    Clear();
    DrawMeters(S());
    EXPECT_EQ(Count(MakeRect(0, 200, 320, 40), 220), 0);
  }

  // In the air: the recovery delay, coloured by how long it still runs.
  G().roundOver = 0;
  p1.recoveryLock = 0;
  p1.facing = 1;
  p1.y = -40;  // feet row 210 - 41
  p1.noAirRecovery = 0;
  for (auto [delay, colour, length] :
       {std::tuple{20, 211, 20}, {45, 208, 45}, {150, 201, 100}}) {
    p1.recoveryDelay = static_cast<int16_t>(delay);
    Clear();
    DrawMeters(S());
    EXPECT_EQ(Count(MakeRect(100, 169, 110, 3), colour), 3 * length) << delay;
  }
  p1.noAirRecovery = 1;
  Clear();
  DrawMeters(S());
  EXPECT_EQ(Count(MakeRect(0, 150, 320, 30), 201), 0);
}

// Hit count, damage and proration digit by digit, each position in its set.
TEST_F(HudTest, ComboCounterDigits) {
  CharacterBase& f = F(0);
  f.comboDisplayTimer = 100;
  struct Case {
    int16_t hits;
    int32_t damage;
    double proration;
    std::vector<std::tuple<int, int, int, int>> digits;  // right edge, y, digit, set
    std::vector<std::pair<int, int>> absent;  // right edge, y of empty positions (set 7)
  };
  const Case cases[] = {
      {150, 3456, 100.0,
       {{32, 69, 9, 3}, {47, 68, 9, 3}, {17, 105, 3, 7}, {25, 105, 4, 6}, {33, 105, 5, 5},
        {41, 105, 6, 4}, {13, 117, 1, 8}, {21, 117, 0, 7}, {29, 117, 0, 6}, {41, 117, 0, 4}},
       {}},
      {7, 12345, 5.5,
       {{40, 69, 7, 3}, {9, 105, 1, 8}, {17, 105, 2, 7}, {41, 105, 5, 4}, {29, 117, 5, 6},
        {41, 117, 5, 4}},
       {{21, 117}}},
      // Life refilled during a combo: shown as no damage.
      {3, -250, 80.0, {{40, 69, 3, 3}, {41, 105, 0, 4}}, {{17, 105}}},
  };
  for (const Case& c : cases) {
    f.shownComboCount = c.hits;
    f.comboDamage = c.damage;
    f.shownProration = c.proration;
    for (int side : {0, 1}) {
      const int o = side * 238;
      f.playerIndex = static_cast<int8_t>(side);
      Clear();
      DrawComboCounter(S(), &f);
      SCOPED_TRACE(::testing::Message() << c.hits << " hits, side " << side);
      EXPECT_TRUE(Cut(29 + o, 125, MakeRect(80, 348, 4, 4)));
      EXPECT_TRUE(Cut(42 + o, 107, MakeRect(199, 199, 38, 10)));
      for (auto [x, y, d, set] : c.digits) EXPECT_TRUE(Digit(x + o, y, d, set)) << x << "," << y;
      for (auto [x, y] : c.absent) {
        for (int d = 0; d < 10; ++d) EXPECT_FALSE(Digit(x + o, y, d, 7)) << x << "," << y;
      }
    }
  }
  f.playerIndex = 0;

  // The last six ticks are blended.
  f.comboDisplayTimer = 7;
  Clear();
  DrawComboCounter(S(), &f);
  // The panel's top strip: nothing is drawn over it.
  const Rect top = MakeRect(84, 304, 65, 14);
  EXPECT_TRUE(Cut(3, 50, top));
  f.comboDisplayTimer = 6;
  Clear();
  DrawComboCounter(S(), &f);
  EXPECT_FALSE(Cut(3, 50, top));
  EXPECT_FALSE(Digit(40, 69, 3, 3));
}

// A super flash or a dim replaces the stage and its back pass; neither
// counts down while a super freeze holds.
TEST_F(HudTest, SuperFlashAndStageDim) {
  auto* stage = new CountingStage;
  delete G().stageAnimation;
  G().stageAnimation = stage;  // the game-wide object deletes it
  S().shakenCameraX = -100;
  S().shakenCameraY = 20;
  CharacterBase& p1 = F(0);
  CharacterBase& p2 = F(1);
  p1.superFlashColour = 230;
  p2.superFlashColour = 240;
  struct Case {
    int32_t flash1, flash2, dim;
    uint8_t side;
    int16_t freeze;
    uint8_t colour;  // 0: the stage picture
    int32_t after1, after2, afterDim;
    int backPasses;
  };
  const Case cases[] = {
      {5, 5, 0, 1, 0, 240, 4, 4, 0, 0},  {5, 5, 0, 0, 0, 230, 4, 4, 0, 0},
      {0, 3, 9, 0, 0, 240, 0, 2, 9, 0},  {3, 0, 0, 1, 0, 230, 2, 0, 0, 0},
      {3, 3, 0, 1, 7, 240, 3, 3, 0, 0},  {0, 0, 4, 0, 0, 0, 0, 0, 3, 0},
      {0, 0, 4, 0, 7, 0, 0, 0, 4, 0},    {0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
  };
  const Surface* dark = G().pictures[kDarkStagePicture].get();
  const Surface* light = G().pictures[kStagePicture].get();
  ASSERT_TRUE(dark && light);
  for (const Case& c : cases) {
    p1.superFlashTicks = c.flash1;
    p2.superFlashTicks = c.flash2;
    G().stageDimTicks = c.dim;
    G().superFlashSide = c.side;
    p1.opponentFreeze = c.freeze;
    stage->draws[0] = stage->draws[1] = 0;
    Clear();
    DrawStage(S());
    SCOPED_TRACE(::testing::Message() << c.flash1 << "/" << c.flash2 << "/" << c.dim);
    if (c.colour != 0) {
      EXPECT_EQ(Count(MakeRect(0, 0, 320, 240), c.colour), 320 * 240);
    } else {
      // Window corner (100, 220) of the 640x480 picture.
      const Surface* picture = c.dim > 0 ? dark : light;
      EXPECT_EQ(At(0, 0), picture->Row(220)[100]);
      EXPECT_EQ(At(319, 239), picture->Row(459)[419]);
    }
    EXPECT_EQ(p1.superFlashTicks, c.after1);
    EXPECT_EQ(p2.superFlashTicks, c.after2);
    EXPECT_EQ(G().stageDimTicks, c.afterDim);
    EXPECT_EQ(stage->draws[0], c.backPasses);
    EXPECT_EQ(stage->draws[1], 0);
  }
  EXPECT_EQ(stage->lastX, -100);
  EXPECT_EQ(stage->lastY, 20);
  p1.opponentFreeze = 0;
}

// Past the stage's edges the window moves and the uncovered band is black.
TEST_F(HudTest, StageWindowAndBordersCoverTheScreen) {
  constexpr uint8_t kStale = 254;  // neither a stage colour nor black
  struct Case {
    int32_t cx, cy;
    Rect black;  // one of the bands
  };
  const Case cases[] = {
      {-160, 0, {}},
      {-330, -5, MakeRect(310, 0, 10, 235)},
      {12, 250, MakeRect(0, 0, 320, 10)},
      {30, 0, MakeRect(0, 0, 30, 240)},
      {-200, -30, MakeRect(0, 210, 320, 30)},
  };
  for (const Case& c : cases) {
    S().shakenCameraX = c.cx;
    S().shakenCameraY = c.cy;
    Clear(kStale);
    DrawStage(S());
    DrawBordersAndPresent(S());
    EXPECT_EQ(Count(MakeRect(0, 0, 320, 240), kStale), 0) << c.cx << "," << c.cy;
    EXPECT_EQ(Count(c.black, 0), (c.black.right - c.black.left) * (c.black.bottom - c.black.top));
  }
}

// Shadows are clipped at the screen's edges and skipped below it.
TEST_F(HudTest, ShadowsClipAtTheEdgesAndSkipBelowTheScreen) {
  CharacterBase& p1 = F(0);
  CharacterBase& p2 = F(1);
  p2.drawShadow = 0;
  p1.drawShadow = 1;
  p1.moveNumber = MoveNumber::Stand;
  p1.frame = 0;
  p1.facing = 1;
  S().shakenCameraY = 0;
  const SpriteFrame& s = p1.CurrentSpriteFrame();
  ASSERT_GT(s.height, 6);
  p1.y = 0;
  S().shakenCameraX = -160;
  p1.x = 320;
  Clear();
  DrawShadows(S());
  const int whole = Changed(MakeRect(0, 210, 320, 30));
  EXPECT_GT(whole, 0);
  EXPECT_EQ(Changed(MakeRect(0, 0, 320, 210)), 0);

  p1.x = 160 + s.anchorX - s.width / 2;  // half off the left edge
  Clear();
  DrawShadows(S());
  EXPECT_GT(Changed(MakeRect(0, 0, 320, 240)), 0);
  EXPECT_LT(Changed(MakeRect(0, 0, 320, 240)), whole);

  // A jump mirrors the shadow down; at 30 above the ground it starts at row 241.
  p1.x = 320;
  p1.y = -30.5;
  Clear();
  DrawShadows(S());
  EXPECT_EQ(Changed(MakeRect(0, 0, 320, 240)), 0);
  p1.y = 0;
}

// A battle on stage 1 with its animated lanterns, a few seconds in, with the
// HUD showing every element.
class HudGoldenTest : public HudTest {
 protected:
  static BattleSetup Stage1ScoreAttack() {
    BattleSetup s;
    s.stage = 1;
    s.mode = GameMode::ScoreAttack;
    s.cpu[1] = true;
    return s;
  }
  HudGoldenTest() : HudTest(Stage1ScoreAttack()) {}
};

TEST_F(HudGoldenTest, BattleFrameOnStage1) {
  ASSERT_NE(G().stageAnimation, nullptr);  // the harness made stage 1's
  G().matchNumber = 2;
  G().cpuSide[1] = 1;
  h.Run(150, [](BattleHarness& b, uint64_t frame) {
    b.HoldButtons(0, frame < 60 ? button::Right : frame % 20 < 3 ? button::A : 0);
  });
  ASSERT_EQ(h.CurrentScene(), SceneId::Battle);
  CharacterBase& p1 = F(0);
  CharacterBase& p2 = F(1);
  p1.superMeter = 3000;
  p1.boostGauge = 700;
  p1.roundsWon = 1;
  p1.score = 1230045;
  p1.scoreChain = 14;
  p1.maxCombo = 6;
  p1.shownComboCount = 12;
  p1.comboDamage = 2480;
  p1.shownProration = 62.5;
  p1.comboDisplayTimer = 90;
  p2.superMeter = 1500;
  p2.boostGauge = 300;
  p2.life = 6200;
  p2.recoveryLock = 120;
  p2.moveNumber = 50;
  S().fps = 60;
  S().Draw();
  EXPECT_TRUE(LastFrameMatchesGolden("hud_battle_stage01", Gfx()));
}

}  // namespace
