#pragma once
// The battle hash of every tick, with the replay mode left out so a recording
// and its playback hash alike.
#include <cstdint>
#include <vector>

#include "core/game_system.h"
#include "core/state_hash.h"
#include "scenes/battle_scene.h"

class TickHashes : public BattleObserver {
 public:
  void OnTick(BattleScene& scene, uint32_t) override {
    GameSystem& g = *scene.gameSystem;
    const uint8_t mode = g.replayMode;
    g.replayMode = 0;
    hashes.push_back(HashBattleState(scene.fighters[0], scene.fighters[1], &g));
    g.replayMode = mode;
  }
  std::vector<uint64_t> hashes;
};
