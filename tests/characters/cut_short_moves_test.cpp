// Moves of bastrel, lisquet and torvesk whose rules wait for a frame that
// data cut short never shows (a hop's take-off or landing frame, a hold's
// landing loop, the show piece's release): on such data each still ends,
// its fighter back on the ground and the opponent not held.
#include <algorithm>
#include <functional>
#include <ostream>

#include "characters/bastrel/bastrel.h"
#include "characters/lisquet/lisquet.h"
#include "characters/torvesk/torvesk.h"
#include "tests/characters/class_fixture.h"

namespace {

using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
constexpr uint8_t kTorvesk = 6, kBastrel = 10, kLisquet = 19, kPelm = 1;

struct Cut {
  const char* name;
  uint8_t id;
  uint16_t move;  // the move started
  size_t frames;  // of the cut sequence: the move's own, or `object`'s
  int duration;  // of every frame of the cut sequence, in displayed frames
  std::function<void(CharacterBase&)> start = nullptr;  // after the move is set
  int object = 0;
};

void PrintTo(const Cut& c, std::ostream* os) { *os << c.name; }

const char* DirOf(uint8_t id) {
  return id == kTorvesk ? "torvesk" : id == kBastrel ? "bastrel" : "lisquet";
}

// The hold as the throw's catch leaves it: frame 0, timer 1.
void AsCaught(CharacterBase& f) { f.frameTimer = 1; }
void FullMeter(CharacterBase& f) { f.superMeter = 3000; }

class CutShortMoves : public class_fixture::ClassTest,
                      public ::testing::WithParamInterface<Cut> {};

TEST_P(CutShortMoves, EndOnTheGroundWithTheOpponentFree) {
  const Cut& c = GetParam();
  const int entry = c.object != 0 ? c.object : c.move;
  ASSERT_TRUE(class_fixture::WriteEditedPattern(
      Folder(), DirOf(c.id), [&](sample_data::PatternEntryData& e) {
        if (e.index != entry) return;
        e.frames.resize(std::min(e.frames.size(), c.frames));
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
  f.moveNumber = c.move;
  f.ResetMoveState();
  if (c.start) c.start(f);
  double highest = 0;
  const bool ended = b.RunUntil(
      [&] {
        highest = std::min(highest, f.y);
        return f.moveNumber != c.move && f.y == 0;
      },
      2000);
  EXPECT_TRUE(ended) << "still in " << f.moveNumber << " frame " << f.frame << " at y " << f.y;
  EXPECT_GT(highest, -200);
  b.h->Run(100);
  EXPECT_FALSE(o.moveNumber >= 100 && o.moveNumber < 150) << "held in " << o.moveNumber;
  EXPECT_LT(o.koDelayTimer, 10000);
  EXPECT_EQ(f.y, 0);
}

namespace T = TorveskMove;
namespace B = BastrelMove;
constexpr uint16_t kRising = LisquetMove::Rising;
constexpr int kShowPiece = TorveskObject::ShowPiece;

const Cut kCuts[] = {
    // 221 tests its landing only above frame 14, after its hop at frame 14.
    {"TorveskHoldBeforeItsLastBlow", kTorvesk, T::ThrowHold, 8, 1, AsCaught},
    {"TorveskHoldBeforeItsHop", kTorvesk, T::ThrowHold, 12, 1, AsCaught},
    {"TorveskHoldEndingInItsHop", kTorvesk, T::ThrowHold, 15, 1, AsCaught},
    // 312 waits for its show piece's frames 25 and 40.
    {"TorveskTimeStopShowPieceBefore25", kTorvesk, T::TimeStop, 20, 1, FullMeter, kShowPiece},
    {"TorveskTimeStopShowPieceBefore40", kTorvesk, T::TimeStop, 30, 1, FullMeter, kShowPiece},
    // 256 takes off at frame 3 and loops its last two frames until it lands.
    {"LisquetRisingOnTwoFrames", kLisquet, kRising, 2, 2},
    {"LisquetRisingOnThreeFrames", kLisquet, kRising, 3, 2},
    {"LisquetRisingOnFourFrames", kLisquet, kRising, 4, 2},
    // 203 hops at frame 14, 270 and 276 at frame 9; the last frame waits
    // for the landing.
    {"BastrelStandCBeforeItsHop", kBastrel, B::StandC, 12, 2},
    {"BastrelStandCEndingAtItsHop", kBastrel, B::StandC, 14, 2},
    {"BastrelStanceStepsHighBeforeItsHop", kBastrel, B::StanceStepsHigh, 7, 2},
    {"BastrelStanceStepsEndingAtItsHop", kBastrel, B::StanceSteps, 9, 2},
};

INSTANTIATE_TEST_SUITE_P(Table, CutShortMoves, ::testing::ValuesIn(kCuts),
                         [](const ::testing::TestParamInfo<Cut>& i) { return i.param.name; });

}  // namespace
