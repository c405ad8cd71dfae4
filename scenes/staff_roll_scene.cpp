/*
 * Scrolls one picture upward over many frames, with `scroll` serving as both position and state.
 * At 0.0 Update starts the music and fades in; after that it reads the buttons and moves the
 * picture on. Past the end, or once `leaveFlag` is set, it fades out, stops the music and resets
 * both fields so the scene can be entered again.
 */
#include "scenes/staff_roll_scene.h"

#include "core/game_system.h"
#include "platform/graphics_device.h"

namespace {
constexpr const char* kPictureFile = "system\\stfr.dat";
constexpr uint8_t kColourBase = 1;
constexpr int kColours = 250;
constexpr uint16_t kStaffRollTrack = 6;
}  // namespace

StaffRollScene::StaffRollScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                               GameSystem* gameSystemIn, GraphicsDevice* graphicsIn,
                               InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  if (gameSystem) gameSystem->LoadPicture(&picture, kPictureFile, 0, kColourBase);
  if (graphics) graphics->LoadPaletteFromDat(palette, kPictureFile, 0, kColourBase, kColours);
  // `scroll` marks the entry; enterState is not used.
  enterState = SceneEnterState::EnterPending;
}

StaffRollScene::~StaffRollScene() = default;

SceneId StaffRollScene::Update() {
  // The exact comparison works because 0.0 is assigned, never computed: a running roll starts at
  // 0.5 and only grows.
  if (scroll == 0.0) {
    gameSystem->PlayBgm(kStaffRollTrack);
    Draw();
    FadeIn(palette, 0);
    scroll = 0.5;
    return SceneId::StaffRoll;
  }
  // Tested before the buttons are read, so a press still gets one more drawn frame and leaves on
  // the next Update.
  if (scroll > kEndScroll || leaveFlag != 0) {
    FadeOut(palette, 0, -500, 200);
    gameSystem->StopBgm();
    // Reset only after the fade, whose Draw calls still need the last position.
    scroll = 0.0;
    leaveFlag = 0;
    return SceneId::Title;
  }
  GameSystem& gs = *gameSystem;
  gs.ReadMenuInput();
  for (int p = 0; p < 2; ++p) {
    if (gs.pressA[p] || gs.pressB[p] || gs.pressC[p] || gs.pressD[p]) leaveFlag = 1;
  }
  scroll += kScrollStep;
  Draw();
  return SceneId::StaffRoll;
}

void StaffRollScene::Draw() {
  if (!graphics || !graphics->Started()) return;
  // The clamp holds the last rows still while `scroll` runs on from 2280 to 2800, about 1733
  // frames.
  const int row = static_cast<int>(scroll <= kLastTopRow ? scroll : kLastTopRow);
  const Rect screen = MakeRect(0, 0, kScreenWidth, kScreenHeight);
  // A picture shorter or narrower than the screen window is drawn clipped;
  // black shows where it has no rows, not the previous frame.
  if (!picture || picture->Width() < kScreenWidth || picture->Height() - row < kScreenHeight) {
    graphics->FillRect(screen, 0);
  }
  graphics->Blit(screen, picture.get(), MakeRect(0, row, kScreenWidth, kScreenHeight), 0, 0);
  graphics->Present();
}
