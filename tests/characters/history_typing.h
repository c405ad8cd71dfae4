#pragma once
// Input histories typed as ReadInput writes them, for recognizer tests:
// numpad directions (facing right: 6 forward, 4 back) with the letters of
// the buttons newly pressed, "5" neutral, "5*52" a repeat.
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>

#include "characters/common/command_scan.h"
#include "core/character_base.h"

namespace history_typing {

// "3A" = down-forward (facing right) with A new; "C" = neutral with C new.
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

// Writes the tokens as ReadInput would, oldest first; "5*52" repeats.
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

inline void PrintTo(const ScanCase& c, std::ostream* os) {
  *os << c.history << " at meter " << c.meter << " facing " << int{c.facing} << " gives "
      << c.expected;
}

// Where a case's history starts: five entries before the end of the ring,
// so that even a short history wraps around it.
constexpr int16_t kCaseStart = kInputHistorySize - 5;

// The command `recognize` writes for the case.
inline int16_t CommandFor(CharacterBase& f, const ScanCase& c,
                          void (*recognize)(CharacterBase& f)) {
  f.superMeter = c.meter;
  f.facing = c.facing;
  f.historyPos = kCaseStart;
  Type(f, c.history);
  recognize(f);
  return f.command;
}

}  // namespace history_typing
