// huvet's class frame, gauge, recognizer and move selection on fighters
// driven by hand: the gauge's reset and hash, the charge gauge's steps and its
// picture, dralbe's scans on a huvet, and the selection rules.
#include <gtest/gtest.h>

#include "characters/huvet/huvet.h"
#include "tests/characters/dralbe_scan_cases.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"
#include "tools/sample_data/sample_data.h"

namespace {

using history_typing::CommandFor;
using history_typing::ScanCase;
using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace H = HuvetMove;

using skeleton_fixture::ClassHash;

// One step of the gauge, 5000 to 5001, must already change the hash, so a gauge that differs
// between two otherwise equal fighters shows up at once. The reset is checked from a nonzero
// gauge, since a new fighter starts at 0 anyway.
TEST(HuvetClass, GaugeIsHashedAndTheMatchResetClearsIt) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  EXPECT_EQ(h.chargeGauge, 0);
  h.chargeGauge = 5000;
  const uint64_t before = ClassHash(h);
  h.chargeGauge = 5001;
  EXPECT_NE(ClassHash(h), before);
  h.ResetForMatch();
  EXPECT_EQ(h.chargeGauge, 0);
}

// --- the gauge ---

// The charging loop from a start gauge: the ticks it charges, the gauge it
// leaves and the frame it goes on in (6 the charge's release, 7 a special's
// firing part).
TEST(HuvetGauge, ChargingLoopsFillAndSpendTheGauge) {
  struct Case {
    uint16_t move;
    int32_t start;
    int ticks;
    int32_t after;
    uint16_t frame;
  };
  // The counts fit a step of 150 a tick for BurstA, 75 for ShotB, 37 for the C specials and 30 for
  // the charge. BurstC from 9000 has 9000 + 27 * 37 = 9999 after 27 ticks, one short, so it needs
  // the 28th. The charge has 9990 after 333 ticks and its last step is cut off at 10000. A special
  // leaves 0 because it spends what it filled; the charge keeps it.
  const Case cases[] = {
      {H::BurstA, 0, 67, 0, 7},      {H::ShotB, 0, 134, 0, 7},   {H::DiveC, 0, 271, 0, 7},
      {H::Charge, 0, 334, 10000, 6}, {H::Charge, 9990, 1, 10000, 6},
      {H::BurstA, 9850, 1, 0, 7},    {H::BurstC, 9000, 28, 0, 7},
  };
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    // Frames of a single tick keep the run-up short, and 16 of them leave room past frames 6 and
    // 7.
    a.Frames(c.move, 16, 1);
    h.chargeGauge = c.start;
    // The meter starts at 0 so that the 45 checked below can only be the charge's payment.
    h.superMeter = 0;
    a.Start(c.move);
    int ticks = 0;
    // The limit of 2000 is well above the longest row, 334 ticks and the run-up, so a loop that
    // never ends fails the checks instead of hanging the test.
    for (int i = 0; i < 2000 && h.frame < 6 && h.moveNumber == c.move; ++i) {
      // The frame is read before the tick: the run-up in frames 0 to 2 is left out, and the tick
      // that fills the gauge and leaves the loop is counted.
      ticks += h.frame >= 3;
      a.Tick();
    }
    EXPECT_EQ(ticks, c.ticks) << c.move << " from " << c.start;
    EXPECT_EQ(h.chargeGauge, c.after) << c.move << " from " << c.start;
    EXPECT_EQ(h.frame, c.frame) << c.move << " from " << c.start;
    // The charge pays its meter at the start; a special only when started full.
    EXPECT_EQ(h.superMeter, c.move == H::Charge ? 45 : 0) << c.move;
  }
}

TEST(HuvetGauge, ChargeReleasesOnAFreshDInItsLoopOnly) {
  struct Case {
    uint16_t frame;  // where D comes
    bool fresh;  // newly pressed, else only buffered
    bool releases;
  };
  // Frame 1 lies before the loop, where even a new press does nothing. Frames 3 and 5 are the
  // loop's two ends. The last row is inside the loop, but a D that is only buffered must not
  // release.
  const Case cases[] = {{1, true, false}, {3, true, true}, {5, true, true}, {4, false, false}};
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    // With 4 ticks a frame, the wait below stops on the first tick of the wanted frame, so the one
    // tick checked cannot reach frame 6 by the animation alone.
    a.Frames(H::Charge, 9, 4);
    a.Start(H::Charge);
    while (h.frame != c.frame) a.Tick();
    const int32_t gauge = h.chargeGauge;
    // Buttons are indexed A to D from 0, so 3 is D. Exactly one of the two inputs is set in a row,
    // which keeps the new press and the buffer apart.
    h.buttonPressed[3] = c.fresh ? 1 : 0;
    h.bufferedAttackInput = c.fresh ? 0 : 0x80;
    a.Tick();
    EXPECT_EQ(h.frame == 6, c.releases) << c.frame << " " << c.fresh;
    // Releasing does not empty the gauge.
    EXPECT_EQ(h.chargeGauge, gauge + (c.frame >= 3 ? 30 : 0)) << c.frame;
  }
}

// A special started full: stopped and paid on its first tick in frame 6; its
// advances count as hits, the charge's clear the result.
TEST(HuvetGauge, ChargedStartPaysOnceAndEveryAdvanceCountsAsAHit) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(H::ShotA, 16, 2);
  // A move can start from input only out of a frame that allows it, so Stand gets one cancellable
  // frame by hand.
  h.patternTable[M::Stand].AllocFrames(1);
  h.patternTable[M::Stand].frames[0].frameFlags = FrameFlags::Cancellable;
  h.chargeGauge = 10000;
  h.vx = 1.5;
  h.superMeter = 100;
  h.command = CommandCode::QuarterCircleBackA;
  h.StartMoveFromInput();
  ASSERT_EQ(h.moveNumber, H::ShotA);
  // The jump to frame 6 and the emptying of the gauge happen within the start itself, before any
  // tick has run.
  EXPECT_EQ(h.frame, 6);
  EXPECT_EQ(h.chargeGauge, 0);
  a.Tick();
  EXPECT_EQ(h.vx, 0);
  // The first tick pays 100 + 45 = 145 and stops the 1.5 of speed brought in.
  EXPECT_EQ(h.superMeter, 145);
  EXPECT_EQ(h.attackResult, AttackResult::None);
  // Frames last 2 ticks here, so this second tick is the one that advances to frame 7. The result
  // becomes Hit though no attack has touched the opponent, and the meter stays at 145 because the
  // payment is not repeated.
  a.Tick();
  EXPECT_EQ(h.frame, 7);
  EXPECT_EQ(h.attackResult, AttackResult::Hit);
  EXPECT_EQ(h.superMeter, 145);
}

// Frame 0 of 44 (full), 45 (bar) and 46 (fill), each 61 px wide: the fill
// w * gauge / 10000 columns from the inner end; the full picture alone.
TEST(HuvetGauge, PictureShowsTheFillAndTheFullGaugeAlone) {
  struct Case {
    int32_t gauge;
    int full, bar, fill;  // columns of each
  };
  // The fill is rounded down: 61 * 5000 / 10000 = 30.5 gives 30 columns, 61 * 9999 / 10000 gives
  // 60, and a gauge of 1 gives none though the bar is already shown. At 0 not even the bar is
  // drawn.
  const Case cases[] = {{0, 0, 0, 0},      {1, 0, 61, 0},     {5000, 0, 61, 30},
                        {9999, 0, 61, 60}, {10000, 61, 0, 0}};
  // Each picture is one flat colour of its own, and none is the 0 the screen is cleared to, so
  // counting pixels of a colour counts the columns drawn of that picture.
  constexpr uint8_t kColour[3] = {5, 7, 9};  // 44, 45, 46
  for (int8_t side : {int8_t{0}, int8_t{1}}) {
    for (const Case& c : cases) {
      Arena a;
      HuvetCharacter& h = a.Replace<HuvetCharacter>();
      h.playerIndex = side;
      h.lastSprite = 2;
      h.sprites = std::make_unique<SurfacePtr[]>(3);
      for (int s = 0; s < 3; ++s) {
        h.sprites[s] = Surface::Create(61, 1);
        for (int x = 0; x < 61; ++x) h.sprites[s]->Row(0)[x] = kColour[s];
        const uint16_t seq = static_cast<uint16_t>(44 + s);
        a.Sequence(seq, {1});
        SpriteFrame& f = h.sequenceTable[seq].frames[0];
        f.sprite = static_cast<int16_t>(s);
        f.width = 61;
        f.height = 1;
        // The fill would cover the bar on the same row. One row lower, the bar and the full
        // picture are read on row 46 and the fill on row 47.
        f.anchorY = s == 2 ? -1 : 0;  // the fill one row below
      }
      Surface* back = a.graphics.BackBuffer();
      ASSERT_NE(back, nullptr);
      a.graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
      h.chargeGauge = c.gauge;
      h.DrawHudExtra();
      int seen[3] = {0, 0, 0}, firstFill = -1;
      for (int x = 0; x < 320; ++x) {
        const uint8_t top = back->Row(46)[x];
        seen[0] += top == kColour[0];
        seen[1] += top == kColour[1];
        if (back->Row(47)[x] == kColour[2]) {
          if (firstFill < 0) firstFill = x;
          ++seen[2];
        }
      }
      EXPECT_EQ(seen[0], c.full) << c.gauge << " side " << int{side};
      EXPECT_EQ(seen[1], c.bar) << c.gauge << " side " << int{side};
      EXPECT_EQ(seen[2], c.fill) << c.gauge << " side " << int{side};
      if (c.fill > 0) {
        // Side 0's fill starts at column 10 and side 1's ends before column 310: with 30 columns
        // they cover 10 to 39 and 280 to 309.
        EXPECT_EQ(firstFill, side == 0 ? 10 : 310 - c.fill) << c.gauge;
      }
    }
  }
}

// The sample data's gauge pictures: one frame each, 61 px for huvet.
TEST(HuvetGauge, SampleDataGivesItsGaugePicturesTheirWidth) {
  const auto huvet = sample_data::CharacterPattern("huvet");
  const auto other = sample_data::CharacterPattern("dralbe");
  for (int m = 44; m <= 46; ++m) {
    // The frame count is asserted before frames[0] is read, since an empty list has no first
    // frame.
    ASSERT_EQ(huvet[m].frames.size(), 1u) << m;
    EXPECT_EQ(huvet[m].frames[0].width, 61) << m;
    // dralbe's pictures must be wider, which shows that 61 is huvet's own width and not one shared
    // by both characters.
    EXPECT_GT(other[m].frames[0].width, 61) << m;
  }
}

// --- the recognizer ---

TEST(HuvetScans, DralbesHistoriesGiveDralbesCodesOnAHuvet) {
  // Each history gets a new fighter, so inputs typed for one case cannot complete a motion in the
  // next.
  for (const ScanCase& c : dralbe_scan_cases::kScanCases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    EXPECT_EQ(CommandFor(h, c, [](CharacterBase& f) { f.RecognizeCommand(); }), c.expected)
        << c.history;
  }
}

// --- move selection ---

struct SelectCase {
  // The defaults are a fighter standing 100 px from a standing opponent with no input and an empty
  // gauge. A row names only what differs, and one without an expected move says that the fighter
  // stays in Stand.
  const char* name;
  int16_t command = CommandCode::None;
  int8_t button = -1;  // 0..3 A..D newly pressed, -1 none
  int8_t inputX = 0, inputY = 0;
  uint16_t from = M::Stand;
  double dx = 100;  // opponent x - own x
  uint16_t oppMove = M::Stand;
  int32_t gauge = 0;
  double y = 0;
  uint16_t expected = M::Stand;
  uint16_t frame = 0;  // of the move started
};

TEST(HuvetSelection, CommandsButtonsAndDistances) {
  // Limits are tested on both sides: 69 and 70 px for close and far B, 29 and 30 for the throw,
  // 9999 and 10000 for the gauge. The row at -70 shows that distance counts without its sign. The
  // throw takes either horizontal direction, but not an opponent who is guarding.
  const SelectCase cases[] = {
      {.name = "dive C", .command = 22, .expected = H::DiveC},
      {.name = "shot B", .command = 31, .expected = H::ShotB},
      {.name = "burst A", .command = 10, .gauge = 9999, .expected = H::BurstA},
      {.name = "burst A charged", .command = 10, .gauge = 10000, .expected = H::BurstA,
       .frame = 6},
      {.name = "no special in the air", .command = 12, .y = -50},
      {.name = "D charges", .button = 3, .gauge = 9999, .expected = H::Charge},
      {.name = "D refused at full", .button = 3, .gauge = 10000},
      {.name = "13 falls through to D", .command = 13, .button = 3, .expected = H::Charge},
      {.name = "close B under 70", .button = 1, .dx = 69, .expected = H::CloseStandB},
      {.name = "far B at 70", .button = 1, .dx = 70, .expected = H::FarStandB},
      {.name = "far B at -70", .button = 1, .dx = -70, .expected = H::FarStandB},
      {.name = "throw under 30", .button = 2, .inputX = 1, .dx = 29, .expected = H::Throw},
      {.name = "no throw at 30", .button = 2, .inputX = 1, .dx = 30, .expected = H::StandC},
      {.name = "no throw without a direction", .button = 2, .dx = 10, .expected = H::StandC},
      {.name = "no throw on a guard", .button = 2, .inputX = -1, .dx = 10,
       .oppMove = M::StandGuardLight, .expected = H::StandC},
      {.name = "throw after the recoveries", .button = 2, .inputX = -1, .dx = 10,
       .oppMove = M::AirRecoverForward, .expected = H::Throw},
      {.name = "dash A", .button = 0, .from = M::Dash, .expected = H::DashA},
      {.name = "dash C down", .button = 2, .inputY = 1, .from = M::Dash,
       .expected = H::DashDownC},
      {.name = "no dash attack held back", .button = 0, .inputX = -1, .from = M::Dash,
       .expected = M::Dash},
      {.name = "crouching B", .button = 1, .inputY = 1, .expected = H::CrouchB},
      {.name = "air C", .button = 2, .from = M::Fall, .y = -60, .expected = H::AirC},
  };
  for (const SelectCase& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    // Only Stand and Fall are made cancellable here, as the starting moves of the ground and air
    // rows.
    for (uint16_t m : {M::Stand, M::Fall}) {
      h.patternTable[m].AllocFrames(1);
      h.patternTable[m].frames[0].frameFlags = FrameFlags::Cancellable;
    }
    h.x = 300;
    a.other().x = 300 + c.dx;
    a.other().moveNumber = c.oppMove;
    h.moveNumber = c.from;
    h.command = c.command;
    if (c.button >= 0) h.buttonPressed[c.button] = 1;
    h.inputX = c.inputX;
    h.inputY = c.inputY;
    h.chargeGauge = c.gauge;
    h.y = c.y;
    // Selection is called directly, with no tick, so the move and frame seen are those the start
    // itself chose.
    h.StartMoveFromInput();
    EXPECT_EQ(h.moveNumber, c.expected) << c.name;
    EXPECT_EQ(h.frame, c.frame) << c.name;
    if (c.frame == 6) {
      EXPECT_EQ(h.chargeGauge, 0) << c.name;
    }
  }
}

TEST(HuvetSelection, BoostCancelAfterACounterNeedsTheGauge) {
  struct Case {
    double gauge;
    uint8_t active;
    int32_t result;
    uint16_t from;
    double y;
    uint16_t expected;
  };
  // After a counter, an active boost with an empty gauge is not enough, while after a guard it is.
  // Without any result the cancel is refused even with 600, and in the air the same command gives
  // the air form.
  const Case cases[] = {
      {500, 0, AttackResult::Countered, H::StandC, 0, M::BoostCancel},
      {0, 1, AttackResult::Countered, H::StandC, 0, H::StandC},
      {0, 1, AttackResult::Guarded, H::StandC, 0, M::BoostCancel},
      {600, 0, AttackResult::None, M::Stand, 0, M::Stand},  // not even from a free move
      {600, 0, AttackResult::Hit, H::AirA, -40, M::AirBoostCancel},
  };
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    // The starting move is cancellable in every row, so a refusal comes from the boost's own
    // conditions and not from the frame.
    h.patternTable[c.from].AllocFrames(1);
    h.patternTable[c.from].frames[0].frameFlags = FrameFlags::Cancellable;
    h.moveNumber = c.from;
    h.command = CommandCode::DownDownC;
    h.boostGauge = c.gauge;
    h.boostActive = c.active;
    h.attackResult = c.result;
    h.y = c.y;
    h.StartMoveFromInput();
    EXPECT_EQ(h.moveNumber, c.expected) << c.gauge << " " << int{c.active} << " " << c.result;
  }
}

// An air A that cannot start ends the call: B is not tried.
TEST(HuvetSelection, RefusedAirAEndsTheButtons) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  h.patternTable[M::Fall].AllocFrames(1);
  h.patternTable[M::Fall].frames[0].frameFlags = FrameFlags::Cancellable;
  // Fall now lets only moves of a high enough level through. B is raised to 2 and A's level is
  // left alone, so A is refused where B would pass.
  h.patternTable[M::Fall].cancelLevel = 2;
  h.patternTable[H::AirB].level = 2;
  h.moveNumber = M::Fall;
  h.y = -60;
  h.buttonPressed[0] = h.buttonPressed[1] = 1;
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::Fall);
  // With A no longer pressed the same call starts B, which proves that it was the refused A that
  // held B back before.
  h.buttonPressed[0] = 0;
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, H::AirB);
}

TEST(HuvetSelection, OneAirDashAJumpAndTheBackDashAddsNoMomentum) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  for (uint16_t m : {M::Stand, M::Fall}) {
    h.patternTable[m].AllocFrames(1);
    h.patternTable[m].frames[0].frameFlags = FrameFlags::Cancellable;
  }
  h.moveNumber = M::Fall;
  h.y = -30;
  // At 30 px up the dash toward the opponent is refused. The refusal does not use up the jump's
  // air dash, as the back dash after it still starts.
  h.command = CommandCode::DoubleTapRight;  // toward: needs 40 px
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::Fall);
  h.command = CommandCode::DoubleTapLeft;  // away: any height
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::AirBackDash);
  // Fall is set by hand without a landing, so the air dash stays used. At 60 px the height is
  // enough, which leaves the earlier back dash as the reason for the refusal: both directions
  // share the one dash.
  h.moveNumber = M::Fall;
  h.y = -60;
  h.command = CommandCode::DoubleTapRight;
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::Fall) << "one air dash a jump";
  h.moveNumber = M::Stand;
  h.y = 0;
  // The back dash comes before the forward dash because the latter sets the momentum to 1, and the
  // check for 0 needs it still unset.
  h.command = CommandCode::DoubleTapLeft;
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::BackDash);
  EXPECT_EQ(h.dashMomentum, 0);
  h.moveNumber = M::Stand;
  h.command = CommandCode::DoubleTapRight;
  h.StartMoveFromInput();
  EXPECT_EQ(h.moveNumber, M::Dash);
  EXPECT_EQ(h.dashMomentum, 1);
}

}  // namespace
