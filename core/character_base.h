#pragma once
// The fighter base class that every character class derives from. All state
// is public: scenes, the hit resolution and class code read and write it.
// A fighter reaches its opponent only through `opponentSlot`, the address of
// the scene's pointer to the other fighter.
#include <cstdint>
#include <memory>

#include "core/character_object.h"
#include "core/command_code.h"
#include "core/frame_access.h"
#include "core/move_number.h"
#include "core/pattern.h"
#include "core/spawn_record.h"
#include "platform/settings.h"
#include "platform/surface.h"

class GameSystem;
class GraphicsDevice;
class InputDevice;
class SoundDevice;
class StateHash;

constexpr int kObjectSlots = 60;
constexpr int kInputHistorySize = 180;
constexpr int kVoiceCount = 20;
constexpr int32_t kFullLife = 9999;
constexpr uint16_t kNoVoiceChannel = 150;
constexpr double kFullProration = 10000.0;
// Stage limits of a fighter's x.
constexpr double kStageLeftLimit = 20;
constexpr double kStageRightLimit = 619;

// One recorded pose of the afterimage trail.
struct AfterimagePose {
  double x = 0;
  double y = 0;
  int8_t facing = 1;
  uint16_t move = 0;
  uint16_t frame = 0;
};

// A ring of the last 60 poses, drawn as translucent afterimages.
struct AfterimageTrail {
  static constexpr int kSize = 60;

  uint8_t count = 0;  // images of the active trail; 0 = not recording
  uint8_t step = 0;  // distance between drawn entries
  uint8_t fade = 0;  // entries still drawn while fading out
  double poseX[kSize] = {};
  double poseY[kSize] = {};
  int8_t poseFacing[kSize] = {};
  uint16_t poseMove[kSize] = {};
  uint16_t poseFrame[kSize] = {};
  int16_t writeIndex = 0;

  void Start(const AfterimagePose& pose, uint8_t n);
  void Stop();
  void Record(const AfterimagePose& pose);
};

class CharacterBase {
 public:
  CharacterBase(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                InputDevice* input, SoundDevice* sound, int8_t playerIndex);
  virtual ~CharacterBase();
  CharacterBase(const CharacterBase&) = delete;
  CharacterBase& operator=(const CharacterBase&) = delete;

  // --- the class's operations, in this order ---
  virtual void ResetMoveState();
  virtual void DrawHudExtra() = 0;
  virtual void RecognizeCommand() = 0;
  virtual void StartMoveFromInput() = 0;
  virtual void CpuThink() = 0;
  virtual void UpdateMove() = 0;
  virtual void UpdateObjects() = 0;
  virtual void PreUpdate() = 0;
  virtual void RemoveObject(int16_t slot);
  virtual void PrepareForMatch();
  virtual void ResetForMatch();
  // The class's own logic fields for the state hash; classes with state of
  // their own add it here.
  virtual void HashClassState(StateHash& hash) const;
  // A new fighter of this very class as its constructor leaves it, made with
  // the same arguments (slots, devices, side, the class's own). A recording
  // restart (F6) replaces each fighter with one, so that the restarted
  // recording starts from the state its playback's fresh fighters have.
  // Null: the class cannot, and a restart keeps the fighter as it is.
  virtual std::unique_ptr<CharacterBase> CreateFresh() const;
  // The frames the class's code reads of each entry of the pattern file
  // named by `fileWord` (its dataName, or a class's own second file), and
  // how long each must last: the loader holds the file to them
  // (HoldLastFrames). Without an override nothing is held.
  virtual void NeededFrames(const char* fileWord, EntryNeeds& needed) const {
    (void)fileWord;
    (void)needed;
  }
  // Whether code of this class plays move `move` (a hit reaction named by
  // pattern data is started only when it does). Without an override: every
  // number.
  virtual bool RunsMove(int move) const {
    (void)move;
    return true;
  }
  // Whether a hit reaction named by pattern data may start `move` (`air`:
  // on a fighter above the ground): one the class runs that needs no more
  // than the hit's start to play out there.
  virtual bool StartsFromHit(int move, bool air) const {
    (void)air;
    return RunsMove(move);
  }

  CharacterBase* Opponent() const { return *opponentSlot; }

  // The current move, just started by a hit whose data named it: watched
  // from now on unless it is a hit reaction (those end by the hit's own
  // numbers, its knock-back and recovery delay).
  void NoteNamedMove() {
    if (MoveNumber::IsHitReaction(moveNumber)) {
      ClearNamedMove();
      return;
    }
    namedMove = moveNumber;
    namedMoveTicks = 1;
  }
  void ClearNamedMove() {
    namedMove = 0;
    namedMoveTicks = 0;
  }

  // --- data loading ---
  void LoadSprites();
  void LoadPatterns();
  void LoadVoices();
  // Writes the fighter's 40 colours into the battle palette.
  void LoadColours();

  // --- input and random numbers ---
  void ReadInput();
  // lo .. hi-1 for hi > lo (hi+1 .. lo for hi < lo); recorded in replays.
  int Random(int lo, int hi);
  // 0..32767 from the battle's object generator: for decorative objects of
  // the ring (not recorded; reproduced by the seed every battle starts with).
  int ObjectRandom();
  void ClearBufferedInput();
  void ClearInputHistory();

  // --- state, facing and movement ---
  int FaceOpponent();
  void UpdateGroundMovement();
  void StopMotion();
  void UpdateState();
  void TryAirRecovery();
  void UpdatePosition();
  void UpdateTimers();
  int8_t CheckEdge() const;
  int CanAirRecover() const;
  int IsGuarding() const;
  int IsInHitReaction() const;
  int IsDashing() const;

  // --- damage, guard, combo and score ---
  double AttackerDamageFactor() const;
  double DefenderLifeFactor() const;
  double ProrationFactor() const;
  void DealDamage(int32_t damage, double rate);
  void ScoreResolvedHit(const FrameRecord* record);
  void AddScore(uint32_t n);
  int CanGuard(const FrameRecord* attackerFrame, const FrameRecord* ownFrame);

  // --- objects ---
  void InitSpawnRecord(SpawnRecord* record) const;
  void SpawnObject(const SpawnRecord* record);
  void AdvanceObjectSlot();
  void ClearObjects();

  // --- drawing and afterimages ---
  void StartAfterimage(uint8_t n);
  void UpdateAfterimage();
  void Draw(int32_t camX, int32_t camY);
  void DrawObjects(int32_t camX, int32_t camY, int32_t layer);

  // --- screen effects (defined with the game-wide object's screen effects) ---
  void ShakeScreen(int32_t amplitude, int32_t hold);
  void SetCameraBiasX(int32_t amount, int32_t ticks);
  void SetCameraBiasY(int32_t amount, int32_t ticks);
  void Flash(uint8_t colour, int32_t frames);
  void SuperFlash(uint8_t colour, int32_t frames);

  // --- bounds-checked views of the current frame ---
  int CurrentFrameCount() const { return FrameCountOf(sequenceTable, moveNumber); }
  int CurrentFrameDuration() const { return FrameDurationOf(sequenceTable, moveNumber, frame); }
  const SpriteFrame& CurrentSpriteFrame() const {
    return SpriteFrameOf(sequenceTable, moveNumber, frame);
  }
  const FrameRecord& CurrentFrameRecord() const {
    return FrameRecordOf(patternTable, moveNumber, frame);
  }
  const SpriteFrame& ObjectSpriteFrame(int slot) const;
  const FrameRecord& ObjectFrameRecord(int slot) const;
  // Both ring indices lie in 0..59; a walk over the live stretch ends only then.
  bool ObjectRingValid() const {
    return objectOldest >= 0 && objectOldest < kObjectSlots && objectNext >= 0 &&
           objectNext < kObjectSlots;
  }
  // The picture of sprite number n, or null when n is out of range.
  const Surface* SpriteAt(int n) const;

  // --- move and animation ---
  uint16_t moveNumber = 0;
  uint16_t frame = 0;
  uint16_t frameTimer = 0;
  SequenceEntry* sequenceTable = nullptr;  // owned, kMoveTableSize entries
  std::unique_ptr<SurfacePtr[]> sprites;  // lastSprite + 1 pictures
  uint16_t lastSprite = 0;
  uint8_t transparentIndex = 0;

  // --- position and motion ---
  double x = 0;
  double y = 0;  // 0 on the ground, negative above
  double vx = 0;  // along facing
  double vy = 0;  // positive down
  double ax = 0;
  double ay = 0;
  int8_t facing = 1;
  uint8_t drawMode = 0;
  int32_t drawShadow = 0;

  // --- identity and links ---
  CharacterBase** opponentSlot = nullptr;
  GameSystem* game = nullptr;
  GraphicsDevice* graphicsDevice = nullptr;
  InputDevice* inputDevice = nullptr;
  SoundDevice* soundDevice = nullptr;
  int8_t playerIndex = 0;
  uint8_t characterId = 0;
  uint8_t paletteNumber = 0;
  char dataName[16] = {};
  int32_t cpuControlled = 0;
  float cpuLevel = 0;
  uint8_t roundsWon = 0;

  // --- push and knock-back ---
  double pushVelocity = 0;
  double cornerPushback = 0;
  double hitVx = 0;
  double hitVy = 0;
  int32_t cornerPushbackActive = 0;

  // --- combo display, life and gauges ---
  int16_t shownComboCount = 0;
  double shownProration = 0;
  int32_t comboDamage = 0;
  int16_t comboDisplayTimer = 0;
  int32_t life = 0;
  int32_t comboStartLife = 0;  // the life bar's lost part; drawing moves it
  int32_t comboBaseLife = 0;   // life when the opponent's combo began; logic only
  int32_t shownLife = 0;
  double boostGauge = 0;
  uint8_t boostActive = 0;

  // --- hit-reaction and defence state ---
  int16_t recoveryDelay = 0;
  int32_t noAirRecovery = 0;
  int32_t knockdownVariant = 0;
  int8_t throwProtection = 0;
  // 1 while the fighter is in a held pose (100..149) that a hit's data named,
  // not one a holder's code placed it in; every move start clears it.
  uint8_t heldPoseFromHit = 0;
  // A move a hit's data named, other than the hit reactions, and the ticks
  // it has run (1 on its start; 0 and 0 when the current move is no such
  // move). A start of another move ends it; a fighter free again too.
  uint16_t namedMove = 0;
  int32_t namedMoveTicks = 0;
  float recoveryLock = 0;
  int16_t armourTimer = 0;
  int16_t noGuardTimer = 0;
  int16_t invulnerableTimer = 0;
  int16_t hideMarkerTimer = 0;
  int16_t koDelayTimer = 0;
  int16_t superMeter = 0;
  int16_t hitstop = 0;
  int16_t opponentFreeze = 0;  // freezes the OPPONENT while non-zero
  int16_t backInputTimer = 0;
  int32_t horizontalHeld = 0;
  uint8_t dashMomentum = 0;
  uint8_t airDashUsed = 0;
  uint8_t airJumpUsed = 0;

  // --- attack state ---
  PatternEntry* patternTable = nullptr;  // owned, kMoveTableSize entries
  int32_t attackResult = 0;
  int16_t hitsRemaining = 0;
  int32_t wasJustGuarded = 0;
  int16_t comboCount = 0;
  double proration = 0;

  // --- input ---
  int8_t inputX = 0;  // +1 right, -1 left
  int8_t inputY = 0;  // -1 up, +1 down
  uint8_t buttonPressed[4] = {};
  int32_t buttonHeld[4] = {};
  int32_t cpuWalkRightTimer = 0;
  int32_t cpuWalkLeftTimer = 0;
  uint8_t bufferedAttackInput = 0;
  uint8_t bufferedDashInput = 0;
  uint8_t bufferedDashTimer = 0;
  uint8_t inputHistory[kInputHistorySize] = {};
  int16_t historyPos = 0;
  int16_t command = 0;

  // --- sounds, objects, body points ---
  uint16_t voiceSounds[kVoiceCount] = {};
  uint8_t voiceRequest = 0;  // own voice 0..19, kNoSound = none
  uint8_t soundRequest = 0;  // shared sound effect 0..64, kNoSound = none
  int16_t objectNext = 0;
  int16_t objectOldest = 0;
  int32_t objectActive[kObjectSlots] = {};
  int32_t objectId[kObjectSlots] = {};
  CharacterObject objects[kObjectSlots];
  int16_t bodyPointX[20] = {};
  int16_t bodyPointY[20] = {};

  // --- drawing effects, score, match bookkeeping ---
  AfterimageTrail afterimage;
  uint8_t flashColour = 0;
  int32_t flashTicks = 0;
  uint8_t superFlashColour = 0;
  int32_t superFlashTicks = 0;
  uint32_t score = 0;
  uint32_t scoreHigh = 0;
  int32_t scoreChain = 0;
  uint32_t maxCombo = 0;
  uint32_t maxComboDamage = 0;
  int32_t roundLifeTotal = 0;
  uint32_t chainDecayStep = 0;
  int32_t chainDecayTimer = 0;
  int32_t dataLoaded = 0;
  int32_t practiceValue = 0;
  int32_t hudClock = 0;
  uint8_t winQuoteCount = 0;
  uint8_t winQuoteOpponents[20] = {};
  int32_t cpuRoll = 0;
  int32_t cpuPlan = 0;
  // Ticks the current plan has stood unchanged while the fighter showed no
  // picture, and the plan they count.
  int32_t cpuPlanTicks = 0;
  int32_t cpuPlanCounted = 0;
  CharacterRecord record;

 private:
  AfterimagePose CurrentPose() const;
  void DrawPose(const AfterimagePose& pose, int32_t camX, int32_t camY);
};
