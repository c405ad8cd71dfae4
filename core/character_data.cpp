// Loading a fighter's pictures, colours, patterns and voices, and counting
// plays in its record file.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/picture_file.h"
#include "platform/sound_device.h"

namespace {

constexpr int kOwnColours = 40;
constexpr int kPaletteVariants = 6;
constexpr uint8_t kCharacterRunMarker = 128;
constexpr int kVoiceVolume = -500;

// Game modes (the scenes own the names): story 0, training 1, score attack 2,
// versus 4, replay 5, demo 6; 3 is tested but never set.
bool CountsPlay(int gameMode, int matchNumber) {
  switch (gameMode) {
    case 1:
    case 3:
    case 4:
      return true;
    case 0:
    case 2:
      return matchNumber == 1;
    default:
      return false;
  }
}

}  // namespace

// dataName may fill all 16 bytes without a terminator.
static std::string DataWord(const char (&name)[16]) {
  return std::string(name, strnlen(name, sizeof name));
}

void CharacterBase::PrepareForMatch() {
  if (!dataLoaded) {
    LoadSprites();
    LoadPatterns();
    LoadVoices();
    dataLoaded = 1;
  } else {
    LoadColours();
  }
  ResetForMatch();
  if (!cpuControlled && game != nullptr && CountsPlay(game->gameMode, game->matchNumber)) {
    const std::string dir = DataWord(dataName);
    if (record.Load(dir.c_str())) {
      CharacterRecord::CountOne(record.timesPlayed);
      record.Save(dir.c_str());
    }
  }
}

void CharacterBase::LoadSprites() {
  const std::string dir = DataWord(dataName);
  const int count = lastSprite + 1;
  sprites = std::make_unique<SurfacePtr[]>(count);
  std::vector<uint8_t> image;
  const std::string path = dir + "\\" + dir + ".dat";
  if (graphicsDevice != nullptr && !ReadWholeFile(path, image)) {
    WarnAboutFileOnce(path, kUnreadablePictures);
  } else if (graphicsDevice != nullptr) {
    const int side = playerIndex == 1 ? 1 : 0;
    DecodePictureFile(*graphicsDevice, image.data(), image.size(), count, kCharacterRunMarker,
                      static_cast<uint8_t>(95 + kOwnColours * side), true, sprites.get(),
                      path.c_str());
  }
  LoadColours();
  transparentIndex = graphicsDevice != nullptr ? graphicsDevice->GetKeyColour(sprites[0].get()) : 0;
}

void CharacterBase::LoadColours() {
  if (game == nullptr || graphicsDevice == nullptr) return;
  const std::string dir = DataWord(dataName);
  const int side = playerIndex == 1 ? 1 : 0;
  const int first = 95 + kOwnColours * side;
  // A palette number from outside the six variants falls back to the first.
  const int variant = paletteNumber < kPaletteVariants ? paletteNumber : 0;
  const std::string dat = dir + "\\" + dir + ".dat";
  if (game->useEditedPalette[side]) {
    const std::string pal = dir + "\\" + dir + std::to_string(variant + 1) + ".pal";
    if (graphicsDevice->LoadPaletteFromDat(game->palette, pal.c_str(), 0, first, kOwnColours)) {
      return;
    }
    // None saved for this colour is the usual case; one that is there but
    // cannot be read is named.
    if (!PathIsAbsent(pal)) {
      WarnAboutFileOnce(pal, "cannot be read; the fighter takes that colour's default colours "
                             "instead");
    }
  }
  graphicsDevice->LoadPaletteFromDat(game->palette, dat.c_str(), kOwnColours * variant, first,
                                     kOwnColours);
}

void CharacterBase::LoadPatterns() {
  const std::string dir = DataWord(dataName);
  const std::string path = dir + "\\" + dir + ".pat";
  EntryNeeds needed;
  NeededFrames(dir.c_str(), needed);
  LoadClassPatterns(path.c_str(), needed, sequenceTable, patternTable);
  for (CharacterObject& object : objects) object.sequenceTable = sequenceTable;
}

void CharacterBase::LoadVoices() {
  if (soundDevice == nullptr) return;
  const std::string dir = DataWord(dataName);
  for (int i = 0; i < kVoiceCount; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.wav", i);
    const std::string path = dir + "\\wave\\" + name;
    voiceSounds[i] = soundDevice->LoadWav(path.c_str());
    soundDevice->SetVolume(voiceSounds[i], kVoiceVolume);
  }
}
