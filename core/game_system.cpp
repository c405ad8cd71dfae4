/*
 * Holds what outlives a single fighter: settings, menu input, sounds, pictures and effect
 * patterns, plus the round state that battles start from. The constructor reads the settings and
 * resets the battle state, while sounds, patterns and graphics wait for their own load calls. Each
 * loader drops what it held before, so it can be called again, and a failed load leaves an empty
 * value that the playing code skips. The logic hash at the end condenses the state battle ticks
 * depend on, so that two runs can be compared.
 */
#include "core/game_system.h"

#include <cstdio>
#include <vector>

#include "core/pattern.h"
#include "core/stage_animation.h"
#include "core/state_hash.h"
#include "platform/file_system.h"
#include "platform/picture_file.h"
#include "platform/settings.h"

namespace {

constexpr const char* kEffectPatternPath = "system\\effect\\effect.pat";
constexpr const char* kEffectPicturePath = "system\\effect\\effect.dat";

// Settings bytes of key.ini; byte 33 decides whether all five are stored.
constexpr int kSettingCpuLevel = 33;
constexpr int kSettingDrawEveryFrame = 34;
constexpr int kSettingEffectDetail = 35;
constexpr int kSettingDamageLevel = 36;
constexpr int kSettingProgress = 37;

constexpr int kSoundEffectVolume = -500;

}  // namespace

GameSystem::GameSystem(GraphicsDevice* g, InputDevice* i, SoundDevice* s)
    : graphics(g), input(i), sound(s) {
  // The array has no initial values, and LoadSoundEffects and the destructor free every channel
  // that is not NoChannel, so this must come before either.
  for (uint16_t& channel : soundEffects) channel = NoChannel;
  ReadSettings();
  ResetForBattle();
}

// The devices are borrowed and not deleted here, but the sound device must still exist, because
// channels are freed through it.
GameSystem::~GameSystem() {
  for (SurfacePtr& picture : pictures) picture.reset();
  if (sound) {
    for (uint16_t& channel : soundEffects) {
      if (channel != NoChannel) sound->Free(channel);
      channel = NoChannel;
    }
    if (bgmChannel != NoChannel) sound->Free(bgmChannel);
  }
  bgmChannel = NoChannel;
  delete[] effectSequences;
  effectSequences = nullptr;
  effectSequenceCount = 0;
  delete stageAnimation;
  stageAnimation = nullptr;
  replay.Close();
}

// A byte outside the range the game itself writes (a damaged file) gives
// that setting's default: a computer level of -78 never lands a hit, and
// its matches never end.
static int StoredOr(int index, int low, int high, int fallback) {
  const int value = ReadSettingByte(index);
  return value >= low && value <= high ? value : fallback;
}

void GameSystem::ReadSettings() {
  // A zero byte here means nothing was stored, and all five settings take their defaults whatever
  // the other bytes hold.
  if (ReadSettingByte(kSettingCpuLevel) != 0) {
    cpuLevel = static_cast<int8_t>(StoredOr(kSettingCpuLevel, 1, 4, 2));
    // The file holds 1 or 2 for a value of 0 or 1. A byte out of range becomes 2 and so 1, the
    // same default as in the branch below.
    drawEveryFrame = StoredOr(kSettingDrawEveryFrame, 1, 2, 2) - 1;
    effectDetail = static_cast<int8_t>(StoredOr(kSettingEffectDetail, 1, 2, 2) - 1);
    damageLevel = static_cast<int8_t>(StoredOr(kSettingDamageLevel, 1, 3, 2));
    progressFlags = static_cast<uint8_t>(StoredOr(kSettingProgress, 0, 1, 0));
    settingsStored = 1;
  } else {
    cpuLevel = 2;
    drawEveryFrame = 1;
    effectDetail = 1;
    damageLevel = 2;
    progressFlags = 0;
    settingsStored = 0;
  }
}

void GameSystem::ResetForBattle() {
  effectOldest = 0;
  effectNext = 0;
  ClearEffects();
  shakeAmplitude = 0;
  shakeHoldTicks = 0;
  shakeOffsetX = 0;
  shakeOffsetY = 0;
  shakePhaseX = 0;
  shakePhaseY = 0;
  speedChangePending = 0;
  dummyStance = 0;
  dummyGuard = 0;
  fadeLevel = 0;
  fadeHoldTicks = 0;
  fadeInTicks = 0;
  fadeOutTicks = 0;
  fadeMode = 0;
  stageDimTicks = 0;
  roundNumber = 1;
  // While this is not 0, fighters' button presses and commands are cleared in
  // CharacterBase::ReadInput.
  roundAnnounce = 1;
  roundOver = 0;
  objectRandom.Seed(kObjectRandomSeed);
}

// A press is 1 only on the first call that finds the button down, so a second call in the same
// tick would wipe it before the menu sees it. Up wins over down and left over right; without an
// input device everything reads as released.
void GameSystem::ReadMenuInput() {
  // The order must match the bits from button::A upward, since index b picks both the bit and the
  // array.
  uint8_t* press[4] = {pressA, pressB, pressC, pressD};
  int32_t* held[4] = {heldA, heldB, heldC, heldD};
  for (int p = 0; p < 2; ++p) {
    const uint8_t mask = input ? input->GetButtons(p) : 0;
    menuX[p] = 0;
    menuY[p] = 0;
    if (mask & button::Up) {
      menuY[p] = -1;
    } else if (mask & button::Down) {
      menuY[p] = 1;
    }
    if (mask & button::Left) {
      menuX[p] = -1;
    } else if (mask & button::Right) {
      menuX[p] = 1;
    }
    for (int b = 0; b < 4; ++b) {
      if (mask & (button::A << b)) {
        press[b][p] = held[b][p] == 0 ? 1 : 0;
        held[b][p] = 1;
      } else {
        press[b][p] = 0;
        held[b][p] = 0;
      }
    }
  }
}

void GameSystem::LoadSoundEffects() {
  if (!sound) return;
  for (int n = 0; n < kSharedSounds; ++n) {
    char path[32];
    std::snprintf(path, sizeof path, "wave\\se\\%02d.wav", n);
    // Frees the old channel so that loading again does not leak it. Number 7 reads wave\se\07.wav.
    if (soundEffects[n] != NoChannel) sound->Free(soundEffects[n]);
    soundEffects[n] = sound->LoadWav(path);
    sound->SetVolume(soundEffects[n], kSoundEffectVolume);
  }
}

void GameSystem::PlaySoundEffect(uint16_t n) {
  if (!sound || n >= kSharedSounds || soundEffects[n] == NoChannel) return;
  sound->Play(soundEffects[n], 0);
}

void GameSystem::PlayBgm(uint16_t track) {
  // Only one music channel is remembered, so the old track must be freed before bgmChannel is
  // overwritten.
  StopBgm();
  if (!sound) return;
  char path[40];
  std::snprintf(path, sizeof path, "wave\\bgm\\bgm%02u.wav", static_cast<unsigned>(track));
  bgmChannel = sound->LoadWav(path);
  // Also clears the previous track's loop points when this file has none.
  sound->ReadLoopPoints(path);
  if (bgmChannel == NoChannel) return;
  // Tracks 2, 3 and 4 play once; the others loop.
  const bool once = track == 2 || track == 3 || track == 4;
  sound->Play(bgmChannel, once ? 0 : 1);
}

void GameSystem::StopBgm() {
  if (bgmChannel == NoChannel) return;
  if (sound) {
    sound->Stop(bgmChannel);
    sound->Free(bgmChannel);
  }
  // Cleared even without a sound device, so a second stop does nothing.
  bgmChannel = NoChannel;
}

int GameSystem::LoadPicture(SurfacePtr* out, const char* path, int32_t rleMarker,
                            int32_t colourBase) {
  if (!out) return 0;
  // Emptied before any check, so a failure never leaves an earlier picture in place.
  out->reset();
  if (!graphics || !path) return 0;
  std::vector<uint8_t> image;
  if (!ReadWholeFile(path, image)) {
    WarnAboutFileOnce(path, kUnreadablePictures);
    return 0;
  }
  const size_t offset = FirstRecordOffset(image.data(), image.size());
  // An offset at or past the end counts as nothing decoded; otherwise the unsigned size minus
  // offset would wrap to a huge length.
  const int used = offset >= image.size()
                       ? 0
                       : graphics->DecodeImage(out, image.data() + offset, image.size() - offset,
                                               static_cast<uint8_t>(rleMarker),
                                               static_cast<uint8_t>(colourBase));
  if (used > 0 && *out) return 1;
  WarnAboutFileOnce(path, kUndecodablePicture);
  return 0;
}

void GameSystem::LoadEffectPatterns() {
  // The pointer and count are cleared before loading, so a failed load leaves no dangling table
  // for the destructor to delete again.
  delete[] effectSequences;
  effectSequences = nullptr;
  effectSequenceCount = 0;
  int32_t count = 0;
  PatternFileNotes notes;
  SequenceEntry* table = LoadAnimationPatternFile(kEffectPatternPath, &count, &notes);
  // Reported before the null test, so the notes of a failed load are not lost.
  ReportPatternFile(kEffectPatternPath, notes);
  if (!table) return;
  effectSequences = table;
  effectSequenceCount = count > 0 ? count : 0;
}

void GameSystem::LoadEffectGraphics() {
  if (!graphics) return;
  // A missing file fails at picture 0 like an unreadable one: one message.
  std::vector<uint8_t> image;
  const bool read = ReadWholeFile(kEffectPicturePath, image);
  if (!read) WarnAboutFileOnce(kEffectPicturePath, kUnreadablePictures);
  DecodePictureFile(*graphics, image.data(), image.size(), kEffectPictures, 81, 175, false,
                    pictures, read ? kEffectPicturePath : nullptr);

  LoadPicture(&pictures[kObjectPicture], "system\\object.dat", 0, 175);
  graphics->LoadPaletteFromDat(palette, "system\\object.dat", 0, 175, 80);
  // Taken from the object picture, so it has to follow the LoadPicture call that fills that slot.
  systemKeyColour = graphics->GetKeyColour(pictures[kObjectPicture].get());
}

// A new field that battle ticks read needs a line here, or two states that differ in it hash
// alike. Passing false for withLevel lets states that differ only in computer level match.
void GameSystem::HashLogicInto(StateHash& h, bool withLevel) const {
  // What the battle's ticks read or write here. Left out: the effect pool
  // (its motion draws from the unrecorded generator; the round call's
  // outcome is `roundAnnounce`), shake, fades, dimming, the super-flash
  // side, pictures and palette: drawing alone reads them. The replay mode is
  // left out too, so a recording and its playback hash alike.
  h.Add(gameMode);
  h.Add(stage);
  h.Add(roundNumber);
  h.Add(roundAnnounce);
  h.Add(roundOver);
  h.Add(winnerSide);
  h.Add(humanSide);
  h.AddArray(cpuSide);
  if (withLevel) h.Add(cpuLevel);
  h.Add(damageLevel);
  h.Add(dummyStance);
  h.Add(dummyGuard);
  h.Add(speedChangePending);
  h.Add(requestedTicksPerFrame);
  h.Add(cameraBias);
  h.Add(cameraBiasTicks);
  h.Add(cameraVerticalBias);
  h.Add(cameraVerticalTicks);
  h.Add(viewRect.left);
  h.Add(viewRect.top);
  h.Add(viewRect.right);
  h.Add(viewRect.bottom);
  h.Add(objectRandom.State());
}

uint64_t GameSystem::LogicHash() const {
  StateHash h;
  HashLogicInto(h);
  return h.Value();
}
