/*
 * Builds four small pictures and their pattern entries in memory, writes them as a .dat and .pat
 * pair, and runs two fighters on that data. WriteFixture writes under the current folder, and the
 * default dataName of a TestFighter matches the names it uses, so it has to run before
 * Battle::Prepare. After that, HoldButtons scripts the keys and each Battle::Tick reads them and
 * moves both sides one step. The counters in TestFighter let a test see which hooks were called.
 */
#pragma once
// A minimal fighter class for the framework's tests, a tiny character data
// set to prepare it from, and a two-fighter battle driven tick by tick in the
// battle scene's order.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "tests/support/headless_pair.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"
#include "platform/system.h"
#include "tools/sample_data/sample_data.h"

namespace test_fighter {

// Serves as folder name, base name of both files and default dataName, so the three have to stay
// equal.
constexpr const char* kDir = "testman";
// Index of the last picture; it has to follow the number of records WriteFixture appends (four, so
// 3).
constexpr uint16_t kLastSprite = 3;
// Sprite pictures of the fixture: 0 stands, 1 is hit (lopsided, so mirroring
// shows), 2 is the off-screen marker, 3 a jump pose.
constexpr int kStandWidth = 16, kStandHeight = 32;
constexpr int kHitWidth = 24, kHitHeight = 28;
constexpr uint16_t kBadSpriteMove = 200;  // its frame names sprite 999

// The fist is painted last because it overlaps the body in columns 12 and 13.
inline sample_data::Picture StandPicture() {
  sample_data::Picture p(kStandWidth, kStandHeight, 0);  // 0 = the key colour
  p.Fill(4, 0, 8, 8, 1);     // head
  p.Fill(2, 8, 12, 16, 2);   // body
  p.Fill(3, 24, 4, 8, 3);    // legs
  p.Fill(9, 24, 4, 8, 3);
  p.Fill(12, 10, 4, 3, 45);  // a shared colour: a fist in front
  return p;
}

// A full-height bar on the left and an arm reaching the right edge (6 + 18 = 24), so a flipped
// copy differs from the original.
inline sample_data::Picture HitPicture() {
  sample_data::Picture p(kHitWidth, kHitHeight, 0);
  p.Fill(0, 0, 6, 28, 4);
  p.Fill(6, 10, 18, 6, 5);
  return p;
}

inline sample_data::Picture MarkerPicture() {
  sample_data::Picture p(8, 6, 0);
  p.Fill(2, 0, 4, 6, 6);
  return p;
}

inline sample_data::Picture JumpPicture() {
  sample_data::Picture p(16, 20, 0);
  p.Disc(8, 10, 7, 7);
  return p;
}

// Gives 6 x 40 = 240 colours. Only green tells the variants apart (0, 40, up to 200); red wraps,
// so i = 9 gives 270 % 256 = 14, while blue stays between 200 and 44.
inline std::vector<sample_data::Colour> FixtureColours() {
  std::vector<sample_data::Colour> colours;
  for (int variant = 0; variant < 6; ++variant) {
    for (int i = 0; i < 40; ++i) {
      colours.push_back({static_cast<uint8_t>(30 * i % 256), static_cast<uint8_t>(40 * variant),
                         static_cast<uint8_t>(200 - 4 * i)});
    }
  }
  return colours;
}

// The anchor is a pixel inside the picture. The callers here put it on the bottom row, for example
// y 31 of the 32-row stand picture, so the feet rest on the fighter's position.
inline sample_data::PatternFrame Frame(int sprite, int w, int h, int anchorX, int anchorY,
                                       int duration = 2) {
  sample_data::PatternFrame f;
  f.duration = duration;
  f.sprite = sprite;
  f.width = w;
  f.height = h;
  f.anchorX = anchorX;
  f.anchorY = anchorY;
  f.frameFlags = 0x1 | 0x10;  // standing, may guard
  f.hurtBoxes[0] = {0, 0, w, h};
  f.bodyBox = {2, 0, w - 2, h};
  return f;
}

inline sample_data::PatternEntryData Entry(int index, std::vector<sample_data::PatternFrame> f) {
  sample_data::PatternEntryData e;
  e.index = index;
  e.frames = std::move(f);
  return e;
}

// Writes testman/testman.dat and testman/testman.pat under the current folder.
inline bool WriteFixture() {
  sample_data::Bytes dat;
  sample_data::AppendPaletteBlock(dat, FixtureColours());
  // The order here sets the sprite numbers that the Frame calls below use: stand 0, hit 1, marker
  // 2, jump 3.
  for (const sample_data::Picture& p :
       {StandPicture(), HitPicture(), MarkerPicture(), JumpPicture()}) {
    sample_data::AppendRunLengthRecord(dat, p, 128);
  }
  const auto stand = Frame(0, kStandWidth, kStandHeight, 8, 31);
  const auto jump = Frame(3, 16, 20, 8, 19);
  std::vector<sample_data::PatternEntryData> entries;
  // Two frames of duration 2, so these animations last four ticks; the single-frame jump entries
  // last two.
  for (int move : {0, 1, 2, 3, 7, 8, 13}) entries.push_back(Entry(move, {stand, stand}));
  for (int move : {4, 5, 6, 157, 158}) entries.push_back(Entry(move, {jump}));
  entries.push_back(Entry(MoveNumber::OffscreenMarker, {Frame(2, 8, 6, 4, 5)}));
  for (int move = 50; move <= 59; ++move) {
    entries.push_back(Entry(move, {Frame(1, kHitWidth, kHitHeight, 6, 27, 4)}));
  }
  entries.push_back(Entry(kBadSpriteMove, {Frame(999, 16, 16, 8, 15)}));
  const sample_data::Bytes pat = sample_data::PatternFile(entries);
  // Stops at the first failure, so a false result can leave the folder or the .dat behind without
  // the .pat.
  return MakeDirectories(kDir) &&
         WriteFileAtomic(std::string(kDir) + "/" + kDir + ".dat", dat.data(), dat.size()) &&
         WriteFileAtomic(std::string(kDir) + "/" + kDir + ".pat", pat.data(), pat.size());
}

class TestFighter : public CharacterBase {
 public:
  TestFighter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
              InputDevice* input, SoundDevice* sound, int8_t side, const char* dir = kDir,
              uint16_t last = kLastSprite)
      : CharacterBase(opponentSlot, game, graphics, input, sound, side) {
    std::strncpy(dataName, dir, sizeof dataName - 1);
    lastSprite = last;
  }

  void DrawHudExtra() override {}
  // Clearing the command on every call means this fighter never asks for a special move.
  void RecognizeCommand() override {
    command = CommandCode::None;
    ++recognizeCalls;
  }
  void StartMoveFromInput() override { ++startMoveCalls; }
  // Draws from the game's random numbers, so the chosen direction depends on their current state:
  // 499 gives 1, 500 gives -1.
  void CpuThink() override {
    cpuRoll = Random(0, 1000);
    inputX = cpuRoll < 500 ? 1 : -1;
  }
  void PreUpdate() override {}
  void UpdateObjects() override {}
  void RemoveObject(int16_t slot) override {
    ++removeCalls;
    lastRemoved = slot;
    CharacterBase::RemoveObject(slot);
  }
  // Adds the sum of the draws to the hash, so battles that drew different numbers can be told
  // apart even when the fighters stand alike.
  void HashClassState(StateHash& hash) const override { hash.Add(randomSum); }

  // Stand, walk, crouch, jump and land, play hit reactions out.
  void UpdateMove() override {
    // Read before the switch, so both values belong to the move that was current when the tick
    // began.
    const int duration = CurrentFrameDuration();
    const int count = CurrentFrameCount();
    for (int i = 0; i < drawsPerTick; ++i) randomSum += Random(0, 100);
    switch (moveNumber) {
      case MoveNumber::WalkForward:
        vx = 2;
        break;
      case MoveNumber::WalkBack:
        vx = -2;
        break;
      case MoveNumber::JumpUp:
      case MoveNumber::JumpForward:
      case MoveNumber::JumpBack:
      case MoveNumber::AirHit:
      case MoveNumber::AirRecoverForward:
      case MoveNumber::AirRecoverBack:
        // Launches once, from the ground. The one-frame jump animation returns to frame 0, timer 0
        // every two ticks, so y == 0 is what prevents a second launch in the air. The comparison
        // with JumpBack keeps the air hit and recovery moves at the speed they already have.
        if (y == 0 && frame == 0 && frameTimer == 0 && moveNumber <= MoveNumber::JumpBack) {
          vy = -6;
          vx = moveNumber == MoveNumber::JumpForward ? 2 : moveNumber == MoveNumber::JumpBack ? -2 : 0;
        }
        vy += 0.5;
        // Up is negative and the ground is 0. The landing is tested before the position moves, so
        // y never passes below the ground. With vy going -5.5, -5, -4.5 and added unchanged each
        // tick, a jump lands on tick 23.
        if (y + vy >= 0) {
          y = 0;
          StopMotion();
          ResetMoveState();
          moveNumber = MoveNumber::Land;
          // Leaves before the timer code, so the landing move isn't advanced in the tick that
          // starts it.
          return;
        }
        break;
      default:
        vx = 0;
        break;
    }
    // The frame goes back to 0 before EndOfAnimation, so a move with no follow-up simply loops.
    if (++frameTimer >= duration) {
      frameTimer = 0;
      if (++frame >= count) {
        frame = 0;
        EndOfAnimation();
      }
    }
  }

  int drawsPerTick = 0;
  int32_t randomSum = 0;
  int removeCalls = 0;
  int16_t lastRemoved = -1;
  int recognizeCalls = 0;
  int startMoveCalls = 0;

 private:
  // Picks the follow-up of a finished move; one not named here keeps its number and repeats. The
  // hit reactions are tested as a range, which relies on their numbers lying between StandHitLight
  // and CrouchHitHeavy.
  void EndOfAnimation() {
    uint16_t next = moveNumber;
    if (moveNumber == MoveNumber::CrouchDown) next = MoveNumber::Crouch;
    if (moveNumber == MoveNumber::StandUp || moveNumber == MoveNumber::Land) next = MoveNumber::Stand;
    if (moveNumber >= MoveNumber::StandHitLight && moveNumber <= MoveNumber::CrouchHitHeavy) {
      next = MoveNumber::Stand;
    }
    if (next != moveNumber) {
      ResetMoveState();
      moveNumber = next;
    }
  }
};

// Sets the scripted keys of the default key map so that `player` holds `mask`.
inline void HoldButtons(InputDevice& input, int player, uint8_t mask) {
  // Bit b stands for button b, and clear bits release their key: mask 5 holds buttons 0 and 2 and
  // lets go of the other six. Codes outside 0 to 255 are skipped.
  for (int b = 0; b < 8; ++b) {
    const int16_t code = input.keyMap[player][b];
    if (code >= 0 && code < 256) input.ScriptKey(static_cast<uint8_t>(code), (mask >> b) & 1);
  }
}

// Two fighters, the devices and the game-wide object, headless. Tests run in
// a temporary folder that holds the data.
class Battle : public HeadlessPair {
 public:
  explicit Battle(const char* dir = kDir, uint16_t last = kLastSprite) {
    game->gameMode = 4;  // versus
    for (int8_t side = 0; side < 2; ++side) {
      // Each fighter gets the address of the other's slot, not its value, because slot 1 isn't
      // filled yet when fighter 0 is built.
      fighter[side] = new TestFighter(&fighter[1 - side], game.get(), &graphics, &input, &sound,
                                      side, dir, last);
    }
  }

  // The cast holds because the constructor puts a TestFighter in both slots.
  TestFighter& operator[](int side) { return *static_cast<TestFighter*>(fighter[side]); }

  void Prepare() {
    for (CharacterBase* f : fighter) f->PrepareForMatch();
    // Cleared after both fighters are prepared, so the value is 0 when ticking starts whatever the
    // preparation left there.
    game->roundAnnounce = 0;
  }

  // One logic tick, each step for side 0 then side 1 (no hit tests).
  void Tick() {
    // A step finishes for both sides before the next begins, so neither fighter changes state
    // before both inputs are read.
    for (CharacterBase* f : fighter) f->ReadInput();
    for (CharacterBase* f : fighter) f->UpdateState();
    for (CharacterBase* f : fighter) f->PreUpdate();
    for (CharacterBase* f : fighter) f->UpdateMove();
    for (CharacterBase* f : fighter) f->UpdateObjects();
    for (CharacterBase* f : fighter) f->UpdatePosition();
    for (CharacterBase* f : fighter) f->UpdateTimers();
  }

  uint64_t Hash() const { return HashBattleState(fighter[0], fighter[1], game.get()); }
};

}  // namespace test_fighter
