/*
 * Runs the options screen a frame at a time: Update handles entering and leaving, hands each
 * player's input to the handler of the current page, then draws. Page changes are blocking loops
 * that call Draw themselves, so a handler returns after its transition has ended. The pages share
 * palette entries, so a change of page also loads that page's colours. Both players steer the same
 * cursor, record and picture number, but each has an input latch of their own.
 */
#include "scenes/config_scene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"

namespace {

constexpr const char* kBackgroundFile = "system\\config_bg.dat";
constexpr const char* kMenuFile = "system\\config_ob.dat";
constexpr const char* kScoreFile = "system\\score.dat";
// The background uses entries 1 to 62, the menu or score sheet 63 to 254. The portrait's 214 to
// 253 lie inside the sheet's range, so its colours must be loaded after the score sheet's. The
// viewer takes 1 to 254 and overwrites them all.
constexpr uint8_t kBackgroundBase = 1;
constexpr int kBackgroundColours = 62;
constexpr uint8_t kSheetBase = 63;
constexpr int kSheetColours = 192;
constexpr uint8_t kPortraitBase = 214;
constexpr int kPortraitColours = 40;
constexpr uint8_t kViewerBase = 1;
constexpr int kViewerColours = 254;

constexpr int kSettingCpuLevel = 33;
constexpr int kSettingDrawEveryFrame = 34;
constexpr int kSettingEffectDetail = 35;
constexpr int kSettingDamageLevel = 36;

constexpr uint16_t kCursorSound = 8;
constexpr uint16_t kDecideSound = 6;
constexpr uint16_t kOptionsTrack = 7;
constexpr double kPi = 3.14159265358979323846;

// The index is this page's own order, not the character id: the two agree up to 11, but 12 to 14
// stand for ids 23, 21 and 20.
constexpr const char* kDataNames[ConfigScene::kRecordCharacters] = {
    "korrin", "pelm",     "tulk",    "seldrin", "rivosh",  "quenla",  "torvesk", "gorvane",
    "dralbe", "pembrall", "bastrel", "kesh",    "frendal", "yelbane", "huvet"};

// Where each setting value's highlight sits on the menu sheet; it is drawn
// 125 rows higher. Effect detail 0 is drawn one column narrower than its source.
struct Highlight {
  int8_t row;
  int8_t value;
  int16_t x, y, width, height, drawWidth;
};
// A value with no entry gets no highlight. For damage level 2 the patch at (150, 191) is drawn at
// (150, 66) and ends at y 84, the row of that setting's cursor line.
constexpr Highlight kHighlights[] = {
    {ConfigScene::kDrawingRateRow, 0, 75, 170, 25, 19, 25},
    {ConfigScene::kDrawingRateRow, 1, 115, 170, 25, 19, 25},
    {ConfigScene::kDamageRow, 1, 95, 191, 41, 19, 41},
    {ConfigScene::kDamageRow, 2, 150, 191, 50, 19, 50},
    {ConfigScene::kDamageRow, 3, 212, 191, 51, 19, 51},
    {ConfigScene::kCpuLevelRow, 1, 114, 212, 11, 19, 11},
    {ConfigScene::kCpuLevelRow, 2, 143, 212, 15, 19, 15},
    {ConfigScene::kCpuLevelRow, 3, 172, 212, 16, 19, 16},
    {ConfigScene::kCpuLevelRow, 4, 202, 212, 16, 19, 16},
    {ConfigScene::kEffectRow, 1, 91, 233, 41, 19, 41},
    {ConfigScene::kEffectRow, 0, 146, 233, 41, 19, 40},
};

// Overshoot lands on the opposite end and is not carried over: in 1 to 3, both 4 and 9 give 1.
int Wrap(int value, int low, int high) {
  if (value > high) return low;
  if (value < low) return high;
  return value;
}

// The 16/15 ms alternation of the blocking transitions, from their own start.
class StepTimer {
 public:
  StepTimer() : start_(TimeGetTime()) {}
  // Time counts from the end of the previous wait, so drawing and loading use up part of a step,
  // and an overrun is not made up later.
  void Wait() {
    WaitSince(start_, 16 - parity_);
    start_ = TimeGetTime();
    parity_ = 1 - parity_;
  }

 private:
  uint32_t start_;
  uint32_t parity_ = 0;
};

}  // namespace

ConfigScene::ConfigScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                         GameSystem* gameSystemIn, GraphicsDevice* graphicsIn,
                         InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  if (gameSystem) {
    gameSystem->LoadPicture(&background, kBackgroundFile, 0, kBackgroundBase);
    gameSystem->LoadPicture(&menuSheet, kMenuFile, 0, kSheetBase);
    gameSystem->LoadPicture(&scoreSheet, kScoreFile, 0, kSheetBase);
  }
  LoadMenuPalette();
  if (graphics) {
    keyColour = graphics->GetKeyColour(menuSheet.get());
    scoreKeyColour = graphics->GetKeyColour(scoreSheet.get());
  }
  for (int i = 0; i < kRecordCharacters; ++i) {
    std::snprintf(dataNames[i], sizeof dataNames[i], "%s", kDataNames[i]);
  }
  enterState = SceneEnterState::EnterPending;
  leaveRequest = SceneLeaveRequest::None;
}

ConfigScene::~ConfigScene() = default;

void ConfigScene::LoadMenuPalette() {
  if (!graphics) return;
  graphics->LoadPaletteFromDat(palette, kBackgroundFile, 0, kBackgroundBase, kBackgroundColours);
  graphics->LoadPaletteFromDat(palette, kMenuFile, 0, kSheetBase, kSheetColours);
}

void ConfigScene::PollKeyboard() {
  uint8_t keys[256];
  ReadKeyboard(keys);
  // This works on all pages. Update polls before it tests the request, so Escape leaves in the
  // same call, while B on the menu is read later and leaves on the next one.
  if (KeyHeld(keys, key::Escape)) leaveRequest = SceneLeaveRequest::Leave;
}

SceneId ConfigScene::Update() {
  PollKeyboard();
  if (enterState == SceneEnterState::EnterPending) {
    menuCursor = 0;
    recordIndex = 0;
    page = kMenuPage;
    enterState = SceneEnterState::Running;
    // Needed on re-entry too: leaving by Escape from the records or the viewer keeps that page's
    // colours in the palette.
    LoadMenuPalette();
    gameSystem->PlayBgm(kOptionsTrack);
    FadeIn(palette, 1);
  }
  if (leaveRequest == SceneLeaveRequest::Leave) {
    FadeOut(palette, 1, 0, 500);
    gameSystem->StopBgm();
    enterState = SceneEnterState::EnterPending;
    leaveRequest = SceneLeaveRequest::None;
    page = kMenuPage;
    return SceneId::Title;
  }
  gameSystem->ReadMenuInput();
  // The page is read again for player 1, who may thus be handled by a page player 0 has just
  // opened, with input read before that transition.
  for (int player = 0; player < 2; ++player) {
    switch (page) {
      case kMenuPage: HandleMenuPage(player); break;
      case kRecordsPage: HandleRecordsPage(player); break;
      case kViewerPage: HandleViewerPage(player); break;
      default: break;
    }
  }
  Draw();
  return SceneId::Options;
}

void ConfigScene::HandleMenuPage(int player) {
  GameSystem& gs = *gameSystem;
  const int8_t dx = gs.menuX[player];
  const int8_t dy = gs.menuY[player];
  // Vertical goes first and closes the latch, so a diagonal push moves the cursor without also
  // changing a setting. The latch opens again when both axes are at rest.
  if (dy != 0 && inputLatch[player] == 0) {
    menuCursor = static_cast<int8_t>(Wrap(menuCursor + dy, 0, kMenuRows - 1));
    gs.PlaySoundEffect(kCursorSound);
    inputLatch[player] = 1;
  }
  if (dx == 0 && dy == 0) inputLatch[player] = 0;
  if (menuCursor <= kEffectRow) {
    if (dx != 0 && inputLatch[player] == 0) {
      ChangeSetting(dx);
      gs.PlaySoundEffect(kCursorSound);
      inputLatch[player] = 1;
    }
  } else if (menuCursor == kViewerRow) {
    if (gs.pressA[player] == 1) {
      gs.PlaySoundEffect(kDecideSound);
      ShowPicture();
    }
  } else if (menuCursor == kRecordsRow) {
    if (gs.pressA[player] == 1) {
      gs.PlaySoundEffect(kDecideSound);
      // The colours change between the two slides. LoadRecord must come after the score sheet's
      // palette, which would otherwise overwrite the portrait's entries.
      SlideMenu(true);
      if (graphics) graphics->LoadPaletteFromDat(palette, kScoreFile, 0, kSheetBase, kSheetColours);
      page = kRecordsPage;
      LoadRecord();
      if (graphics) graphics->SetPalette(palette);
      SlideMenu(false);
    }
  }
  if (gs.pressB[player] == 1) leaveRequest = SceneLeaveRequest::Leave;
}

void ConfigScene::ChangeSetting(int8_t step) {
  GameSystem& gs = *gameSystem;
  // A value outside its range (a damaged key.ini) wraps back into it here.
  switch (menuCursor) {
    case kDrawingRateRow:
      gs.drawEveryFrame = Wrap(gs.drawEveryFrame + step, 0, 1);
      // The two settings that start at 0 are stored one higher, as 1 or 2; damage and CPU level
      // start at 1 and are stored unchanged.
      WriteSettingByte(kSettingDrawEveryFrame, static_cast<uint8_t>(gs.drawEveryFrame + 1));
      break;
    case kDamageRow:
      gs.damageLevel = static_cast<int8_t>(Wrap(gs.damageLevel + step, 1, 3));
      WriteSettingByte(kSettingDamageLevel, static_cast<uint8_t>(gs.damageLevel));
      break;
    case kCpuLevelRow:
      gs.cpuLevel = static_cast<int8_t>(Wrap(gs.cpuLevel + step, 1, 4));
      WriteSettingByte(kSettingCpuLevel, static_cast<uint8_t>(gs.cpuLevel));
      break;
    case kEffectRow:
      gs.effectDetail = static_cast<int8_t>(Wrap(gs.effectDetail + step, 0, 1));
      WriteSettingByte(kSettingEffectDetail, static_cast<uint8_t>(gs.effectDetail + 1));
      break;
    default:
      break;
  }
}

void ConfigScene::HandleRecordsPage(int player) {
  GameSystem& gs = *gameSystem;
  const int8_t dx = gs.menuX[player];
  if (dx != 0 && inputLatch[player] == 0) {
    gs.PlaySoundEffect(kCursorSound);
    recordIndex = static_cast<int8_t>(Wrap(recordIndex + dx, 0, kRecordCharacters - 1));
    FlipRecordCard();
    inputLatch[player] = 1;
  }
  if (dx == 0 && gs.menuY[player] == 0) inputLatch[player] = 0;
  // Here B goes back to the menu and does not leave the options.
  if (gs.pressA[player] || gs.pressB[player]) {
    if (gs.pressA[player]) gs.PlaySoundEffect(kDecideSound);
    SlideMenu(true);
    if (graphics) {
      graphics->LoadPaletteFromDat(palette, kMenuFile, 0, kSheetBase, kSheetColours);
      graphics->SetPalette(palette);
    }
    page = kMenuPage;
    SlideMenu(false);
  }
}

void ConfigScene::HandleViewerPage(int player) {
  GameSystem& gs = *gameSystem;
  const int8_t dx = gs.menuX[player];
  const int8_t dy = gs.menuY[player];
  // No latch: a held direction steps again every frame.
  if (dx != 0 || dy != 0) {
    gs.PlaySoundEffect(kCursorSound);
    // Horizontal steps by one, vertical by ten, and overshoot goes to the other end: 170 + 10
    // gives 0, 3 - 10 gives 173. ShowPicture blocks for about 340 ms, which paces a held
    // direction.
    pictureNumber += dx + 10 * dy;
    if (pictureNumber > kLoadingPictures - 1) pictureNumber = 0;
    if (pictureNumber < 0) pictureNumber = kLoadingPictures - 1;
    ShowPicture();
  }
  if (gs.pressA[player] || gs.pressB[player]) {
    if (gs.pressA[player]) gs.PlaySoundEffect(kDecideSound);
    // Colours and page are exchanged between the fades; done earlier, the picture would be drawn
    // in the menu's colours.
    FadeOutFrom(1);
    LoadMenuPalette();
    page = kMenuPage;
    FadeInFrom(1);
  }
}

// Index 2 reads system\tulk\tulk.dat and the record of the same name; an index out of range falls
// back to 0. The new colours are not shown here: the caller picks the moment with SetPalette.
void ConfigScene::LoadRecord() {
  // Emptied first, so a failed load cannot leave the previous portrait beside the new counters.
  portrait.reset();
  const int index = recordIndex >= 0 && recordIndex < kRecordCharacters ? recordIndex : 0;
  const std::string word = dataNames[index];
  const std::string path = "system\\" + word + "\\" + word + ".dat";
  if (gameSystem) gameSystem->LoadPicture(&portrait, path.c_str(), 0, kPortraitBase);
  if (graphics) {
    graphics->LoadPaletteFromDat(palette, path.c_str(), 0, kPortraitBase, kPortraitColours);
    portraitKeyColour = graphics->GetKeyColour(portrait.get());
  }
  record.Load(word.c_str());
}

// The offset follows a cosine from 0 to 320 at 180 degrees and back. At 320 the card's left edge
// is at 80 + 320 = 400, past the screen's 320 pixels. The counters are drawn without this offset,
// so they stay in place and change at the halfway point.
void ConfigScene::FlipRecordCard() {
  StepTimer timer;
  for (int a = 0; a <= 360; a += 10) {
    Draw();
    cardOffset = static_cast<int32_t>(160.0 - std::cos(a * kPi / 180.0) * 160.0);
    if (a == 180) {
      // The card is off to the right: swap the character unseen.
      LoadRecord();
      if (graphics) graphics->SetPalette(palette);
    }
    timer.Wait();
  }
  cardOffset = 0;
}

// Going out, the offset gathers speed from 0 to about 320; coming in, it slows to a stop at 0.
// Draw precedes the new offset, so a frame shows the previous step's, and the last one appears
// with the next Draw.
void ConfigScene::SlideMenu(bool out) {
  StepTimer timer;
  for (int i = 0; i <= 18; ++i) {
    const int a = out ? 5 * i : 90 - 5 * i;
    Draw();
    menuSlide = static_cast<int32_t>((1.0 - std::cos(a * kPi / 180.0)) * 320.0);
    timer.Wait();
  }
}

// The first loop still draws the page it was called from, menu or previous picture. Picture,
// palette and page are exchanged at level 0, between the loops, so neither shows in the other's
// colours.
void ConfigScene::ShowPicture() {
  StepTimer timer;
  for (int n = 10; n >= 0; --n) {
    Draw();
    if (graphics) graphics->FadeToBlack(palette, 0, 255, static_cast<uint8_t>(n * 10));
    timer.Wait();
  }
  char path[32];
  // Number 7 gives system\nl\nl007.dat; a number out of range reads picture 0.
  std::snprintf(path, sizeof path, "system\\nl\\nl%03d.dat",
                static_cast<int>(pictureNumber >= 0 && pictureNumber < kLoadingPictures
                                     ? pictureNumber
                                     : 0));
  viewerPicture.reset();
  if (gameSystem) gameSystem->LoadPicture(&viewerPicture, path, 0, kViewerBase);
  if (graphics) graphics->LoadPaletteFromDat(palette, path, 0, kViewerBase, kViewerColours);
  page = kViewerPage;
  for (int n = 0; n <= 10; ++n) {
    Draw();
    if (graphics) graphics->FadeToBlack(palette, 0, 255, static_cast<uint8_t>(n * 10));
    timer.Wait();
  }
}

// Takes 21 steps, about 326 ms, and draws in each so the scroll goes on. Entries below first are
// left out of the fade.
void ConfigScene::FadeOutFrom(int first) {
  StepTimer timer;
  for (int n = 20; n >= 0; --n) {
    Draw();
    if (graphics) {
      graphics->FadeToBlack(palette, static_cast<uint8_t>(first), 255, static_cast<uint8_t>(n * 5));
    }
    timer.Wait();
  }
}

void ConfigScene::FadeInFrom(int first) {
  StepTimer timer;
  for (int n = 0; n <= 20; ++n) {
    Draw();
    if (graphics) {
      graphics->FadeToBlack(palette, static_cast<uint8_t>(first), 255, static_cast<uint8_t>(n * 5));
    }
    timer.Wait();
  }
}

// The number 120 at x 155 puts 0 at 145, 2 at 135 and 1 at 125. Testing at the end makes zero show
// one digit.
void ConfigScene::DrawNumber(int32_t x, int32_t y, uint32_t value) {
  do {
    const int digit = static_cast<int>(value % 10);
    graphics->Blit(MakeRect(x - 10, y, 10, 15), scoreSheet.get(), MakeRect(10 * digit, 155, 10, 15),
                   scoreKeyColour, 0);
    x -= 10;
    value /= 10;
  } while (value != 0);
}

void ConfigScene::DrawBackground() {
  // The picture scrolls left and wraps.
  const int s = static_cast<int>(backgroundScroll);
  // With s at 100, columns 100 to 319 go to x 0 and columns 0 to 99 to x 220.
  if (s < 319) {
    graphics->Blit(MakeRect(0, 0, 320 - s, 240), background.get(), MakeRect(s, 0, 320 - s, 240),
                   0, 0);
  }
  if (s > 0) {
    graphics->Blit(MakeRect(320 - s, 0, s, 240), background.get(), MakeRect(0, 0, s, 240), 0, 0);
  }
}

void ConfigScene::DrawMenuPage() {
  graphics->Blit(MakeRect(menuSlide, 0, 263, 169), menuSheet.get(), MakeRect(0, 0, 263, 169),
                 keyColour, 0);
  const GameSystem& gs = *gameSystem;
  // The order must follow the Row enum, since h.row is the index.
  const int values[4] = {gs.drawEveryFrame, gs.damageLevel, gs.cpuLevel, gs.effectDetail};
  for (const Highlight& h : kHighlights) {
    if (values[h.row] != h.value) continue;
    graphics->Blit(MakeRect(menuSlide + h.x, h.y - 125, h.drawWidth, h.height), menuSheet.get(),
                   MakeRect(h.x, h.y, h.width, h.height), keyColour, 0);
  }
  // Row 0 gives y 63 and row 5 gives 168, the last line of the menu picture.
  graphics->Blit(MakeRect(menuSlide, 21 * menuCursor + 63, 320, 1), menuSheet.get(),
                 MakeRect(0, 169, 320, 1), 0, 0);
}

void ConfigScene::DrawRecordsPage() {
  graphics->Blit(MakeRect(cardOffset + 80 + menuSlide, 0, 320, 240), portrait.get(),
                 MakeRect(0, 0, 320, 240), portraitKeyColour, 0);
  graphics->Blit(MakeRect(menuSlide, 0, 287, 151), scoreSheet.get(), MakeRect(0, 0, 287, 151),
                 scoreKeyColour, 0);
  // With a high part, the low part is drawn as exactly eight digits: 3 and 4500 show as 3 and
  // 00004500. With a high part of zero it is drawn unpadded, to the same right edge of 255. A
  // negative high part draws no score.
  if (record.bestScoreHigh > 0) {
    DrawNumber(165 + menuSlide, 50, static_cast<uint32_t>(record.bestScoreHigh));
    uint32_t low = static_cast<uint32_t>(record.bestScoreLow);
    for (int k = 1; k <= 8; ++k) {
      const int digit = static_cast<int>(low % 10);
      low /= 10;
      graphics->Blit(MakeRect(265 - 10 * k - 10 + menuSlide, 52, 10, 15), scoreSheet.get(),
                     MakeRect(10 * digit, 155, 10, 15), scoreKeyColour, 0);
    }
  } else if (record.bestScoreHigh == 0) {
    DrawNumber(255 + menuSlide, 50, static_cast<uint32_t>(record.bestScoreLow));
  }
  DrawNumber(155 + menuSlide, 70, static_cast<uint32_t>(record.versusWins));
  DrawNumber(239 + menuSlide, 70, static_cast<uint32_t>(record.versusLosses));
  DrawNumber(155 + menuSlide, 92, static_cast<uint32_t>(record.timesPlayed));
  DrawNumber(155 + menuSlide, 113, static_cast<uint32_t>(record.bestMaxComboDamage));
  DrawNumber(155 + menuSlide, 134, static_cast<uint32_t>(record.bestMaxCombo));
}

void ConfigScene::Draw() {
  if (!graphics || !graphics->Started()) return;
  // Every draw moves the background on, the viewer's too, though it hides it.
  backgroundScroll += 0.2;
  if (backgroundScroll > 320.0) backgroundScroll = 0.0;
  if (page == kViewerPage) {
    // A missing or small loading picture shows black around it, not the menu.
    const SurfacePtr& p = viewerPicture;
    if (!p || p->Width() < kScreenWidth || p->Height() < kScreenHeight) {
      graphics->FillRect(MakeRect(0, 0, kScreenWidth, kScreenHeight), 0);
    }
    graphics->Blit(MakeRect(0, 0, 320, 240), p.get(), MakeRect(0, 0, 320, 240), 0, 0);
  } else {
    DrawBackground();
    if (page == kMenuPage) {
      DrawMenuPage();
    } else {
      DrawRecordsPage();
    }
  }
  graphics->Present();
}
