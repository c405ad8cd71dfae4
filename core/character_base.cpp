/*
 * Holds the start and end of a fighter's life and its checked lookups. The constructor stores the
 * links it is given and allocates the two move tables, which the destructor frees along with the
 * sound channels. Two resets work at different depths: one clears what belongs to a single move,
 * the other puts the whole fighter back to its match start. The lookups turn an object slot or
 * sprite number into data, with an empty record or null for a number out of range.
 */
#include "core/character_base.h"

#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/graphics_device.h"
#include "platform/sound_device.h"

CharacterBase::CharacterBase(CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : opponentSlot(opponentSlot),
      game(game),
      graphicsDevice(graphics),
      inputDevice(input),
      soundDevice(sound),
      playerIndex(playerIndex) {
  // Channel 0 would count as a real one in the destructor, so the zeroed array must be marked
  // unused here.
  for (uint16_t& channel : voiceSounds) channel = kNoVoiceChannel;
  for (uint8_t& id : winQuoteOpponents) id = 255;
  sequenceTable = new SequenceEntry[kMoveTableSize];
  patternTable = new PatternEntry[kMoveTableSize];
}

CharacterBase::~CharacterBase() {
  sprites.reset();
  if (soundDevice != nullptr) {
    for (uint16_t channel : voiceSounds) {
      if (channel != kNoVoiceChannel) soundDevice->Free(channel);
    }
  }
  delete[] sequenceTable;
  delete[] patternTable;
}

// Compares moveNumber with namedMove, so the new move's number must already be written when this
// runs.
void CharacterBase::ResetMoveState() {
  frame = 0;
  frameTimer = 0;
  cornerPushback = 0;
  attackResult = AttackResult::None;
  wasJustGuarded = 0;
  heldPoseFromHit = 0;
  // A move that starts itself over is still the move the hit named.
  if (moveNumber != namedMove) ClearNamedMove();
  afterimage.Stop();
}

void CharacterBase::ResetForMatch() {
  // Index 0 starts at x 240 facing 1, index 1 at 400 facing -1, so the two face each other.
  x = 240 + 160 * playerIndex;
  y = 0;
  facing = static_cast<int8_t>(1 - 2 * playerIndex);
  StopMotion();
  pushVelocity = 0;
  cornerPushbackActive = 0;
  moveNumber = 0;
  frame = 0;
  frameTimer = 0;
  heldPoseFromHit = 0;
  ClearNamedMove();
  flashTicks = 0;
  superFlashTicks = 0;
  // All four start equal, so the life bar shows no lost part.
  life = comboStartLife = comboBaseLife = shownLife = kFullLife;
  superMeter = 0;
  boostGauge = 0;
  boostActive = 0;
  opponentFreeze = 0;
  airDashUsed = dashMomentum = airJumpUsed = 0;
  backInputTimer = 0;
  horizontalHeld = 0;
  roundsWon = 0;
  armourTimer = noGuardTimer = invulnerableTimer = hideMarkerTimer = koDelayTimer = 0;
  attackResult = AttackResult::None;
  hitstop = 0;
  recoveryLock = 0;
  comboCount = shownComboCount = comboDisplayTimer = 0;
  proration = kFullProration;
  shownProration = kFullProration;
  wasJustGuarded = 0;
  bufferedAttackInput = bufferedDashInput = 0;
  command = CommandCode::None;
  historyPos = 0;
  for (uint8_t& entry : inputHistory) entry = 0;
  voiceRequest = kNoSound;
  soundRequest = kNoSound;
  objectNext = objectOldest = 0;
  ClearObjects();
  // The old poses stay in the ring; a count and fade of 0 leave none to draw.
  afterimage.writeIndex = 0;
  afterimage.count = 0;
  afterimage.fade = 0;
  hudClock = 0;
  practiceValue = 0;
  drawMode = DrawMode::Plain;
  drawShadow = 1;
  roundLifeTotal = 0;
  maxCombo = 0;
  maxComboDamage = 0;
}

void CharacterBase::HashClassState(StateHash&) const {}

std::unique_ptr<CharacterBase> CharacterBase::CreateFresh() const { return nullptr; }

const SpriteFrame& CharacterBase::ObjectSpriteFrame(int slot) const {
  if (slot < 0 || slot >= kObjectSlots) return EmptySpriteFrame();
  const CharacterObject& o = objects[slot];
  return SpriteFrameOf(sequenceTable, o.moveNumber, o.frame);
}

const FrameRecord& CharacterBase::ObjectFrameRecord(int slot) const {
  if (slot < 0 || slot >= kObjectSlots) return EmptyFrameRecord();
  const CharacterObject& o = objects[slot];
  return FrameRecordOf(patternTable, o.moveNumber, o.frame);
}

const Surface* CharacterBase::SpriteAt(int n) const {
  // lastSprite is itself a valid index, since the array holds lastSprite + 1 pictures.
  if (!sprites || n < 0 || n > lastSprite) return nullptr;
  return sprites[n].get();
}
