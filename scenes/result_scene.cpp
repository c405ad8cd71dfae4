/*
 * Runs the screen that follows a decided match, one animation step per Update. The first Update
 * takes both fighters from their slots and has Enter load the pictures, write the records and set
 * the start values; later calls move the slides, read the buttons and draw. The phase decides
 * whether a button jumps ahead to the continue question or the score tally, or asks to leave. A
 * leave request is carried out by the next Update through Leave, which frees fighters by mode and
 * outcome and names the next scene. Fighters are shared through the slots, so freeing one also
 * empties its slot.
 */
#include "scenes/result_scene.h"

#include <cstdio>
#include <cstring>

#include "core/character_base.h"
#include "core/game_system.h"
#include "core/move_number.h"
#include "core/spawn_record.h"
#include "core/stage_animation.h"
#include "platform/crandom.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/settings.h"
#include "platform/sound_device.h"
#include "scenes/fighter_factory.h"

namespace {

constexpr const char* kBannerFile = "system\\winner.dat";
constexpr const char* kSheetFile = "system\\result.dat";
constexpr int32_t kSharedColourBase = 175;
// Each side has its own 40 palette entries: 95 to 134 for side 0 and 135 to 174 for side 1. The
// shared pictures start right behind them at 175, so these three numbers must change together.
constexpr int32_t kFighterColourBase = 95;
constexpr int kFighterColours = 40;
constexpr uint8_t kLowerFill = 176;
constexpr uint8_t kPanelColour = 231;
constexpr uint16_t kCursorSound = 8;
constexpr uint16_t kDecideSound = 6;
constexpr int kLastSharedSound = 64;
constexpr int kStoryClearedByte = 37;
constexpr int kWinQuoteOpponents = 20;
constexpr int kStripHeight = 48;

// dataName need not end in a NUL inside its 16 bytes.
struct DirName {
  // One byte longer than dataName and zeroed first, so the text ends in a NUL even when the name
  // fills its whole field.
  char text[sizeof(CharacterBase::dataName) + 1] = {};
  explicit DirName(const CharacterBase& f) {
    std::memcpy(text, f.dataName, sizeof f.dataName);
  }
};

// Gives 1 for n of 0 or less. The result fits 32 bits up to n = 9; DrawScoreTally asks for 7 at
// most.
uint32_t Pow10(int n) {
  uint32_t v = 1;
  while (n-- > 0) v *= 10;
  return v;
}

}  // namespace

ResultScene::ResultScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                         GameSystem* gameSystemIn, GraphicsDevice* graphicsIn,
                         InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  // These two pictures serve every visit to the scene, while the portrait and the win picture
  // depend on the winner and are loaded by Enter.
  if (gameSystem) {
    gameSystem->LoadPicture(&winnerBanner, kBannerFile, 0, kSharedColourBase);
    gameSystem->LoadPicture(&resultSheet, kSheetFile, 0, kSharedColourBase);
  }
  enterState = SceneEnterState::EnterPending;
  leaveRequest = SceneLeaveRequest::None;
  continueCursor = 0;
  cursorLatch = 0;
}

ResultScene::~ResultScene() = default;

uint16_t ResultScene::ThemeAtDropEnd(uint8_t id) {
  // An id that matches no case, known or not, gets track 3, so any byte may be passed in.
  switch (static_cast<CharacterId>(id)) {
    case CharacterId::Lisquet:
    case CharacterId::Huvet:
    case CharacterId::Yelbane:
    case CharacterId::Frendal:
      return 4;
    case CharacterId::Pelm:
    case CharacterId::Tulk:
    case CharacterId::Seldrin:
    case CharacterId::Dralbe:
    case CharacterId::Pembrall:
    case CharacterId::Bastrel:
    case CharacterId::WoldaneB:
      return 2;
    default:
      return 3;
  }
}

// WoldaneB's theme differs only when a button cuts the drop-in short.
uint16_t ResultScene::ThemeOnSkip(uint8_t id) {
  return id == static_cast<uint8_t>(CharacterId::WoldaneB) ? 3 : ThemeAtDropEnd(id);
}

// Set by our own scenes; anything but 0 is taken as side 1 so no index can
// leave the two-entry tables.
int ResultScene::HumanSide() const { return gameSystem->humanSide != 0 ? 1 : 0; }
int ResultScene::WinnerSide() const { return gameSystem->winnerSide != 0 ? 1 : 0; }

void ResultScene::PollKeyboard() {
  uint8_t keys[256];
  ReadKeyboard(keys);
  if (KeyHeld(keys, key::Escape)) {
    leaveRequest = SceneLeaveRequest::Leave;
    // Leave reads continueChosen after a lost story match, and a 1 left from an earlier continue
    // would start the match again.
    gameSystem->continueChosen = 0;
  }
}

// Returns Result while the scene lasts. A leave request raised during a call is only seen at the
// top of the next one, so the current step is still finished and drawn.
SceneId ResultScene::Update() {
  GameSystem& g = *gameSystem;
  if (enterState == SceneEnterState::EnterPending) {
    phase = ResultPhase::DropIn;
    continueCursor = 0;
    for (int side = 0; side < 2; ++side) {
      fighters[side] = fighterSlots[side] ? *fighterSlots[side] : nullptr;
    }
    // Nothing to show without both fighters; leave as after any match.
    if (!fighters[0] || !fighters[1]) return Leave();
    // Enter uses both fighters without a check and loads the winner's colours into the palette, so
    // it comes after the null test and before the fade-in.
    Enter();
    g.StopBgm();
    FadeIn(g.palette, 0);
    enterState = SceneEnterState::Running;
  } else if (leaveRequest == SceneLeaveRequest::Leave) {
    return Leave();
  }

  PollKeyboard();
  CharacterBase& winner = *fighters[WinnerSide()];
  CharacterBase& loser = *fighters[1 - WinnerSide()];

  if (dropFrames < kDropFrames) {
    ++dropFrames;
    // The loser runs three move ticks per update, 180 over the 60 frames of the drop-in, and then
    // stands still.
    for (int tick = 0; tick < 3; ++tick) {
      loser.UpdateMove();
      loser.UpdatePosition();
    }
    if (loser.soundRequest <= kLastSharedSound) {
      // Played once per update, after the three ticks, so a later request among them replaces an
      // earlier one. Resetting it keeps the sound from repeating on the next update.
      if (sound) sound->Play(g.soundEffects[loser.soundRequest], 0);
      loser.soundRequest = kNoSound;
    }
    // True for one update only, since the counter stops here. SkipToEnd sets the counter straight
    // to the end and so passes this by, which is why it starts the theme itself.
    if (dropFrames == kDropFrames) {
      g.PlayBgm(ThemeAtDropEnd(winner.characterId));
      phase = ResultPhase::Waiting;
    }
  }

  // Starts when the drop-in ends. The scroll goes from 240 to 120 at 18 / 3 = 6 pixels per update,
  // then the step shrinks by one each time. Integer division makes the move 0 once the step is
  // below 3, so it comes to rest at 69.
  if (stageScrollX > 40 && dropFrames > 59) {
    stageScrollX = static_cast<int16_t>(stageScrollX - stageScrollStep / 3);
    if (stageScrollX < 120 && stageScrollStep > 1) --stageScrollStep;
  }

  g.ReadMenuInput();
  const int human = HumanSide();
  if (phase == ResultPhase::ContinuePrompt) {
    if (g.menuX[human] != 0 && cursorLatch == 0) {
      // With two answers either direction simply switches to the other one; the latch allows one
      // switch per push.
      continueCursor = continueCursor >= 1 ? 0 : 1;
      g.PlaySoundEffect(kCursorSound);
      cursorLatch = 1;
    }
    if (g.menuX[human] == 0) cursorLatch = 0;
    if (g.pressA[human]) {
      g.PlaySoundEffect(kDecideSound);
      g.continueChosen = continueCursor == 0 ? 1 : 0;
      leaveRequest = SceneLeaveRequest::Leave;
    }
  } else {
    bool pressed = false;
    // Outside the continue question any of the four buttons of either player counts.
    for (int p = 0; p < 2; ++p) {
      pressed = pressed || g.pressA[p] || g.pressB[p] || g.pressC[p] || g.pressD[p];
    }
    if (pressed) {
      // Early means the drop-in or the wait after it. In the score tally this is false, so the
      // next press leaves. A won story match and the modes not named here leave on the first
      // press.
      const bool early = phase < ResultPhase::ContinuePrompt;
      if (g.gameMode == static_cast<int8_t>(GameMode::Story) && WinnerSide() != human && early) {
        SkipToEnd(ResultPhase::ContinuePrompt);
      } else if (g.gameMode == static_cast<int8_t>(GameMode::ScoreAttack) && early) {
        SkipToEnd(ResultPhase::ScoreTally);
      } else {
        leaveRequest = SceneLeaveRequest::Leave;
      }
    }
  }

  // The two strip layers drift in opposite directions. The wraps match the pattern: 320 is the
  // width of the strip, and 240 is three times the 80 pixel row spacing in DrawStripLayer.
  stripeX0 = static_cast<int16_t>(stripeX0 + 2 > 319 ? 0 : stripeX0 + 2);
  stripeY0 = static_cast<int16_t>(stripeY0 + 1 > 239 ? 0 : stripeY0 + 1);
  stripeX1 = static_cast<int16_t>(stripeX1 - 2 < 0 ? 320 : stripeX1 - 2);
  stripeY1 = static_cast<int16_t>(stripeY1 - 1 < 0 ? 240 : stripeY1 - 1);

  // The slides start one another: the portrait waits for the stage scroll, the panels for the
  // portrait, the win picture for the panels. From -2 the panel grows by 9 per update to 115 and
  // 124, then by 8, 7 and so on down to 1, which ends exactly on 160.
  if (panelWidth < 160 && portraitX < -79) {
    panelWidth = static_cast<int16_t>(panelWidth + panelStep);
    if (panelWidth > 115) --panelStep;
  }
  // From 320 the portrait moves 15 per update to -40 and -55, then 14, 13 and so on down to 1,
  // ending exactly on -160 as the step reaches 0.
  if (portraitX > -160 && stageScrollX < 160) {
    portraitX = static_cast<int16_t>(portraitX - portraitStep);
    if (portraitX < -40) --portraitStep;
  }
  // Falls from -240 by 15 per update to -120 and -105, then brakes by one each time and ends on 0.
  if (winPictureY < 0 && panelWidth > 120) {
    winPictureY = static_cast<int16_t>(winPictureY + winPictureStep);
    // The demo needs no button: it leaves once the win picture has arrived.
    if (winPictureY >= 0 && g.gameMode == static_cast<int8_t>(GameMode::Demo)) {
      leaveRequest = SceneLeaveRequest::Leave;
    }
    if (winPictureY > -120) --winPictureStep;
  }

  Draw();
  return SceneId::Result;
}

// Puts each slide at or past its end so that none of the conditions in Update moves it again. The
// loser stops where its fall had got to, because the drop counter is full.
void ResultScene::SkipToEnd(ResultPhase next) {
  // In the Waiting phase the theme is already playing and must not start over.
  if (phase == ResultPhase::DropIn) {
    gameSystem->PlayBgm(ThemeOnSkip(fighters[WinnerSide()]->characterId));
  }
  phase = next;
  portraitX = -160;
  winPictureY = 0;
  stageScrollX = 40;
  panelWidth = 160;
  dropFrames = kDropFrames;
}

void ResultScene::Enter() {
  GameSystem& g = *gameSystem;
  const int w = WinnerSide();
  CharacterBase& winner = *fighters[w];
  CharacterBase& loser = *fighters[1 - w];
  const DirName winnerDir(winner);

  // Every class has at least one general win picture; a zero count would divide by zero.
  const int quotes = winner.winQuoteCount > 0 ? winner.winQuoteCount : 1;
  // Picks a general picture from 0 to count - 1; an opponent picture may replace it below.
  int q = CRand() % quotes;
  winnerPortrait.reset();
  winPicture.reset();

  char path[64];
  std::snprintf(path, sizeof path, "system\\%s\\%s.dat", winnerDir.text, winnerDir.text);
  const int colourBase = kFighterColourBase + kFighterColours * w;
  g.LoadPicture(&winnerPortrait, path, 0, colourBase);
  if (graphics) {
    // The start colour is 40 times the palette number, so palette 2 begins at 80. The colours go
    // to the same base the portrait was loaded with; the two must agree.
    graphics->LoadPaletteFromDat(g.palette, path, kFighterColours * winner.paletteNumber,
                                 colourBase, kFighterColours);
    keyColour = graphics->GetKeyColour(winnerPortrait.get());
  }

  if (CRand() < kOpponentPictureChance) {
    for (int i = 0; i < kWinQuoteOpponents; ++i) {
      // The position in the list gives the picture: an opponent at index 3 leads to 13.dat. If an
      // id stands in the list twice, the later position wins.
      if (winner.winQuoteOpponents[i] == loser.characterId) q = 10 + i;
    }
  }
  winPictureNumber = q;
  std::snprintf(path, sizeof path, "system\\%s\\%02d.dat", winnerDir.text, q);
  g.LoadPicture(&winPicture, path, 0, kSharedColourBase);

  // Called from here so that a match is counted once, however the scene is left, and so that the
  // bonuses are ready before the tally can be drawn.
  UpdateRecords();

  stageScrollX = 240;
  stageScrollStep = 18;
  stripeX0 = stripeY0 = stripeX1 = stripeY1 = 0;
  // From here on each start value belongs with its step: the braking in Update reaches the target
  // just as the step runs down to 0. With other pairs a slide could stop short, and the demo,
  // which waits for the win picture, would not leave by itself.
  panelWidth = -2;
  panelStep = 9;
  portraitX = 320;
  portraitStep = 15;
  winPictureY = -240;
  winPictureStep = 15;
  dropFrames = 0;

  loser.x = 480.0;
  loser.y = -240.0;
  loser.facing = -1;
  loser.moveNumber = MoveNumber::ResultDropIn;
  loser.ResetMoveState();
  loser.StopMotion();
  // Clears the flash, afterimage and draw mode left from the fight, so the loser falls without
  // them.
  loser.flashTicks = 0;
  loser.afterimage.count = 0;
  loser.afterimage.fade = 0;
  loser.drawMode = 0;
  winner.cornerPushback = 0.0;
  loser.cornerPushback = 0.0;
}

// Three separate blocks: versus counts, the score attack score, and the best combos, which are
// kept in any mode at damage level 2. Each loads the file first, changes the loaded record and
// saves it, so other values in it survive.
void ResultScene::UpdateRecords() {
  GameSystem& g = *gameSystem;
  const int w = WinnerSide();
  CharacterBase& winner = *fighters[w];
  CharacterBase& loser = *fighters[1 - w];

  if (g.gameMode == static_cast<int8_t>(GameMode::Versus)) {
    // Loaded one after the other, so the same character on both sides counts both.
    const DirName winnerDir(winner);
    // If the load fails, the win is not counted and the file is left alone.
    if (winner.record.Load(winnerDir.text)) {
      CharacterRecord::CountOne(winner.record.versusWins);
      winner.record.Save(winnerDir.text);
    }
    const DirName loserDir(loser);
    if (loser.record.Load(loserDir.text)) {
      CharacterRecord::CountOne(loser.record.versusLosses);
      loser.record.Save(loserDir.text);
    }
  }

  if (g.gameMode == static_cast<int8_t>(GameMode::ScoreAttack)) {
    const int human = HumanSide();
    CharacterBase& h = *fighters[human];
    const CharacterBase& o = *fighters[1 - human];
    // Whole hundreds only: a total of 1250 gives 12.
    bonuses[0] = static_cast<int32_t>(static_cast<uint32_t>(h.roundLifeTotal) / 100u);
    bonuses[1] = static_cast<int32_t>(h.maxCombo * 2u);
    bonuses[2] = static_cast<int32_t>(h.maxComboDamage / 100u);
    // Paid only when the opponent won no round: 50 times the match number, so 150 in match 3.
    bonuses[3] = o.roundsWon == 0 ? g.matchNumber * 50 : 0;
    // They raise the multiplier of the matches to come, not the score itself.
    for (int32_t bonus : bonuses) {
      // Added as unsigned because signed overflow is undefined in C++.
      h.scoreChain = static_cast<int32_t>(static_cast<uint32_t>(h.scoreChain) +
                                          static_cast<uint32_t>(bonus));
    }
    const DirName dir(h);
    // A record that cannot be read is not saved over.
    const bool readable = h.record.Load(dir.text);
    const uint32_t bestHigh = static_cast<uint32_t>(h.record.bestScoreHigh);
    const uint32_t bestLow = static_cast<uint32_t>(h.record.bestScoreLow);
    // The score has two parts and the high one decides first; the low parts are compared only when
    // the high ones are equal. Both sides are unsigned, as a negative stored value would otherwise
    // lose to any score.
    if (bestHigh < h.scoreHigh) {
      h.record.bestScoreLow = static_cast<int32_t>(h.score);
      h.record.bestScoreHigh = static_cast<int32_t>(h.scoreHigh);
    } else if (bestHigh == h.scoreHigh && bestLow < h.score) {
      h.record.bestScoreLow = static_cast<int32_t>(h.score);
    }
    if (readable) h.record.Save(dir.text);
  }

  if (g.damageLevel == 2) {
    for (int side = 0; side < 2; ++side) {
      CharacterBase& f = *fighters[side];
      // The attract demo leaves cpuSide as the last run had it; its computer
      // fighters must not write a player's best combo.
      if (g.cpuSide[side] != 0 || f.cpuControlled != 0) continue;
      const DirName dir(f);
      // The file is loaded after the other side has saved, so with the same character on both
      // sides the higher value stays.
      if (!f.record.Load(dir.text)) continue;
      // Combo length and combo damage are judged apart, so the two bests may come from different
      // matches.
      if (static_cast<uint32_t>(f.record.bestMaxCombo) < f.maxCombo) {
        f.record.bestMaxCombo = static_cast<int32_t>(f.maxCombo);
      }
      if (static_cast<uint32_t>(f.record.bestMaxComboDamage) < f.maxComboDamage) {
        f.record.bestMaxComboDamage = static_cast<int32_t>(f.maxComboDamage);
      }
      f.record.Save(dir.text);
    }
  }
}

// Deletes through the slot and clears both the slot and the scene's own pointer. An empty slot or
// a second call does nothing more.
void ResultScene::FreeFighter(int side) {
  if (fighterSlots[side] && *fighterSlots[side]) {
    delete *fighterSlots[side];
    *fighterSlots[side] = nullptr;
  }
  fighters[side] = nullptr;
}

SceneId ResultScene::Leave() {
  GameSystem& g = *gameSystem;
  FadeOut(g.palette, 0, 0, 100);
  // Marks the stage by its bit: stage 5 sets 32. The & 31 keeps the shift below the width of the
  // type, where it would be undefined.
  g.stagesSeenMask = static_cast<int32_t>(static_cast<uint32_t>(g.stagesSeenMask) |
                                          (1u << (static_cast<uint8_t>(g.stage) & 31u)));
  delete g.stageAnimation;
  g.stageAnimation = nullptr;

  const int human = HumanSide();
  const int cpu = 1 - human;
  const bool humanWon = WinnerSide() == human;
  // A match number above the last is neither last nor before it, and ends up in the final branch.
  const bool lastMatch = g.matchNumber == kLastMatch;
  const bool beforeLast = g.matchNumber < kLastMatch;
  auto nextMatch = [&]() {
    // The opponent's id must be noted before FreeFighter, which deletes it. The human's fighter
    // lives on into the next match.
    if (const CharacterBase* opponent = fighters[cpu]) {
      g.beatenMask = static_cast<int32_t>(static_cast<uint32_t>(g.beatenMask) |
                                          (1u << (opponent->characterId & 31u)));
    }
    FreeFighter(cpu);
    g.matchNumber = static_cast<int8_t>(g.matchNumber + 1);
  };
  auto freeBoth = [&]() {
    FreeFighter(0);
    FreeFighter(1);
  };

  SceneId next = SceneId::CharacterSelect;
  const GameMode mode = static_cast<GameMode>(g.gameMode);
  // The order of the tests matters: the first two take every lost story match, so the story
  // branches after them deal with wins alone.
  if (mode == GameMode::Story && !humanWon && g.continueChosen > 0) {
    next = SceneId::Loading;  // the same match again with both fighters
  } else if (mode == GameMode::Story && !humanWon) {
    freeBoth();
  } else if (mode == GameMode::Story && lastMatch) {
    freeBoth();
    // Sets only the lowest bit and keeps the other flags.
    g.progressFlags |= 1;
    WriteSettingByte(kStoryClearedByte, g.progressFlags);
    next = SceneId::StaffRoll;
  } else if (mode == GameMode::Story && beforeLast) {
    nextMatch();
    // Without this, a continue chosen earlier would still count at the next loss.
    g.continueChosen = 0;
    next = SceneId::Loading;
  } else if (mode == GameMode::ScoreAttack && humanWon && beforeLast) {
    nextMatch();
    next = SceneId::Loading;
  } else if (mode == GameMode::Demo) {
    freeBoth();
    next = SceneId::Title;
  } else {
    // Versus, a lost or completed score attack and whatever else is left: both fighters go and
    // character select follows.
    freeBoth();
  }

  // Makes the next Update start a fresh visit with newly read fighter slots.
  leaveRequest = SceneLeaveRequest::None;
  enterState = SceneEnterState::EnterPending;
  return next;
}

// Works from the last digit to the left. The loop body runs before the test, so 0 still shows one
// digit. The cells are 16 wide but 14 apart: 305 at x 310 puts the 5 at 294, the 0 at 280 and the
// 3 at 266.
void ResultScene::DrawNumber(int32_t x, int32_t y, uint32_t value) {
  const uint8_t key = gameSystem->systemKeyColour;
  do {
    const int32_t digit = static_cast<int32_t>(value % 10);
    graphics->Blit(MakeRect(x - 16, y, 16, 19), resultSheet.get(),
                   MakeRect(16 * digit, 455, 16, 19), key, 0);
    x -= 14;
    value /= 10;
  } while (value != 0);
}

// Cuts the 320 pixel strip, rotated by offsetX, into halves that ride in with the two side panels.
// At offset 100 the left half is 100 to 260, and the right half is 260 to 320 followed by 0 to
// 100. Above 160 the seam falls in the left half: at 200 that is 200 to 320 followed by 0 to 40.
void ResultScene::DrawStripLayer(int rowTop, int offsetX, int offsetY) {
  const Surface* strip = winnerBanner.get();
  const uint8_t key = gameSystem->systemKeyColour;
  const int X = offsetX;
  const int pw = panelWidth;
  auto part = [&](int from, int to, int destX, int y) {
    graphics->Blit(MakeRect(destX, y, to - from, kStripHeight), strip,
                   MakeRect(from, rowTop, to - from, kStripHeight), key, 0);
  };
  for (int j = -3; j <= 3; ++j) {
    // Seven rows, 80 apart, cover the 240 pixel screen for any offset from 0 to 240.
    const int y = offsetY + 80 * j;
    if (X <= 160) {
      part(X, X + 160, pw - 160, y);
      part(X + 160, 320, 320 - pw, y);
      part(0, X, 480 - pw - X, y);
    } else {
      part(X, 320, pw - 160, y);
      part(0, X - 160, pw + 160 - X, y);
      part(X - 160, X, 320 - pw, y);
    }
  }
}

void ResultScene::DrawScoreTally() {
  const GameSystem& g = *gameSystem;
  const CharacterBase* h = fighters[HumanSide()];
  if (!h) return;
  const Surface* sheet = resultSheet.get();
  const uint8_t key = g.systemKeyColour;
  auto put = [&](int sx, int sy, int w, int hgt, int dx, int dy) {
    graphics->Blit(MakeRect(dx, dy, w, hgt), sheet, MakeRect(sx, sy, w, hgt), key, 0);
  };
  // The headings stand 42 pixels apart in the sheet, match 1 at the top.
  put(0, 42 * (g.matchNumber - 1), 214, 42, 73, 9);
  put(0, 353, 52, 18, 9, 59);
  DrawNumber(310, 58, static_cast<uint32_t>(bonuses[0]));
  put(0, 371, 106, 29, 9, 86);
  DrawNumber(310, 91, static_cast<uint32_t>(bonuses[1]));
  put(0, 400, 117, 33, 9, 117);
  DrawNumber(310, 124, static_cast<uint32_t>(bonuses[2]));
  put(0, 433, 126, 22, 9, 156);
  DrawNumber(310, 157, static_cast<uint32_t>(bonuses[3]));
  put(52, 353, 74, 18, 9, 190);
  put(178, 456, 11, 17, 298, 187);
  // UpdateRecords has already added the four bonuses to this value.
  DrawNumber(296, 186, static_cast<uint32_t>(h->scoreChain));
  DrawNumber(310, 215, h->score);
  if (h->scoreHigh != 0) {
    // The low part shows as eight digits behind the high part.
    DrawNumber(198, 215, h->scoreHigh);
    for (int i = 1; i <= 7; ++i) {
      // Fills in leading zeros, one per missing digit. A low part of 1234 is below 10^7 down to
      // 10^4, so i = 1 to 4 draw zeros at 212 to 254 and the number itself takes the last four
      // places.
      if (h->score < Pow10(8 - i)) DrawNumber(198 + 14 * i, 215, 0);
    }
  }
}

// Paints from back to front: stage, loser, side panels, strips, portrait, and last the picture or
// text of the phase.
void ResultScene::Draw() {
  if (!graphics || !graphics->Started() || !gameSystem) return;
  const GameSystem& g = *gameSystem;
  const uint8_t key = g.systemKeyColour;

  const Surface* stagePicture = g.pictures[kStagePicture].get();
  const Rect band = MakeRect(stageScrollX, 320, 320, 160);
  // A stage picture smaller than the band shows black where it has no pixels.
  if (!stagePicture || !stagePicture->Contains(band)) {
    graphics->FillRect(MakeRect(0, 0, 320, 160), 0);
  }
  graphics->Blit(MakeRect(0, 0, 320, 160), stagePicture, band, 0, 0);
  graphics->FillRect(MakeRect(0, 160, 320, 80), kLowerFill);

  CharacterBase* loser = fighters[1 - WinnerSide()];
  // Shifted by the same scroll as the stage, so the loser moves with it, and drawn before the
  // panels so that they close over it.
  if (loser) loser->Draw(-stageScrollX, -80);

  if (panelWidth > 0) {
    graphics->FillRect(MakeRect(320 - panelWidth, 0, panelWidth, 240), kPanelColour);
    graphics->FillRect(MakeRect(0, 0, panelWidth, 240), kPanelColour);
  }
  DrawStripLayer(48, stripeX1, stripeY1);
  DrawStripLayer(0, stripeX0, stripeY0);

  graphics->Blit(MakeRect(portraitX + 80, 0, 320, 240), winnerPortrait.get(),
                 MakeRect(0, 0, 320, 240), keyColour, 0);

  const Surface* sheet = resultSheet.get();
  auto put = [&](int sx, int sy, int w, int h, int dx, int dy) {
    graphics->Blit(MakeRect(dx, dy, w, h), sheet, MakeRect(sx, sy, w, h), key, 0);
  };
  switch (phase) {
    // The win picture shows only in these two phases; the question and the tally take its place.
    case ResultPhase::DropIn:
    case ResultPhase::Waiting:
      graphics->Blit(MakeRect(0, winPictureY, 320, 240), winPicture.get(),
                     MakeRect(0, 0, 320, 240), key, 0);
      break;
    case ResultPhase::ContinuePrompt:
      put(0, 474, 153, 25, 87, 90);
      // Each answer has two pictures in the sheet, and the cursor decides which of them is used.
      if (continueCursor == 0) {
        put(0, 499, 51, 21, 104, 124);
        put(38, 520, 30, 16, 180, 126);
      } else {
        put(0, 520, 38, 15, 110, 126);
        put(51, 500, 39, 20, 175, 124);
      }
      break;
    case ResultPhase::ScoreTally:
      DrawScoreTally();
      break;
  }
  graphics->Present();
}
