/*
 * Runs the title menu and hands the chosen mode to the next scene through GameSystem. Update
 * handles the keyboard, the entry or return, the idle demo and both players' input in that order,
 * then draws. `cursor` and `slideOffset` together describe the picture: SlideMenu animates the
 * offset around the old cursor, and Update then swaps both at once. Leaving marks the scene
 * ReenterPending, so its next Update fades back in from white.
 */
#include "scenes/title_scene.h"

#include <cmath>

#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/system.h"

namespace {

constexpr const char* kBackgroundFile = "system\\title.dat";
constexpr const char* kMenuFile = "system\\title_ob.dat";
constexpr uint8_t kBackgroundBase = 1;
constexpr int kBackgroundColours = 192;
// Both pictures share one palette: the background takes entries 1 to 192 and the menu 193 to 240,
// so the ranges must not overlap.
constexpr uint8_t kMenuBase = 193;
constexpr int kMenuColours = 48;
constexpr int kItemWidth = 145;
constexpr int kItemHeight = 28;
constexpr int kItemX = 88;
constexpr int kItemY = 180;
constexpr int kItemSpacing = 300;
constexpr uint16_t kCursorSound = 8;
constexpr uint16_t kDecideSound = 6;
constexpr double kPi = 3.14159265358979323846;

// The order is also the row order in the menu sheet, since Draw cuts item n at y = 28 * n;
// kOptions, for example, is at 140. A new item needs a matching row and a larger kItems.
enum Item : int8_t { kStory, kVersus, kScoreAttack, kTraining, kReplay, kOptions, kQuit };

}  // namespace

TitleScene::TitleScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                       GameSystem* gameSystemIn, GraphicsDevice* graphicsIn, InputDevice* inputIn,
                       SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  if (gameSystem) {
    gameSystem->LoadPicture(&background, kBackgroundFile, 0, kBackgroundBase);
    gameSystem->LoadPicture(&menuSheet, kMenuFile, 0, kMenuBase);
  }
  if (graphics) {
    graphics->LoadPaletteFromDat(palette, kBackgroundFile, 0, kBackgroundBase, kBackgroundColours);
    graphics->LoadPaletteFromDat(palette, kMenuFile, 0, kMenuBase, kMenuColours);
    // Read from the loaded menu sheet, so it has to follow LoadPicture.
    keyColour = graphics->GetKeyColour(menuSheet.get());
  }
  enterState = SceneEnterState::EnterPending;
  leaveRequest = SceneLeaveRequest::None;
}

TitleScene::~TitleScene() = default;

void TitleScene::PollKeyboard() {
  uint8_t keys[256];
  ReadKeyboard(keys);
  if (KeyHeld(keys, key::Escape)) platform::RequestClose();
}

SceneId TitleScene::Update() {
  PollKeyboard();
  if (enterState == SceneEnterState::EnterPending) {
    enterState = SceneEnterState::Running;
    if (graphics) graphics->SetPalette(palette);
  } else if (enterState == SceneEnterState::ReenterPending) {
    FadeIn(palette, 1);
    enterState = SceneEnterState::Running;
  }

  // A frame with both sticks at rest adds 2. A direction held by either player resets the count
  // within the frame, so it cannot get past 1 meanwhile.
  if (idleCounter > kIdleLimit) {
    idleCounter = 0;
    gameSystem->gameMode = static_cast<int8_t>(GameMode::Demo);
    // With base and step both 0, each step sets the volume to 0, so the music is not lowered.
    FadeOut(palette, 1, 0, 0);
    enterState = SceneEnterState::ReenterPending;
    return SceneId::Loading;
  }

  gameSystem->ReadMenuInput();
  for (int i = 0; i < 2; ++i) {
    const int8_t dx = gameSystem->menuX[i];
    // The latch allows one step per push: holding a direction does nothing more until that
    // player's `menuX` has returned to 0.
    if (directionLatch[i] == 0 && dx != 0) {
      gameSystem->PlaySoundEffect(kCursorSound);
      // The slide must run before the cursor changes, because it draws the old items moving away.
      // It ends at an offset of 300, one item spacing, so the new cursor with offset 0 describes
      // the same picture and nothing jumps.
      SlideMenu(dx);
      // Moving right brings in the item from the left, hence the minus. The added kItems keeps the
      // result from going negative: cursor 0 with dx 1 gives -1, then 6.
      cursor = static_cast<int8_t>(((cursor - dx) % kItems + kItems) % kItems);
      slideOffset = 0;
      directionLatch[i] = 1;
    }
    if (dx == 0) {
      directionLatch[i] = 0;
      ++idleCounter;
    } else {
      idleCounter = 0;
    }
    if (gameSystem->pressA[i] == 1) {
      if (cursor == kQuit) {
        // The close request ends the loop before the next frame; the title stays.
        platform::RequestClose();
        continue;
      }
      // Player 0 is looked at first, so it becomes the presser when both push A in the same frame.
      return Choose(i);
    }
  }
  Draw();
  return SceneId::Title;
}

SceneId TitleScene::Choose(int player) {
  GameSystem& gs = *gameSystem;
  const int8_t side = static_cast<int8_t>(player);
  SceneId next = SceneId::CharacterSelect;
  switch (cursor) {
    case kStory:
    case kScoreAttack:
    case kTraining:
      // The presser plays and the other side goes to the computer: player 1 gives cpuSide {1, 0}
      // and humanSide 1.
      gs.cpuSide[side] = 0;
      gs.cpuSide[1 - side] = 1;
      gs.humanSide = side;
      break;
    case kVersus:
    case kReplay:
      gs.cpuSide[0] = 0;
      gs.cpuSide[1] = 0;
      break;
    // Only kOptions gets here, as Update handles kQuit itself; the sides and the game mode keep
    // their earlier values.
    default:
      next = SceneId::Options;
      break;
  }
  gs.PlaySoundEffect(kDecideSound);
  switch (cursor) {
    case kStory: gs.gameMode = static_cast<int8_t>(GameMode::Story); break;
    case kVersus: gs.gameMode = static_cast<int8_t>(GameMode::Versus); break;
    case kScoreAttack: gs.gameMode = static_cast<int8_t>(GameMode::ScoreAttack); break;
    case kTraining: gs.gameMode = static_cast<int8_t>(GameMode::Training); break;
    case kReplay: gs.gameMode = static_cast<int8_t>(GameMode::Replay); break;
    default: break;
  }
  FadeOut(palette, 1, 0, 0);
  enterState = SceneEnterState::ReenterPending;
  return next;
}

void TitleScene::SlideMenu(int8_t direction) {
  uint32_t stepStart = TimeGetTime();
  uint32_t parity = 0;
  for (int a = 0; a <= 180; a += 9) {
    Draw();
    // The cosine eases the movement in and out: 0 at 0 degrees, 150 at 90 and 300 at 180. Draw
    // comes first in the loop, so each step shows the offset of the step before and the last one
    // drawn is 298.
    const int offset = static_cast<int>((1.0 - std::cos(a * kPi / 180.0)) * 150.0);
    slideOffset = static_cast<int16_t>(direction == 1 ? offset : -offset);
    WaitSince(stepStart, 16 - parity);
    stepStart = TimeGetTime();
    parity = 1 - parity;
  }
}

void TitleScene::Draw() {
  if (!graphics || !graphics->Started()) return;
  graphics->Blit(MakeRect(0, 0, kScreenWidth, kScreenHeight), background.get(),
                 MakeRect(0, 0, kScreenWidth, kScreenHeight), 0, 0);
  // Centre, right and left item. Adding kItems before the subtraction keeps the index valid:
  // cursor 0 shows 0, 1 and 6. At rest the left one covers x -212 to -68, off the screen, waiting
  // for a slide.
  const int shown[3] = {cursor, (cursor + 1) % kItems, (cursor + kItems - 1) % kItems};
  const int x[3] = {kItemX, kItemX + kItemSpacing, kItemX - kItemSpacing};
  for (int k = 0; k < 3; ++k) {
    graphics->Blit(MakeRect(x[k] + slideOffset, kItemY, kItemWidth, kItemHeight), menuSheet.get(),
                   MakeRect(0, kItemHeight * shown[k], kItemWidth, kItemHeight), keyColour, 0);
  }
  graphics->Present();
}
