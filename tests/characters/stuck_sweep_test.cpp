// Every class against itself, on the sample data and on two shorter copies
// of it: computer matches at the strongest level and a scripted run through
// its air moves, throws, specials and supers. No fighter may be left unable
// to act: standing or crouching in the air, hanging in the air with nothing
// bringing it down, held after the hold ended, or kept in one move far
// longer than its animation.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "characters/roster.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/cpu_match.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
namespace M = MoveNumber;

// Budgets, in logic ticks: the computer matches (played one after another
// under new seeds until spent) and the script's wait for a move to end.
constexpr uint64_t kMatchTicks = 20000;
constexpr int kScriptWaitFrames = 300;

// How long each fault may last before it counts (ticks the fighter ran,
// hitstop and the opponent's freeze left out).
constexpr int kGroundPoseInAirTicks = 3;
constexpr int kHangingTicks = 1200;
constexpr int kHeldAfterHoldTicks = 30;
// A move may run this many times its animation's length, plus a flat cap,
// before it counts as never ending.
constexpr int kMoveLengthFactor = 4;
constexpr int kMoveExtraTicks = 1200;

struct Row {
  RosterClass cls;
  DataVariant variant;
};

uint8_t IdOf(RosterClass cls) {
  for (uint8_t id = 0; id <= kLastLoadingId; ++id) {
    if (ClassOfId(id) == cls) return id;
  }
  return 0;
}

std::string RowName(const Row& r) {
  return std::string(RosterOf(r.cls).dir) + "_" + class_fixture::DataVariantName(r.variant);
}

void PrintTo(const Row& r, std::ostream* os) { *os << RowName(r); }

std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (int c = 0; c < kRosterClassCount; ++c) {
    for (DataVariant v :
         {DataVariant::Sample, DataVariant::OneFrameEach, DataVariant::CutToThree}) {
      rows.push_back({static_cast<RosterClass>(c), v});
    }
  }
  return rows;
}

bool GroundPose(uint16_t m) {
  return m == M::Stand || m == M::WalkForward || m == M::WalkBack || m == M::Crouch ||
         m == M::StandUp || m == M::CrouchDown || m == M::Land;
}

bool Held(uint16_t m) { return m >= M::FirstHeld && m <= M::LastHeld; }

// Poses a fighter may keep for as long as the player likes.
bool IdlePose(uint16_t m) {
  return m == M::Stand || m == M::WalkForward || m == M::WalkBack || m == M::Crouch;
}

// The opponent still in a move, or with an object of its own, that may hold.
bool MayHold(const CharacterBase& o) {
  if (o.moveNumber >= M::FirstAttack) return true;
  for (int i = 0; i < kObjectSlots; ++i) {
    const uint16_t m = o.objects[i].moveNumber;
    if (o.objectActive[i] && m >= M::FirstObject && m < M::ClassObject495) return true;
  }
  return false;
}

int AnimationTicks(const CharacterBase& f, uint16_t m) {
  int sum = 0;
  const int n = FrameCountOf(f.sequenceTable, m);
  for (int i = 0; i < n; ++i) sum += std::max(0, FrameDurationOf(f.sequenceTable, m, i));
  return sum;
}

struct Sample {
  uint64_t tick;
  uint16_t move, frame;
  double x, y, vx, vy, ay;
  int16_t hitstop, freeze;
  uint16_t opponentMove;
};

// The one checker: fed the state of both fighters after every tick, it
// keeps the first tick of each kind of fault per player, with the last
// ticks that led there.
class StuckChecker {
 public:
  explicit StuckChecker(std::string row) : row_(std::move(row)) {}

  // A new run (a match or the script): its ticks count from 1.
  void Begin(std::string run) {
    run_ = std::move(run);
    tick_ = 0;
    for (Watch& w : watch_) w = Watch{};
  }

  void Tick(CharacterBase* const fighters[2]) {
    ++tick_;
    ++total_;
    for (int p = 0; p < 2; ++p) Check(p, *fighters[p], *fighters[1 - p]);
  }

  const std::vector<std::string>& Faults() const { return faults_; }
  uint64_t Ticks() const { return total_; }

 private:
  static constexpr int kTrace = 6;
  enum Kind { GroundPoseInAir, Hanging, HeldAfterHold, MoveNeverEnds, kKinds };

  struct Watch {
    int groundInAir = 0, hanging = 0, heldFree = 0, inMove = 0;
    uint16_t move = 0xFFFF, previousMove = 0xFFFF;
    uint64_t enteredAt = 0;
    double vy = 0, ay = 0;
    std::array<Sample, kTrace> trace{};
    int traced = 0;
    bool reported[kKinds] = {};
  };

  void Check(int p, const CharacterBase& f, const CharacterBase& o) {
    Watch& w = watch_[p];
    const Sample s{tick_, f.moveNumber, f.frame, f.x, f.y, f.vx, f.vy, f.ay, f.hitstop,
                   o.opponentFreeze, o.moveNumber};
    w.trace[w.traced++ % kTrace] = s;
    if (f.moveNumber != w.move) {
      w.previousMove = w.move;
      w.move = f.moveNumber;
      w.enteredAt = tick_;
      w.inMove = 0;
    }
    // A frozen fighter does not move; its clocks wait with it.
    if (f.hitstop != 0 || o.opponentFreeze != 0) return;
    const bool airborne = f.y < 0;

    w.groundInAir = airborne && GroundPose(f.moveNumber) ? w.groundInAir + 1 : 0;
    if (w.groundInAir > kGroundPoseInAirTicks) {
      Report(p, w, GroundPoseInAir, "ground pose in the air");
    }

    // A held fighter goes where its holder puts it, for as long as the
    // holder's move or object lasts; the holder answers for that.
    const bool pinned = Held(f.moveNumber) && MayHold(o);
    const bool still = airborne && !pinned && f.vy <= 0 && f.ay <= 0 && f.vy == w.vy &&
                       f.ay == w.ay;
    w.hanging = still ? w.hanging + 1 : 0;
    w.vy = f.vy;
    w.ay = f.ay;
    if (w.hanging > kHangingTicks) {
      Report(p, w, Hanging, "hangs in the air, nothing brings it down");
    }

    w.heldFree = Held(f.moveNumber) && !MayHold(o) ? w.heldFree + 1 : 0;
    if (w.heldFree > kHeldAfterHoldTicks) Report(p, w, HeldAfterHold, "held after the hold ended");

    ++w.inMove;
    const int limit = kMoveLengthFactor * AnimationTicks(f, f.moveNumber) + kMoveExtraTicks;
    if (!IdlePose(f.moveNumber) && !pinned && w.inMove > limit) {
      Report(p, w, MoveNeverEnds,
             ("never leaves its move (limit " + std::to_string(limit) + " ticks)").c_str());
    }
  }

  void Report(int p, Watch& w, Kind kind, const char* what) {
    if (w.reported[kind]) return;
    w.reported[kind] = true;
    std::string m = row_ + " " + run_ + ": player " + std::to_string(p + 1) + " " + what +
                    " (in move " + std::to_string(w.move) + " since tick " +
                    std::to_string(w.enteredAt) + ", after move " +
                    std::to_string(w.previousMove) + ")\n";
    const int n = std::min(w.traced, kTrace);
    for (int i = w.traced - n; i < w.traced; ++i) {
      const Sample& s = w.trace[i % kTrace];
      char line[200];
      std::snprintf(line, sizeof line,
                    "  tick %llu move %u frame %u x %.2f y %.2f vx %.3f vy %.3f ay %.3f"
                    " hitstop %d freeze %d opponent in %u\n",
                    static_cast<unsigned long long>(s.tick), s.move, s.frame, s.x, s.y, s.vx,
                    s.vy, s.ay, s.hitstop, s.freeze, s.opponentMove);
      m += line;
    }
    faults_.push_back(m);
  }

  std::string row_;
  std::string run_;
  uint64_t tick_ = 0, total_ = 0;
  Watch watch_[2];
  std::vector<std::string> faults_;
};

// --- the script: player 1 types, player 2 stands ---

// Directions relative to player 1's facing: F is toward the opponent.
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t A = button::A, B = button::B, C = button::C, Dn = button::D;
constexpr uint8_t DF = D | F, DB = D | Bk, UF = U | F, UB = U | Bk;

uint8_t ToFacing(uint8_t mask, int8_t facing) {
  if (facing >= 0) return mask;
  const uint8_t sides = mask & (F | Bk);
  const uint8_t swapped = sides == F ? Bk : sides == Bk ? F : sides;
  return static_cast<uint8_t>((mask & ~(F | Bk)) | swapped);
}

struct Phase {
  bool close;  // walk up to the opponent first
  std::vector<uint8_t> masks;  // one per displayed frame
};

// Each direction held for two frames, the button pressed with the last.
std::vector<uint8_t> Motion(const std::vector<uint8_t>& dirs, uint8_t button) {
  std::vector<uint8_t> v;
  for (size_t i = 0; i < dirs.size(); ++i) {
    v.push_back(dirs[i]);
    v.push_back(i + 1 == dirs.size() ? static_cast<uint8_t>(dirs[i] | button) : dirs[i]);
  }
  return v;
}

// A jump, then `air` from its `delay`th frame on.
std::vector<uint8_t> Jump(uint8_t dir, int delay, std::initializer_list<uint8_t> air) {
  std::vector<uint8_t> v(3, dir);
  v.resize(static_cast<size_t>(delay), 0);
  v.insert(v.end(), air.begin(), air.end());
  return v;
}

std::vector<Phase> Script() {
  std::vector<Phase> s;
  // In the air: normals, chains, a second jump, air dashes and what follows
  // them, air motions, a high jump.
  for (uint8_t dir : {U, UF, UB}) {
    for (uint8_t b : {A, B, C, Dn}) s.push_back({false, Jump(dir, 8, {b})});
  }
  s.push_back({true, Jump(UF, 6, {A, 0, 0, 0, B, 0, 0, 0, C})});
  s.push_back({false, Jump(U, 10, {U, U, 0, 0, 0, 0, C})});
  for (uint8_t b : {A, B, C, Dn}) {
    s.push_back({false, Jump(UF, 8, {F, F, 0, 0, F, F, 0, 0, 0, 0, b})});
    s.push_back({false, Jump(UB, 8, {Bk, Bk, 0, 0, Bk, Bk, 0, 0, 0, 0, b})});
    s.push_back({true, Jump(U, 6, {D, D, DF, DF, static_cast<uint8_t>(F | b)})});
    s.push_back({false, Jump(U, 6, {D, D, DB, DB, static_cast<uint8_t>(Bk | b)})});
    s.push_back({false, Jump(U, 6, {D, D, 0, D, static_cast<uint8_t>(D | b)})});
  }
  s.push_back({false, {D, D, D, U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, B}});
  // Throws and holds at close range, dashes into attacks.
  for (uint8_t b : {C, Dn, B}) {
    s.push_back({true, {static_cast<uint8_t>(F | b)}});
    s.push_back({true, {static_cast<uint8_t>(Bk | b)}});
  }
  s.push_back({false, {F, F, 0, 0, F, F, 0, 0, 0, 0, C}});
  s.push_back({false, {Bk, Bk, 0, 0, Bk, Bk, 0, 0, 0, 0, A}});
  // Specials and supers with a full meter, close and at a distance.
  const std::vector<std::vector<uint8_t>> motions = {
      {D, DF, F},         {F, D, DF},         {D, DB, Bk},        {Bk, D, DB},
      {Bk, DB, D, DF, F}, {F, DF, D, DB, Bk}, {D, 0, D},          {Bk, D, Bk, D},
      {D, DF, F, D, DF, F}, {D, DB, Bk, D, DB, Bk}, {F, Bk, DB, D, DF, F},
      {Bk, F, DF, D, DB, Bk}, {D, DB, Bk, F},
  };
  bool close = true;
  for (const std::vector<uint8_t>& dirs : motions) {
    for (uint8_t b : {A, B, C, Dn}) {
      s.push_back({close, Motion(dirs, b)});
      close = !close;
    }
  }
  // Charges: held back or down, then forward or up with a button.
  s.push_back({false, [] {
                 std::vector<uint8_t> v(40, Bk);
                 v.push_back(F | A);
                 return v;
               }()});
  s.push_back({true, [] {
                 std::vector<uint8_t> v(40, D);
                 v.push_back(U | C);
                 return v;
               }()});
  return s;
}

bool AtRest(const CharacterBase& f) { return f.y == 0 && IdlePose(f.moveNumber); }

// Runs frames until both fighters are at rest, at most `limit`; false when
// the battle left.
bool RunToRest(ClassBattle& b, int limit) {
  for (int i = 0; i < limit && !(AtRest(*b.fighter[0]) && AtRest(*b.fighter[1])); ++i) {
    if (b.h->Run(1) == 0) return false;
  }
  return true;
}

// Runs the script; player 2 gets its life back between phases, so that the
// script is not cut short by a decided match. A move still running when
// the wait ends is the checker's to judge; the script types on.
void RunScript(ClassBattle& b) {
  CharacterBase& me = *b.fighter[0];
  CharacterBase& other = *b.fighter[1];
  b.RunToFight();
  for (const Phase& phase : Script()) {
    if (!RunToRest(b, kScriptWaitFrames)) return;
    other.life = kFullLife;
    me.superMeter = 3000;
    // Gauges that keep a fighter in flight are filled on the ground only.
    if (me.y == 0) me.boostGauge = 1000;
    for (int i = 0; phase.close && i < 120 && std::abs(other.x - me.x) > 45; ++i) {
      b.h->HoldButtons(0, ToFacing(F, me.facing));
      if (b.h->Run(1) == 0) return;
    }
    for (uint8_t mask : phase.masks) {
      b.h->HoldButtons(0, ToFacing(mask, me.facing));
      if (b.h->Run(1) == 0) return;
    }
    b.h->HoldButtons(0, 0);
  }
  RunToRest(b, kScriptWaitFrames);
}

class StuckSweep : public ::testing::TestWithParam<Row> {};

TEST_P(StuckSweep, NoFighterIsLeftUnableToAct) {
  const Row& r = GetParam();
  const std::string& folder = class_fixture::DataVariantFolder(r.variant, r.cls);
  ASSERT_FALSE(folder.empty());
  const uint8_t id = IdOf(r.cls);
  StuckChecker checker(RowName(r));

  // Computer matches at level 4, seed after seed, until the budget is spent.
  uint64_t matchTicks = 0;
  for (uint32_t seed = 1; matchTicks < kMatchTicks; ++seed) {
    ClassBattle b(cpu_match::ComputerSetup(id, id, seed), folder, 4);
    ASSERT_TRUE(b.Ok());
    checker.Begin("match seed " + std::to_string(seed));
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      checker.Tick(b.fighter);
      ++matchTicks;
    });
    const uint64_t before = matchTicks;
    while (matchTicks < kMatchTicks && b.h->Run(1) == 1) {
    }
    b.h->OnEveryTick({});
    if (matchTicks == before) break;
  }

  battle_harness::BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = id;
  setup.drawEveryFrame = false;
  ClassBattle b(setup, folder);
  ASSERT_TRUE(b.Ok());
  checker.Begin("script");
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) { checker.Tick(b.fighter); });
  RunScript(b);
  b.h->OnEveryTick({});

  for (const std::string& f : checker.Faults()) ADD_FAILURE() << f;
  RecordProperty("ticks", std::to_string(checker.Ticks()));
}

INSTANTIATE_TEST_SUITE_P(Classes, StuckSweep, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& i) { return RowName(i.param); });

}  // namespace
