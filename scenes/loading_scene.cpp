/*
 * Update runs the whole hand-over in one call: it shows a picture, lets SetUpBattle branch on the
 * game mode, then fades out and picks the next scene from the result. The branches share the game
 * system's stage, replay state and palette, and they reach the fighters through the two slots
 * owned outside the scene. The mode's branch comes first, because loading the stage, preparing the
 * fighters and starting the music depend on what it chose. A false result from any helper travels
 * up to Update, which then returns to character select.
 */
#include "scenes/loading_scene.h"

#include <cstdio>

#include "core/character_base.h"
#include "core/game_system.h"
#include "core/stage_animation.h"
#include "platform/crandom.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/message_box.h"
#include "platform/replay_stream.h"
#include "scenes/fighter_factory.h"
#include "scenes/stage_animation.h"

namespace {

constexpr uint8_t kReplayPlaying = 1;
constexpr uint8_t kReplayRecording = 2;
constexpr int kDemoIds = 12;
constexpr int kFirstMusicTrack = 10;
constexpr int kStageColours = 94;
constexpr uint8_t kStageColourBase = 1;
constexpr uint8_t kDarkStageColourBase = 175;
constexpr int kPictureColours = 254;
constexpr int8_t kWoldaneMatch = 8;

// Story and score-attack opponents: picks 0..11 are ids 0..11, then these.
constexpr uint8_t kExtraOpponents[] = {20, 21, 23};
// The twelve ordinary ids plus the three entries of kExtraOpponents.
constexpr int kOpponentPicks = 15;

// Pick 11 gives id 11, pick 12 gives id 20 and pick 14 gives id 23. A pick of 15 or more would
// read past the array.
uint8_t IdOfPick(int pick) {
  return pick < 12 ? static_cast<uint8_t>(pick) : kExtraOpponents[pick - 12];
}

// The stage of a computer opponent; -1 leaves the stage as it is.
int StageOfOpponent(uint8_t id) {
  // Indexed by character id, not by pick: id 20 gives stage 14, while ids 12 to 17 give -1.
  static constexpr int8_t kStages[kCharacterIdCount] = {
      4, 7, 0, 6, 10, 11, 3, 5, 1, 2, 8, 9, -1, -1, -1, -1, -1, -1, 12, -1, 14, 13, -1, 15, 12};
  return id < kCharacterIdCount ? kStages[id] : -1;
}

// The number is padded to two digits, so stage 3 with ".dat" gives system\bg\bg03.dat.
std::string StagePath(int stage, const char* suffix) {
  char path[40];
  std::snprintf(path, sizeof path, "system\\bg\\bg%02d%s", stage, suffix);
  return path;
}

uint8_t LowByte(uint16_t word) { return static_cast<uint8_t>(word & 0xFF); }

}  // namespace

std::string ReplaySlotPath(int row, int column) {
  char path[40];
  std::snprintf(path, sizeof path, "replay\\data%d-%d.rep", row + 1, column + 1);
  return path;
}

// The header is copied out before the checks, so the caller's copy is filled even when an error is
// returned; only None makes its values usable.
ReplayHeaderError ReadReplayHeader(ReplayStream& stream, ReplayHeader* header) {
  ReplayHeader h;
  h.ids[0] = LowByte(stream.ReadWord());
  h.ids[1] = LowByte(stream.ReadWord());
  // Read as signed, so a byte from 128 up turns negative and ends as BadStage.
  const auto third = static_cast<int8_t>(LowByte(stream.ReadWord()));
  // The third word is either a version or a stage, and stages stay below 16, so a value above 100
  // can only be a version. 104 means version 104 with the stage in the next word; 5 means version
  // 0 on stage 5, and the next word is already a palette.
  if (third > 100) {
    h.version = third;
    h.stage = static_cast<int8_t>(LowByte(stream.ReadWord()));
  } else {
    h.version = 0;
    h.stage = third;
  }
  h.palettes[0] = LowByte(stream.ReadWord());
  h.palettes[1] = LowByte(stream.ReadWord());
  if (header) *header = h;
  // A word past the end reads as 0; a header cut short is refused.
  if (stream.atEnd) return ReplayHeaderError::Short;
  for (uint8_t id : h.ids) {
    if (id > kLastLoadingId) return ReplayHeaderError::BadId;
  }
  if (h.stage < 0 || h.stage >= kStageCount) return ReplayHeaderError::BadStage;
  for (uint8_t p : h.palettes) {
    if (p >= kPaletteVariantCount) return ReplayHeaderError::BadPalette;
  }
  return ReplayHeaderError::None;
}

LoadingScene::LoadingScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                           GameSystem* gameSystemIn, GraphicsDevice* graphicsIn,
                           InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn) {
  enterState = SceneEnterState::Running;
}

LoadingScene::~LoadingScene() = default;

void LoadingScene::Draw() {
  if (!graphics) return;
  graphics->Blit(MakeRect(0, 0, kScreenWidth, kScreenHeight), picture.get(),
                 MakeRect(0, 0, kScreenWidth, kScreenHeight), 0, 0);
  graphics->Present();
}

SceneId LoadingScene::Update() {
  // This draw comes before those of SetUpBattle, so it shifts the opponents and stages that a
  // fixed seed produces.
  const int n = CRand() % kLoadingPictureCount;
  for (int side = 0; side < 2; ++side) {
    fighters[side] = fighterSlots[side] ? *fighterSlots[side] : nullptr;
  }
  char path[40];
  std::snprintf(path, sizeof path, "system\\nl\\nl%03d.dat", n);
  gameSystem->LoadPicture(&picture, path, 0, 1);
  // Picture and colours are loaded with the same base of 1, so that the pixel indices meet their
  // own palette entries.
  if (graphics) graphics->LoadPaletteFromDat(palette, path, 0, 1, kPictureColours);
  Draw();
  FadeIn(palette, 1);

  // The result is kept, not acted on at once, so the fade-out and the release of the picture
  // happen on both outcomes.
  const bool ready = SetUpBattle();
  // A refused replay goes back to the menu it was chosen from.
  if (!ready) ShowMessageBox(kReplayRefusedText, kReplayRefusedCaption);

  FadeOut(palette, 0, -500, 200);
  picture.reset();
  if (!ready) return SceneId::CharacterSelect;
  // Stage 4 plays track 14. The stage is final only after SetUpBattle.
  gameSystem->PlayBgm(static_cast<uint16_t>(kFirstMusicTrack + gameSystem->stage));
  return SceneId::Battle;
}

CharacterBase* LoadingScene::CreateFighterById(CharacterBase** ownSlot, CharacterBase** otherSlot,
                                               int8_t side, uint8_t id) {
  return CreateFighterForId(*this, ownSlot, otherSlot, side, id, kLastLoadingId);
}

bool LoadingScene::SetUpBattle() {
  GameSystem& g = *gameSystem;
  const auto mode = static_cast<GameMode>(g.gameMode);
  // A recording abandoned in the menus leaves replayMode at 2; any battle but
  // a replay must neither write nor read replay words.
  if (mode != GameMode::Replay && g.replayMode != 0) {
    g.replay.Close();
    g.replayMode = 0;
  }

  switch (mode) {
    case GameMode::Demo: {
      // Both ids are drawn before either fighter is created, which keeps the two draws next to
      // each other in the random sequence.
      const int id0 = CRand() % kDemoIds;
      const int id1 = CRand() % kDemoIds;
      CharacterBase* a =
          CreateFighterById(fighterSlots[0], fighterSlots[1], 0, static_cast<uint8_t>(id0));
      CharacterBase* b =
          CreateFighterById(fighterSlots[1], fighterSlots[0], 1, static_cast<uint8_t>(id1));
      if (!a || !b) return false;
      a->paletteNumber = 0;
      // Two fighters of the same character get palettes 0 and 1, so they can be told apart.
      b->paletteNumber = a->characterId == b->characterId ? 1 : 0;
      a->cpuControlled = 1;
      b->cpuControlled = 1;
      // Demo battles use stages 0 to 11 only, although higher ones exist.
      g.stage = static_cast<int8_t>(CRand() % 12);
      g.useEditedPalette[0] = 0;
      g.useEditedPalette[1] = 0;
      break;
    }
    case GameMode::Replay:
      if (!SetUpReplay()) return false;
      break;
    case GameMode::Story:
      // After a chosen continue no new opponent is drawn; the fighters in the slots and the stage
      // stay as they are.
      if (g.continueChosen == 0 && !ChooseOpponent()) return false;
      break;
    case GameMode::ScoreAttack:
      if (!ChooseOpponent()) return false;
      break;
    default:
      break;
  }

  // From here on the steps are common to all modes. The slots are read again because the branch
  // above may have created fighters since Update copied them.
  LoadStage();
  for (int side = 0; side < 2; ++side) {
    fighters[side] = fighterSlots[side] ? *fighterSlots[side] : nullptr;
  }
  for (CharacterBase* f : fighters) {
    if (f) f->PrepareForMatch();
  }
  // In score attack the level grows with the match: match 3 gives 2.0 and match 6 gives 4.0.
  // Dividing by a double keeps the fraction, so match 1 gives about 0.67.
  const float level = mode == GameMode::ScoreAttack ? static_cast<float>(g.matchNumber / 1.5)
                                                    : static_cast<float>(g.cpuLevel);
  for (CharacterBase* f : fighters) {
    if (f) f->cpuLevel = level;
  }
  g.ResetForBattle();
  // The blend tables are derived from the palette, so this must follow LoadStage, which fills the
  // stage's colours.
  if (graphics) graphics->BuildBlendTables(g.palette);
  return true;
}

void LoadingScene::RefuseReplay(const std::string& path) {
  // The refusal's message box names no file; this line does, and says so
  // when the file could not be read at all, not only that it was refused.
  const std::string& unread = gameSystem->replay.OpenFailure();
  // The text is put together before Close, while the stream still holds the failure of this
  // attempt. A readable but bad file gets the message without the "cannot be read" part.
  WarnAboutFile(path, (unread.empty() ? "" : "cannot be read (" + unread + "): ") + "refused (" +
                          kReplayRefusedText + "); the game goes back to the replay menu");
  gameSystem->replay.Close();
  gameSystem->replayMode = 0;
}

bool LoadingScene::SetUpReplay() {
  GameSystem& g = *gameSystem;
  const std::string path =
      replayPathOverride.empty() ? ReplaySlotPath(g.replayRow, g.replayColumn) : replayPathOverride;
  // A mode that is neither playing nor recording opens no file and still succeeds.
  if (g.replayMode == kReplayPlaying) {
    g.replay.OpenRead(path.c_str());
    ReplayHeader h;
    // Checked before anything is created: a damaged file must not name a
    // class, stage or palette that does not exist.
    if (ReadReplayHeader(g.replay, &h) != ReplayHeaderError::None) {
      RefuseReplay(path);
      return false;
    }
    CharacterBase* a = CreateFighterById(fighterSlots[0], fighterSlots[1], 0, h.ids[0]);
    CharacterBase* b = CreateFighterById(fighterSlots[1], fighterSlots[0], 1, h.ids[1]);
    if (!a || !b) {
      RefuseReplay(path);
      return false;
    }
    // The game's version and stage change only once both fighters exist, so a refused replay
    // leaves them untouched.
    g.replayVersion = h.version;
    g.stage = h.stage;
    a->paletteNumber = h.palettes[0];
    b->paletteNumber = h.palettes[1];
  } else if (g.replayMode == kReplayRecording) {
    const CharacterBase* a = fighterSlots[0] ? *fighterSlots[0] : nullptr;
    const CharacterBase* b = fighterSlots[1] ? *fighterSlots[1] : nullptr;
    // Without both fighters there is no battle to record.
    if (!a || !b) return true;
    g.replay.OpenWrite(path.c_str());
    // The order must match ReadReplayHeader: ids, version, stage, palettes. The version has to
    // stay above 100, or the reader would take it for a stage. The stream stays open after these
    // words.
    const int words[6] = {a->characterId,   b->characterId,
                          kReplayVersion,   static_cast<uint8_t>(g.stage),
                          a->paletteNumber, b->paletteNumber};
    for (int word : words) g.replay.WriteWord(word);
  }
  return true;
}

bool LoadingScene::ChooseOpponent() {
  GameSystem& g = *gameSystem;
  // The mask has one bit per character id, so pick 12 tests bit 20.
  auto beaten = [&g](int pick) { return (g.beatenMask >> IdOfPick(pick)) & 1; };
  // The first draw covers picks 0 to 11 only; a random value at half its range gives 6. The three
  // extra opponents can come up only in a redraw, after the first pick proved beaten.
  int pick = CRand() * 12 / (kCRandMax + 1);
  // Every candidate beaten would never end the redraws.
  bool anyLeft = false;
  // With every candidate beaten the first pick stands, and an opponent is met again.
  for (int p = 0; p < kOpponentPicks; ++p) anyLeft = anyLeft || !beaten(p);
  while (anyLeft && beaten(pick)) pick = CRand() * kOpponentPicks / (kCRandMax + 1);
  uint8_t id = IdOfPick(pick);
  // This match overrides the pick, but only after the draws, so the random sequence advances
  // either way.
  if (g.matchNumber == kWoldaneMatch) id = static_cast<uint8_t>(CharacterId::Woldane);

  // Side 0 is the computer's only when its flag is 1; otherwise side 1 is.
  const int cpu = g.cpuSide[0] == 1 ? 0 : 1;
  const int human = 1 - cpu;
  CharacterBase* opponent =
      CreateFighterById(fighterSlots[cpu], fighterSlots[human], static_cast<int8_t>(cpu), id);
  if (!opponent) return false;
  const CharacterBase* player = fighterSlots[human] ? *fighterSlots[human] : nullptr;
  // Palette 1 is needed only against the same character in palette 0. A player in palette 3 still
  // meets palette 0.
  opponent->paletteNumber =
      player && player->characterId == opponent->characterId && player->paletteNumber == 0 ? 1 : 0;
  const int stage = StageOfOpponent(id);
  if (stage >= 0) g.stage = static_cast<int8_t>(stage);
  return true;
}

void LoadingScene::LoadStage() {
  GameSystem& g = *gameSystem;
  const std::string stage = StagePath(g.stage, ".dat");
  g.LoadPicture(&g.pictures[kStagePicture], stage.c_str(), 0, kStageColourBase);
  if (graphics) {
    // The colours come from the normal stage file alone; the dark file below supplies just a
    // picture, placed at its own colour base.
    graphics->LoadPaletteFromDat(g.palette, stage.c_str(), 0, kStageColourBase, kStageColours);
  }
  const std::string dark = StagePath(g.stage, "b.dat");
  g.LoadPicture(&g.pictures[kDarkStagePicture], dark.c_str(), 0, kDarkStageColourBase);
  if (StageAnimation* animation = CreateStageAnimation(g.stage, graphics)) {
    // A layer object left by an earlier battle would otherwise leak.
    delete g.stageAnimation;
    // The game system holds the animation from now on, and the next stage that brings one deletes
    // it here.
    g.stageAnimation = animation;
  }
}
