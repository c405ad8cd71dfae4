/*
 * Compares what a test produced with recordings under VDR_GOLDEN_DIR, or rewrites those recordings
 * when an environment variable asks for it. The back buffer and last frame helpers fetch pixels
 * and hand them to MatchesGolden, which compares colours, not palette indices. Hashes and trace
 * lines are stored as text and compared in order up to the first difference; a difference in
 * length is told only when the common part agrees.
 */
#include "tests/support/golden.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/png_writer.h"

namespace {

// Just the exact value 1 switches to writing; unset, empty or another value such as "true" means
// compare.
bool Updating(const char* variable = "VDR_UPDATE_GOLDEN") {
  const char* v = std::getenv(variable);
  return v != nullptr && std::strcmp(v, "1") == 0;
}

std::string GoldenPath(const std::string& name) {
  return std::string(VDR_GOLDEN_DIR) + "/" + name + ".png";
}

}  // namespace

::testing::AssertionResult MatchesGolden(const std::string& name, const uint8_t* indices,
                                         int width, int height, int pitch,
                                         const PaletteEntry* palette) {
  const std::string path = GoldenPath(name);
  // When updating, the stored picture is not read at all, so the result tells only whether the
  // write worked.
  if (Updating()) {
    if (!WritePalettedPng(path, indices, width, height, pitch, palette)) {
      return ::testing::AssertionFailure() << "cannot write " << path;
    }
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  RgbImage golden;
  if (!ReadPngRgb(path, golden)) {
    return ::testing::AssertionFailure()
           << "missing " << path << " (run with VDR_UPDATE_GOLDEN=1 to create it)";
  }
  // The sizes must agree before the loop, which reads the golden at the frame's own x and y.
  if (golden.width != width || golden.height != height) {
    return ::testing::AssertionFailure() << name << ": size " << width << "x" << height
                                         << ", golden " << golden.width << "x" << golden.height;
  }
  int differing = 0;
  int firstX = -1, firstY = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The frame's rows step by pitch, while the golden is packed at three bytes a pixel: at
      // width 320, pixel (5, 2) starts at golden byte (2 * 320 + 5) * 3 = 1935. Two different
      // indices that show the same colour count as equal.
      const PaletteEntry& c = palette[indices[y * pitch + x]];
      const uint8_t* g = &golden.rgb[(static_cast<size_t>(y) * width + x) * 3];
      if (c.red != g[0] || c.green != g[1] || c.blue != g[2]) {
        // The scan goes on after the first mismatch so that the message can give the total; only
        // the first position is kept.
        if (differing++ == 0) {
          firstX = x;
          firstY = y;
        }
      }
    }
  }
  if (differing > 0) {
    const std::string actual = ::testing::TempDir() + name + ".actual.png";
    WritePalettedPng(actual, indices, width, height, pitch, palette);
    return ::testing::AssertionFailure() << name << ": " << differing
                                         << " pixels differ, first at (" << firstX << ", "
                                         << firstY << "); this frame: " << actual;
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult BackBufferMatchesGolden(const std::string& name,
                                                   GraphicsDevice& device,
                                                   const PaletteEntry* palette) {
  Surface* back = device.BackBuffer();
  if (back == nullptr) return ::testing::AssertionFailure() << "no back buffer";
  return MatchesGolden(name, back->Pixels(), kScreenWidth, kScreenHeight, back->Pitch(), palette);
}

::testing::AssertionResult LastFrameMatchesGolden(const std::string& name,
                                                  const GraphicsDevice& device) {
  const GraphicsDevice::Frame& f = device.LastFrame();
  if (f.indices.empty()) return ::testing::AssertionFailure() << "nothing presented yet";
  // The presented frame is read as packed rows, so its width serves as the pitch too.
  return MatchesGolden(name, f.indices.data(), f.width, f.height, f.width, f.palette);
}

::testing::AssertionResult MatchesGoldenHashes(const std::string& name,
                                               const std::vector<uint64_t>& hashes) {
  const std::string path = std::string(VDR_GOLDEN_DIR) + "/" + name + ".hashes";
  if (Updating("VDR_UPDATE_HASHES")) {
    std::FILE* out = std::fopen(path.c_str(), "w");
    if (out == nullptr) return ::testing::AssertionFailure() << "cannot write " << path;
    for (uint64_t h : hashes) std::fprintf(out, "%016" PRIx64 "\n", h);
    // Buffered output can fail as late as the final flush, so the result of closing decides
    // whether the file was written.
    const bool ok = std::fclose(out) == 0;
    if (!ok) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) {
    return ::testing::AssertionFailure()
           << "missing " << path << " (run with VDR_UPDATE_HASHES=1 to create it)";
  }
  // Reading ends at the end of the file or at the first text that is not hexadecimal; in the
  // latter case the recorded count comes out smaller.
  std::vector<uint64_t> golden;
  uint64_t h = 0;
  while (std::fscanf(in, "%" SCNx64, &h) == 1) golden.push_back(h);
  std::fclose(in);
  // The shared part is compared before the lengths, so a run that both diverges and ends early
  // reports the tick where it diverged. Ticks count from 1: hashes[0] is tick 1.
  const size_t common = std::min(golden.size(), hashes.size());
  for (size_t i = 0; i < common; ++i) {
    if (golden[i] != hashes[i]) {
      return ::testing::AssertionFailure() << name << ": first difference at tick " << i + 1
                                           << " of " << hashes.size();
    }
  }
  if (golden.size() != hashes.size()) {
    return ::testing::AssertionFailure() << name << ": " << hashes.size() << " ticks, recorded "
                                         << golden.size();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult MatchesGoldenTraceLines(const std::string& name,
                                                   const std::string& trace,
                                                   std::initializer_list<uint32_t> ticks) {
  if (ticks.size() == 0) return ::testing::AssertionFailure() << "no ticks asked for";
  // The column line, then the line of each tick, in order.
  std::vector<std::string> lines;
  {
    std::istringstream in(trace);
    std::string line;
    if (!std::getline(in, line) || line.rfind("tick\t", 0) != 0) {
      return ::testing::AssertionFailure() << "the trace has no column line";
    }
    lines.push_back(line);
    // The trace is read once, forwards, which is why the ticks must ascend: with 20 before 10, the
    // search for 10 starts below the line of 20 and runs to the end. A tick given twice fails the
    // same way.
    for (uint32_t tick : ticks) {
      // The tab closes the number, so tick 1 does not match the line of tick 10.
      const std::string start = std::to_string(tick) + "\t";
      while (std::getline(in, line) && line.rfind(start, 0) != 0) {
      }
      // The search ends on a match or on a failed read, and just the failed read makes this true;
      // a match on a last line without a newline still counts.
      if (!in) return ::testing::AssertionFailure() << "the trace has no line for tick " << tick;
      lines.push_back(line);
    }
  }
  const std::string path = std::string(VDR_GOLDEN_DIR) + "/" + name + ".trace";
  if (Updating("VDR_UPDATE_HASHES")) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& line : lines) out << line << '\n';
    // Closing flushes the stream, and a failure there sets the state that the next line tests.
    out.close();
    if (!out) return ::testing::AssertionFailure() << "cannot write " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  std::ifstream in(path);
  if (!in) {
    return ::testing::AssertionFailure()
           << "missing " << path << " (run with VDR_UPDATE_HASHES=1 to create it)";
  }
  std::vector<std::string> golden;
  for (std::string line; std::getline(in, line);) golden.push_back(line);
  for (size_t i = 0; i < std::min(golden.size(), lines.size()); ++i) {
    if (golden[i] == lines[i]) continue;
    return ::testing::AssertionFailure() << name << ": the trace gives\n  " << lines[i]
                                         << "\nrecorded\n  " << golden[i];
  }
  if (golden.size() != lines.size()) {
    return ::testing::AssertionFailure() << name << ": " << lines.size() << " lines, recorded "
                                         << golden.size();
  }
  return ::testing::AssertionSuccess();
}
