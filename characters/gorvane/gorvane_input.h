#pragma once
// gorvane's command recognizer and computer opponent as free functions of a
// fighter: they read and write only CharacterBase fields (of the fighter
// and its opponent), so any class may run them on its own fields. lisquet
// and frendal do, unchanged; each class's own move selection decides which
// of the codes start something.
#include "characters/common/command_scan.h"
#include "core/character_base.h"

namespace gorvane {

// The scans in the order the recognizer runs them.
extern const scan::Scan* const kScans;
extern const int kScanCount;

// command = 99, then the code of the first scan that completes.
void RecognizeCommand(CharacterBase& f);

// The computer opponent's tick: command, stick, buttons, guard request,
// plan, roll and walk timers, with every draw through f.Random in a fixed
// order. It gives no input while the fighter's own move 264 still has more
// than one hit to deal against an opponent in 50..149 (a move gorvane never
// plays: for the classes that reuse this opponent).
void CpuThink(CharacterBase& f);

}  // namespace gorvane
