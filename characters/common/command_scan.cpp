#include "characters/common/command_scan.h"

namespace scan {

int ButtonIndex(uint8_t entry) {
  if (entry & kD) return 3;
  if (entry & kC) return 2;
  if (entry & kB) return 1;
  return 0;
}

uint8_t DirectionBits(Dir d, int8_t facing) {
  const uint8_t forward = facing == -1 ? kLeft : kRight;
  const uint8_t back = facing == -1 ? kRight : kLeft;
  switch (d) {
    case Dir::Neutral:
      return 0;
    case Dir::Up:
      return kUp;
    case Dir::Down:
      return kDown;
    case Dir::Forward:
      return forward;
    case Dir::Back:
      return back;
    case Dir::DownForward:
      return static_cast<uint8_t>(kDown | forward);
    case Dir::DownBack:
      return static_cast<uint8_t>(kDown | back);
    case Dir::UpForward:
      return static_cast<uint8_t>(kUp | forward);
    case Dir::UpBack:
      return static_cast<uint8_t>(kUp | back);
    case Dir::Right:
      return kRight;
    case Dir::Left:
      return kLeft;
  }
  return 0;
}

namespace {

// A step's test as a mask and a wanted value: the entry's masked bits equal
// `value`, or with `any` are not all clear. Built once per scan, as the scans
// run over up to 180 entries for every fighter on every tick.
struct StepTest {
  uint8_t mask;
  uint8_t value;
  bool any;

  bool Holds(uint8_t entry) const {
    const uint8_t bits = entry & mask;
    return any ? bits != 0 : bits == value;
  }
};

StepTest TestOf(const Step& step, int8_t facing) {
  switch (step.match) {
    case Match::Direction:
      return {kDirections, DirectionBits(step.dir, facing), false};
    case Match::Empty:
      return {0xFF, 0, false};
    case Match::Button:
      return {step.buttons, 0, true};
    case Match::UpClear:
      return {kUp, 0, false};
    case Match::UpSet:
      return {kUp, 0, true};
  }
  return {0, 1, false};  // never holds
}

bool GateHolds(const CharacterBase& f, const Scan& s) {
  switch (s.gate) {
    case Gate::None:
      break;
    case Gate::MeterAtLeast:
      if (f.superMeter < s.gateValue) return false;
      break;
    case Gate::MeterExactly:
      if (f.superMeter != s.gateValue) return false;
      break;
    case Gate::Airborne:
      if (!(f.y < 0)) return false;
      break;
  }
  return s.classGate == nullptr || s.classGate(f);
}

int Complete(const Scan& s, int16_t code, uint8_t entry) {
  return s.addButton ? code + ButtonIndex(entry) : code;
}

}  // namespace

int RunScan(const CharacterBase& f, const Scan& s) {
  const int count = s.stepCount < kMaxSteps ? s.stepCount : kMaxSteps;
  if (count <= 0) return -1;
  // The gate holds or fails for the whole scan; failing, the scan cannot leave
  // its first step, so it cannot complete.
  if (!GateHolds(f, s)) return -1;
  int window = s.window;
  if (window > kInputHistorySize) window = kInputHistorySize;
  // historyPos is kept in 0..179 by ReadInput; a stray value must not index
  // outside the ring.
  int pos = f.historyPos % kInputHistorySize;
  if (pos < 0) pos += kInputHistorySize;
  StepTest tests[kMaxSteps];
  for (int k = 0; k < count; ++k) tests[k] = TestOf(s.steps[k], f.facing);
  int state = 0;
  // The newest `window` entries, oldest first.
  int at = pos - window;
  if (at < 0) at += kInputHistorySize;
  for (int n = 0; n < window; ++n) {
    const uint8_t entry = f.inputHistory[at];
    if (++at == kInputHistorySize) at = 0;
    const Step& step = s.steps[state];
    const bool aborts = (entry & step.abortButtons) != 0;
    if (step.abortFirst && aborts) return -1;
    if (tests[state].Holds(entry)) {
      if (step.withNext && state + 1 < count && tests[state + 1].Holds(entry)) {
        state += 2;
        if (state >= count) return Complete(s, s.code, entry);
      } else {
        ++state;
        if (state >= count) return Complete(s, s.laterCode, entry);
      }
      continue;
    }
    if (aborts) return -1;
  }
  return -1;
}

void RunScans(CharacterBase& f, const Scan* scans, int count) {
  f.command = 99;
  for (int i = 0; i < count; ++i) {
    const int code = RunScan(f, scans[i]);
    if (code >= 0) {
      f.command = static_cast<int16_t>(code);
      return;
    }
  }
}

}  // namespace scan
