/*
 * Gives CharacterBase simple behaviour whose attacks come from a MoveTable. StartMoveFromInput
 * turns a pressed button into a table move, UpdateMove runs the current move number through speed,
 * spawning, knock-back, gravity and frame stepping, and UpdateObjects moves the objects spawned on
 * the way. The methods work together through the inherited moveNumber, frame and frameTimer.
 * Height y is 0 on the ground and negative in the air, so a negative vy goes up.
 */
#include "tests/support/test_fighters.h"

#include <cstring>
#include <string>

#include "core/game_system.h"
#include "core/state_hash.h"

namespace test_fighters {

namespace {

TableMove Attack(uint16_t move, uint8_t sound = kNoSound, uint8_t voices = 0) {
  TableMove m;
  m.move = move;
  m.sound = sound;
  m.voiceChoices = voices;
  return m;
}

// Works on ranges, so a move number placed between two of the bounds counts as airborne too.
bool Airborne(uint16_t move) {
  return (move >= MoveNumber::JumpUp && move <= MoveNumber::JumpBack) ||
         (move >= MoveNumber::Fall && move <= MoveNumber::HighJumpBack) ||
         (move >= MoveNumber::AirJumpUp && move <= MoveNumber::AirJumpBack) ||
         move == MoveNumber::AirRecoverForward || move == MoveNumber::AirRecoverBack;
}

}  // namespace

// Slots not set here keep TableMove's defaults; the code below takes a move of 0 as a button
// without an attack.
MoveTable DefaultMoveTable() {
  MoveTable t;
  t.standing[0] = Attack(200, 3);
  t.standing[1] = Attack(201, 4, 3);
  t.standing[2] = Attack(205);
  t.standing[2].kind = MoveKind::Throw;
  t.standing[3] = Attack(206, 5);
  t.standing[3].kind = MoveKind::Projectile;
  t.crouching[0] = Attack(202, 3);
  t.air[0] = Attack(204, 4);
  t.air[1] = Attack(204, 4);
  return t;
}

TestFighter::TestFighter(CharacterBase** opponentSlot, GameSystem* gameIn,
                         GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                         int8_t side, const char* dataDir, uint16_t last, const MoveTable& t)
    : CharacterBase(opponentSlot, gameIn, graphics, input, sound, side), table(t) {
  std::strncpy(dataName, dataDir, sizeof dataName - 1);
  lastSprite = last;
}

void TestFighter::PrepareForMatch() {
  // Read before the base call so that it tells the state on entry; the throw flags are laid only
  // when the data was not yet loaded then.
  const bool firstLoad = dataLoaded == 0;
  CharacterBase::PrepareForMatch();
  if (firstLoad) MarkThrows();
  movesStarted = 0;
}

void TestFighter::MarkThrows() {
  for (const TableMove* set : {table.standing, table.crouching, table.air}) {
    for (int b = 0; b < 4; ++b) {
      if (set[b].kind != MoveKind::Throw || set[b].move >= kMoveTableSize) continue;
      PatternEntry& e = patternTable[set[b].move];
      for (int f = 0; f < e.frameCount; ++f) {
        bool active = false;
        for (const HitBox& box : e.frames[f].attackBoxes) {
          // A box counts only with positive width and height, so frames whose boxes are all zero
          // do not become throw frames.
          active = active || (box.left < box.right && box.top < box.bottom);
        }
        if (active) e.frames[f].attackFlags |= AttackFlags::Throw;
      }
    }
  }
}

void TestFighter::HashClassState(StateHash& hash) const { hash.Add(movesStarted); }

std::unique_ptr<CharacterBase> TestFighter::CreateFresh() const {
  // The length is bounded by the array, so the name is read correctly even if it fills the array
  // without a terminator.
  const std::string dir(dataName, strnlen(dataName, sizeof dataName));
  return std::make_unique<TestFighter>(opponentSlot, game, graphicsDevice, inputDevice,
                                       soundDevice, playerIndex, dir.c_str(), lastSprite, table);
}

void TestFighter::RecognizeCommand() { command = CommandCode::None; }

void TestFighter::CpuThink() {
  // A computer side that walks about: enough for demo and versus runs.
  cpuRoll = Random(0, 100);
  // A roll of 39 gives 1, 45 gives -1 and 80 gives 0.
  inputX = cpuRoll < 40 ? 1 : cpuRoll < 60 ? -1 : 0;
  inputY = 0;
}

// Finds the first slot with this move, standing before crouching before air, or null for a move
// outside the table. The pointer leads into the fighter's own table.
const TableMove* TestFighter::Lookup(uint16_t move) const {
  for (const TableMove* set : {table.standing, table.crouching, table.air}) {
    for (int b = 0; b < 4; ++b) {
      if (set[b].move != 0 && set[b].move == move) return &set[b];
    }
  }
  return nullptr;
}

void TestFighter::StartMoveFromInput() {
  // Reactions, guards and, above them, attacks are numbered from here up, so a button cannot cut
  // one short.
  if (moveNumber >= MoveNumber::FirstHitReaction) return;
  const TableMove* set = y < 0 ? table.air
                         : (moveNumber == MoveNumber::Crouch ||
                            moveNumber == MoveNumber::CrouchDown)
                             ? table.crouching
                             : table.standing;
  // When several buttons are pressed at once, the lowest index that has a move wins.
  for (int b = 0; b < 4; ++b) {
    if (buttonPressed[b] && set[b].move != 0) {
      StartTableMove(set[b]);
      return;
    }
  }
}

void TestFighter::StartTableMove(const TableMove& m) {
  // In the air the fighter keeps its facing and speed, so a jump carries on through the attack.
  if (y >= 0) {
    FaceOpponent();
    vx = 0;
  }
  // The reset comes first so that it cannot undo the values set after it.
  ResetMoveState();
  moveNumber = m.move;
  ++movesStarted;
  hitsRemaining = 1;
  if (m.sound != kNoSound) soundRequest = m.sound;
  if (m.voiceChoices > 0) voiceRequest = static_cast<uint8_t>(Random(0, m.voiceChoices));
}

void TestFighter::ToStand() {
  ResetMoveState();
  moveNumber = y < 0 ? MoveNumber::Fall : MoveNumber::Stand;
}

void TestFighter::UpdateMove() {
  // Frozen by a hit or by the opponent's freeze.
  if (hitstop != 0 || Opponent()->opponentFreeze != 0) return;
  const int duration = CurrentFrameDuration();
  const int count = CurrentFrameCount();
  // Taken before the counters move on below. It is true again when a looping move wraps to frame
  // 0, which is why the jump launch also asks for y == 0.
  const bool firstTick = frame == 0 && frameTimer == 0;
  const TableMove* tableMove = Lookup(moveNumber);

  if (tableMove) {
    // Set anew on each unfrozen ground tick. For a move from FirstHitReaction up, the switch below
    // then scales it once, so a forwardSpeed of 5 gives a steady 4 and does not fade.
    if (y >= 0) vx = tableMove->forwardSpeed;
    if (tableMove->kind == MoveKind::Projectile && frame == tableMove->spawnFrame &&
        frameTimer == 0) {
      SpawnRecord r;
      InitSpawnRecord(&r);
      r.moveNumber = static_cast<int16_t>(tableMove->objectMove);
      r.x = x + 30 * facing;
      r.y = y - 50;
      r.facing = facing;
      r.layer = 1;
      SpawnObject(&r);
      // The new object is looked up in the slot before objectNext; adding kObjectSlots - 1 keeps
      // the index in range when objectNext is 0.
      const int16_t slot = static_cast<int16_t>((objectNext + kObjectSlots - 1) % kObjectSlots);
      objects[slot].vx = tableMove->objectSpeed;
      objects[slot].hitsRemaining = 1;
    }
  }

  switch (moveNumber) {
    case MoveNumber::Stand:
    case MoveNumber::Crouch:
    case MoveNumber::StandUp:
    case MoveNumber::CrouchDown:
    case MoveNumber::Land:
      vx = 0;
      break;
    case MoveNumber::WalkForward:
      vx = 2;
      break;
    case MoveNumber::WalkBack:
      vx = -2;
      break;
    default:
      if (moveNumber >= MoveNumber::FirstHitReaction && moveNumber < MoveNumber::FirstAttack &&
          firstTick) {
        // Reactions and guards start with the knock-back the hit left.
        vx = -hitVx;
        // A hit on the ground without lift leaves vy alone, so the fighter slides instead of
        // leaving the floor.
        if (y < 0 || hitVy < 0) vy = hitVy;
      } else if (moveNumber >= MoveNumber::FirstHitReaction && y >= 0) {
        // A knock-back of 10 fades to 8 and then 6.4 on the following ground ticks.
        vx *= 0.8;
      }
      break;
  }
  if (firstTick && y == 0) {
    if (moveNumber == MoveNumber::JumpUp || moveNumber == MoveNumber::JumpForward ||
        moveNumber == MoveNumber::JumpBack) {
      // Gravity below already acts on this tick, so the launch speed leaves this method as -6.5.
      vy = -7;
      vx = moveNumber == MoveNumber::JumpForward ? 3 : moveNumber == MoveNumber::JumpBack ? -3 : 0;
    }
  }

  // Gravity and landing for anything in the air.
  if (y < 0 || vy < 0 || Airborne(moveNumber)) {
    vy += 0.5;
    // Tests the height the fighter would reach: y = -3 with vy raised from 2.5 to 3 gives 0 and
    // lands. Short of landing, y is not changed in this method.
    if (y + vy >= 0) {
      y = 0;
      StopMotion();
      ResetMoveState();
      moveNumber = MoveNumber::Land;
      // Skips the frame stepping, so the landing move does not lose a tick of its first frame.
      return;
    }
  }

  // The timer is raised before the test, so durations of 0 and 1 both last one tick.
  if (++frameTimer >= duration) {
    frameTimer = 0;
    if (++frame >= count) {
      frame = 0;
      // Moves not named here, such as standing and walking, start over from frame 0.
      if (moveNumber == MoveNumber::CrouchDown) {
        ResetMoveState();
        moveNumber = MoveNumber::Crouch;
      } else if (moveNumber == MoveNumber::StandUp || moveNumber == MoveNumber::Land ||
                 moveNumber >= MoveNumber::FirstHitReaction) {
        ToStand();
      }
    }
  }
}

void TestFighter::UpdateObjects() {
  if (!ObjectRingValid()) return;
  for (int16_t i = 0; i < kObjectSlots; ++i) {
    if (!objectActive[i]) continue;
    CharacterObject& o = objects[i];
    // A spent object goes before it moves again.
    if (o.attackResult > 1) {
      RemoveObject(i);
      continue;
    }
    o.x += o.vx * o.facing;
    const int duration = FrameDurationOf(sequenceTable, static_cast<uint16_t>(o.moveNumber), o.frame);
    const int count = FrameCountOf(sequenceTable, static_cast<uint16_t>(o.moveNumber));
    if (++o.frameTimer >= duration) {
      o.frameTimer = 0;
      // The animation loops, so an object lives until its attack result or the bounds below remove
      // it; x of exactly -100 or 740 still stays.
      if (++o.frame >= count) o.frame = 0;
    }
    if (o.x < -100 || o.x > 740) RemoveObject(i);
  }
}

}  // namespace test_fighters
