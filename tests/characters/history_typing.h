#pragma once
// Input histories written as text for the recognizer tests: numpad
// directions (facing right: 6 forward, 4 back), letters for new buttons,
// "5" neutral; "3A" is down-forward with A new, "5*52" repeats an entry.
#include <cstdint>
#include <sstream>
#include <string>

#include "characters/common/command_scan.h"
#include "core/character_base.h"

namespace history_typing {

inline uint8_t Entry(const std::string& token) {
  uint8_t e = 0;
  for (char c : token) {
    switch (c) {
      case '1': e |= scan::kDown | scan::kLeft; break;
      case '2': e |= scan::kDown; break;
      case '3': e |= scan::kDown | scan::kRight; break;
      case '4': e |= scan::kLeft; break;
      case '6': e |= scan::kRight; break;
      case '7': e |= scan::kUp | scan::kLeft; break;
      case '8': e |= scan::kUp; break;
      case '9': e |= scan::kUp | scan::kRight; break;
      case 'A': e |= scan::kA; break;
      case 'B': e |= scan::kB; break;
      case 'C': e |= scan::kC; break;
      case 'D': e |= scan::kD; break;
      default: break;  // '5' neutral
    }
  }
  return e;
}

// Writes the tokens as ReadInput would, oldest first.
inline void Type(CharacterBase& f, const std::string& history) {
  std::istringstream in(history);
  std::string token;
  while (in >> token) {
    int repeat = 1;
    const size_t star = token.find('*');
    if (star != std::string::npos) {
      repeat = std::stoi(token.substr(star + 1));
      token = token.substr(0, star);
    }
    for (int i = 0; i < repeat; ++i) {
      f.inputHistory[f.historyPos] = Entry(token);
      f.historyPos = static_cast<int16_t>((f.historyPos + 1) % kInputHistorySize);
    }
  }
}

// A history, the meter and facing it is read with, and the command due.
struct ScanCase {
  const char* history;
  int16_t meter;
  int8_t facing;
  int16_t expected;
};

// The command `recognize` writes for the case, its history typed so that the
// scans wrap around the ring.
inline int16_t CommandFor(CharacterBase& f, const ScanCase& c,
                          void (*recognize)(CharacterBase& f)) {
  f.superMeter = c.meter;
  f.facing = c.facing;
  f.historyPos = 170;
  Type(f, c.history);
  recognize(f);
  return f.command;
}

}  // namespace history_typing
