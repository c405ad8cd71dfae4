#pragma once
// woldane (and woldaneB, which plays woldane's normals and supers) in the
// two fixtures: a headless battle on the sample data (side 0 the class,
// side 1 the same class unless the set-up names another), and an arena of
// two fighters ticked by hand on the class's sample animations, with draws
// that a test forces through the replay stream.
#include <cstdio>
#include <string>
#include <vector>

#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace woldane_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kWoldaneId = 24;
constexpr uint8_t kWoldaneBId = 18;
constexpr uint8_t kPelmId = 1;

// The body points of both classes (woldaneB plays woldane's pictures).
constexpr int16_t kBodyX[5] = {-13, 14, 0, 0, 0}, kBodyY[5] = {-60, 0, 0, 0, 0};

// The class C of character id `Id` on side 0.
template <typename C, uint8_t Id, RosterClass Cls>
class BattleOf : public ClassBattle {
 public:
  explicit BattleOf(const std::string& folder, BattleSetup setup = Pair(), float level = 1)
      : ClassBattle(setup, folder, level) {
    if (!Ok()) return;
    me = static_cast<C*>(fighter[0]);
    if (ClassOfId(setup.characterId[1]) == Cls) other = static_cast<C*>(fighter[1]);
  }

  static BattleSetup Pair() {
    BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = Id;
    return setup;
  }

  C* me = nullptr;
  C* other = nullptr;
};
using WoldaneBattle = BattleOf<WoldaneCharacter, kWoldaneId, RosterClass::Woldane>;
using WoldaneBBattle = BattleOf<WoldaneBCharacter, kWoldaneBId, RosterClass::WoldaneB>;

// The recorded matches of both classes. Frames (after the round call) at
// which player 1 gets the meter or boost a move needs and types it; before
// 200 the round is called.
struct Cue {
  uint64_t frame;
  int16_t meter;
  double boost;
  uint8_t input[6];
};

// Player 1 types the cues and pokes between them; player 2 jumps, guards
// and pokes, and stands still around player 1's cues. In the flight (the
// cue of D) player 1 flies forward and up, back and down until `flying`
// frames into it, then holds `after`.
template <size_t N>
uint8_t CueScript(const Cue (&cues)[N], int side, uint64_t frame, uint64_t flying, uint8_t after) {
  namespace btn = button;
  constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
  constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;
  static const uint8_t kPokes1[] = {D, D | F, F | A, 0, 0, B, 0, U, 0, 0, C, 0, D | A, 0, 0};
  static const uint8_t kPokes2[] = {Bk, Bk, D | A, 0, U, 0, 0, C, D, D | F, F | B, 0, F, F, 0, B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  for (const Cue& c : cues) {
    if (f + 120 >= c.frame && f < c.frame) return 0;  // both settle
    if (f >= c.frame && f < c.frame + 6) return side == 0 ? c.input[f - c.frame] : 0;
    if (f >= c.frame && f < c.frame + 600) {
      if (side == 1) return 0;
      if (c.input[0] != btn::D) return 0;
      return f < c.frame + flying ? ((f / 40) % 2 ? F | U : Bk | D) : after;
    }
  }
  if (side == 1) return kPokes2[(f / 3) % sizeof kPokes2];
  return kPokes1[(f / 2) % sizeof kPokes1];
}

// The meters, gauges and lives at the cues' frames, the same in both runs:
// the match goes on until the script ends it.
template <size_t N>
void SetForCue(ClassBattle& b, const Cue (&cues)[N], uint64_t frame) {
  for (const Cue& c : cues) {
    if (frame + 1 != 200 + c.frame) continue;
    b.fighter[0]->superMeter = c.meter;
    b.fighter[0]->boostGauge = c.boost;
    b.fighter[0]->life = b.fighter[1]->life = kFullLife;
  }
}

// An F6 restart with player 1 flying into it (the script from frame 5100)
// and class fields set by `dirty`: player 1's flight and first body point
// on the frame after.
struct FlightRestart : class_fixture::RestartRun {
  int32_t flightAfter = -1;
  int16_t bodyPointX0 = 0;
};

template <typename Battle, typename C>
FlightRestart RunFlightRestart(const std::string& folder, const BattleSetup& setup,
                               uint8_t (*script)(int side, uint64_t frame), int32_t C::*flight,
                               const ClassBattle::Slots& dirty) {
  Battle b(folder, setup);
  EXPECT_TRUE(b.Ok());
  FlightRestart r;
  if (!b.Ok()) return r;
  const bool recording = setup.replay == battle_harness::ReplaySetup::Record;
  b.RunDirtyRestart(recording, script, 5100, 0, dirty, [&](CharacterBase** slots) {
    const auto* f = static_cast<const C*>(slots[0]);
    r.flightAfter = f->*flight;
    r.bodyPointX0 = f->bodyPointX[0];
  });
  r.Take(*b.h);
  return r;
}

// The restarted fighter is a fresh one, and the restart plays back.
inline void ExpectFreshFlight(const FlightRestart& rec, const FlightRestart& play) {
  EXPECT_EQ(rec.flightAfter, 0);
  EXPECT_EQ(rec.bodyPointX0, kBodyX[0]);
  class_fixture::ExpectRestartPlayback(rec, play);
}

// The shared sample data of a test binary, and an arena on it.
class WoldaneTest : public class_fixture::ClassTest {};

// Side 0 a fighter of class C, side 1 the layer's probe, both on C's sample
// animations (`folder`), or on animations the test builds (empty folder).
template <typename C>
class ArenaOf : public skeleton_fixture::Arena {
 public:
  explicit ArenaOf(const std::string& folder = {}) {
    Replace<C>();
    if (!folder.empty()) {
      const std::string dir = fighter[0]->dataName;
      const std::string path = folder + "/" + dir + "/" + dir + ".pat";
      for (CharacterBase* f : fighter) {
        LoadPatternFile(path.c_str(), f->sequenceTable, f->patternTable);
      }
    }
    for (CharacterBase* f : fighter) {
      f->life = kFullLife;
      f->command = CommandCode::None;
    }
    w().x = 300;
    other().x = 400;
  }
  ~ArenaOf() {
    if (!wordsPath_.empty()) std::remove(wordsPath_.c_str());
  }

  C& w() { return *static_cast<C*>(fighter[0]); }

  // One battle tick of both fighters without input or hit tests: moves,
  // objects, motion, timers.
  void Both(int n = 1) {
    for (int i = 0; i < n; ++i) {
      for (CharacterBase* f : fighter) {
        f->soundRequest = kNoSound;
        f->voiceRequest = kNoSound;
      }
      fighter[0]->UpdateMove();
      fighter[1]->UpdateMove();
      fighter[0]->UpdateObjects();
      fighter[1]->UpdateObjects();
      fighter[0]->UpdatePosition();
      fighter[1]->UpdatePosition();
      fighter[0]->UpdateTimers();
      fighter[1]->UpdateTimers();
    }
  }
  // Both until `done` holds (bounded); the ticks run.
  template <typename Done>
  int BothUntil(Done done, int limit = 20000) {
    int n = 0;
    while (!done() && n < limit) {
      Both();
      ++n;
    }
    return n;
  }

  // Spawns object `move` at (ox, oy) with side 0's facing; returns its slot.
  int Spawn(int16_t move, double ox, double oy, int32_t id = 0) {
    SpawnRecord r;
    r.id = id;
    r.moveNumber = move;
    r.x = ox;
    r.y = oy;
    r.facing = w().facing;
    const int slot = w().objectNext;
    w().SpawnObject(&r);
    return slot;
  }
  // Slots of side 0's live objects numbered `move`.
  std::vector<int> Live(int16_t move) {
    std::vector<int> slots;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (w().objectActive[i] && w().objects[i].moveNumber == move) slots.push_back(i);
    }
    return slots;
  }

  // From now on Random returns `values` in order, each drawn as Random(lo,
  // hi) of the matching range, as a played replay would give them.
  struct Draw {
    int lo, hi, value;
  };
  void ForceDraws(const std::vector<Draw>& draws) {
    wordsPath_ = std::string("arena_draws_") + std::to_string(reinterpret_cast<uintptr_t>(this)) +
                 ".rep";
    std::FILE* f = std::fopen(wordsPath_.c_str(), "wb");
    for (const Draw& d : draws) {
      // The smallest word whose draw gives the value.
      const int span = d.hi - d.lo;
      const int word = ((d.value - d.lo) * 32768 + span - 1) / span;
      const unsigned char bytes[2] = {static_cast<unsigned char>(word & 0xFF),
                                      static_cast<unsigned char>(word >> 8)};
      std::fwrite(bytes, 1, 2, f);
    }
    std::fclose(f);
    game->replay.OpenRead(wordsPath_.c_str());
    game->replayMode = 1;  // playing
  }

 private:
  std::string wordsPath_;
};

// The flight of class C on its arena, ticked as the battle ticks it.
template <typename C>
struct Flight {
  // Presses D for one selection; true when the hover (179) started.
  static bool PressD(ArenaOf<C>& a) {
    C& w = a.w();
    w.buttonPressed[3] = 1;
    w.StartMoveFromInput();
    w.buttonPressed[3] = 0;
    return w.moveNumber == WoldaneMove::Hover;
  }
  // Selection, the class's pre-update (woldaneB's drain), then the move.
  static void Tick(ArenaOf<C>& a, int n = 1) {
    for (int i = 0; i < n; ++i) {
      a.w().StartMoveFromInput();
      a.w().PreUpdate();
      a.Tick();
    }
  }
  // Lifts the fighter into the hover, at its first counted tick.
  static void ToHover(ArenaOf<C>& a) {
    ASSERT_TRUE(PressD(a));
    while (a.w().frame < 7) Tick(a);
  }
};

using WoldaneArena = ArenaOf<WoldaneCharacter>;
using WoldaneBArena = ArenaOf<WoldaneBCharacter>;

}  // namespace woldane_fixture
