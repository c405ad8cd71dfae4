/*
 * Runs a fight frame by frame: Update handles entry and exit, reads the keyboard, runs RunTick
 * ticksPerFrame times, then moves the camera, draws and advances the effects. Enter takes the
 * fighters from the shared slots; Leave deletes them, while the way to the result scene leaves
 * them in place. leaveRequest carries the wish to stop from one step to a later one, and a Leave
 * set while polling the keys takes effect at the next Update. PollKeyboard reads or writes the
 * replay word for practiceValue before the frame's ticks, so the order of these steps is part of
 * what makes a recording play back alike.
 */
#include "scenes/battle_scene.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "core/character_base.h"
#include "core/game_system.h"
#include "core/stage_animation.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"
#include "scenes/battle_hud.h"
#include "scenes/hit_resolution.h"

// Tells whether any of F5 to F8 was down at the last poll, so in training pressing F6 while F5 is
// still held does nothing.
int32_t functionKeyLatch = 0;

namespace {

constexpr uint8_t kReplayPlaying = 1;
constexpr uint8_t kReplayRecording = 2;
constexpr int kLastSharedSound = 64;
constexpr int kLastVoice = kVoiceCount - 1;
// Passes through an int8_t in the recording header, so a value above 127 would be written as a
// negative word.
constexpr uint16_t kReplayFormatWord = 104;

// Truncation toward zero that stays defined for any position.
int32_t Trunc(double v) {
  // The negated test matters: every ordered comparison with NaN is false, so v <= -1e9 would let
  // NaN through to the cast.
  if (!(v > -1e9)) return -1000000000;  // also NaN
  if (v > 1e9) return 1000000000;
  return static_cast<int32_t>(v);
}

int32_t Clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : v > hi ? hi : v; }

// One camera axis: |distance| / divisor + 1 pixels per frame, stopping on the target.
int32_t Approach(int32_t current, int32_t target, int32_t divisor) {
  // From -160 towards -100 with divisor 15, d is -4 and the result is -155. The extra pixel keeps
  // the axis moving once the division yields 0; on the target itself the second branch steps past
  // and is pulled back.
  const int32_t d = (current - target) / divisor;
  if (current < target) {
    const int32_t next = current - d + 1;
    return next > target ? target : next;
  }
  const int32_t next = current - d - 1;
  return next < target ? target : next;
}

// A fighter as its class makes it, with what the scenes set on a fighter
// they create (id, palette, control, computer level); `old` when its class
// cannot make one.
CharacterBase* FreshFighter(CharacterBase* old) {
  // The caller owns the result and must delete `old` when the two differ.
  std::unique_ptr<CharacterBase> fresh = old->CreateFresh();
  if (!fresh) return old;
  fresh->characterId = old->characterId;
  fresh->paletteNumber = old->paletteNumber;
  fresh->cpuControlled = old->cpuControlled;
  fresh->cpuLevel = old->cpuLevel;
  return fresh.release();
}

struct DigitSet {
  int index;
  int32_t top, width, height;
};
// Indexes 0, 2 and 13 to 16 are not listed, so the constructor leaves their rectangles empty.
constexpr DigitSet kDigitSetTable[] = {
    {1, 199, 20, 25}, {3, 282, 14, 22}, {4, 352, 8, 12},  {5, 340, 8, 12},
    {6, 328, 8, 12},  {7, 316, 8, 12},  {8, 304, 8, 12},  {9, 364, 7, 10},
    {10, 374, 7, 10}, {11, 384, 7, 10}, {12, 394, 7, 10},
};

}  // namespace

BattleScene::BattleScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                         GameSystem* gameSystemIn, GraphicsDevice* graphicsIn,
                         InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  for (const DigitSet& d : kDigitSetTable) {
    // Rect takes edges, not sizes: set 1 becomes {0, 199, 20, 224}.
    digitSets[d.index] = Rect{0, d.top, d.width, d.top + d.height};
  }
  enterState = SceneEnterState::EnterPending;
  leaveRequest = SceneLeaveRequest::None;
  if (gameSystem) {
    gameSystem->roundOver = 0;
    gameSystem->roundAnnounce = 1;
  }
}

BattleScene::~BattleScene() = default;

void BattleScene::CopyPracticeValue() {
  for (CharacterBase* f : fighters) {
    if (f) f->practiceValue = practiceValue;
  }
}

bool BattleScene::PlaybackOver() const {
  return gameSystem->replayMode == kReplayPlaying && gameSystem->replay.atEnd;
}

void BattleScene::ResetCamera() {
  baseCameraBias = 0;
  baseVerticalFactor = -50;
  cameraBias = baseCameraBias;
  verticalFactor = baseVerticalFactor;
  cameraX = -160;
  cameraY = 0;
  // A camera request of an earlier battle must not reach into this one.
  gameSystem->cameraBias = 0;
  gameSystem->cameraBiasTicks = 0;
  gameSystem->cameraVerticalBias = 0;
  gameSystem->cameraVerticalTicks = 0;
  // The same view that UpdateCamera derives from cameraX -160 and cameraY 0; keep the two in step.
  gameSystem->viewRect = MakeRect(160, -210, 320, 240);
}

void BattleScene::Enter() {
  gameSystem->roundAnnounce = 1;
  // The slots are shared with the other scenes and may hold different fighters than at the last
  // visit, so the pointers are fetched anew.
  for (int side = 0; side < 2; ++side) {
    fighters[side] = fighterSlots[side] ? *fighterSlots[side] : nullptr;
  }
  ResetCamera();
  ticksPerFrame = 3;
  practiceValue = 0;
  ticksRun = 0;
  // Must come before Draw, which takes its origin from the shaken camera set here.
  UpdateCamera();
  Draw();
  FadeIn(gameSystem->palette, 0);
  enterState = SceneEnterState::Running;
}

SceneId BattleScene::Leave() {
  FadeOut(gameSystem->palette, 0, 0, 100);
  for (int side = 0; side < 2; ++side) {
    // Both the shared slot and this scene's copy are cleared, so neither keeps a pointer to the
    // deleted fighter.
    if (fighterSlots[side] && *fighterSlots[side]) {
      delete *fighterSlots[side];
      *fighterSlots[side] = nullptr;
    }
    fighters[side] = nullptr;
  }
  if (gameSystem->stageAnimation) {
    delete gameSystem->stageAnimation;
    gameSystem->stageAnimation = nullptr;
  }
  if (gameSystem->replayMode > 0) {
    gameSystem->replay.Close();
    gameSystem->replayMode = 0;
  }
  leaveRequest = SceneLeaveRequest::None;
  // Makes the next Update start with Enter again, since the scene object can be used for further
  // battles.
  enterState = SceneEnterState::EnterPending;
  return gameSystem->gameMode == static_cast<int8_t>(GameMode::Demo) ? SceneId::Title
                                                                      : SceneId::CharacterSelect;
}

SceneId BattleScene::Update() {
  const uint32_t now = TimeGetTime();
  // Unsigned subtraction keeps working when the millisecond counter wraps: from 0xFFFFFF00 to
  // 0x2E8 the difference is still 1000.
  if (now - secondStart >= 1000) {
    secondStart = now;
    fps = frameCount > 60 ? 60 : frameCount;
    frameCount = 0;
  }
  frameCount += 1;

  if (enterState == SceneEnterState::EnterPending) {
    Enter();
    // Without both fighters there is no battle to run: leave at once.
    if (!fighters[0] || !fighters[1]) leaveRequest = SceneLeaveRequest::Leave;
  } else if (leaveRequest == SceneLeaveRequest::Leave) {
    // A request made by PollKeyboard in the last frame lands here, after that frame has finished
    // its ticks and drawing.
    return Leave();
  }
  if (!fighters[0] || !fighters[1]) return Leave();

  // Comes before the ticks because a restart in here can replace both fighters; RunTick and Draw
  // read the pointers afresh afterwards.
  PollKeyboard();
  // A pause holds back the ticks, the fade, the camera and the drawing alike; the frame rate count
  // above goes on.
  if (paused) return SceneId::Battle;

  if (leaveRequest == SceneLeaveRequest::MatchDecided) {
    // The fight goes on at one tick per frame behind the fade. A speed change asked for meanwhile
    // stays pending, as its branch is skipped.
    ticksPerFrame = 1;
    if (StepMatchEndFade()) {
      if (gameSystem->replayMode > 0) {
        gameSystem->replay.Close();
        gameSystem->replayMode = 0;
      }
      // This exit bypasses Leave, so the fighters and the stage animation are not deleted here.
      leaveRequest = SceneLeaveRequest::None;
      enterState = SceneEnterState::EnterPending;
      return SceneId::Result;
    }
  } else if (gameSystem->speedChangePending) {
    ticksPerFrame = gameSystem->requestedTicksPerFrame;
    gameSystem->speedChangePending = 0;
  }

  for (int i = 0; i < ticksPerFrame; ++i) RunTick();

  gameSystem->UpdateFade();
  UpdateCamera();
  // Drawing alone can be skipped; the ticks, camera and effects advance on such frames too.
  if (gameSystem->drawEveryFrame != 0 || gameSystem->framePhase != 0) Draw();
  // Effects and the stage move once per unpaused frame and not per tick, so ticksPerFrame does not
  // change their pace.
  gameSystem->UpdateEffects();
  if (gameSystem->stageAnimation) gameSystem->stageAnimation->Animate();
  return SceneId::Battle;
}

void BattleScene::RunTick() {
  CharacterBase* const p1 = fighters[0];
  CharacterBase* const p2 = fighters[1];
  p1->ReadInput();
  p2->ReadInput();
  StartRoundCall();
  p1->UpdateState();
  p2->UpdateState();
  p1->PreUpdate();
  p2->PreUpdate();
  p1->UpdateMove();
  p2->UpdateMove();
  p1->UpdateObjects();
  p2->UpdateObjects();
  // Hits are resolved only between the round call and the end of the round, whereas
  // SeparateFighters runs in each tick.
  if (gameSystem->roundOver == 0 && gameSystem->roundAnnounce == 0) {
    ResolveCollisions(*this);
  }
  SeparateFighters(*this);
  p1->UpdatePosition();
  p2->UpdatePosition();
  p1->UpdateTimers();
  p2->UpdateTimers();
  // Follows the collisions, so a sound requested by a hit starts in the same tick.
  PlayFighterSounds();
  PlayEffectSounds();
  UpdateRounds();
  ++ticksRun;
  if (observer) observer->OnTick(*this, ticksRun);
}

void BattleScene::PlaySound(uint16_t channel) {
  sound->Play(channel, 0);
  if (observer) observer->OnSound(channel);
}

void BattleScene::PlayFighterSounds() {
  const bool decided = leaveRequest == SceneLeaveRequest::MatchDecided;
  for (CharacterBase* f : fighters) {
    // Once the match is decided, requests are thrown away instead of kept, so none can sound late.
    if (decided) {
      f->soundRequest = kNoSound;
      f->voiceRequest = kNoSound;
      continue;
    }
    // Read as signed, a request of 200 becomes -56 and fails the range test. Such values, and 65
    // to 127, stay in the field unplayed.
    const int8_t s = static_cast<int8_t>(f->soundRequest);
    if (s >= 0 && s <= kLastSharedSound) {
      PlaySound(gameSystem->soundEffects[s]);
      f->soundRequest = kNoSound;
    }
    if (f->voiceRequest <= kLastVoice) {
      PlaySound(f->voiceSounds[f->voiceRequest]);
      f->voiceRequest = kNoSound;
    }
  }
}

void BattleScene::PlayEffectSounds() {
  const bool decided = leaveRequest == SceneLeaveRequest::MatchDecided;
  int16_t slot = gameSystem->effectOldest;
  const int16_t end = gameSystem->effectNext;
  // The slots form a ring from effectOldest up to but not including effectNext; equal indexes mean
  // an empty ring. With an index outside the array the walk could read past it or never meet
  // `end`.
  if (slot < 0 || slot >= kEffectSlots || end < 0 || end >= kEffectSlots) return;
  while (slot != end) {
    EffectObject& e = gameSystem->effects[slot];
    if (decided) {
      e.sound = kNoEffectSound;
    } else {
      const int8_t s = static_cast<int8_t>(e.sound);
      if (s >= 0 && s <= kLastSharedSound) {
        PlaySound(gameSystem->soundEffects[s]);
        e.sound = kNoEffectSound;
      }
    }
    slot = static_cast<int16_t>(slot + 1 == kEffectSlots ? 0 : slot + 1);
  }
}

int BattleScene::StepMatchEndFade() {
  // Counting from 0, calls 1 to 100 fade and calls 101 to 200 hold the final picture; the 200th
  // returns 1. At a count of 40 the level is 60 and the volume -2000.
  if (endFadeCounter < 100) {
    graphics->FadeToWhite(gameSystem->palette, 0, 255,
                          static_cast<uint8_t>(Trunc(100 - endFadeCounter)));
    sound->SetVolume(gameSystem->bgmChannel, Trunc(-endFadeCounter * 100 / 2));
  }
  endFadeCounter += 1;
  return endFadeCounter >= kMatchEndFadeFrames ? 1 : 0;
}

void BattleScene::UpdateCamera() {
  const CharacterBase* p1 = fighters[0];
  const CharacterBase* p2 = fighters[1];
  GameSystem& g = *gameSystem;
  // A freeze stops the countdown of the camera requests, so they last their full length in moving
  // frames. The camera itself keeps moving.
  const bool frozen = p1 && p2 &&
                      (p1->hitstop != 0 || p2->hitstop != 0 || p1->opponentFreeze != 0 ||
                       p2->opponentFreeze != 0);

  cameraBias = baseCameraBias;
  if (g.cameraBiasTicks > 0) {
    cameraBias = g.cameraBias;
    if (!frozen) g.cameraBiasTicks -= 1;
  }
  if (p1 && p2) {
    // The bias splits 100 percent between the fighters. With x at 200 and 300, bias 0 aims at 250
    // and gives tx -90; bias 50 follows player 1 alone and gives tx -40.
    const double weighted = ((cameraBias + 50.0) * p1->x + (50.0 - cameraBias) * p2->x) / 100.0;
    const int32_t tx = Clamp(160 - Trunc(weighted), -319, 0);
    cameraX = Approach(cameraX, tx, 15);

    verticalFactor = (p1->y >= -240 && p2->y >= -240) ? 20 : baseVerticalFactor;
    if (g.cameraVerticalTicks > 0) {
      // Flipping the sign cancels the flip of `s` below, so a positive request pulls the view
      // towards player 1 whether that fighter is the higher or the lower one.
      verticalFactor = p1->y >= p2->y ? g.cameraVerticalBias : -g.cameraVerticalBias;
      if (!frozen) g.cameraVerticalTicks -= 1;
    }
    // Negative heights go one further than truncation: -10.5 and -10.0 both become -11, so this is
    // not a plain floor.
    const int32_t y1 = Trunc(p1->y) - (p1->y < 0 ? 1 : 0);
    const int32_t y2 = Trunc(p2->y) - (p2->y < 0 ? 1 : 0);
    const int32_t s = p1->y < p2->y ? 1 : -1;
    // With y1 -101, y2 0 and factor 20 the midpoint gives 50 and the second part -20, so the
    // camera aims at 30, nearer the lower fighter. Factor -50 gives 100, nearer the higher one.
    // `s` makes the result the same when the players swap places; 64 bits keep the product from
    // overflowing at extreme positions.
    const int64_t ty = -((int64_t{y1} + y2) / 2) + ((int64_t{y1} - y2) * verticalFactor / 100) * s;
    const int32_t target = static_cast<int32_t>(ty < 0 ? 0 : ty > 240 ? 240 : ty);
    cameraY = Approach(cameraY, target, 10);
  }

  g.UpdateShake();
  // Built from the unshaken camera: the shake is added to the drawing origin only.
  g.viewRect = MakeRect(-cameraX, -cameraY - 210, 320, 240);
  shakenCameraX = cameraX + g.shakeOffsetX;
  shakenCameraY = cameraY + g.shakeOffsetY;
}

void BattleScene::Draw() {
  CharacterBase* const p1 = fighters[0];
  CharacterBase* const p2 = fighters[1];
  if (!p1 || !p2) {
    graphics->Present();
    return;
  }
  const int32_t camX = shakenCameraX;
  const int32_t camY = shakenCameraY;
  p1->UpdateAfterimage();
  p2->UpdateAfterimage();
  DrawStage(*this);
  DrawTopHud(*this);
  DrawShadows(*this);
  gameSystem->DrawEffects(camX, camY, 0);
  p1->DrawObjects(camX, camY, 0);
  p2->DrawObjects(camX, camY, 0);

  // An attacking player 2 is drawn on top, also when both attack; otherwise player 1 is.
  CharacterBase* const under = p2->moveNumber >= MoveNumber::FirstAttack ? p1 : p2;
  CharacterBase* const over = under == p1 ? p2 : p1;
  for (CharacterBase* f : {under, over}) {
    // A fighter in a hit reaction shakes two pixels on odd hitstop values.
    const int32_t shake = f->IsInHitReaction() ? 2 * (f->hitstop % 2) : 0;
    f->Draw(camX + shake, camY);
  }

  p1->DrawObjects(camX, camY, 1);
  p2->DrawObjects(camX, camY, 1);
  // Layer 0 was drawn before the fighters and lies behind them; these layers cover them.
  for (int32_t layer = 1; layer <= 3; ++layer) gameSystem->DrawEffects(camX, camY, layer);
  if (gameSystem->stageAnimation && p1->superFlashTicks == 0 && p2->superFlashTicks == 0 &&
      gameSystem->stageDimTicks == 0) {
    gameSystem->stageAnimation->Draw(camX, camY, 1);
  }
  p1->DrawHudExtra();
  p2->DrawHudExtra();
  DrawMeters(*this);
  for (CharacterBase* f : fighters) {
    if (f->shownComboCount > 1 && f->comboDisplayTimer > 0) DrawComboCounter(*this, f);
  }
  DrawBordersAndPresent(*this);
}

void BattleScene::RestartRecording() {
  GameSystem& g = *gameSystem;
  if (g.gameMode != static_cast<int8_t>(GameMode::Replay) || g.replayMode != kReplayRecording) {
    return;
  }
  FadeOut(g.palette, 0, 0, 0);

  // The recording so far is dropped: the slot keeps its old replay until the
  // new recording ends.
  g.replay.Discard();
  char path[40];
  // Row and column count from 0 but the file names from 1: the first slot is data1-1.rep.
  std::snprintf(path, sizeof path, "replay\\data%d-%d.rep", g.replayRow + 1, g.replayColumn + 1);
  g.replay.OpenWrite(path);
  // The playback starts from fighters the loading scene creates, so the
  // restart replaces both with fresh ones of their classes: every field,
  // the class's own included, as its constructor leaves it.
  for (int side = 0; side < 2; ++side) {
    CharacterBase* const old = *fighterSlots[side];
    CharacterBase* const fresh = FreshFighter(old);
    if (fresh != old) {
      delete old;
      *fighterSlots[side] = fresh;
    }
    fighters[side] = fresh;
  }
  CharacterBase* const p1 = *fighterSlots[0];
  CharacterBase* const p2 = *fighterSlots[1];
  // Filled before ResetForBattle, so it holds the stage of the fight being restarted. Each entry
  // is written as one word, and their order is part of the file format.
  const int8_t header[6] = {
      static_cast<int8_t>(p1->characterId),   static_cast<int8_t>(p2->characterId),
      static_cast<int8_t>(kReplayFormatWord), g.stage,
      static_cast<int8_t>(p1->paletteNumber), static_cast<int8_t>(p2->paletteNumber),
  };
  for (int8_t word : header) g.replay.WriteWord(static_cast<int16_t>(word));

  g.ResetForBattle();
  p1->PrepareForMatch();
  p2->PrepareForMatch();
  // The new file starts a fresh match: a decided match of the old one must
  // not keep the fade's one tick per frame, which playback would not know.
  if (leaveRequest == SceneLeaveRequest::MatchDecided) leaveRequest = SceneLeaveRequest::None;

  // Unlike Enter, a restart keeps practiceValue, and the newly made fighters need their copy of
  // it.
  CopyPracticeValue();
  g.roundAnnounce = 1;
  ResetCamera();
  ticksPerFrame = 3;
  ticksRun = 0;
  UpdateCamera();
  Draw();
  FadeIn(g.palette, 0);
}

void BattleScene::PollKeyboard() {
  GameSystem& g = *gameSystem;
  uint8_t keys[256];
  ReadKeyboard(keys);

  // Replaces even a pending MatchDecided, so a replay that runs out during the end fade goes
  // through Leave.
  if (PlaybackOver()) leaveRequest = SceneLeaveRequest::Leave;

  const bool esc = KeyHeld(keys, kKeyEsc);
  if (leaveRequest == SceneLeaveRequest::None && g.gameMode == static_cast<int8_t>(GameMode::Demo)) {
    g.ReadMenuInput();
    if (g.pressA[0] || g.pressB[0] || g.pressA[1] || g.pressB[1] || esc) {
      leaveRequest = SceneLeaveRequest::Leave;
      g.StopBgm();
      paused = 0;
    }
  }
  // Esc counts only with no request pending, so it cannot cut the match-end fade short.
  if (leaveRequest == SceneLeaveRequest::None && esc) {
    leaveRequest = SceneLeaveRequest::Leave;
    // Enter does not reset this, so without it the next battle would start paused.
    paused = 0;
  }

  // The top value lasts until the next poll and then drops to 0. Repeated F5 presses therefore
  // give 1000, then 2000 for one poll, then 0.
  if (practiceValue == kMaxPracticeValue) {
    practiceValue = 0;
    CopyPracticeValue();
  }
  const bool f4 = KeyHeld(keys, kKeyF4);
  const bool f5 = KeyHeld(keys, kKeyF5);
  const bool f6 = KeyHeld(keys, kKeyF6);
  const bool f7 = KeyHeld(keys, kKeyF7);
  const bool f8 = KeyHeld(keys, kKeyF8);
  const bool runMode = g.gameMode == static_cast<int8_t>(GameMode::Story) ||
                       g.gameMode == static_cast<int8_t>(GameMode::ScoreAttack);
  // F4 ignores the latch and adds 5 at each poll while held; it also shuts out F5 in the same
  // poll.
  if (f4 && g.roundAnnounce == 0 && g.roundOver == 0 && !runMode) {
    practiceValue += 5;
    if (practiceValue > kMaxPracticeValue) practiceValue = 0;
    CopyPracticeValue();
  } else if (f5 && functionKeyLatch == 0) {
    practiceValue = practiceValue == 1000 ? kMaxPracticeValue : 1000;
    CopyPracticeValue();
    functionKeyLatch = 1;
  }

  if (g.gameMode == static_cast<int8_t>(GameMode::Training)) {
    if (f6 && functionKeyLatch == 0) {
      g.dummyStance = static_cast<int8_t>(g.dummyStance + 1 > 2 ? 0 : g.dummyStance + 1);
      functionKeyLatch = 1;
    } else if (f7 && functionKeyLatch == 0) {
      g.dummyGuard = g.dummyGuard == 0 ? 1 : 0;
      functionKeyLatch = 1;
    }
  } else if (g.gameMode == static_cast<int8_t>(GameMode::Replay) &&
             g.replayMode == kReplayRecording && f6) {
    RestartRecording();
  }

  if (f8 && functionKeyLatch == 0) {
    paused = paused == 0 ? 1 : 0;
    functionKeyLatch = 1;
  }
  // Recomputed from the keys, so the assignments above matter just within this poll: with F5 and
  // F8 pressed together, F5 acts and F8 does not.
  functionKeyLatch = (f5 || f6 || f7 || f8) ? 1 : 0;

  // A played replay ends only when a read finds no word left: that frame
  // and the next still run their ticks on the zero words the stream returns,
  // and the battle leaves on the frame after.
  if (paused == 0) {
    if (g.replayMode == kReplayPlaying) {
      // Must read in exactly the frames in which recording writes, or all later words shift. Files
      // of version 0 have no such word and play with a fixed 1000.
      practiceValue = g.replayVersion > 0 ? g.replay.ReadWord() : 1000;
      CopyPracticeValue();
    } else if (g.replayMode == kReplayRecording) {
      g.replay.WriteWord(practiceValue & 0xFFFF);
    }
  }
}
