/*
 * Only the title id does any work here: its first Update loads the picture and palette through
 * Enter, and each Update then polls the keyboard and draws. Any other id returns the title at
 * once, without loading or drawing.
 */
#include "scenes/pending_scene.h"

#include <cstdint>
#include <vector>

#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/system.h"

namespace {
constexpr const char* kTitlePicture = "system\\title.dat";
constexpr uint8_t kTitleColourBase = 1;
constexpr int kTitleColours = 192;
}  // namespace

PendingScene::PendingScene(SceneId sceneId, CharacterBase** fighter1Slot,
                           CharacterBase** fighter2Slot, GameSystem* gameSystemIn,
                           GraphicsDevice* graphicsIn, InputDevice* inputIn, SoundDevice* soundIn)
    : Scene(fighter1Slot, fighter2Slot, gameSystemIn, graphicsIn, inputIn, soundIn), id(sceneId) {
  // Left pending so that the first Update, not the constructor, loads the picture.
  enterState = SceneEnterState::EnterPending;
}

PendingScene::~PendingScene() = default;

void PendingScene::Enter() {
  // Set before the graphics check, so loading is tried once and not on every frame.
  enterState = SceneEnterState::Running;
  if (!graphics) return;
  // The picture is optional: without it the screen stays black.
  std::vector<uint8_t> file;
  if (ReadWholeFile(ResolvePath(kTitlePicture), file) && !file.empty()) {
    // The first byte counts the 3-byte entries ahead of the image: a value of 2 puts the image at
    // offset 7.
    const size_t offset = 1 + size_t{3} * file[0];
    // A file that ends with those entries has no image to decode.
    if (offset < file.size()) {
      graphics->DecodeImage(&picture_, file.data() + offset, file.size() - offset, 0,
                            kTitleColourBase);
    }
    graphics->LoadPaletteFromDat(palette, kTitlePicture, 0, kTitleColourBase, kTitleColours);
  }
  graphics->SetPalette(palette);
}

void PendingScene::Draw() {
  if (!graphics || !graphics->Started()) return;
  graphics->FillRect(MakeRect(0, 0, kScreenWidth, kScreenHeight), 0);
  if (picture_) {
    const Rect source = MakeRect(0, 0, picture_->Width(), picture_->Height());
    graphics->Blit(MakeRect(0, 0, picture_->Width(), picture_->Height()), picture_.get(), source,
                   0, 0);
  }
  graphics->Present();
}

SceneId PendingScene::Update() {
  if (id != SceneId::Title) return SceneId::Title;
  if (enterState != SceneEnterState::Running) Enter();
  PollKeyboard();
  Draw();
  return SceneId::Title;
}

void PendingScene::PollKeyboard() {
  uint8_t keys[256];
  ReadKeyboard(keys);
  // This only asks for the close; Update still draws this frame and returns normally.
  if (KeyHeld(keys, key::Escape)) platform::RequestClose();
}
