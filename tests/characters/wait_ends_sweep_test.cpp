// Every place where a move waits for an object, a partner, a companion or
// the opponent (or an object for its owner's move), on data where the move's
// frames and the objects' frames are shaped apart: the holds, the throw and
// capture scenes, the carriers, the partner's and companion's attacks, the
// time stop and the chain. Each row starts its move directly next to a
// standing (or airborne) opponent on the sample data; from the point where
// the wait begins (the opponent held, the scene entered, or the start) the
// class's move entries (179-399) or its object entries (400-505) are
// reshaped in the loaded tables as a modder's tool would write them, and
// held as the loader holds them. Within a bound well below every watchdog
// the move must end, the opponent be let go (not held, not frozen) and both
// fighters act again; the stuck checker must find nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "characters/common/skeleton_params.h"
#include "characters/exkorrin/exkorrin.h"
#include "characters/korrin/korrin.h"
#include "characters/roster.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "core/game_system.h"
#include "core/pattern.h"
#include "platform/crandom.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/stuck_checker.h"

namespace {

namespace M = MoveNumber;
using class_fixture::ClassBattle;
using fighter_states::IdlePose;
using fighter_states::IdOf;

// Ticks from a row's start to its point, and from the point until both
// fighters are free: below the stuck checker's one-move limit, so that no
// row passes by a watchdog letting go. On the data whose every frame lasts
// four times as long a wait may take four times its ticks on the sample
// data (and some 300 more), up to kSlowFreeTicks, still well below the
// named-move watch and the hold bound; the checker's limits on how long a
// frame, a move or a flight lasts are four times as long there: torvesk's
// rush holds take some 3,700 and 4,200 ticks on it.
constexpr int kPointTicks = 1500;
constexpr int kFreeTicks = 2990;
constexpr int kSlowStretch = 4;
constexpr int kSlowSlack = 300;
constexpr int kSlowFreeTicks = 4800;
static_assert(kFreeTicks < stuck_checker::kOneMoveTicks);
static_assert(kSlowFreeTicks < kNamedMoveTickLimit);
static_assert(kSlowFreeTicks < kHoldTickLimit);
// Ticks both fighters get to start an attack once free.
constexpr int kActTicks = 40;

enum class Shape : uint8_t { Plain, Slow, Longer, Fast, Dur0, RandDur, Cut };
constexpr Shape kShapes[] = {Shape::Plain, Shape::Slow,    Shape::Longer, Shape::Fast,
                             Shape::Dur0,  Shape::RandDur, Shape::Cut};
const char* ShapeName(Shape s) {
  switch (s) {
    case Shape::Plain: return "plain";
    case Shape::Slow: return "slow";
    case Shape::Longer: return "longer";
    case Shape::Fast: return "fast";
    case Shape::Dur0: return "dur0";
    case Shape::RandDur: return "randdur";
    case Shape::Cut: return "cut2";
  }
  return "?";
}

// Which entries a run reshapes.
enum class Side : uint8_t { Moves, Objects };
struct EntrySpan {
  int first, last;
};
constexpr EntrySpan SpanOf(Side s) {
  return s == Side::Moves ? EntrySpan{M::ClassMove179, 399} : EntrySpan{M::FirstObject, 505};
}

// Where the reshaping begins: at the start, once the opponent is first
// held, or once the fighter entered the place's scene move.
enum class Point : uint8_t { Start, Held, Scene };
// The opponent at the start: standing, falling from high, or jumping.
enum class Opp : uint8_t { Stands, Falls, Jumps };
// What a place sets up before its start, or at its point.
enum class Setup : uint8_t {
  None,
  CompanionOut,  // tulk: the companion called first
  Chained,       // EXkorrin: at the point the hold goes on through its chain
};

struct Place {
  RosterClass cls;
  const char* what;
  uint16_t start;
  double gap;
  Opp opp = Opp::Stands;
  Point point = Point::Held;
  uint16_t scene = 0;  // Point::Scene: the move whose entry is the point
  uint16_t then = 0;   // at the point the fighter goes on in this move (0: as it is)
  Setup setup = Setup::None;
  // Once the fighter is in frame `takenAt` of the scene move, its object
  // `taken` is gone, as when a later spawn takes its slot (0: none).
  int16_t taken = 0;
  uint16_t takenAt = 0;
  double height = 0;  // the fighter starts this far up
};

using RC = RosterClass;
constexpr Opp kFalls = Opp::Falls, kJumps = Opp::Jumps, kStands = Opp::Stands;
constexpr Point kStart = Point::Start, kScene = Point::Scene;

// The places, class by class. The throws hold through 221 (woldane's and
// woldaneB's through their carrier group); the rest are the class's own.
const Place kPlaces[] = {
    {RC::Korrin, "throw", 220, 30},
    {RC::Korrin, "grab into 251", 250, 30},
    {RC::Korrin, "air grab into 251", 263, 30, kJumps},
    {RC::Pelm, "throw", 220, 30},
    {RC::Tulk, "throw", 220, 30},
    {RC::Tulk, "rush 303 into its beating 306", 303, 30},
    {RC::Tulk, "rush 304 into its beating 307", 304, 30},
    {RC::Tulk, "rush 305 into its beating 308", 305, 30},
    {RC::Tulk, "empower 309 while its starter freezes", 309, 60, kStands, kStart},
    {RC::Tulk, "companion super 315 while the companion acts", 315, 60, kStands, kStart, 0, 0,
     Setup::CompanionOut},
    {RC::Seldrin, "throw", 220, 30},
    {RC::Seldrin, "top super 309 waiting for its thrown top", 309, 60, kStands, kStart},
    {RC::Rivosh, "throw", 220, 30},
    {RC::Rivosh, "air grab 267 into 268", 267, 30},
    {RC::Rivosh, "air throw 268", 268, 220},
    {RC::Rivosh, "rush grab 309", 309, 100},
    {RC::Rivosh, "figure super 306 waiting for its figure", 306, 200, kStands, kStart},
    {RC::Rivosh, "figure super 307 waiting for its figure", 307, 200, kStands, kStart},
    {RC::Quenla, "throw", 220, 30},
    {RC::Quenla, "grab rush 250 into 253", 250, 30},
    {RC::Quenla, "grab rush 252 into 254", 252, 100},
    {RC::Quenla, "wall throw 275", 275, 100},
    {RC::Quenla, "catch 303 into the suplex and finale", 303, 30},
    {RC::Quenla, "catch 304 into 306, the suplex and finale", 304, 30},
    // Started by a hit's data, with no catch before it to set the opponent
    // down.
    {RC::Quenla, "finale 307 with the opponent in the air", 307, 30, kJumps, kStart},
    {RC::Quenla, "rising catch 309 into 312", 309, 30, kFalls},
    {RC::Quenla, "rising catch 310 into 313", 310, 100, kFalls},
    {RC::Quenla, "spin throw 313", 313, 220},
    {RC::Torvesk, "throw", 220, 30},
    {RC::Torvesk, "rush 300 into its hold 303", 300, 100},
    {RC::Torvesk, "rush 301 into its hold 304", 301, 100},
    {RC::Torvesk, "rush 302 into its hold 305", 302, 100},
    {RC::Torvesk, "time stop 312 with its show piece and keeper", 312, 100, kStands, kStart},
    {RC::Gorvane, "throw and carry", 220, 30},
    {RC::Gorvane, "air catch and carry 257", 257, 30, kJumps},
    {RC::Gorvane, "boost catch 258 into its slams 259", 258, 30, kJumps},
    {RC::Gorvane, "super 306 into its carry 309", 306, 220},
    {RC::Gorvane, "super 307 into its carry 310", 307, 220},
    {RC::Gorvane, "super 308 into its carry 311", 308, 100},
    {RC::Dralbe, "throw", 220, 30},
    {RC::Pembrall, "throw", 220, 30},
    {RC::Pembrall, "carry 253", 253, 100},
    {RC::Pembrall, "carry 254", 254, 220},
    {RC::Pembrall, "carry 255", 255, 100},
    {RC::Pembrall, "carry super 300", 300, 100},
    {RC::Pembrall, "carry super 301", 301, 220},
    {RC::Pembrall, "carry super 302", 302, 220},
    {RC::Pembrall, "super throw 309 into its hold 310", 309, 30},
    {RC::Pembrall, "super throw 311 into its hold 312", 311, 30},
    {RC::Pembrall, "super throw 313 into its hold 314", 313, 30},
    {RC::Bastrel, "throw", 220, 30},
    {RC::Bastrel, "air dash waiting for its booster", M::AirDash, 100, kStands, kStart, 0, 0,
     Setup::None, 0, 0, -60},
    {RC::Kesh, "throw", 220, 30},
    {RC::Kesh, "hold super 330 into its ring 331", 330, 30},
    {RC::EXkorrin, "throw", 220, 30},
    {RC::EXkorrin, "throw 250 into 251", 250, 30},
    {RC::EXkorrin, "grab 252 into its hold 254", 252, 30},
    {RC::EXkorrin, "hold 254 chained into its slam 255", 252, 30, kStands, kScene, 254, 255,
     Setup::Chained},
    {RC::EXkorrin, "hold 254 chained into its launch 256", 252, 30, kStands, kScene, 254, 256,
     Setup::Chained},
    {RC::EXkorrin, "hold 254 chained into its super 300", 252, 30, kStands, kScene, 254, 300,
     Setup::Chained},
    {RC::EXkorrin, "hold 254 chained into its super 301", 252, 30, kStands, kScene, 254, 301,
     Setup::Chained},
    {RC::EXkorrin, "hold 254 chained into its super 302", 252, 30, kStands, kScene, 254, 302,
     Setup::Chained},
    {RC::WoldaneB, "throw and carrier", 220, 30},
    {RC::WoldaneB, "grabbing shot 252", 252, 30, kFalls},
    {RC::WoldaneB, "capture 303 into its scene 306", 303, 100, kStands, kScene, 306},
    {RC::WoldaneB, "capture 304 into its scene 307", 304, 220, kStands, kScene, 307},
    {RC::WoldaneB, "capture 305 into its scene 308", 305, 100, kStands, kScene, 308},
    {RC::WoldaneB, "capture scene 307 with its drop gone while it waits", 304, 220, kStands,
     kScene, 307, 0, Setup::None, WoldaneObject::CaptureDrop, 20},
    {RC::WoldaneB, "leap 314 into its finish 315", 314, 100, kStands, kScene, 315},
    {RC::Huvet, "throw", 220, 30},
    {RC::Yelbane, "leap 253 the partner answers", 253, 120, kStands, kStart},
    {RC::Yelbane, "super 300 the partner answers", 300, 120, kStands, kStart},
    {RC::Frendal, "trap 250 waiting for the opponent", 250, 60, kStands, kStart},
    {RC::Woldane, "throw and carrier", 220, 30},
    {RC::Woldane, "trap 250", 250, 30, kFalls},
    {RC::Woldane, "trap 251", 251, 30, kJumps},
    {RC::Woldane, "seeker 252", 252, 100},
    {RC::Woldane, "capture 303 into its scene 306", 303, 220, kStands, kScene, 306},
    {RC::Woldane, "capture 304 into its scene 307", 304, 100, kStands, kScene, 307},
    {RC::Woldane, "capture 305 into its scene 308", 305, 220, kStands, kScene, 308},
    {RC::Woldane, "capture scene 306 with its drop gone while it waits", 303, 220, kStands,
     kScene, 306, 0, Setup::None, WoldaneObject::CaptureDrop, 14},
    {RC::Woldane, "capture scene 308 with its drop gone while it waits", 305, 220, kStands,
     kScene, 308, 0, Setup::None, WoldaneObject::CaptureDrop, 20},
    {RC::Woldane, "leap 314 into its finish 315", 314, 100, kStands, kScene, 315},
};

// --- the loaded tables, reshaped in place ---

struct SavedEntry {
  std::vector<SpriteFrame> sprites;
  std::vector<FrameRecord> records;
};

struct Tables {
  SequenceEntry* sequences;
  PatternEntry* patterns;
  const char* word;  // the file they were read from
  std::vector<SavedEntry> saved;
};

// As reshape-patterns.py writes them, in ticks (3 a file unit): slow 4x
// (0 as 1 unit), longer the last frame 4 more times, fast 1 unit, dur0 0,
// randdur 1-3 units (seeded), cut2 the first two frames.
void ShapeEntry(std::vector<SpriteFrame>& sprites, std::vector<FrameRecord>& records, Shape s,
                std::mt19937& rng) {
  if (sprites.empty()) return;
  constexpr int kUnit = kTicksPerDurationUnit;
  switch (s) {
    case Shape::Plain: break;
    case Shape::Slow:
      for (SpriteFrame& f : sprites) {
        f.duration = static_cast<uint16_t>(std::min(std::max<int>(f.duration, kUnit) * 4, kMaxFrameTicks));
      }
      break;
    case Shape::Longer:
      for (int i = 0; i < 4 && sprites.size() < 255; ++i) {
        sprites.push_back(sprites.back());
        if (!records.empty()) records.push_back(records.back());
      }
      break;
    case Shape::Fast:
      for (SpriteFrame& f : sprites) f.duration = kUnit;
      break;
    case Shape::Dur0:
      for (SpriteFrame& f : sprites) f.duration = 0;
      break;
    case Shape::RandDur:
      for (SpriteFrame& f : sprites) {
        f.duration = static_cast<uint16_t>(kUnit * std::uniform_int_distribution<int>(1, 3)(rng));
      }
      break;
    case Shape::Cut:
      if (sprites.size() > 2) sprites.resize(2);
      if (records.size() > 2) records.resize(2);
      break;
  }
}

class WaitBattle {
 public:
  explicit WaitBattle(RosterClass cls) {
    battle_harness::BattleSetup setup;
    setup.characterId[0] = IdOf(cls);
    setup.characterId[1] = IdOf(RC::Pelm);
    setup.drawEveryFrame = false;
    setup.hashTicks = false;
    b_ = std::make_unique<ClassBattle>(
        setup, class_fixture::DataVariantFolder(class_fixture::DataVariant::Sample));
    if (!b_->Ok()) return;
    b_->RunToFight();
    CharacterBase& f = Me();
    if (auto* k = dynamic_cast<KorrinCharacter*>(&f)) {
      Add(k->primarySequenceTable, k->primaryPatternTable, "korrin");
      Add(k->altSequenceTable, k->altPatternTable, "korrin2");
    } else {
      Add(f.sequenceTable, f.patternTable, RosterOf(cls).dir);
    }
  }
  bool Ok() const { return b_ && b_->Ok() && !tables_.empty(); }
  CharacterBase& Me() { return *b_->fighter[0]; }
  CharacterBase& Other() { return *b_->fighter[1]; }

  // Every entry as loaded, but those of `span` in shape `s`.
  void Reshape(EntrySpan span, Shape s) {
    for (Tables& t : tables_) {
      for (int e = 0; e < kMoveTableSize; ++e) {
        const bool shaped = e >= span.first && e <= span.last;
        std::mt19937 rng(static_cast<uint32_t>(e));
        std::vector<SpriteFrame> sprites = t.saved[e].sprites;
        std::vector<FrameRecord> records = t.saved[e].records;
        if (shaped) ShapeEntry(sprites, records, s, rng);
        t.sequences[e].AllocFrames(static_cast<int32_t>(sprites.size()));
        t.patterns[e].AllocFrames(static_cast<int32_t>(records.size()));
        std::copy(sprites.begin(), sprites.end(), t.sequences[e].frames);
        std::copy(records.begin(), records.end(), t.patterns[e].frames);
      }
      EntryNeeds needs;
      Me().NeededFrames(t.word, needs);
      HoldLastFrames(needs, t.sequences, t.patterns);
    }
  }
  void Unshape() { Reshape({1, 0}, Shape::Plain); }

  struct Outcome {
    bool pointReached = false;
    bool free = false;
    bool acted = false;
    int ticks = 0;  // from the point until both were free
    int longestHeld = 0;
    uint16_t move = 0, opponentMove = 0;
    std::string faults;
  };

  // One run of place `p`, reshaped from its point in `side` and `s`.
  Outcome Run(const Place& p, Side side, Shape s) {
    Unshape();
    b_->ResetToRoundStart(p.gap);
    SeedCRand(1);
    CharacterBase& f = Me();
    CharacterBase& o = Other();
    Outcome out;
    if (p.setup == Setup::CompanionOut && !CallCompanion()) {
      out.faults = "the companion did not come out\n";
      return out;
    }
    f.superMeter = 3000;
    f.boostGauge = 1000;
    f.moveNumber = p.start;
    f.ResetMoveState();
    f.y = p.height;
    if (p.opp == Opp::Falls) {
      o.moveNumber = M::Fall;
      o.ResetMoveState();
      o.y = -100;
      o.vy = 0;
      o.ay = 0.035;
    } else if (p.opp == Opp::Jumps) {
      o.moveNumber = M::JumpUp;
      o.ResetMoveState();
    }
    const bool slow = s == Shape::Slow;
    stuck_checker::StuckChecker checker(p.what, slow ? kSlowStretch : 1);
    const int freeTicks = slow ? kSlowFreeTicks : kFreeTicks;
    checker.Begin("run");
    int ticks = 0, sincePoint = -1, held = 0;
    bool taken = false;
    const auto atPoint = [&] {
      switch (p.point) {
        case Point::Start: return true;
        case Point::Held: return M::IsHeldPose(o.moveNumber);
        case Point::Scene: return f.moveNumber == p.scene;
      }
      return false;
    };
    const auto reach = [&] {
      sincePoint = 0;
      if (p.then != 0) {
        f.moveNumber = p.then;
        f.frame = 0;
        f.frameTimer = 0;
        if (p.setup == Setup::Chained) dynamic_cast<ExkorrinCharacter&>(f).heldByChain = 1;
      }
      Reshape(SpanOf(side), s);
    };
    if (p.point == Point::Start) reach();
    b_->h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      // Nobody is knocked out: the round goes on whatever the damage.
      for (CharacterBase* c : b_->fighter) c->life = kFullLife;
      checker.Tick(b_->fighter);
      ++ticks;
      if (sincePoint < 0 && atPoint()) reach();
      if (sincePoint < 0) return;
      ++sincePoint;
      if (p.taken != 0 && !taken && f.moveNumber == p.scene && f.frame == p.takenAt) {
        const int slot = class_fixture::FindObject(f, p.taken);
        if (slot >= 0) f.RemoveObject(static_cast<int16_t>(slot));
        taken = true;
      }
      held = M::IsHeldPose(o.moveNumber) ? held + 1 : 0;
      out.longestHeld = std::max(out.longestHeld, held);
      out.free = out.free || (sincePoint > 1 && Free(f) && Free(o) && !M::IsHeldPose(o.moveNumber) &&
                              f.opponentFreeze == 0 && o.opponentFreeze == 0);
    });
    while (!out.free && (sincePoint < 0 ? ticks < kPointTicks : sincePoint < freeTicks)) {
      if (!RunFrame()) break;
    }
    b_->h->OnEveryTick({});
    out.pointReached = sincePoint >= 0 && (p.taken == 0 || taken);
    out.ticks = sincePoint;
    out.move = f.moveNumber;
    out.opponentMove = o.moveNumber;
    for (const std::string& m : checker.Faults()) out.faults += m;
    if (out.free) out.acted = BothAct();
    Unshape();
    return out;
  }

 private:
  void Add(SequenceEntry* s, PatternEntry* p, const char* word) {
    Tables t{s, p, word, std::vector<SavedEntry>(kMoveTableSize)};
    for (int i = 0; i < kMoveTableSize; ++i) {
      t.saved[i].sprites.assign(s[i].frames, s[i].frames + s[i].frameCount);
      t.saved[i].records.assign(p[i].frames, p[i].frames + p[i].frameCount);
    }
    tables_.push_back(std::move(t));
  }

  static bool Free(const CharacterBase& c) {
    return c.y == 0 && IdlePose(c.moveNumber) && c.hitstop == 0;
  }

  // One frame, not drawn: the logic reads nothing the drawing writes.
  bool RunFrame() {
    return b_->h->Run(1, [](battle_harness::BattleHarness& h, uint64_t) {
             h.Game().framePhase = 0;
           }) == 1;
  }

  // tulk's summon, played until tulk stands with its companion out.
  bool CallCompanion() {
    CharacterBase& f = Me();
    f.moveNumber = TulkMove::Summon;
    f.ResetMoveState();
    for (int i = 0; i < 300 && f.moveNumber != M::Stand; ++i) RunFrame();
    return f.moveNumber == M::Stand && class_fixture::FindObject(f, TulkObject::Companion) >= 0;
  }

  // Both players press A: each starts an attack.
  bool BothAct() {
    bool attacked[2] = {false, false};
    b_->h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      for (int i = 0; i < 2; ++i) {
        attacked[i] = attacked[i] || b_->fighter[i]->moveNumber >= M::FirstAttack;
      }
    });
    for (int i = 0; i < kActTicks / 3 + 1 && !(attacked[0] && attacked[1]); ++i) {
      b_->h->HoldButtons(0, i < 2 ? button::A : 0);
      b_->h->HoldButtons(1, i < 2 ? button::A : 0);
      RunFrame();
    }
    b_->h->ReleaseAll();
    b_->h->OnEveryTick({});
    return attacked[0] && attacked[1];
  }

  std::unique_ptr<ClassBattle> b_;
  std::vector<Tables> tables_;
};

class WaitEndsSweep : public ::testing::TestWithParam<RosterClass> {};

TEST_P(WaitEndsSweep, EveryWaitEndsWithMoveAndObjectsShapedApart) {
  const RosterClass cls = GetParam();
  WaitBattle b(cls);
  ASSERT_TRUE(b.Ok());
  int runs = 0, places = 0;
  for (const Place& p : kPlaces) {
    if (p.cls != cls) continue;
    ++places;
    int plainTicks = 0, plainHeld = 0, longest = 0, longestHeld = 0;
    for (Side side : {Side::Moves, Side::Objects}) {
      for (Shape s : kShapes) {
        // The sample data first, once.
        if (s == Shape::Plain && side == Side::Objects) continue;
        const WaitBattle::Outcome r = b.Run(p, side, s);
        ++runs;
        const std::string row = std::string(RosterOf(cls).dir) + " " + p.what + ", " +
                                (s == Shape::Plain          ? ""
                                 : side == Side::Moves ? "moves "
                                                       : "objects ") +
                                ShapeName(s);
        EXPECT_TRUE(r.pointReached) << row << ": the wait never began";
        EXPECT_TRUE(r.free) << row << ": not free " << r.ticks << " ticks after the point, in "
                            << r.move << " with the opponent in " << r.opponentMove;
        if (s == Shape::Slow) {
          EXPECT_LE(r.ticks, kSlowStretch * plainTicks + kSlowSlack)
              << row << ": longer than its frames make it";
        }
        EXPECT_TRUE(!r.free || r.acted) << row << ": free, but a fighter cannot act";
        EXPECT_EQ(r.faults, "") << row;
        if (s == Shape::Plain) {
          plainTicks = r.ticks;
          plainHeld = r.longestHeld;
        }
        longest = std::max(longest, r.ticks);
        longestHeld = std::max(longestHeld, r.longestHeld);
      }
    }
    std::printf("%s %s: plain %d ticks (held %d), shaped at most %d (held %d)\n",
                RosterOf(cls).dir, p.what, plainTicks, plainHeld, longest, longestHeld);
  }
  ASSERT_GT(places, 0) << "no place of this class";
  RecordProperty("runs", runs);
}

std::vector<RosterClass> ClassesWithPlaces() {
  std::vector<RosterClass> v;
  for (const Place& p : kPlaces) {
    if (std::find(v.begin(), v.end(), p.cls) == v.end()) v.push_back(p.cls);
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Classes, WaitEndsSweep, ::testing::ValuesIn(ClassesWithPlaces()),
                         [](const ::testing::TestParamInfo<RosterClass>& i) {
                           return std::string(RosterOf(i.param).dir);
                         });

}  // namespace
