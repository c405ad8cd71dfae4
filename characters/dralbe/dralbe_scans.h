#pragma once
// dralbe's command scans and computer player. Both are free functions of a
// CharacterBase that read and write only base fields, so that another class
// (huvet) runs them unchanged on its own fighter: its StartMoveFromInput
// decides which of the codes start a move.
#include "characters/common/command_scan.h"
#include "core/character_base.h"

namespace dralbe {

// The scans in the order the recognizer runs them.
extern const scan::Scan* const kScans;
extern const int kScanCount;

// command = 99, then the first scan of kScans that completes.
void RecognizeCommand(CharacterBase& fighter);

// One tick of the computer player: command, stick, buttons, backInputTimer,
// cpuRoll, cpuPlan and the walk timers. Every draw goes through Random.
void CpuThink(CharacterBase& fighter);

}  // namespace dralbe
