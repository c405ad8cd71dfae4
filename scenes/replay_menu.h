#pragma once
// The replay menu of the character select scene: 81 replay slots on 9 pages
// of 9 entries, each slot one file "replay\dataP-E.rep" (ReplaySlotPath in
// loading_scene.h). The menu's steps and drawing are members of
// CharacterSelectScene (replay_menu.cpp).
#include <cstdint>

enum class ReplayMenuState : int8_t {
  Browse = 0,
  Opening = 1,
  SubMenu = 2,
  Closing = 3,
  OverwriteConfirm = 4,
};

constexpr int kReplayPages = 9;
constexpr int kReplayEntries = 9;

// True for the ids that have a name label in the replay sheet. Anything else
// a damaged file may hold (negative bytes, 24 and up) has none.
bool HasReplayLabel(int id);
