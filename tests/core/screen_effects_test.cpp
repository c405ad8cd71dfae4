#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/graphics_device.h"
#include "tests/support/temp_dir.h"

namespace {

class ScreenEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = std::make_unique<GameSystem>(&graphics, nullptr, nullptr);
    for (int i = 0; i < 256; ++i) {
      game->palette[i] = PaletteEntry{static_cast<uint8_t>(i), 100, 200, 0};
    }
  }

  // fadeLevel after each UpdateFade until the fade ends (at most `limit`).
  std::vector<double> RunFade(int limit = 50) {
    std::vector<double> levels;
    while (game->fadeMode != 0 && static_cast<int>(levels.size()) < limit) {
      game->UpdateFade();
      levels.push_back(game->fadeLevel);
    }
    return levels;
  }

  ScopedTempDir dir;
  GraphicsDevice graphics;  // not started: the fades only write its palette
  std::unique_ptr<GameSystem> game;
};

TEST_F(ScreenEffectsTest, FadesRampHoldAndComeBack) {
  struct Case {
    bool white;
    int in, hold, out;
    std::vector<double> levels;  // the last entry is the frame that ends the fade
  };
  const Case cases[] = {
      {true, 4, 2, 5, {25, 50, 75, 100, 100, 100, 80, 60, 40, 20, 0, 0}},
      {false, 2, 0, 4, {-50, -100, -75, -50, -25, 0, 0}},
      {true, 1, 0, 0, {100, 0, 0}},  // an out count of 0 ends at once
  };
  for (const Case& c : cases) {
    game->fadeLevel = 0;
    if (c.white) {
      game->FlashWhite(c.in, c.hold, c.out);
    } else {
      game->FlashBlack(c.in, c.hold, c.out);
    }
    const std::vector<double> levels = RunFade();
    ASSERT_EQ(levels.size(), c.levels.size());
    for (size_t i = 0; i < levels.size(); ++i) EXPECT_NEAR(levels[i], c.levels[i], 1e-9) << i;
    EXPECT_EQ(game->fadeMode, 0);
    // The last step restored the battle palette.
    EXPECT_EQ(graphics.hardwarePalette[1], game->palette[1]);
    EXPECT_EQ(graphics.hardwarePalette[254], game->palette[254]);
  }
}

TEST_F(ScreenEffectsTest, FullWhiteAndBlackReachThePalette) {
  game->FlashWhite(2, 1, 2);
  game->UpdateFade();
  game->UpdateFade();
  EXPECT_EQ(graphics.hardwarePalette[10], (PaletteEntry{255, 255, 255, 0}));
  EXPECT_EQ(graphics.hardwarePalette[0], PaletteEntry{});  // entry 0 is never faded
  RunFade();
  game->FlashBlack(1, 0, 1);
  game->UpdateFade();
  EXPECT_EQ(graphics.hardwarePalette[10], (PaletteEntry{0, 0, 0, 0}));
  // A white fade started from black ramps from where the black one stands.
  game->FlashWhite(2, 0, 1);
  game->UpdateFade();
  EXPECT_NEAR(game->fadeLevel, 0, 1e-9);
}

TEST_F(ScreenEffectsTest, ShakeDecaysAndStops) {
  game->shakeAmplitude = 10;  // as a fighter's ShakeScreen(10, 0) sets it
  game->shakeHoldTicks = 0;
  game->UpdateShake();
  EXPECT_EQ(game->shakeOffsetX, 10);  // cos 0 at amplitude 10
  EXPECT_EQ(game->shakeOffsetY, 0);
  EXPECT_NEAR(game->shakeAmplitude, 9.5, 1e-12);
  int frames = 1;
  while (game->shakeAmplitude >= 1 && frames < 1000) {
    const double amplitude = game->shakeAmplitude;
    game->UpdateShake();
    EXPECT_LE(std::abs(game->shakeOffsetX), amplitude);
    ++frames;
  }
  EXPECT_EQ(frames, 45);
  EXPECT_EQ(game->shakeOffsetX, 0);
  EXPECT_EQ(game->shakeOffsetY, 0);

  // A hold keeps the full amplitude for that many frames.
  game->shakeAmplitude = 4;
  game->shakeHoldTicks = 3;
  for (int i = 0; i < 3; ++i) game->UpdateShake();
  EXPECT_EQ(game->shakeAmplitude, 4);
  game->UpdateShake();
  EXPECT_NEAR(game->shakeAmplitude, 3.8, 1e-12);
}

TEST_F(ScreenEffectsTest, DimAndSpeedRequests) {
  game->drawEveryFrame = 1;
  game->DimStage(7);
  EXPECT_EQ(game->stageDimTicks, 7);
  game->drawEveryFrame = 0;  // drawn frames are half as many
  game->DimStage(7);
  EXPECT_EQ(game->stageDimTicks, 3);

  game->SetGameSpeed(1);
  game->SetGameSpeed(2);  // the last request of a frame wins
  EXPECT_EQ(game->requestedTicksPerFrame, 2);
  EXPECT_EQ(game->speedChangePending, 1);
}

// A fighter with no moves of its own: only its screen-effect requests matter.
class Requester : public CharacterBase {
 public:
  Requester(GameSystem* game, int8_t side)
      : CharacterBase(nullptr, game, nullptr, nullptr, nullptr, side) {}
  void DrawHudExtra() override {}
  void RecognizeCommand() override {}
  void StartMoveFromInput() override {}
  void CpuThink() override {}
  void UpdateMove() override {}
  void UpdateObjects() override {}
  void PreUpdate() override {}
};

TEST_F(ScreenEffectsTest, FighterRequestsLeanTowardTheCallerAndHalveWhenDrawingHalf) {
  Requester left(game.get(), 0), right(game.get(), 1);
  right.SetCameraBiasX(30, 60);
  EXPECT_EQ(game->cameraBias, -30);
  EXPECT_EQ(game->cameraBiasTicks, 60);
  left.SetCameraBiasY(-12, 5);
  EXPECT_EQ(game->cameraVerticalBias, -12);
  right.SetCameraBiasY(-12, 5);
  EXPECT_EQ(game->cameraVerticalBias, 12);

  right.ShakeScreen(10, 4);
  EXPECT_EQ(game->shakeAmplitude, 10);
  EXPECT_EQ(game->shakeHoldTicks, 4);

  game->drawEveryFrame = 0;
  left.Flash(223, 3);
  EXPECT_EQ(left.flashColour, 223);
  EXPECT_EQ(left.flashTicks, 1);
  right.SuperFlash(200, 9);
  EXPECT_EQ(right.superFlashTicks, 4);
  EXPECT_EQ(game->superFlashSide, 1);
  game->drawEveryFrame = 1;
  right.SuperFlash(200, 9);
  EXPECT_EQ(right.superFlashTicks, 9);
}

}  // namespace
