#pragma once
// Small data folders for the editor tests: character picture files with
// records at the table's pose offsets, the system file, palette files, and a
// host that records the form's message boxes and answers its questions.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "editor/pigmora_form.h"
#include "tests/support/permissions.h"

namespace pigmora_test {

using Bytes = std::vector<uint8_t>;

// A fresh folder that is the current folder while the object lives.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

void WriteBytes(const std::string& path, const Bytes& bytes);  // makes the folders
Bytes ReadBytes(const std::string& path);

// Width, height, then the stream.
Bytes Record(int width, int height, const Bytes& stream);

// Colour j (0..239) of every fixture picture file.
pigmora::PaletteEntry FileColour(int j);
// Colour j (0..87) of the fixture "SYSTEM/object.dat".
pigmora::PaletteEntry SystemColour(int j);

constexpr int kPoseWidth = 8;
constexpr int kPoseHeight = 6;
// A still picture: pixel (0, 0) is the background literal 0, pixel i the
// literal 1 + i % 39.
Bytes PoseRecord();
// Frame k of a preview: the background literal, index 10 + k everywhere, and
// the first system colour, 40, in the last pixel.
Bytes FrameRecord(int k);

// A character picture file: 240 colours, then records at the given offsets.
class PictureFile {
 public:
  PictureFile();
  void Place(int32_t offset, const Bytes& record);
  // Every pose of a character: the preview frames from each animation start
  // and the still pictures that are not frame 0 of one.
  void PlaceCharacter(int character);
  Bytes Build() const;

 private:
  std::map<int32_t, Bytes> records_;
};

void WriteCharacter(int character);
void WriteSystemFile(size_t size = 265);
// A palette file whose colour i is (red, green, blue) = (i, 100 + i, 200 - i).
Bytes PaletteFileBytes();
pigmora::PaletteEntry PaletteFileColour(int i);

class FakeHost : public pigmora::FormHost {
 public:
  struct Shown {
    std::string text;
    std::string caption;
    bool timerEnabled;  // of the form, as the box opened
  };
  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ControlsChanged() override {}
  void PictureViewChanged() override {}
  void PaletteViewChanged() override {}

  pigmora::TmainForm* form = nullptr;
  std::vector<Shown> messages;
  std::vector<std::string> questions;  // captions
  std::deque<bool> answers;            // Yes when empty
};

// A started form over a folder holding character 0 and the system file.
struct StartedEditor {
  StartedEditor();
  TempFolder folder;
  FakeHost host;
  pigmora::TmainForm form{&host};
  bool started = false;
};

}  // namespace pigmora_test
