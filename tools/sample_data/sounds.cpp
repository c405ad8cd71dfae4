// Shared sound effects and music: short distinct tones, the music 16-bit
// stereo with loop points (the loop arithmetic counts 4 bytes per frame).
#include <cmath>

#include "tools/sample_data/tree_writer.h"

namespace sample_data {
namespace {

constexpr uint32_t kRate = 22050;

double Semitone(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// Notes of `frames` each, one after another.
std::vector<uint8_t> Melody(uint16_t channels, const std::vector<int>& steps, double base,
                            uint32_t frames) {
  std::vector<uint8_t> out;
  for (int s : steps) {
    const std::vector<uint8_t> note = Tone(kRate, channels, frames, Semitone(base, s), 0.25);
    out.insert(out.end(), note.begin(), note.end());
  }
  return out;
}

}  // namespace

void WriteSounds(TreeWriter& w) {
  for (int n = 0; n < 65 && w.Ok(); ++n) {
    WavSpec spec;
    spec.channels = 1;
    spec.rate = kRate;
    // A rising two-note blip per effect, each pair a little higher than the last.
    spec.data = Melody(1, {0, 7}, Semitone(220.0, n % 36) * (n >= 36 ? 1.5 : 1.0), kRate / 25);
    w.File("wave/se/" + Digits(n, 2) + ".wav", WavFile(spec));
  }
  static const int kTracks[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16,
                                17, 18, 19, 20, 21, 22, 23, 24, 25};
  const uint32_t note = kRate / 8;
  for (int track : kTracks) {
    if (!w.Ok()) break;
    WavSpec spec;
    spec.channels = 2;
    spec.rate = kRate;
    const double base = Semitone(130.8, track % 12);
    // Tracks 2 to 4 play once (win themes): a fanfare without loop points.
    if (track >= 2 && track <= 4) {
      spec.data = Melody(2, {0, 4, 7, 12, 12, 7, 12}, base, note);
    } else {
      const std::vector<int> intro = {0, 7};
      const std::vector<int> loop = {0, 4, 7, 4, 5, 9, 7, 2 + track % 3};
      spec.data = Melody(2, intro, base, note);
      const std::vector<uint8_t> body = Melody(2, loop, base, note);
      spec.data.insert(spec.data.end(), body.begin(), body.end());
      // After the loop end the music runs on for up to a frame before the jump
      // back; the tail repeats the loop's start so the jump is not heard.
      spec.data.insert(spec.data.end(), body.begin(), body.begin() + note * 4);
      spec.loopStart = static_cast<uint32_t>(intro.size()) * note;
      spec.loopLength = static_cast<uint32_t>(loop.size()) * note;
    }
    w.File("wave/bgm/bgm" + Digits(track, 2) + ".wav", WavFile(spec));
  }
}

}  // namespace sample_data
