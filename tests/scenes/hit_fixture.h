#pragma once
// Two bare fighters with hand-made one-frame moves for the hit and push
// tests. Fighters stand 16 x 32 with the anchor at their feet (8, 32): hurt
// box the whole picture, body box (2, 0, 14, 32). Player 1 attacks from x 100
// facing right; player 2 stands at x 130 facing left.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"

namespace hit_test {

constexpr uint16_t kAttackMove = 200;
constexpr uint16_t kObjectMove = 400;
constexpr uint16_t kTargetMove = 401;  // an object that can be hit
constexpr int kEffectTypes = 40;

// A fighter whose class code does nothing: the tests drive every field.
class BareFighter : public CharacterBase {
 public:
  using CharacterBase::CharacterBase;
  void DrawHudExtra() override {}
  void RecognizeCommand() override {}
  void StartMoveFromInput() override {}
  void CpuThink() override {}
  void UpdateMove() override {}
  void UpdateObjects() override {}
  void PreUpdate() override {}
};

inline FrameRecord StandFrame() {
  FrameRecord r;
  r.hurtBoxes[0] = {0, 0, 16, 32};
  r.bodyBox = {2, 0, 14, 32};
  r.frameFlags = FrameFlags::Standing | FrameFlags::MayGuard;
  return r;
}

// A level-1 standing-guardable punch reaching 16..40 in front, y -24..-16.
inline FrameRecord PunchFrame() {
  FrameRecord r = StandFrame();
  r.frameFlags = FrameFlags::Standing;
  r.attackBoxes[0] = {16, 8, 40, 16};
  r.attackFlags = AttackFlags::GuardStanding | AttackFlags::GuardCrouching | AttackFlags::GuardAir |
                  (1 << AttackFlags::ReactionLevelShift);
  r.damage = 1000;
  r.chipDamage = 100;
  r.prorationRate = 800;
  r.recoveryDelay = 30;
  r.meterGainHit = 50;
  r.meterGainGuard = 20;
  r.hitVx = -3;
  r.hitVy = -2;
  r.hitEffect = 5;
  r.hitSound = 7;
  r.attackerHitstop = 10;
  r.defenderHitstop = 12;
  return r;
}

class HitFixture : public ::testing::Test {
 public:
  void SetUp() override {
    platform::Start(true);
    graphics.Init(0);
    input.Init();
    sound.Init();
    game = std::make_unique<GameSystem>(&graphics, &input, &sound);
    game->gameMode = 4;  // versus
    game->damageLevel = 2;
    game->roundAnnounce = 0;
    // Sparks only go into the pool for effect types it holds.
    game->effectSequences = new SequenceEntry[kEffectTypes];
    game->effectSequenceCount = kEffectTypes;
    for (int8_t side = 0; side < 2; ++side) {
      fighter[side] = std::make_unique<BareFighter>(&slot[1 - side], game.get(), &graphics, &input,
                                                    &sound, side);
      slot[side] = fighter[side].get();
    }
    for (auto& f : fighter) {
      f->ResetForMatch();
      SetMove(*f, 0, StandFrame());
      SetMove(*f, kAttackMove, PunchFrame());
      f->hitsRemaining = 1;
    }
    A().x = 100;
    A().facing = 1;
    A().moveNumber = kAttackMove;
    D().x = 130;
    D().facing = -1;
  }

  void TearDown() override {
    for (auto& f : fighter) f.reset();
    game.reset();
    sound.Release();
    input.Release();
    graphics.Release();
    platform::Stop();
  }

  // One frame for `move`: picture 16 x 32 anchored at its feet.
  static FrameRecord& SetMove(CharacterBase& f, uint16_t move, const FrameRecord& record) {
    SequenceEntry& s = f.sequenceTable[move];
    s.AllocFrames(1);
    s.frames[0] = SpriteFrame{3, 0, 8, 32, 16, 32};
    PatternEntry& p = f.patternTable[move];
    p.AllocFrames(1);
    p.frames[0] = record;
    return p.frames[0];
  }

  // Object in `slot` of `owner`, live, in move `move` (level `level`).
  CharacterObject& PlaceObject(CharacterBase& owner, int slot, uint16_t move, int16_t level,
                               const FrameRecord& record, double x, int8_t facing) {
    SetMove(owner, move, record);
    owner.patternTable[move].level = level;
    CharacterObject& o = owner.objects[slot];
    o.moveNumber = static_cast<int16_t>(move);
    o.frame = 0;
    o.x = x;
    o.y = 0;
    o.facing = facing;
    o.sequenceTable = owner.sequenceTable;
    o.attackResult = 0;
    o.hitsRemaining = 1;
    owner.objectActive[slot] = 1;
    if (owner.objectNext <= slot) owner.objectNext = static_cast<int16_t>(slot + 1);
    return o;
  }

  CharacterBase& A() { return *fighter[0]; }
  CharacterBase& D() { return *fighter[1]; }
  FrameRecord& AttackFrame() { return A().patternTable[kAttackMove].frames[0]; }
  // The defender's frame in its current move (made on first use).
  FrameRecord& DefenderFrame() {
    PatternEntry& p = D().patternTable[D().moveNumber];
    if (p.frames == nullptr) SetMove(D(), D().moveNumber, StandFrame());
    return p.frames[0];
  }

  int SparkCount() const {
    return (game->effectNext - effectStart + kEffectSlots) % kEffectSlots;
  }
  const EffectObject& LastSpark() const {
    return game->effects[(game->effectNext + kEffectSlots - 1) % kEffectSlots];
  }
  void MarkEffects() { effectStart = game->effectNext; }

  ScopedTempDir dir;
  GraphicsDevice graphics;
  InputDevice input;
  SoundDevice sound;
  std::unique_ptr<GameSystem> game;
  CharacterBase* slot[2] = {nullptr, nullptr};
  std::unique_ptr<BareFighter> fighter[2];
  int16_t effectStart = 0;
};

}  // namespace hit_test
