/*
 * Produces the files the editor reads and starts a form over them. The record functions make
 * single pictures, PictureFile collects them by offset and joins them to a colour table, and the
 * Write functions put the result on disk. File names are resolved against the current folder, so a
 * TempFolder should be alive before anything is written. Colours come from formulas, which lets a
 * test compute the value it expects.
 */
#include "tests/editor/editor_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <cstdlib>
#include <system_error>

namespace pigmora_test {

// mkdtemp fills in the X characters in place, so pattern then holds the real name. The old folder
// is noted before the switch, for the destructor to return to.
TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "pigmora-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  path_ = pattern;
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

// Leaves the folder before deleting it; the error_code overloads report failures without throwing
// from a destructor.
TempFolder::~TempFolder() {
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

void WriteBytes(const std::string& path, const Bytes& bytes) {
  const std::filesystem::path p(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A file that can't be opened gives an empty result.
Bytes ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Sizes are stored low byte first: a width of 300 becomes 44, 1.
Bytes Record(int width, int height, const Bytes& stream) {
  Bytes out(4 + stream.size());
  out[0] = uint8_t(width);
  out[1] = uint8_t(width >> 8);
  out[2] = uint8_t(height);
  out[3] = uint8_t(height >> 8);
  std::copy(stream.begin(), stream.end(), out.begin() + 4);
  return out;
}

// Red wraps (j = 37 gives 262, stored as 6), but green and blue differ for every j below 256.
pigmora::PaletteEntry FileColour(int j) {
  const uint8_t r = uint8_t(j * 7 + 3), g = uint8_t(255 - j), b = uint8_t(j);
  return {r, g, b, pigmora::PackColour(r, g, b)};
}

pigmora::PaletteEntry SystemColour(int j) {
  const uint8_t r = uint8_t(50 + j), g = uint8_t(j * 3), b = uint8_t(170 - j);
  return {r, g, b, pigmora::PackColour(r, g, b)};
}

// The literals stay within 1 to 39: pixel 38 gets 39 and pixel 39 starts again at 1.
Bytes PoseRecord() {
  Bytes stream{0};
  for (int i = 1; i < kPoseWidth * kPoseHeight; ++i) stream.push_back(uint8_t(1 + i % 39));
  return Record(kPoseWidth, kPoseHeight, stream);
}

Bytes FrameRecord(int k) {
  // 48 pixels less three literals leaves 45, so the run byte is 173 and repeats the colour before
  // it.
  const int run = kPoseWidth * kPoseHeight - 3;  // between the literals
  return Record(kPoseWidth, kPoseHeight, {0, uint8_t(10 + k), uint8_t(128 + run), 40});
}

PictureFile::PictureFile() = default;

void PictureFile::Place(int32_t offset, const Bytes& record) { records_[offset] = record; }

void PictureFile::PlaceCharacter(int character) {
  for (int p = 0; p < pigmora::kPoseCount; ++p) {
    int32_t at = pigmora::PoseAnimStart[character][p];
    for (int k = 0; k < pigmora::PoseFrameCount[character][p]; ++k) {
      Bytes frame = FrameRecord(k);
      Place(at, frame);
      at += int32_t(frame.size());
    }
  }
  // Runs after all the frames are placed, so a still that shares an offset with some other pose's
  // frame replaces it.
  for (int p = 0; p < pigmora::kPoseCount; ++p) {
    const int32_t still = pigmora::PoseStillOffset[character][p];
    if (still != pigmora::PoseAnimStart[character][p]) Place(still, PoseRecord());
  }
}

Bytes PictureFile::Build() const {
  Bytes out(pigmora::kFirstPictureOffset, 0);
  out[0] = pigmora::kPictureColourCount;
  for (int j = 0; j < pigmora::kPictureColourCount; ++j) {
    const pigmora::PaletteEntry c = FileColour(j);
    out[1 + 3 * j] = c.blue;
    out[2 + 3 * j] = c.green;
    out[3 + 3 * j] = c.red;
  }
  // The map yields offsets in ascending order, so where records overlap the higher one wins; gaps
  // stay zero.
  for (const auto& [offset, record] : records_) {
    if (out.size() < offset + record.size()) out.resize(offset + record.size(), 0);
    std::copy(record.begin(), record.end(), out.begin() + offset);
  }
  return out;
}

void WriteCharacter(int character) {
  PictureFile file;
  file.PlaceCharacter(character);
  WriteBytes(pigmora::CharPictureFile[character], file.Build());
}

void WriteSystemFile(size_t size) {
  Bytes out(1 + 3 * 100, 0);
  out[0] = 100;
  for (int j = 0; j < 100; ++j) {
    const pigmora::PaletteEntry c = SystemColour(j);
    out[1 + 3 * j] = c.blue;
    out[2 + 3 * j] = c.green;
    out[3 + 3 * j] = c.red;
  }
  // The default 265 bytes keep 1 + 3 x 88, colours 0 to 87, while the count byte still says 100. A
  // larger size pads with zeros.
  out.resize(size);
  WriteBytes(pigmora::kSystemPaletteFile, out);
}

pigmora::PaletteEntry PaletteFileColour(int i) {
  const uint8_t r = uint8_t(i), g = uint8_t(100 + i), b = uint8_t(200 - i);
  return {r, g, b, pigmora::PackColour(r, g, b)};
}

Bytes PaletteFileBytes() {
  Bytes out{40};
  for (int i = 0; i < 40; ++i) {
    const pigmora::PaletteEntry c = PaletteFileColour(i);
    out.insert(out.end(), {c.blue, c.green, c.red});
  }
  return out;
}

void FakeHost::ShowMessage(const std::string& text, const std::string& caption) {
  // The timer is sampled at the moment of the call; without a form it counts as off.
  messages.push_back({text, caption, form && form->TimerEnabled()});
}

bool FakeHost::AskYesNo(const std::string&, const std::string& caption) {
  questions.push_back(caption);
  // Queued answers are used up in order, then every question gets yes.
  if (answers.empty()) return true;
  const bool answer = answers.front();
  answers.pop_front();
  return answer;
}

StartedEditor::StartedEditor() {
  // The folder member is built first, so the files land in it. The host needs the form before
  // Start to record the timer for boxes shown meanwhile.
  host.form = &form;
  WriteCharacter(0);
  WriteSystemFile();
  started = form.Start();
}

}  // namespace pigmora_test
