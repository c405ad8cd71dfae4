#pragma once
// Small fighter classes for battle tests. Their boxes and animations come
// from a character folder of the sample data; what a button starts and what
// a move does come from a MoveTable, so a test can describe its fighter in a
// few lines.
//
// Moves: stand, walk, crouch and jump come from the framework's ground
// movement. A button starts a table move: an attack (the sample pattern's
// boxes), a throw (the same move with its attack boxes flagged as a throw),
// or a projectile (an object spawned on a given frame). Hit reactions,
// guards and knock-downs that the hit resolution starts are played out and
// end in standing.
#include <cstdint>

#include "core/character_base.h"

namespace test_fighters {

enum class MoveKind : uint8_t { Attack, Throw, Projectile };

struct TableMove {
  uint16_t move = 0;  // 200..399
  MoveKind kind = MoveKind::Attack;
  uint8_t sound = kNoSound;  // shared sound requested on the first tick
  // Voice requested on the first tick: a replay-recorded random pick of
  // voices 0..voiceChoices-1 (0 = none).
  uint8_t voiceChoices = 0;
  double forwardSpeed = 0;  // pixels per tick along facing while the move runs
  uint16_t objectMove = 400;  // projectile: its object move
  uint16_t spawnFrame = 1;  // projectile: frame on whose first tick it is spawned
  double objectSpeed = 4;  // projectile: pixels per tick
};

// What each button starts, on the ground standing, crouching and in the air.
// A zero move leaves the button unused there.
struct MoveTable {
  TableMove standing[4];
  TableMove crouching[4];
  TableMove air[4];
};

// A: punch (200), B: kick (201) with a voice, C: throw (205), D: projectile
// (206 spawning object 400); crouching A: sweep (202); air A/B: air kick (204).
MoveTable DefaultMoveTable();

class TestFighter : public CharacterBase {
 public:
  TestFighter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
              InputDevice* input, SoundDevice* sound, int8_t side, const char* dataDir,
              uint16_t lastSprite, const MoveTable& table = DefaultMoveTable());

  void DrawHudExtra() override {}
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void UpdateMove() override;
  void UpdateObjects() override;
  void PreUpdate() override {}
  void PrepareForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  MoveTable table;
  // Counts the table moves started; hashed so a replay shows a wrong pick.
  int32_t movesStarted = 0;

 private:
  const TableMove* Lookup(uint16_t move) const;
  void StartTableMove(const TableMove& m);
  void ToStand();
  // Flags the attack boxes of every table throw as a throw.
  void MarkThrows();
};

}  // namespace test_fighters
