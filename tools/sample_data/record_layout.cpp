// Record sizes that put records at fixed offsets, and pictures of any size.
#include "tools/sample_data/record_layout.h"

#include <algorithm>
#include <cmath>

namespace sample_data {
namespace {

// Hands `rest` out evenly among the records `pick` selects, each up to `cap`.
template <typename Pick, typename Cap>
void Raise(std::vector<size_t>& sizes, size_t begin, size_t end, size_t& rest, Pick pick,
           Cap cap) {
  while (rest > 0) {
    size_t open = 0;
    for (size_t i = begin; i < end; ++i) open += pick(i) && sizes[i] < cap(i) ? 1 : 0;
    if (open == 0) return;
    const size_t share = std::max<size_t>(1, rest / open);
    for (size_t i = begin; i < end && rest > 0; ++i) {
      if (!pick(i) || sizes[i] >= cap(i)) continue;
      const size_t add = std::min({share, cap(i) - sizes[i], rest});
      sizes[i] += add;
      rest -= add;
    }
  }
}

Picture Shrunk(const Picture& art, int factor) {
  Picture p(std::max(1, art.width / factor), std::max(1, art.height / factor));
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.Set(x, y, art.At(x * factor, y * factor));
  }
  return p;
}

// At least `pixels` pixels, the picture at the top left where the editor's
// view opens.
Picture Grown(const Picture& art, size_t pixels) {
  if (art.pixels.size() >= pixels) return art;
  const int height = static_cast<int>(
      std::min<size_t>(480, std::max<size_t>(art.height, (pixels + art.width - 1) / art.width)));
  const int width = static_cast<int>(
      std::max<size_t>(art.width, (pixels + height - 1) / static_cast<size_t>(height)));
  Picture p(width, height);
  for (int y = 0; y < art.height; ++y) {
    for (int x = 0; x < art.width; ++x) p.Set(x, y, art.At(x, y));
  }
  return p;
}

}  // namespace

std::vector<size_t> LayOutRecords(size_t first, const std::vector<RecordLimits>& limits,
                                  std::vector<RecordAnchor> anchors, size_t shownSize) {
  const size_t n = limits.size();
  if (n == 0) return {};
  // Record 0 always starts the records; one offset may serve several poses.
  anchors.push_back(RecordAnchor{first, 1});
  std::sort(anchors.begin(), anchors.end(),
            [](const RecordAnchor& a, const RecordAnchor& b) { return a.offset < b.offset; });
  std::vector<RecordAnchor> points;
  for (const RecordAnchor& a : anchors) {
    if (a.offset < first) return {};
    if (!points.empty() && points.back().offset == a.offset) {
      points.back().records = std::max(points.back().records, a.records);
    } else {
      points.push_back(RecordAnchor{a.offset, std::max(a.records, 1)});
    }
  }
  const size_t m = points.size();
  // Records that must still follow point j: its own run, and one for each later point.
  std::vector<size_t> need(m);
  for (size_t j = m; j-- > 0;) {
    need[j] = static_cast<size_t>(points[j].records);
    if (j + 1 < m) need[j] = std::max(need[j], 1 + need[j + 1]);
  }
  if (need[0] > n) return {};
  std::vector<size_t> leastSum(n + 1, 0), mostSum(n + 1, 0);  // of records before i
  for (size_t i = 0; i < n; ++i) {
    leastSum[i + 1] = leastSum[i] + limits[i].least;
    mostSum[i + 1] = mostSum[i] + limits[i].most;
  }

  // Which record starts each point: spread evenly over the bytes up to the
  // last point, within what the records between two points can take.
  std::vector<size_t> start(m, 0);
  const size_t span = points[m - 1].offset - first;
  const size_t slots = n - need[m - 1];
  for (size_t j = 1; j < m; ++j) {
    const size_t gap = points[j].offset - points[j - 1].offset;
    const size_t prev = start[j - 1];
    size_t lo = prev + 1;
    while (lo <= n && mostSum[lo] - mostSum[prev] < gap) ++lo;
    size_t hi = n - need[j];
    while (hi >= lo && leastSum[hi] - leastSum[prev] > gap) --hi;
    if (lo > hi) return {};
    const size_t even = span ? ((points[j].offset - first) * slots + span / 2) / span : 0;
    // A short animation keeps its frames ahead of the next point where they fit whole.
    const size_t frames = std::clamp<size_t>(gap / std::max<size_t>(shownSize, 1), 1,
                                             static_cast<size_t>(points[j - 1].records));
    start[j] = std::clamp(std::max(even, prev + frames), lo, hi);
  }

  std::vector<bool> shown(n, false);
  for (size_t j = 0; j < m; ++j) {
    for (size_t i = start[j]; i < std::min(n, start[j] + points[j].records); ++i) shown[i] = true;
  }
  auto natural = [&](size_t i) {
    const RecordLimits& l = limits[i];
    return std::clamp(l.free && shown[i] ? std::max(l.natural, shownSize) : l.natural, l.least,
                      l.most);
  };
  auto most = [&](size_t i) { return limits[i].most; };
  auto any = [](size_t) { return true; };
  std::vector<size_t> sizes(n);
  for (size_t i = 0; i < n; ++i) sizes[i] = limits[i].least;
  for (size_t j = 0; j < m; ++j) {
    const size_t begin = start[j];
    if (j + 1 == m) {
      // Past the last point nothing presses.
      for (size_t i = begin; i < n; ++i) sizes[i] = natural(i);
      break;
    }
    const size_t end = start[j + 1];
    const size_t gap = points[j + 1].offset - points[j].offset;
    size_t rest = gap - (leastSum[end] - leastSum[begin]);
    auto shownFree = [&](size_t i) { return limits[i].free && shown[i]; };
    auto spare = [&](size_t i) { return limits[i].free && !shown[i]; };
    // The shown pictures first, then every record its natural size; what is
    // left grows the spare records, then the shown ones, last the fixed.
    Raise(sizes, begin, end, rest, shownFree, natural);
    Raise(sizes, begin, end, rest, any, natural);
    Raise(sizes, begin, end, rest, spare, most);
    Raise(sizes, begin, end, rest, shownFree, most);
    Raise(sizes, begin, end, rest, any, most);
    if (rest != 0) return {};
  }
  return sizes;
}

Picture FitPicture(const Picture& art, size_t stream, uint8_t marker, uint8_t ink) {
  if (stream >= 1 && stream <= kLargestRecord - 4 && art.width > 0 && art.height > 0) {
    for (int factor = 1; factor <= std::max(art.width, art.height); ++factor) {
      const Picture p = Grown(factor == 1 ? art : Shrunk(art, factor), stream);
      if (p.width <= 640 && p.height <= 480 && RunLengthStreamBytes(p, marker) <= stream) return p;
    }
  }
  const size_t n = std::clamp<size_t>(stream, 1, kLargestRecord - 4);
  const int width = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  const int height = static_cast<int>((n + width - 1) / static_cast<size_t>(width));
  Picture p(width, height, ink);
  p.Set(0, 0, 0);
  return p;
}

}  // namespace sample_data
