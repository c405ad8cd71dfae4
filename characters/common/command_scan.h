#pragma once
// The table-driven command recognizer. Each class lists its scans in the
// order they run; RunScans writes `command` = 99 and then the code of the
// first scan that completes.
//
// One scan walks the newest `window` entries of the 180-entry input history,
// oldest first, with a step counter s starting at 0. Per entry only the step
// s is tested (the machine tests from the highest step down, each only at its
// own s, so an entry advances s by one at most): an abort ends the scan, a
// match advances s, anything else leaves s as it is. Passing the last step
// completes the scan. A step marked `withNext` lets the entry that meets it
// also meet the following step at once (a motion's button on its last
// direction): that completion gives `code`, a completion on a later entry
// gives `laterCode`.
//
// History entry bits: 0 right, 1 left, 2 down, 3 up (absolute), 4..7 the
// buttons A, B, C, D newly pressed in that tick.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/character_base.h"
#include "core/command_code.h"

namespace scan {

// Entry bits.
constexpr uint8_t kRight = 0x01;
constexpr uint8_t kLeft = 0x02;
constexpr uint8_t kDown = 0x04;
constexpr uint8_t kUp = 0x08;
constexpr uint8_t kDirections = 0x0F;
constexpr uint8_t kA = 0x10;
constexpr uint8_t kB = 0x20;
constexpr uint8_t kC = 0x40;
constexpr uint8_t kD = 0x80;
constexpr uint8_t kButtons = 0xF0;

// Directions of a step. Forward and back follow `facing` at the time of the
// scan; Right and Left are absolute. A direction matches the entry's four
// direction bits exactly.
enum class Dir : uint8_t {
  Neutral,
  Up,
  Down,
  Forward,
  Back,
  DownForward,
  DownBack,
  UpForward,
  UpBack,
  Right,
  Left,
};

enum class Match : uint8_t {
  Direction,  // the entry's direction bits equal `dir`
  Empty,  // the whole entry is 0: no direction, no new button
  Button,  // any of the `buttons` bits is set
  UpClear,  // the up bit is clear
  UpSet,  // the up bit is set
};

struct Step {
  Match match = Match::Direction;
  Dir dir = Dir::Neutral;
  uint8_t buttons = 0;  // Button: the bits that match
  uint8_t abortButtons = 0;  // any of these new while waiting here ends the scan
  bool abortFirst = false;  // the abort is tested before the match
  bool withNext = false;  // the same entry may also meet the next step
};

// Condition on the first step: while it fails the scan never leaves s = 0.
enum class Gate : uint8_t {
  None,
  MeterAtLeast,  // superMeter >= gateValue
  MeterExactly,  // superMeter == gateValue
  Airborne,  // y < 0
};

constexpr int kMaxSteps = 8;

struct Scan {
  uint8_t window = 0;  // newest entries walked, 1..180
  uint8_t stepCount = 0;
  Step steps[kMaxSteps];
  Gate gate = Gate::None;
  int16_t gateValue = 0;
  // Optional class condition on the first step, ANDed with `gate`.
  bool (*classGate)(const CharacterBase& fighter) = nullptr;
  int16_t code = 0;  // written on completion through a `withNext` entry
  int16_t laterCode = 0;  // written on completion on a later entry
  // Add the index of the highest new button of the completing entry
  // (D 3, C 2, B 1, A 0) to the code.
  bool addButton = false;
};

// Step builders for the tables.
constexpr Step D(Dir d, bool withNext = false) {
  return Step{Match::Direction, d, 0, 0, false, withNext};
}
constexpr Step Btn(uint8_t bits, uint8_t abortBits = 0, bool abortFirst = false) {
  return Step{Match::Button, Dir::Neutral, bits, abortBits, abortFirst, false};
}
constexpr Step Empty(uint8_t abortBits = 0, bool abortFirst = false) {
  return Step{Match::Empty, Dir::Neutral, 0, abortBits, abortFirst, false};
}
constexpr Step DirAbort(Dir d, uint8_t abortBits, bool abortFirst) {
  return Step{Match::Direction, d, 0, abortBits, abortFirst, false};
}
constexpr Step UpClear() { return Step{Match::UpClear, Dir::Neutral, 0, 0, false, false}; }
constexpr Step UpSet() { return Step{Match::UpSet, Dir::Neutral, 0, 0, false, false}; }

// Index of the highest new button in an entry: D 3, C 2, B 1, A 0 (0 when none).
int ButtonIndex(uint8_t entry);

// The direction bits of `d` for a fighter facing `facing` (+1 right).
uint8_t DirectionBits(Dir d, int8_t facing);

// Runs one scan over the fighter's history. Returns the code, or -1 when the
// scan aborted or ran out of entries.
int RunScan(const CharacterBase& fighter, const Scan& scan);

// `command` = 99, then the scans in order until one completes.
void RunScans(CharacterBase& fighter, const Scan* scans, int count);

template <std::size_t N>
void RunScans(CharacterBase& fighter, const std::array<Scan, N>& scans) {
  RunScans(fighter, scans.data(), static_cast<int>(N));
}

namespace detail {
template <class T>
struct PieceSize {
  static constexpr std::size_t value = 1;
};
template <std::size_t N>
struct PieceSize<std::array<Scan, N>> {
  static constexpr std::size_t value = N;
};
constexpr void Put(Scan* out, std::size_t& n, const Scan& s) { out[n++] = s; }
template <std::size_t N>
constexpr void Put(Scan* out, std::size_t& n, const std::array<Scan, N>& piece) {
  for (const Scan& s : piece) out[n++] = s;
}
}  // namespace detail

// A scan list from scans and runs of scans (std::array), in the order given:
// the order is the priority.
template <class... Pieces>
constexpr auto List(const Pieces&... pieces) {
  std::array<Scan, (detail::PieceSize<Pieces>::value + ...)> out{};
  std::size_t n = 0;
  (detail::Put(out.data(), n, pieces), ...);
  return out;
}

// Steps given one by one (a `withNext` step lets one entry meet the next
// too), with one code however the scan completes: a class's own sequence.
constexpr Scan Steps(uint8_t window, std::initializer_list<Step> steps, int16_t code,
                     Gate gate = Gate::None, int16_t gateValue = 0) {
  Scan s;
  s.window = window;
  for (const Step& st : steps) {
    if (s.stepCount < kMaxSteps) s.steps[s.stepCount++] = st;
  }
  s.gate = gate;
  s.gateValue = gateValue;
  s.code = s.laterCode = code;
  return s;
}

// Builders of the shapes most scans share.
// A motion of `dirs` whose button may come with the last direction or on a
// later entry; the code is base + button index (laterBase + index for a
// button on a later entry: the dual codes such as 160 / 170).
constexpr Scan Motion(uint8_t window, std::initializer_list<Dir> dirs, int16_t base,
                      Gate gate = Gate::None, int16_t gateValue = 0, int16_t laterBase = -1) {
  Scan s;
  s.window = window;
  for (Dir d : dirs) {
    if (s.stepCount < kMaxSteps - 1) s.steps[s.stepCount++] = D(d);
  }
  if (s.stepCount > 0) s.steps[s.stepCount - 1].withNext = true;
  s.steps[s.stepCount++] = Btn(kButtons);
  s.gate = gate;
  s.gateValue = gateValue;
  s.code = base;
  s.laterCode = laterBase < 0 ? base : laterBase;
  s.addButton = true;
  return s;
}

// The button sequence of the top supers: A, an empty entry, A, `dir`, B,
// then C, within 135 entries, counted only while superMeter is exactly
// `meter` (or as `gate` says). B, C or D out of turn ends the scan (A too while waiting for B);
// an entry that holds the awaited button advances even with others.
constexpr Scan ButtonSequence(int16_t code, Dir dir, int16_t meter = 3000,
                             Gate gate = Gate::MeterExactly) {
  return Steps(135,
               {Btn(kA), Empty(kB | kC | kD), Btn(kA, kB | kC | kD, true), D(dir),
                Btn(kB, kA | kC | kD), Btn(kC)},
               code, gate, meter);
}

// neutral, down, neutral, down, then `button` on a later entry.
constexpr Scan DownDown(int16_t code, uint8_t button) {
  return Steps(90, {D(Dir::Neutral), D(Dir::Down), D(Dir::Neutral), D(Dir::Down), Btn(button)},
               code);
}

// An entry without up, then a later one with up, within 5 entries.
constexpr Scan UpTap(int16_t code = 6) { return Steps(5, {UpClear(), UpSet()}, code); }

// neutral, dir, neutral, dir (absolute directions); buttons are ignored.
constexpr Scan DoubleTap(int16_t code, Dir dir) {
  return Steps(45, {D(Dir::Neutral), D(dir), D(Dir::Neutral), D(dir)}, code);
}

// The supers' motions most classes share, each a motion with the button
// index added, counted from `gateValue` meter up unless a class says
// otherwise.
constexpr Scan DoubleQuarterCircleForward(Gate gate = Gate::MeterAtLeast,
                                          int16_t gateValue = 1000) {
  return Motion(70,
                {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                 Dir::Forward},
                CommandCode::DoubleQuarterCircleForward, gate, gateValue);
}
constexpr Scan DoubleQuarterCircleBack(Gate gate = Gate::MeterAtLeast, int16_t gateValue = 1000) {
  return Motion(70, {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack, Dir::Back},
                CommandCode::DoubleQuarterCircleBack, gate, gateValue);
}
constexpr Scan ForwardHalfCircleForward(Gate gate = Gate::MeterAtLeast,
                                        int16_t gateValue = 1000) {
  return Motion(60, {Dir::Forward, Dir::Back, Dir::DownBack, Dir::DownForward},
                CommandCode::ForwardHalfCircleForward, gate, gateValue);
}
// Quarter circle back then down-forward, forward: the button with the
// forward gives 160 + index, a later one 170 + index.
constexpr Scan QuarterCircleBackForward(uint8_t window = 70, Gate gate = Gate::MeterAtLeast,
                                        int16_t gateValue = 1000) {
  return Motion(window, {Dir::Down, Dir::DownBack, Dir::Back, Dir::DownForward, Dir::Forward},
                CommandCode::Motion160, gate, gateValue, CommandCode::QuarterCircleBackForward);
}
// Forward, down-forward, down-back twice over: 160 + button index.
constexpr Scan ForwardDownBackTwice(uint8_t window = 90, Gate gate = Gate::MeterAtLeast,
                                    int16_t gateValue = 1000) {
  return Motion(window,
                {Dir::Forward, Dir::DownForward, Dir::DownBack, Dir::Forward, Dir::DownForward,
                 Dir::DownBack},
                CommandCode::Motion160, gate, gateValue);
}

// Back, down-back, down-forward twice over: 150 + button index.
constexpr Scan DoubleHalfCircleForward(Gate gate = Gate::None, int16_t gateValue = 0) {
  return Motion(90,
                {Dir::Back, Dir::DownBack, Dir::DownForward, Dir::Back, Dir::DownBack,
                 Dir::DownForward},
                CommandCode::DoubleHalfCircleForward, gate, gateValue);
}

// Neutral and down three times over, then C on a later entry.
constexpr Scan TripleDownC(Gate gate = Gate::MeterExactly, int16_t gateValue = 3000) {
  return Steps(80,
               {D(Dir::Neutral), D(Dir::Down), D(Dir::Neutral), D(Dir::Down), D(Dir::Neutral),
                D(Dir::Down), Btn(kC)},
               CommandCode::Sequence92, gate, gateValue);
}

// Forward, B, A, forward, an empty entry, A (91), within 135 entries. A
// button out of turn while a button step waits ends the scan; the abort is
// tested first, so an entry with A and B together ends the wait for B.
constexpr Scan ForwardBAForwardA(Gate gate = Gate::MeterExactly, int16_t gateValue = 3000) {
  constexpr uint8_t kNotA = kB | kC | kD;
  return Steps(135,
               {D(Dir::Forward), Btn(kB, kA | kC | kD, true), Btn(kA, kNotA, true),
                D(Dir::Forward), Empty(), Btn(kA, kNotA, true)},
               CommandCode::Sequence91, gate, gateValue);
}

// Two quarter circles forward, B with the last forward or later, then C on
// a later entry (95): B and C in one entry do not complete it.
constexpr Scan DoubleForwardBC(uint8_t window, Gate gate = Gate::None, int16_t gateValue = 0) {
  Scan s = Motion(window,
                  {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                   Dir::Forward},
                  CommandCode::Sequence95, gate, gateValue);
  s.steps[6] = Btn(kB);
  s.steps[7] = Btn(kC);
  s.stepCount = 8;
  s.addButton = false;
  return s;
}

// C on its own entry, then two quarter circles forward (97); the code comes
// on the last forward, with no button after it.
constexpr Scan CDoubleForward(uint8_t window, Gate gate = Gate::None, int16_t gateValue = 0) {
  return Steps(window,
               {Btn(kC), D(Dir::Down), D(Dir::DownForward), D(Dir::Forward), D(Dir::Down),
                D(Dir::DownForward), D(Dir::Forward)},
               CommandCode::Sequence97, gate, gateValue);
}

// Down, forward, down-forward, then C with the last direction or later;
// other buttons do not count.
constexpr Scan DownForwardC(uint8_t window, Gate gate = Gate::None, int16_t gateValue = 0) {
  return Steps(window, {D(Dir::Down), D(Dir::Forward), D(Dir::DownForward, true), Btn(kC)},
               CommandCode::Sequence96, gate, gateValue);
}

// The specials' motions most lists end with, within 55 entries: forward,
// down, down-forward; the quarter circle forward; the quarter circle back.
// Options add the half circle forward first and back, down-back, down
// before the quarter circle back (with its own gate).
enum MotionOption : uint8_t {
  kHalfCircleForward = 1,
  kBackDownBackDown = 2,
  kBackDownBackDownAirborne = 4,  // kBackDownBackDown counted only in the air
};

constexpr std::size_t MotionCount(uint8_t options) {
  return 3 + ((options & kHalfCircleForward) ? 1 : 0) +
         ((options & (kBackDownBackDown | kBackDownBackDownAirborne)) ? 1 : 0);
}

template <uint8_t kOptions = 0>
constexpr std::array<Scan, MotionCount(kOptions)> CommonMotions() {
  std::array<Scan, MotionCount(kOptions)> out{};
  std::size_t n = 0;
  if (kOptions & kHalfCircleForward) {
    out[n++] = Motion(55, {Dir::Back, Dir::DownBack, Dir::DownForward},
                      CommandCode::HalfCircleForward);
  }
  out[n++] = Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward},
                    CommandCode::ForwardDownDownForward);
  out[n++] = Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward},
                    CommandCode::QuarterCircleForward);
  if (kOptions & (kBackDownBackDown | kBackDownBackDownAirborne)) {
    out[n++] = Motion(55, {Dir::Back, Dir::DownBack, Dir::Down}, CommandCode::BackDownBackDown,
                      (kOptions & kBackDownBackDownAirborne) ? Gate::Airborne : Gate::None);
  }
  out[n++] = Motion(55, {Dir::Down, Dir::DownBack, Dir::Back}, CommandCode::QuarterCircleBack);
  return out;
}

// The up tap, then the down-downs D, C, B, A.
constexpr std::array<Scan, 5> UpAndDownTaps() {
  return {UpTap(CommandCode::UpTap), DownDown(CommandCode::DownDownD, kD),
          DownDown(CommandCode::DownDownC, kC), DownDown(CommandCode::DownDownB, kB),
          DownDown(CommandCode::DownDownA, kA)};
}

// The double taps right, then left.
constexpr std::array<Scan, 2> DoubleTaps() {
  return {DoubleTap(CommandCode::DoubleTapRight, Dir::Right),
          DoubleTap(CommandCode::DoubleTapLeft, Dir::Left)};
}

// The taps every list ends with: up, the down-downs, the double taps.
constexpr auto Taps() { return List(UpAndDownTaps(), DoubleTaps()); }

// The tail most lists end with: the common motions, then the taps.
template <uint8_t kOptions = 0>
constexpr auto CommonTail() {
  return List(CommonMotions<kOptions>(), Taps());
}

}  // namespace scan
