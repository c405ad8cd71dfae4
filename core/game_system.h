#pragma once
// The one game-wide object: settings, menu input, the shared sounds and
// music, the shared pictures and battle palette, the run and round state that
// scenes and fighters share, the effect pool, the screen effects and the
// replay stream.
#include <cstdint>

#include "core/effect_pool.h"
#include "platform/graphics_device.h"
#include "platform/crandom.h"
#include "platform/input_device.h"
#include "platform/replay_stream.h"
#include "platform/sound_device.h"
#include "platform/surface.h"
#include "platform/types.h"

struct SpawnRecord;
struct SequenceEntry;
class StageAnimation;
class StateHash;

constexpr int kEffectPictures = 704;
constexpr int kStagePicture = 704;
constexpr int kDarkStagePicture = 705;
constexpr int kObjectPicture = 706;
constexpr int kGamePictures = 707;
constexpr int kSharedSounds = 65;
constexpr uint32_t kObjectRandomSeed = 1;

class GameSystem {
 public:
  GameSystem(GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~GameSystem();
  GameSystem(const GameSystem&) = delete;
  GameSystem& operator=(const GameSystem&) = delete;

  void ResetForBattle();
  void ReadMenuInput();

  void LoadSoundEffects();
  void LoadEffectPatterns();
  void LoadEffectGraphics();
  // The first picture of a ".dat" file into *out (null on failure). 1 when loaded.
  int LoadPicture(SurfacePtr* out, const char* path, int32_t rleMarker, int32_t colourBase);

  void PlaySoundEffect(uint16_t n);
  void PlayBgm(uint16_t track);
  void StopBgm();

  // --- effect pool ---
  void SpawnEffect(const SpawnRecord* record);
  void KillEffect(int16_t slot);
  void ClearEffects();
  void UpdateEffects();
  void DrawEffects(int32_t cameraX, int32_t cameraY, int32_t layer);
  void UpdateEffect(int16_t slot);

  // --- screen effects ---
  void DimStage(int32_t frames);
  void SetGameSpeed(uint8_t ticks);
  void FlashWhite(int32_t in, int32_t hold, int32_t out);
  void FlashBlack(int32_t in, int32_t hold, int32_t out);
  void UpdateShake();
  void UpdateFade();

  // Hash of the state the battle logic reads from this object; see LogicHash
  // in game_system.cpp for what is left out.
  uint64_t LogicHash() const;
  void HashLogicInto(StateHash& hash, bool withLevel = true) const;

  GraphicsDevice* graphics;
  InputDevice* input;
  SoundDevice* sound;

  int8_t menuX[2] = {};
  int8_t menuY[2] = {};
  uint8_t pressA[2] = {}, pressB[2] = {}, pressC[2] = {}, pressD[2] = {};
  int32_t heldA[2] = {}, heldB[2] = {}, heldC[2] = {}, heldD[2] = {};

  // 0..703 effect pictures, 704 stage, 705 dark stage, 706 object picture.
  SurfacePtr pictures[kGamePictures];
  uint16_t soundEffects[kSharedSounds];
  uint16_t bgmChannel = NoChannel;
  int8_t stage = 0;
  uint8_t superFlashSide = 0;
  uint8_t systemKeyColour = 0;
  PaletteEntry palette[256] = {};
  int32_t useEditedPalette[2] = {};
  int8_t replayVersion = 0;
  int8_t humanSide = 0;
  int8_t cpuSide[2] = {};
  uint8_t progressFlags = 0;
  int8_t dummyStance = 0;
  int32_t dummyGuard = 0;
  int8_t winnerSide = 0;
  int8_t roundNumber = 1;
  uint8_t roundAnnounce = 1;  // 1 match call pending, 2 round call pending, 99 running, 0 fight
  int32_t roundOver = 0;
  int8_t matchNumber = 0;
  int32_t beatenMask = 0;
  int32_t stagesSeenMask = 0;
  int8_t gameMode = 0;
  int8_t cpuLevel = 2;
  int8_t effectDetail = 1;
  int32_t framePhase = 0;
  int32_t drawEveryFrame = 1;
  int8_t damageLevel = 2;
  int32_t settingsStored = 0;
  int8_t continueChosen = 0;
  StageAnimation* stageAnimation = nullptr;

  int16_t effectNext = 0;
  int16_t effectOldest = 0;
  int32_t effectActive[kEffectSlots] = {};
  int32_t effectId[kEffectSlots] = {};
  EffectObject effects[kEffectSlots];
  SequenceEntry* effectSequences = nullptr;  // entries in file order
  int32_t effectSequenceCount = 0;

  double shakeAmplitude = 0;
  int32_t shakeHoldTicks = 0;
  int32_t shakeOffsetX = 0, shakeOffsetY = 0;
  double shakePhaseX = 0, shakePhaseY = 0;
  int32_t cameraBias = 0;
  int32_t cameraVerticalBias = 0;
  int32_t cameraBiasTicks = 0;
  int32_t cameraVerticalTicks = 0;
  Rect viewRect;
  double fadeLevel = 0;
  int32_t fadeHoldTicks = 0;
  int8_t fadeMode = 0;  // 1 white, -1 black, 0 none
  int32_t fadeInTicks = 0, fadeOutTicks = 0;
  int32_t stageDimTicks = 0;
  int32_t speedChangePending = 0;
  uint8_t requestedTicksPerFrame = 0;
  uint8_t replayColumn = 0;
  uint8_t replayRow = 0;
  uint8_t replayMode = 0;  // 0 off, 1 playing, 2 recording
  ReplayStream replay;
  // Draws that decide how ring objects spawn or move (dust, debris, shards):
  // seeded alike at every battle start and recording restart, never written
  // to the replay, so playback under any process seed draws the same.
  LogicRandom objectRandom;
  int32_t ringIndex = 0;
  int32_t ringTiltA = 0, ringTiltB = 0;

 private:
  void AdvanceEffectSlot();
  void SpawnChild(int16_t type, double x, double y, int32_t mirror, int8_t drawMode, uint8_t layer,
                  int32_t screenRelative, uint8_t sound);
  void SpawnParticles(const EffectObject& parent, int16_t type, int count, bool bothLayers);
  bool UpdateRoundCall(int16_t slot);
  void ReadSettings();
};
