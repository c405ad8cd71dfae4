/*
 * Lets two sides choose fighter, palette and stage, or shows the replay menu instead. Each side
 * has its own state machine in StepSide: it slides in, browses a carousel, shows the portrait,
 * picks a palette and waits as Ready, with B leading back through Cancel. Choosing a fighter
 * creates it in the shared slot at once, while its palette number is set on confirmation. Update
 * reads keys and pads, may lend the human's pad to the computer side, steps both sides and draws;
 * once StartBattle has run, it returns the loading scene without drawing again.
 */
#include "scenes/character_select_scene.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/crandom.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/settings.h"
#include "scenes/fighter_factory.h"

namespace {

constexpr const char* kBackgroundFile = "system\\chr_sel_bg.dat";
constexpr const char* kReplayBackgroundFile = "system\\replay_bg.dat";
constexpr const char* kSheetFile = "system\\chr_sel_ob.dat";
constexpr const char* kReplaySheetFile = "system\\replay.dat";
constexpr int kBackgroundColours = 48;
// The background fills palette entries 1 to 48 and the sheet 49 to 168, so changing one count can
// make the ranges overlap.
constexpr int kSheetColourBase = 49;
constexpr int kSheetColours = 120;
constexpr int kStartKeySetByte = 152;
constexpr int kWoldaneB = 18;
constexpr int kWoldaneBSlot = 6;
constexpr int kCarouselRows = 600;  // 15 slots of 40 rows

constexpr uint16_t kSoundCursor = 8;
constexpr uint16_t kSoundDecide = 6;
// The fighter's id is added to this: id 18 plays sound 58.
constexpr uint16_t kSoundNameCall = 40;

using State = CharacterSelectState;

double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }

// Adds `delta` and wraps into 0..count-1, also from any value a file left.
int Wrap(int value, int delta, int count) { return ((value + delta) % count + count) % count; }

int16_t Trunc16(double v) { return static_cast<int16_t>(v); }

// These are the states in which DrawSide shows a side's portrait. Ready belongs here although
// nothing moves in it.
bool IsSliding(State s) {
  return s == State::Chosen || s == State::Cancel || s == State::PaletteChoice || s == State::Ready;
}

}  // namespace

CharacterSelectScene::CharacterSelectScene(CharacterBase** fighter1Slot,
                                           CharacterBase** fighter2Slot, GameSystem* gameSystemIn,
                                           GraphicsDevice* graphicsIn, InputDevice* inputIn,
                                           SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  if (gameSystem) {
    gameSystem->LoadPicture(&background, kBackgroundFile, 0, 1);
    gameSystem->LoadPicture(&replayBackground, kReplayBackgroundFile, 0, 1);
    gameSystem->LoadPicture(&sheet, kSheetFile, 0, kSheetColourBase);
    gameSystem->LoadPicture(&replaySheet, kReplaySheetFile, 0, kSheetColourBase);
  }
  if (graphics) {
    graphics->LoadPaletteFromDat(palette, kSheetFile, 0, kSheetColourBase, kSheetColours);
    keyColour = graphics->GetKeyColour(sheet.get());
  }
  for (int id = 0; id < kSelectableIds; ++id) {
    // Label rows are 24 high and start at 47, so id 3 begins at 119. Ids without a label keep
    // their default rectangle.
    if (HasReplayLabel(id)) nameLabelRects[id] = MakeRect(0, 47 + 24 * id, 90, 24);
  }
  enterState = SceneEnterState::EnterPending;
  leaveRequest = SceneLeaveRequest::None;
}

CharacterSelectScene::~CharacterSelectScene() = default;

bool CharacterSelectScene::IsStoryLike() const {
  const int8_t mode = gameSystem->gameMode;
  return mode == static_cast<int8_t>(GameMode::Story) ||
         mode == static_cast<int8_t>(GameMode::ScoreAttack);
}

// Side 1 is the answer whenever side 0 is not marked, even if neither side is.
int CharacterSelectScene::CpuSideOfStory() const { return gameSystem->cpuSide[0] == 1 ? 0 : 1; }

void CharacterSelectScene::Enter() {
  for (int s = 0; s < 2; ++s) {
    // The battle or result scene may have deleted what the cache last held.
    fighters[s] = fighterSlots[s] ? *fighterSlots[s] : nullptr;
    inputLatch[s] = 0;
    // Each offset starts off screen: the carousel 200 to the side, the panel 150 above, the
    // portrait 300 to the side. Intro brings in the first two and Chosen the third.
    carouselSlide[s] = 200;
    // Has to agree with cursor 0: (516 + 84) / 40 is 15, which wraps to slot 0. Each further slot
    // is 40 rows on.
    carouselPos[s] = 516;
    panelOffsetX[s] = 0;
    panelOffsetY[s] = 150;
    carouselCursor[s] = 0;
    paletteMenuSlide[s] = 300;
    animAngle[s] = 180;
    selectState[s] = State::Intro;
    chosenPalettes[s] = 0;
  }
  backgroundScroll = 0;
  stageRoulette = 0;
  replayMenuState = ReplayMenuState::Browse;
  replayEntry = subMenuCursor = overwriteCursor = replayPage = 0;
  subMenuAngle = subMenuShift = 0;

  gameSystem->matchNumber = 0;
  gameSystem->continueChosen = 0;
  gameSystem->useEditedPalette[0] = gameSystem->useEditedPalette[1] = 0;

  if (gameSystem->gameMode > static_cast<int8_t>(GameMode::Versus)) {
    if (graphics) {
      graphics->LoadPaletteFromDat(palette, kReplayBackgroundFile, 0, 1, kBackgroundColours);
    }
    replayMenuShown = 1;
    ScanReplaySlots();
  } else {
    if (graphics) graphics->LoadPaletteFromDat(palette, kBackgroundFile, 0, 1, kBackgroundColours);
    if (IsStoryLike()) {
      const int cpu = CpuSideOfStory();
      // The computer side counts as done from the start, so the human's confirmation alone can
      // begin the run.
      selectState[cpu] = State::Ready;
      chosenPalettes[cpu] = kPresetCpuPalette;
    }
    replayMenuShown = 0;
    gameSystem->replayMode = 0;
  }
  gameSystem->PlayBgm(1);

  // Draws the opening positions before the fade, so that the picture being faded in is the current
  // one.
  Draw();
  FadeIn(palette, enterState == SceneEnterState::EnterPending ? 1 : 0);
  enterState = SceneEnterState::Running;
}

SceneId CharacterSelectScene::Update() {
  if (static_cast<int8_t>(enterState) > 0) Enter();
  // Requests are set later in a frame, by the Esc key or LeaveTest, and are therefore acted on one
  // Update later.
  if (static_cast<int8_t>(leaveRequest) > 0) {
    FadeOut(palette, 1, 0, 100);
    enterState = SceneEnterState::EnterPending;
    // Reset on the way to the title but not in StartBattle, so starting a battle keeps the chosen
    // stage.
    gameSystem->stage = 0;
    leaveRequest = SceneLeaveRequest::None;
    gameSystem->StopBgm();
    // The fighters stay in their slots; the next factory call replaces them.
    ReleasePortraits();
    return SceneId::Title;
  }

  PollKeyboard();
  gameSystem->ReadMenuInput();
  GameSystem& g = *gameSystem;

  // Training: once the human side is ready, its stick and buttons choose the
  // computer's character, and its B cancels the computer's choice too.
  const int8_t mode = g.gameMode;
  if (mode == static_cast<int8_t>(GameMode::Training) || mode == 3 ||
      mode == static_cast<int8_t>(GameMode::Replay)) {
    for (int i = 0; i < 2; ++i) {
      if (g.cpuSide[i] != 1) continue;
      const int o = 1 - i;
      if (selectState[i] < State::Ready && selectState[o] == State::Ready) {
        // The inputs are moved, not copied: left in place, the same press would also change the
        // stage or start the battle for the human side.
        g.menuX[i] = g.menuX[o];
        g.menuY[i] = g.menuY[o];
        g.pressA[i] = g.pressA[o];
        g.pressC[i] = g.pressC[o];
        g.pressD[i] = g.pressD[o];
        g.menuX[o] = g.menuY[o] = 0;
        g.pressA[o] = g.pressC[o] = g.pressD[o] = 0;
      }
      // B is copied in each frame, before the human is ready too, so the computer side's own pad
      // has no say and one press can step both sides back.
      g.pressB[i] = g.pressB[o];
    }
  }

  if (replayMenuShown == 0) {
    for (int s = 0; s < 2; ++s) {
      if (StepSide(s)) return SceneId::Loading;
      // Runs after the step, so the B that has just sent a side from PaletteChoice to Cancel finds
      // it outside Browse and does not leave the scene as well.
      LeaveTest();
      // Remembers a held stick until the next frame: palette and stage move once per push, while
      // Browse ignores this and keeps turning.
      inputLatch[s] = (g.menuX[s] != 0 || g.menuY[s] != 0) ? 1 : 0;
    }
  } else {
    for (int p = 0; p < 2; ++p) {
      if (StepReplayMenu(p)) return SceneId::Loading;
    }
  }

  backgroundScroll += 0.2;
  if (backgroundScroll > 320) backgroundScroll = 0;
  Draw();
  return SceneId::CharacterSelect;
}

void CharacterSelectScene::StartBattle() {
  FadeOut(palette, 1, 0, 50);
  // Makes the next visit run Enter again, as EnterPending would.
  enterState = SceneEnterState::ReenterPending;
  gameSystem->matchNumber = 1;
  gameSystem->beatenMask = 0;
  gameSystem->stagesSeenMask = 0;
  ReleasePortraits();
}

void CharacterSelectScene::ReleasePortraits() {
  // Only drawn while a side is past Browse, and every visit starts in Intro.
  portraitSheets[0].reset();
  portraitSheets[1].reset();
}

void CharacterSelectScene::LeaveTest() {
  const GameSystem& g = *gameSystem;
  bool leave = false;
  for (int s = 0; s < 2; ++s) {
    // A side run by the computer cannot leave, although it may have received the human's B.
    if (selectState[s] == State::Browse && g.pressB[s] && g.cpuSide[s] == 0) leave = true;
  }
  if (!leave) return;
  // Choosing fighters for a recording began in the replay menu, so B returns there instead of to
  // the title.
  if (g.gameMode < static_cast<int8_t>(GameMode::Replay)) {
    leaveRequest = SceneLeaveRequest::Leave;
  } else {
    replayMenuShown = 1;
  }
}

// Advances one side by one frame. True means that StartBattle has already faded out and released
// the portraits, so the caller must switch scenes at once.
bool CharacterSelectScene::StepSide(int s) {
  GameSystem& g = *gameSystem;
  const int o = 1 - s;
  int16_t& angle = animAngle[s];
  // The preset computer side of story mode and score attack stays ready:
  // stepping it would let the second pad's B cancel it into a carousel and
  // start the run without the human's fighter.
  if (IsStoryLike() && s == CpuSideOfStory()) {
    return false;
  }

  switch (selectState[s]) {
    case State::Browse: {
      g.useEditedPalette[s] = 0;
      if (g.menuY[s] == -1) {
        carouselCursor[s] = static_cast<int8_t>(Wrap(carouselCursor[s], 1, kCarouselSlots));
        g.PlaySoundEffect(kSoundCursor);
        // Ten frames of 4 rows make the 40 rows of one slot, keeping the strip in line with the
        // cursor changed above; the frame after them returns to Browse.
        angle = 40;
        selectState[s] = State::StepForward;
      } else if (g.menuY[s] == 1) {
        carouselCursor[s] = static_cast<int8_t>(Wrap(carouselCursor[s], -1, kCarouselSlots));
        g.PlaySoundEffect(kSoundCursor);
        angle = 40;
        selectState[s] = State::StepBack;
      }
      const auto choose = [&](int8_t id, bool otherActive) {
        chosenIds[s] = id;
        // One step is enough, since a single other side can hold the same fighter in the same
        // palette.
        if (otherActive && chosenPalettes[s] == chosenPalettes[o] && chosenIds[s] == chosenIds[o]) {
          chosenPalettes[s] = static_cast<int8_t>(Wrap(chosenPalettes[s], 1, 6));
        }
        g.PlaySoundEffect(kSoundDecide);
        g.PlaySoundEffect(static_cast<uint16_t>(kSoundNameCall + id));
        // Must follow the palette adjustment, because the portrait is loaded in the chosen
        // palette.
        CreateFighter(fighterSlots[s], fighterSlots[o], static_cast<int8_t>(s));
        angle = 0;
        selectState[s] = State::Chosen;
      };
      if (g.pressA[s]) {
        const int cursor = Wrap(carouselCursor[s], 0, kCarouselSlots);
        const State os = selectState[o];
        // This and similar comparisons depend on the order of the enum's states; check them before
        // adding or moving one.
        choose(carouselIds[cursor], os > State::Browse && os < State::StepForward);
      }
      // D on this slot takes id 18, whatever id the carousel lists there. Coming after the A test,
      // it wins when both are pressed.
      if (g.pressD[s] && carouselCursor[s] == kWoldaneBSlot) {
        choose(kWoldaneB, selectState[o] > State::Browse);
      }
      if (g.pressC[s]) {
        // A starting angle of 180 to 194 varies how far the strip travels, and so where it stops.
        angle = static_cast<int16_t>(CRand() % 15 + 180);
        selectState[s] = State::RandomSpin;
      }
      break;
    }
    case State::Chosen:
      // The angle drives two moves in turn. Up to 90 the carousel and panel slide out, from 0 to
      // 200; beyond it the portrait slides in, from 300 to 0 at angle 180.
      if (angle <= 90) {
        carouselSlide[s] = panelOffsetX[s] = Trunc16((1 - CosDeg(angle)) * 200);
        angle += 5;
      } else {
        paletteMenuSlide[s] = Trunc16((CosDeg(angle) + 1) * 300);
        angle += 5;
        if (angle > 180) selectState[s] = State::PaletteChoice;
      }
      if (g.pressB[s]) {
        selectState[s] = State::Cancel;
        // Turns id 18 back into 6; ids below 12 stay as they are.
        chosenIds[s] = static_cast<int8_t>(chosenIds[s] % 12);
      }
      break;
    case State::Cancel:
      // Runs Chosen backwards from wherever the angle stands, so a slide broken off halfway
      // reverses without a jump. PaletteChoice and Ready leave the angle at 185 for this.
      if (angle >= 90) {
        paletteMenuSlide[s] = Trunc16((CosDeg(angle) + 1) * 300);
        angle -= 5;
      } else {
        carouselSlide[s] = panelOffsetX[s] = Trunc16((1 - CosDeg(angle)) * 200);
        angle -= 5;
        if (angle < 0) selectState[s] = State::Browse;
      }
      break;
    case State::PaletteChoice:
      if (inputLatch[s] == 0 && g.menuX[s] != 0) {
        g.PlaySoundEffect(kSoundCursor);
        chosenPalettes[s] = static_cast<int8_t>(Wrap(chosenPalettes[s], g.menuX[s], 6));
        // The other side's colours of the same character are skipped.
        if (selectState[o] > State::Browse && chosenPalettes[s] == chosenPalettes[o] &&
            chosenIds[s] == chosenIds[o]) {
          chosenPalettes[s] = static_cast<int8_t>(Wrap(chosenPalettes[s], g.menuX[s], 6));
        }
        // The picture stays loaded; a new palette needs just its colours replaced.
        ReloadPortraitPalette(static_cast<int8_t>(s));
      }
      if (g.pressA[s] || g.pressD[s]) {
        // D confirms like A but asks for the edited palette; Browse clears the mark again.
        if (g.pressD[s]) g.useEditedPalette[s] = 1;
        if (fighters[s]) fighters[s]->paletteNumber = static_cast<uint8_t>(chosenPalettes[s]);
        g.PlaySoundEffect(kSoundDecide);
        selectState[s] = State::Ready;
        // These modes skip the stage choice and start as soon as the palette is confirmed.
        if (IsStoryLike()) {
          StartBattle();
          return true;
        }
      }
      if (g.pressB[s]) selectState[s] = State::Cancel;
      break;
    case State::Ready:
      if (selectState[o] == State::Ready) {
        if (stageRoulette > 0) {
          // Both sides pass here in each frame, so the count of 90 lasts about 45 frames.
          --stageRoulette;
          // Dividing by one more than the largest random value keeps the result within 0 to
          // kSelectStages - 1.
          g.stage = static_cast<int8_t>(CRand() * kSelectStages / (kCRandMax + 1));
          if (stageRoulette == 0) {
            g.PlaySoundEffect(kSoundDecide);
            StartBattle();
            return true;
          }
        } else {
          if (inputLatch[s] == 0 && g.menuX[s] != 0) {
            g.PlaySoundEffect(kSoundCursor);
            g.stage = static_cast<int8_t>(Wrap(g.stage, g.menuX[s], kSelectStages));
          }
          if (g.pressA[s]) {
            g.PlaySoundEffect(kSoundDecide);
            StartBattle();
            return true;
          }
        }
        if (g.pressC[s] && stageRoulette == 0) stageRoulette = 90;
      }
      if (g.pressB[s]) {
        selectState[s] = State::Cancel;
        // Ends a running roulette; otherwise it would resume when both sides are ready again.
        stageRoulette = 0;
      }
      break;
    case State::StepForward:
      if (angle > 0) {
        carouselPos[s] = static_cast<int16_t>(carouselPos[s] + 4);
        if (carouselPos[s] >= kCarouselRows) carouselPos[s] -= kCarouselRows;
        angle -= 4;
      } else {
        selectState[s] = State::Browse;
      }
      break;
    case State::StepBack:
      if (angle > 0) {
        carouselPos[s] = static_cast<int16_t>(carouselPos[s] - 4);
        if (carouselPos[s] < 0) carouselPos[s] += kCarouselRows;
        angle -= 4;
      } else {
        selectState[s] = State::Browse;
      }
      break;
    case State::Intro:
      // Intro uses the angle downwards: from 180 to 90 the carousel slides in, then the panel
      // drops from above until the angle passes 0.
      if (angle >= 90) {
        carouselSlide[s] = Trunc16((1 - CosDeg(angle - 90)) * 200);
        angle -= 3;
      } else {
        panelOffsetY[s] = Trunc16((1 - CosDeg(angle)) * 150);
        angle -= 2;
        if (angle < 0) selectState[s] = State::Browse;
      }
      break;
    case State::RandomSpin:
      if (angle > 0) {
        // The strip moves by half the angle, so it starts fast and slows to a stop.
        carouselPos[s] = static_cast<int16_t>(carouselPos[s] + angle / 2);
        if (carouselPos[s] >= kCarouselRows) carouselPos[s] -= kCarouselRows;
        angle -= 1;
      } else if ((carouselPos[s] + 84) % 40 > 0) {
        ++carouselPos[s];  // may pass 599; drawing and the next step fold it back
      } else {
        // Reached once a slot is aligned. From 520 the strip creeps to 556, and (556 + 84) / 40 is
        // 16, which wraps to slot 1, the same position a single step from 516 gives.
        carouselCursor[s] = static_cast<int8_t>(((carouselPos[s] + 84) / 40) % kCarouselSlots);
        selectState[s] = State::Browse;
      }
      break;
  }
  return false;
}

void CharacterSelectScene::CreateFighter(CharacterBase** ownSlot, CharacterBase** otherSlot,
                                         int8_t side) {
  const uint8_t id = static_cast<uint8_t>(chosenIds[side]);
  CharacterBase* fighter = CreateFighterForId(*this, ownSlot, otherSlot, side, id, kLastSelectId);
  // Without a fighter no portrait is loaded, and the side's state still moves on.
  if (!fighter) return;
  const int p = chosenPalettes[side] < 0 ? 0 : chosenPalettes[side];
  LoadPortrait(*this, *fighter, side, static_cast<uint8_t>(p), &portraitSheets[side],
               &portraitKeyColours[side]);
}

void CharacterSelectScene::ReloadPortraitPalette(int8_t side) {
  const CharacterBase* fighter = fighters[side];
  if (!fighter || !graphics) return;
  // One byte longer than the name and zeroed, so the text ends even when the name fills its whole
  // array.
  char dir[sizeof fighter->dataName + 1] = {};
  std::memcpy(dir, fighter->dataName, sizeof fighter->dataName);
  char path[64];
  std::snprintf(path, sizeof path, "system\\%s\\%s.dat", dir, dir);
  // Each side has its own block of palette entries, so recolouring one portrait leaves the other
  // alone.
  const int first = kPortraitColourBase + kPortraitColours * side;
  // The file holds the palettes one after another, so the chosen number times the block size finds
  // the first colour.
  graphics->LoadPaletteFromDat(palette, path, kPortraitColours * chosenPalettes[side], first,
                               kPortraitColours);
  graphics->SetPaletteRange(palette, static_cast<uint8_t>(first), kPortraitColours);
}

void CharacterSelectScene::PollKeyboard() {
  uint8_t keys[256];
  ReadKeyboard(keys);
  if (KeyHeld(keys, key::Escape)) leaveRequest = SceneLeaveRequest::Leave;
  if (!input) return;
  if (KeyHeld(keys, key::F1)) input->LoadDefaultKeySet();
  const uint8_t setKeys[3] = {key::F2, key::F3, key::F4};
  for (int n = 0; n < 3; ++n) {
    // A zero setting byte turns F2 to F4 off; otherwise F2 loads set 1, F3 set 2 and F4 set 3.
    if (KeyHeld(keys, setKeys[n]) && ReadSettingByte(kStartKeySetByte) != 0) {
      input->LoadKeySet(n + 1);
    }
  }
}

// The source corner comes first and the target last, the reverse of Blit's order.
void CharacterSelectScene::DrawSheet(int x, int y, int w, int h, int atX, int atY) {
  graphics->Blit(MakeRect(atX, atY, w, h), sheet.get(), MakeRect(x, y, w, h), keyColour, 0);
}

void CharacterSelectScene::DrawSide(int side) {
  if (!IsSliding(selectState[side])) return;
  if (!(IsStoryLike() && side == CpuSideOfStory())) {
    // At slide 0 the portraits rest at -80 and 80; at 300 they stand at -380 and 380.
    const int x = side == 0 ? -paletteMenuSlide[0] - 80 : paletteMenuSlide[1] + 80;
    graphics->Blit(MakeRect(x, 0, kScreenWidth, kScreenHeight), portraitSheets[side].get(),
                   MakeRect(0, 0, kScreenWidth, kScreenHeight), portraitKeyColours[side],
                   side == 0 ? 1 : 0);
    const int id = chosenIds[side];
    // The name plate waits until the portrait is more than a third of the way in, and ids without
    // a plate row are skipped.
    if (paletteMenuSlide[side] < 200 && id >= 0 && id < kSelectableIds && namePlateRow[id] >= 0) {
      DrawSheet(0, 40 * namePlateRow[id], 140, 40, side == 0 ? 10 : 170, 180);
    }
  }
  if (gameSystem->useEditedPalette[side]) DrawSheet(204, 208, 92, 18, side == 0 ? 32 : 196, 220);
}

void CharacterSelectScene::DrawCarousel(int side) {
  const int x = side == 0 ? 97 - carouselSlide[0] : 160 + carouselSlide[1];
  int p = carouselPos[side];
  // The random spin can leave a position of 600 or more, which would read below the strip.
  if (p >= kCarouselRows) p -= kCarouselRows;
  if (p <= 359) {
    DrawSheet(141, 80 + p, 63, 240, x, 0);
  } else {
    // The window is 240 rows high, so from 360 on it needs two pieces. At 500 the last 100 rows go
    // on top and the first 140 below them; at exactly 360 the second piece has no height.
    DrawSheet(141, 80 + p, 63, kCarouselRows - p, x, 0);
    DrawSheet(141, 80, 63, p - 360, x, kCarouselRows - p);
  }
  if (side == 0) {
    DrawSheet(204, 62, 110, 73, 50 - panelOffsetX[0], 65 - panelOffsetY[0]);
  } else {
    DrawSheet(204, 135, 110, 73, 160 + panelOffsetX[1], 65 - panelOffsetY[1]);
  }
}

void CharacterSelectScene::Draw() {
  if (!graphics || !graphics->Started() || !gameSystem) return;
  const Surface* bg = gameSystem->gameMode == static_cast<int8_t>(GameMode::Replay)
                          ? replayBackground.get()
                          : background.get();
  const int t = static_cast<int>(backgroundScroll);
  if (t < 319) {
    // The background scrolls as a loop: at t 50, columns 50 to 319 are drawn from the left edge
    // and columns 0 to 49 fill the right.
    graphics->Blit(MakeRect(0, 0, kScreenWidth - t, kScreenHeight), bg,
                   MakeRect(t, 0, kScreenWidth - t, kScreenHeight), 0, 0);
  }
  if (t > 0) {
    graphics->Blit(MakeRect(kScreenWidth - t, 0, t, kScreenHeight), bg,
                   MakeRect(0, 0, t, kScreenHeight), 0, 0);
  }
  if (replayMenuShown == 1) {
    DrawReplayMenu();
    graphics->Present();
    return;
  }
  DrawSide(0);
  DrawSide(1);
  DrawCarousel(0);
  DrawCarousel(1);

  const auto busy = [](State s) {
    return s == State::Intro || s == State::Ready || s == State::RandomSpin;
  };
  if (!busy(selectState[0]) && !busy(selectState[1])) {
    // The scroll position doubles as the blink clock. It gains a pixel every five frames, so each
    // prompt shows for about 80 frames with a gap of equal length after it.
    const int r = t % 64;
    if (r < 16) {
      DrawSheet(140, 0, 200, 37, 60, 5);
    } else if (r >= 32 && r < 48) {
      DrawSheet(140, 41, 200, 21, 73, 13);
    }
  }
  if (selectState[0] == State::Ready && selectState[1] == State::Ready && !IsStoryLike()) {
    // Shown just while the stage can be chosen, which the story-like modes never offer.
    DrawSheet(204, 226, 117, 19, 102, 42);
    // A sheet shorter than the 16 previews is clipped by the blitter.
    const int y = 96 * gameSystem->stage;
    graphics->Blit(MakeRect(96, 72, 128, 96), sheet.get(), MakeRect(372, y, 128, 96), 0, 0);
  }
  graphics->Present();
}
