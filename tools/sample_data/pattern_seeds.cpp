// Small pattern files cut from the sample set: a few entries of a few frames
// each. A whole class file is some 600 KB, far too slow to fuzz from.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tools/sample_data/tree_writer.h"

namespace sample_data {

namespace {

using Entries = std::vector<PatternEntryData>;

bool AnyFrame(const PatternEntryData& e, const std::function<bool(const PatternFrame&)>& test) {
  return std::any_of(e.frames.begin(), e.frames.end(), test);
}

bool Strikes(const PatternEntryData& e) {
  return AnyFrame(e, [](const PatternFrame& f) { return !f.attackBoxes[0].Empty(); });
}

bool SendsToAMove(const PatternEntryData& e) {
  return AnyFrame(e,
                  [](const PatternFrame& f) { return f.groundHitMove != 0 || f.airHitMove != 0; });
}

bool HasLevels(const PatternEntryData& e) { return e.level != 0 || e.cancelLevel != 0; }

// Adds to `file` the first `frames` frames of the first entry of `all` at or
// past `from` that passes `test` and is not in `file` yet (the entry at `from`
// when none does).
void Cut(Entries& file, const Entries& all, size_t from, size_t frames,
         bool (*test)(const PatternEntryData&) = nullptr) {
  const auto taken = [&file](const PatternEntryData& e) {
    return std::any_of(file.begin(), file.end(),
                       [&e](const PatternEntryData& f) { return f.index == e.index; });
  };
  size_t at = std::min(from, all.size() - 1);
  for (size_t i = at; i < all.size(); ++i) {
    if ((!test || test(all[i])) && !taken(all[i])) {
      at = i;
      break;
    }
  }
  PatternEntryData e = all[at];
  if (e.frames.size() > frames) e.frames.resize(frames);
  file.push_back(std::move(e));
}

}  // namespace

bool WritePatternSeeds(const std::string& dir, std::string* error) {
  TreeWriter w(dir);
  if (dir.empty()) {
    if (error) *error = "no folder given";
    return false;
  }
  w.Dir("");
  const Entries pelm = CharacterPattern("pelm");
  const Entries korrin = CharacterPattern("korrin2");
  const Entries woldane = CharacterPattern("woldane");
  const Entries kesh = CharacterPattern("kesh");
  Entries file;
  Cut(file, pelm, 0, 2);
  Cut(file, pelm, 200, 3, Strikes);
  w.File("pelm-stand-and-strike.pat", PatternFile(file));
  file.clear();
  Cut(file, korrin, 200, 2, HasLevels);
  Cut(file, korrin, 200, 3, SendsToAMove);
  w.File("korrin-levels-and-hit-move.pat", PatternFile(file));
  file.clear();
  Cut(file, woldane, 300, 2, Strikes);
  Cut(file, woldane, 400, 2, Strikes);
  Cut(file, woldane, woldane.size() - 1, 1);
  w.File("woldane-super-object-last.pat", PatternFile(file));
  file.clear();
  Cut(file, kesh, 0, 1);
  w.File("kesh-one-frame.pat", PatternFile(file));
  if (!w.Ok() && error) *error = w.Error();
  return w.Ok();
}

}  // namespace sample_data
