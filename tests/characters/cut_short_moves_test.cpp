// Moves whose rules wait for a frame that data cut short never shows (a
// hop's take-off or landing frame, a hold's landing loop, a launch, a
// hover, the show piece's release), and air moves that a hit restarts on
// the ground at rest, where no landing comes: each still ends, its fighter
// back on the ground and the opponent not held.
#include <algorithm>
#include <functional>
#include <ostream>

#include "characters/bastrel/bastrel.h"
#include "characters/dralbe/dralbe.h"
#include "characters/kesh/kesh.h"
#include "characters/korrin/korrin.h"
#include "characters/lisquet/lisquet.h"
#include "characters/quenla/quenla.h"
#include "characters/rivosh/rivosh.h"
#include "characters/roster.h"
#include "characters/torvesk/torvesk.h"
#include "characters/woldane/woldane.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/loaded_patterns.h"

namespace {

using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
namespace M = MoveNumber;
constexpr uint8_t kKorrin = 0, kPelm = 1, kTulk = 2, kRivosh = 4, kQuenla = 5, kTorvesk = 6,
                  kGorvane = 7, kDralbe = 8, kPembrall = 9, kBastrel = 10, kKesh = 11,
                  kWoldaneB = 18, kLisquet = 19, kHuvet = 20, kWoldane = 24;
constexpr uint16_t kThrowHold = 221;

struct Cut {
  const char* name;
  uint8_t id;
  uint16_t move;  // the move started
  // Of the edited sequence, the move's own or `object`'s: fewer cut it,
  // more repeat its last frame, 0 leaves it as it is.
  size_t frames;
  int duration;  // of every frame of the cut sequence, in displayed frames (0: as they are)
  uint16_t end;  // the move the fighter is in when it is first out of `move` on the ground
  std::function<void(CharacterBase&)> start = nullptr;  // after the move is set
  int object = 0;
  double ceiling = -200;  // the fighter never rises above it
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

// The hold as the throw's catch leaves it: frame 0, timer 1.
void AsCaught(CharacterBase& f) { f.frameTimer = 1; }
void FullMeter(CharacterBase& f) { f.superMeter = 3000; }
// The restart of a hit on the ground after the move's landing stopped all
// motion (a frame with no posture keeps the move and starts it again).
void AtRest(CharacterBase& f) { f.vx = f.vy = f.ay = 0; }
void InTheAir(CharacterBase& f) {
  AtRest(f);
  f.y = -60;
}
// korrin's 256..258 as the second set runs them, after the item was thrown.
void SecondSetAtRest(CharacterBase& f) {
  auto& k = dynamic_cast<KorrinCharacter&>(f);
  k.UsePatternSet(1);
  k.itemDropped = 1;
  AtRest(f);
}
// A throw's hold as its catch leaves it, the opponent held.
void HoldingTheOpponent(CharacterBase& f) {
  AsCaught(f);
  CharacterBase& o = *f.Opponent();
  o.moveNumber = 103;
  o.ResetMoveState();
}
// 305 as the hold 306 hands it over: at frame 4, leaping.
void FromTheHold(CharacterBase& f) {
  f.frame = 4;
  f.vx = 0.6;
  f.vy = -5.0;
  f.ay = 0.06;
}

class CutShortMoves : public class_fixture::ClassTest,
                      public ::testing::WithParamInterface<Cut> {};

TEST_P(CutShortMoves, EndOnTheGroundWithTheOpponentFree) {
  const Cut& c = GetParam();
  const int entry = c.object != 0 ? c.object : c.move;
  // Written even when nothing is edited: the folder is the suite's, and an
  // earlier case may have left its class's file edited.
  ASSERT_TRUE(class_fixture::WriteEditedEntry(
      Folder(), RosterOf(ClassOfId(c.id)).dir, entry, [&](sample_data::PatternEntryData& e) {
        if (c.frames == 0) return;
        e.frames.resize(c.frames, e.frames.back());
        if (c.duration == 0) return;
        for (sample_data::PatternFrame& f : e.frames) f.duration = c.duration;
      }));
  BattleSetup setup;
  setup.characterId[0] = c.id;
  setup.characterId[1] = kPelm;
  ClassBattle b(setup, Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(40);
  CharacterBase& f = *b.fighter[0];
  CharacterBase& o = *b.fighter[1];
  // The loader holds an entry shorter than its code reads up to it; the
  // move's own end is what is under test here.
  if (c.frames != 0) {
    ASSERT_TRUE(loaded_patterns::CutEntry(f, entry, c.frames));
  }
  const SequenceEntry* tables = f.sequenceTable;
  f.moveNumber = c.move;
  f.ResetMoveState();
  if (c.start) c.start(f);
  if (c.frames != 0 && f.sequenceTable != tables) {
    ASSERT_TRUE(loaded_patterns::CutEntry(f, entry, c.frames));
  }
  double highest = 0;
  uint16_t endedIn = c.move;
  const bool ended = b.RunUntil(
      [&] {
        highest = std::min(highest, f.y);
        if (f.moveNumber == c.move || f.y != 0) return false;
        endedIn = f.moveNumber;
        return true;
      },
      2000);
  EXPECT_TRUE(ended) << "still in " << f.moveNumber << " frame " << f.frame << " at y " << f.y;
  EXPECT_EQ(endedIn, c.end);
  EXPECT_GT(highest, c.ceiling);
  b.h->Run(100);
  EXPECT_FALSE(o.moveNumber >= 100 && o.moveNumber < 150) << "held in " << o.moveNumber;
  EXPECT_LT(o.koDelayTimer, 10000);
  EXPECT_EQ(f.y, 0);
}

namespace B = BastrelMove;
namespace D = DralbeMove;
namespace K = KeshMove;
namespace Q = QuenlaMove;
namespace R = RivoshMove;
namespace T = TorveskMove;
namespace W = WoldaneMove;
constexpr uint16_t kRising = LisquetMove::Rising;
constexpr uint16_t kRisingLanding = LisquetMove::RisingLanding;
constexpr uint16_t kKorrinRising = KorrinMove::RisingA;
constexpr int kShowPiece = TorveskObject::ShowPiece;

void MeterInTheAir(CharacterBase& f) {
  FullMeter(f);
  InTheAir(f);
}

const Cut kCuts[] = {
    // 221 tests its landing only above frame 14, after its hop at frame 14.
    {"TorveskHoldBeforeItsLastBlow", kTorvesk, T::ThrowHold, 8, 1, M::Land, AsCaught},
    {"TorveskHoldBeforeItsHop", kTorvesk, T::ThrowHold, 12, 1, M::Land, AsCaught},
    {"TorveskHoldEndingInItsHop", kTorvesk, T::ThrowHold, 15, 1, M::Land, AsCaught},
    // 303 hops at frame 14 and tests its landing above it: the hop stays
    // under the ceiling and comes down.
    {"TorveskRushHoldEndingInItsHop", kTorvesk, T::RushHold1, 15, 1, M::Land, AsCaught},
    // 312 waits for its show piece's frames 25 and 40.
    {"TorveskTimeStopShowPieceBefore25", kTorvesk, T::TimeStop, 20, 1, M::Stand, FullMeter,
     kShowPiece},
    {"TorveskTimeStopShowPieceBefore40", kTorvesk, T::TimeStop, 30, 1, M::Stand, FullMeter,
     kShowPiece},
    // 256 takes off at frame 3 and loops its last two frames until it lands.
    {"LisquetRisingOnTwoFrames", kLisquet, kRising, 2, 2, kRisingLanding},
    {"LisquetRisingOnThreeFrames", kLisquet, kRising, 3, 2, kRisingLanding},
    {"LisquetRisingOnFourFrames", kLisquet, kRising, 4, 2, kRisingLanding},
    // 203 hops at frame 14, 270 and 276 at frame 9; the last frame waits
    // for the landing.
    {"BastrelStandCBeforeItsHop", kBastrel, B::StandC, 12, 2, M::Land},
    {"BastrelStandCEndingAtItsHop", kBastrel, B::StandC, 14, 2, M::Land},
    {"BastrelStanceStepsHighBeforeItsHop", kBastrel, B::StanceStepsHigh, 7, 2, M::Land},
    {"BastrelStanceStepsEndingAtItsHop", kBastrel, B::StanceSteps, 9, 2, M::Land},
    // 306 runs from frame 15 and ends only by its rebound: without a frame
    // 15, or looping back before it, the rush still ends on the ground.
    {"BastrelRushSuperOnThreeFrames", kBastrel, B::RushSuper, 3, 2, M::Stand, FullMeter},
    {"BastrelRushSuperOnSeventeenFrames", kBastrel, B::RushSuper, 17, 1, M::Land, FullMeter},
    // The rising attacks land only from frame 9 (quenla's 268), 8 (rivosh's
    // 253) and 23 (rivosh's 255); looping back they stay under
    // the ceiling and land.
    {"QuenlaRisingBoostOnThreeFrames", kQuenla, Q::RisingBoost, 3, 2, M::Land},
    {"RivoshRisingOnThreeFrames", kRivosh, R::RisingA, 3, 2, M::Land},
    {"RivoshRisingBoostOnThreeFrames", kRivosh, R::RisingBoost, 3, 2, M::Land},
    // kesh's 252 loops its last four frames until it falls into 253.
    {"KeshRiseBoostOnThreeFrames", kKesh, K::RiseBoost, 3, 2, K::RiseFall, nullptr, 0, -300},
    // The hover starts at frame 7; data that ends before it stays under the
    // ceiling and lands.
    {"WoldaneHoverOnThreeFrames", kWoldane, W::Hover, 3, 2, M::Land},
    {"WoldaneBHoverOnThreeFrames", kWoldaneB, W::Hover, 3, 2, M::Land},
    // The finish's frame 1 puts the fighter at the abductor's landing
    // place: its last-two loop must not go back there.
    {"WoldaneFinishOnThreeFrames", kWoldane, W::Finish, 3, 0, M::Land},
    // quenla's dives get their speed at frame 3; the wall throw lands in
    // frame 19 or the held last frame; the suplex slams only above frame 8
    // (and stays under its ceiling through the passes of frame 4).
    {"QuenlaDiveOnThreeFramesInTheAir", kQuenla, Q::DiveA, 3, 2, M::Land, InTheAir},
    {"QuenlaWallThrowOnThreeFrames", kQuenla, Q::WallThrow, 3, 2, M::Land},
    {"QuenlaWallThrowOnTwentyTwoFrames", kQuenla, Q::WallThrow, 22, 1, M::Land},
    {"QuenlaSuplexFromTheHoldOnSixFrames", kQuenla, Q::Suplex, 6, 2, M::Land, FromTheHold, 0, -300},
    // dralbe's air barrage lands only from frame 8.
    {"DralbeAirBarrageOnThreeFrames", kDralbe, D::AirBarrage1, 3, 2, M::Land, MeterInTheAir},
    // Throws whose hold runs out of frames before it lets go.
    {"DralbeThrowHoldOnThreeFrames", kDralbe, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    {"HuvetThrowHoldOnThreeFrames", kHuvet, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    {"BastrelThrowHoldOnThreeFrames", kBastrel, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    {"PembrallThrowHoldOnThreeFrames", kPembrall, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    {"GorvaneThrowHoldOnThreeFrames", kGorvane, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    {"QuenlaThrowHoldOnThreeFrames", kQuenla, kThrowHold, 3, 1, M::Fall, HoldingTheOpponent},
    {"TulkThrowHoldOnThreeFrames", kTulk, kThrowHold, 3, 1, M::Stand, HoldingTheOpponent},
    // Jumps whose take-off or landing frame the data never shows.
    {"QuenlaJumpOnThreeFrames", kQuenla, M::JumpForward, 3, 0, M::Land},
    // Air moves a hit restarts on the ground at rest, on whole data.
    {"QuenlaBounceDiveRestartedAtRest", kQuenla, Q::BounceDive, 0, 0, M::Crouch, AtRest},
    {"QuenlaSpinThrowRestartedAtRest", kQuenla, Q::SpinThrow1, 0, 0, M::Crouch, AtRest},
    {"QuenlaDoubleSpinThrowRestartedAtRest", kQuenla, Q::SpinThrow2, 0, 0, M::Crouch, AtRest, 0,
     -400},
    {"KeshRiseFallRestartedAtRest", kKesh, K::RiseFall, 0, 0, M::Stand, AtRest},
    {"KorrinRisingRestartedAtRestInTheSecondSet", kKorrin, kKorrinRising, 0, 0, M::Crouch,
     SecondSetAtRest},
};

INSTANTIATE_TEST_SUITE_P(Table, CutShortMoves, ::testing::ValuesIn(kCuts),
                         [](const ::testing::TestParamInfo<Cut>& i) { return i.param.name; });

}  // namespace
