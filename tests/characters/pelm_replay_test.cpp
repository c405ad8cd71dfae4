// A human-against-human pelm match with the final super (whose shower draws
// replayed random numbers) and the computer-free rest of the cast of moves,
// recorded and played back: the same state hash on every tick and every
// word of the file consumed.
#include "platform/file_system.h"
#include "scenes/battle_scene.h"
#include "tests/characters/pelm_fixture.h"

namespace {

using namespace pelm_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;

// Player 1 types the final super and then mashes motions; player 2 jumps,
// guards and pokes. Frames before 200 are the round call.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kFinal[] = {btn::A, 0, btn::A, btn::Left, btn::B, btn::C};
  static const uint8_t kMotions[] = {btn::Down, btn::Down | btn::Right, btn::Right | btn::A, 0,
                                     btn::Right, btn::Down, btn::Down | btn::Right | btn::C, 0,
                                     btn::Down, btn::Down | btn::Left, btn::Left | btn::B, 0,
                                     btn::Up, 0, btn::B, 0};
  static const uint8_t kPokes[] = {btn::Left, btn::Left, btn::Down | btn::A, 0, btn::Up, 0, 0,
                                   btn::C, btn::Right, btn::Right, 0, btn::B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 0) {
    if (f < sizeof kFinal) return kFinal[f];
    if (f < 700) return 0;
    return kMotions[(f / 2) % sizeof kMotions];
  }
  return kPokes[(f / 3) % sizeof kPokes];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool finalSuper = false;
  bool showerSeen = false;
};

// Pelm (id 1) against pelm (id 13), recording or playing slot 1-1.
BattleSetup PelmPair(ReplaySetup mode) {
  BattleSetup setup;
  setup.characterId[0] = 1;
  setup.characterId[1] = 13;
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  PelmBattle b(PelmPair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    for (int i = 0; i < kObjectSlots; ++i) {
      const int16_t m = b.pelm[0]->objects[i].moveNumber;
      if (b.pelm[0]->objectActive[i] && (m == PelmObject::Shower || m == PelmObject::Shower2)) {
        r.showerSeen = true;
      }
    }
    r.finalSuper = r.finalSuper || b.pelm[0]->moveNumber == PelmMove::FinalSuper;
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // Full meters at a fixed frame, the same in both runs.
    if (frame == 199) b.pelm[0]->superMeter = b.pelm[1]->superMeter = 3000;
  });
  r.Take(*b.h);
  return r;
}

class PelmReplay : public PelmTest {};

TEST_F(PelmReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2500);
  ASSERT_TRUE(rec.finalSuper) << "the script should start the final super";
  ASSERT_TRUE(rec.showerSeen) << "the final super should spawn its shower";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 in the middle of the match, with player 1 holding C across it and
// both fighters mid-move: the restarted recording starts from fresh pelms,
// class fields (body points, shot speed, move scratch) included, as its
// playback does.
struct RestartRun : class_fixture::RestartRun {
  int16_t bodyPointX0 = 0;
  std::string slotBefore, slotAfter;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  PelmBattle b(PelmPair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  // The old replay stays in the slot until the new recording ends.
  const auto readSlot = [&](std::string& into) {
    std::vector<uint8_t> bytes;
    ReadWholeFile(b.h->ReplayPath(), bytes);
    into.assign(bytes.begin(), bytes.end());
  };
  const auto dirty = [&](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<PelmCharacter*>(slots[side]);
      f->shotSpeed = 77;
      f->moveVar0 = 5;
      f->score = 1234;
      f->bodyPointX[0] = 99;
    }
    readSlot(r.slotBefore);
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 300, btn::C, dirty,
                    [&](CharacterBase** slots) {
                      r.bodyPointX0 = slots[0]->bodyPointX[0];
                      readSlot(r.slotAfter);
                    });
  r.Take(*b.h);
  return r;
}

TEST_F(PelmReplay, RestartMidMatchWithAButtonHeldPlaysBackOnEveryTick) {
  // A replay already in the slot.
  ASSERT_TRUE(MakeDirectories(Folder() + "/replay"));
  const uint8_t old[] = {1, 0, 13, 0, 104, 0, 0, 0, 0, 0, 1, 0, 0, 0};
  ASSERT_TRUE(WriteFileAtomic(Folder() + "/replay/data1-1.rep", old, sizeof old));

  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.bodyPointX0, -17) << "pelm's body points after the restart";
  EXPECT_EQ(rec.slotBefore, std::string(old, old + sizeof old));
  EXPECT_EQ(rec.slotAfter, rec.slotBefore);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

// Dashes raise dust, and forced debris hits scatter pieces: objects of the
// ring whose spawning and motion come from draws. The harness plays back
// under another process seed and effect detail than it recorded with, so the
// hashes agree only if those draws do not come from the process generator.
struct DecorRun {
  std::vector<uint64_t> hashes;
  int dust = 0;
  int debris = 0;
};

DecorRun RunDecor(const std::string& folder, ReplaySetup mode) {
  BattleSetup setup;
  setup.replay = mode;
  PelmBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  DecorRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    for (PelmCharacter* f : b.pelm) {
      for (int i = 0; i < kObjectSlots; ++i) {
        // New this tick: advanced once by the walk of the tick that spawned
        // it, or not yet (spawned after the walk, or held by a freeze).
        if (!f->objectActive[i] || f->objects[i].frame != 0 || f->objects[i].frameTimer > 1) {
          continue;
        }
        const int16_t m = f->objects[i].moveNumber;
        r.dust += m == PelmObject::DashDust || m == PelmObject::DashDust2;
        r.debris += m == MoveNumber::DebrisPiece || m == MoveNumber::DebrisPiece2;
      }
    }
  });
  // Forward and back double taps in turn, with pokes between.
  static const uint8_t kDashes[] = {btn::Right, 0, btn::Right, btn::Right, btn::Right, 0, 0, 0,
                                    btn::A,     0, btn::Left,  0,          btn::Left,  0, 0, 0};
  const bool recording = mode == ReplaySetup::Record;
  b.h->Run(1400, [&](BattleHarness& h, uint64_t frame) {
    if (frame >= 200 && frame % 150 == 0) {
      // The same forced hit in both runs: a debris reaction on player 2.
      PelmCharacter& p2 = *b.pelm[1];
      p2.hitVx = -1.0;
      p2.hitVy = -3.0;
      p2.StartMove(frame % 300 == 0 ? MoveNumber::DebrisHit : MoveNumber::DebrisHitDown);
    }
    if (!recording) return;
    const uint8_t m = frame < 200 ? 0 : kDashes[(frame - 200) % sizeof kDashes];
    h.HoldButtons(0, m);
    h.HoldButtons(1, m);
    h.HoldKey(kKeyEsc, frame == 1300);
  });
  r.hashes = b.h->TickHashes();
  return r;
}

TEST_F(PelmReplay, DustAndDebrisReplayUnderAnotherSeedAndEffectDetail) {
  const DecorRun rec = RunDecor(Folder(), ReplaySetup::Record);
  ASSERT_GT(rec.dust, 10) << "the script should raise dash dust";
  ASSERT_GT(rec.debris, 10) << "the forced hits should scatter debris";
  const DecorRun play = RunDecor(Folder(), ReplaySetup::Play);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  EXPECT_EQ(play.dust, rec.dust);
  EXPECT_EQ(play.debris, rec.debris);
}

}  // namespace
