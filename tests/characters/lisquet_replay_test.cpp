// A human-against-human lisquet match, recorded and played back under
// another process seed and effect detail: jumps steered into air jumps,
// glides and dives, hops both ways, air strikes, falling objects with their
// impacts and a debris knock-down (whose pieces draw from the battle's
// object generator). The same state hash on every tick, every word of the
// file consumed, and a header that names character 19 on both sides.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/characters/lisquet_fixture.h"

namespace {

using namespace lisquet_fixture;
using namespace lisquet_fixture::keys;
using battle_harness::ReplaySetup;
namespace L = LisquetMove;
namespace O = LisquetObject;
namespace M = MoveNumber;


// One piece of player 1's script: `mask` held for `frames` frames; a piece
// that places the fighters 120 px apart (player 1 on the left, facing
// right) as it begins, when both stand, so that its motion reads forward.
struct Hold {
  uint8_t mask;
  int frames;
  bool place = false;
};
// Jumps steered by the held stick (it is looked at after 60 ticks, 20
// frames), air strikes, the hops and the specials; then it starts again.
const Hold kPlayer1[] = {
    {UF, 22, true}, {0, 13}, {D | F, 6}, {0, 130},            // air jump forward, dive
    {U, 22, true},  {F, 30}, {0, 70},                         // air jump up, glide forward
    {D | Bk, 30},   {0, 20},                                  // a fall restarted to the ground
    {U, 3, true},   {0, 8},  {A, 1},    {0, 50},              // jumping A
    {U, 3, true},   {0, 8},  {B, 1},    {0, 50},              // jumping B
    {0, 2, true},   {F, 1},  {0, 1},    {F, 1},   {0, 50},    // hop
    {0, 2, true},   {Bk, 1}, {0, 1},    {Bk, 1},  {0, 50},    // back hop
    {D, 1, true},   {DB, 1}, {Bk | A, 1}, {0, 60},            // summon, near
    {D, 1, true},   {DB, 1}, {Bk | C, 1}, {0, 60},            // summon, far
    {U, 3, true},   {0, 6},  {D, 1},    {DF, 1},  {F | A, 1}, {0, 60},  // the air special
    {F, 1, true},   {D, 1},  {DF | B, 1}, {0, 60},            // the rising attack
};
constexpr int kPieces = sizeof kPlayer1 / sizeof kPlayer1[0];

// The piece of player 1's script at frame f of the fight, and the frames
// already spent in it.
const Hold& PieceAt(uint64_t f, int* into) {
  int total = 0;
  for (const Hold& h : kPlayer1) total += h.frames;
  int at = static_cast<int>(f % static_cast<uint64_t>(total));
  for (int i = 0; i + 1 < kPieces; ++i) {
    if (at < kPlayer1[i].frames) {
      *into = at;
      return kPlayer1[i];
    }
    at -= kPlayer1[i].frames;
  }
  *into = at;
  return kPlayer1[kPieces - 1];
}

constexpr uint64_t kFrames = 2700;

// Both rest before the end: the playback runs on for two frames after the
// file ends, and a sound there would be one the recording never made.
uint8_t Script(int side, uint64_t frame) {
  if (frame < 200 || frame + 150 > kFrames) return 0;
  int into = 0;
  if (side == 0) return PieceAt(frame - 200, &into).mask;
  // Player 2 pokes now and then, jumps, and walks back in between.
  if (frame % 50 == 0) return D | B;
  if (frame % 130 < 2) return U;
  return frame % 90 < 20 ? F : 0;
}

struct MatchRun : class_fixture::ScriptedRun {
  std::vector<uint16_t> header;  // the first words of the file
  std::set<uint16_t> moves;
  int impacts = 0;
  int debris = 0;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup = LisquetBattle::Against();
  setup.replay = mode;
  LisquetBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  LisquetCharacter& l = b.me();
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    r.moves.insert(l.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = l.objects[i];
      if (!l.objectActive[i] || o.frame != 0 || o.frameTimer != 1) continue;
      r.impacts += o.moveNumber == O::Impact;
      r.debris += o.moveNumber == M::DebrisPiece || o.moveNumber == M::DebrisPiece2;
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // The same placing and forced debris hit in both runs, and lives kept
    // up so that the match goes on.
    int into = 0;
    if (frame >= 200 && PieceAt(frame - 200, &into).place && into == 0 && l.y == 0 &&
        b.other().y == 0) {
      b.Place(120);
    }
    if (frame == 1500) {
      l.hitVx = -1.0;
      l.hitVy = -3.0;
      l.StartMove(M::DebrisHitDown);
    }
    if (frame % 60 == 0) l.life = b.fighter[1]->life = kFullLife;
  });
  r.Take(*b.h);
  const std::vector<uint16_t> words = b.h->ReplayWords();
  r.header.assign(words.begin(), words.begin() + std::min<size_t>(2, words.size()));
  return r;
}

using LisquetReplay = LisquetTest;

TEST_F(LisquetReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kFrames);
  EXPECT_EQ(rec.header, (std::vector<uint16_t>{kLisquet, kLisquet}));
  for (uint16_t m : {M::AirJumpForward, M::AirJumpUp, L::GlideForward, L::DiveForward, L::Float, M::Dash,
                     M::BackDash, L::AirB, L::SummonNear, L::SummonFar,
                     L::AirForwardSpecial, L::Rising, M::DebrisHitDown}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should play " << m;
  }
  EXPECT_GT(rec.impacts, 0) << "the falling objects should land";
  EXPECT_GT(rec.debris, 0) << "the debris knock-down should scatter pieces";
  ASSERT_GT(rec.hashes.size(), 6000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 2 * kFrames);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.impacts, rec.impacts);
  EXPECT_EQ(play.debris, rec.debris);
}

// F6 while the fighter comes down from its air actions, with its class field and
// objects in use: the restarted recording starts from fresh lisquets, as its
// playback does.
struct RestartRun : class_fixture::RestartRun {
  int32_t delayAfter = -1;
  uint8_t actionsAfter = 9;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  BattleSetup setup = LisquetBattle::Against();
  setup.replay = mode;
  LisquetBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    auto* l = static_cast<LisquetCharacter*>(slots[0]);
    l->airActionDelay = 5;
    l->objectVarB[3] = 1;
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 0, 0, dirty, [&](CharacterBase** slots) {
    auto* l = static_cast<LisquetCharacter*>(slots[0]);
    r.delayAfter = l->airActionDelay;
    r.actionsAfter = l->airJumpUsed;
  });
  r.Take(*b.h);
  return r;
}

TEST_F(LisquetReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.delayAfter, 60);
  EXPECT_EQ(rec.actionsAfter, 0);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
