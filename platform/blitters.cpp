#include <algorithm>
#include <cstring>

#include "platform/graphics_device.h"

// Where one drawing operation reads and writes, after all clipping: a
// destination block of width x height at (left, top) and the leftmost source
// column and first source row that it reads.
struct GraphicsDevice::Span {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int sourceLeft = 0;
  int sourceTop = 0;
  int sourceRowStep = 1;  // in rows; the shadow walks the source upward
  bool mirror = false;
};

namespace {

struct Edges {
  int64_t dl, dt, dr, db, sl, st, sr, sb;
};

bool Empty(const Edges& e) { return e.dt >= e.db || e.dl >= e.dr || e.st >= e.sb || e.sl >= e.sr; }

// Horizontal clip to the screen (left edge at `leftBound`), then the mirror:
// the mirrored span is taken about the right edge the caller passed.
void ClipHorizontal(Edges& e, int64_t leftBound, bool mirror) {
  const int64_t passedRight = e.sr;
  if (e.dl < leftBound) {
    e.sl += leftBound - e.dl;
    e.dl = leftBound;
  }
  if (e.dr > kScreenWidth) {
    e.sr -= e.dr - kScreenWidth;
    e.dr = kScreenWidth;
  }
  if (mirror) {
    const int64_t left = passedRight - e.sr;
    const int64_t right = passedRight - e.sl;
    e.sl = left;
    e.sr = right;
  }
}

// Sizes come from data files, so the columns actually read are kept inside
// the source surface: destination column x reads sl + x, or sl + w - 1 - x
// when mirrored. Narrows the destination to the columns that can be read.
bool ClipColumnsToSource(const Edges& e, bool mirror, int sourceWidth, int64_t* first, int64_t* end,
                         int64_t* sourceLeft) {
  const int64_t w = e.dr - e.dl;
  int64_t a, b;
  if (mirror) {
    a = std::max<int64_t>(0, e.sl + w - sourceWidth);
    b = std::min<int64_t>(w, e.sl + w);
    *sourceLeft = e.sl + w - b;
  } else {
    a = std::max<int64_t>(0, -e.sl);
    b = std::min<int64_t>(w, sourceWidth - e.sl);
    *sourceLeft = e.sl + a;
  }
  *first = a;
  *end = b;
  return a < b;
}

// `op` returns the new value of destination pixel x from the source pixel;
// keyed pixels write back what was there, so the loop has no branch.
template <bool Mirror, bool Keyed, class Op>
void DrawRows(uint8_t* dst, int dstPitch, const uint8_t* src, ptrdiff_t srcStep, int w, int h,
              uint8_t key, Op& op) {
  for (int y = 0; y < h; ++y) {
    uint8_t* d = dst + static_cast<ptrdiff_t>(y) * dstPitch;
    const uint8_t* s = src + y * srcStep;
    // Right to left: the distortion reads pixels to the left that this row
    // has not changed yet.
    for (int x = w - 1; x >= 0; --x) {
      const uint8_t v = Mirror ? s[w - 1 - x] : s[x];
      const uint8_t drawn = op(v, d, x);
      d[x] = (Keyed && v == key) ? d[x] : drawn;
    }
  }
}

typedef uint8_t U8x16 __attribute__((vector_size(16)));

// The plain copy is the hot path of every frame: sixteen pixels at a time,
// keyed pixels chosen by mask. A mirrored row is first turned round.
struct PlainCopy {};

template <bool Mirror, bool Keyed>
void DrawRows(uint8_t* dst, int dstPitch, const uint8_t* src, ptrdiff_t srcStep, int w, int h,
              uint8_t key, PlainCopy&) {
  uint8_t line[kScreenWidth];  // clipped widths never exceed the screen
  const U8x16 keys = {key, key, key, key, key, key, key, key,
                      key, key, key, key, key, key, key, key};
  for (int y = 0; y < h; ++y) {
    uint8_t* d = dst + static_cast<ptrdiff_t>(y) * dstPitch;
    const uint8_t* s = src + y * srcStep;
    if (Mirror) {
      for (int x = 0; x < w; ++x) line[x] = s[w - 1 - x];
      s = line;
    }
    if (!Keyed) {
      std::memcpy(d, s, static_cast<size_t>(w));
      continue;
    }
    int x = 0;
    for (; x + 16 <= w; x += 16) {
      U8x16 sv, dv;
      std::memcpy(&sv, s + x, 16);
      std::memcpy(&dv, d + x, 16);
      const U8x16 keep = reinterpret_cast<U8x16>(sv == keys);
      dv = (dv & keep) | (sv & ~keep);
      std::memcpy(d + x, &dv, 16);
    }
    for (; x < w; ++x) d[x] = s[x] == key ? d[x] : s[x];
  }
}

}  // namespace

bool GraphicsDevice::ClipCopy(Rect destination, const Surface* source, Rect sourceRect, int mirror,
                              int leftBound, Span* span) const {
  Edges e{destination.left, destination.top, destination.right, destination.bottom,
          sourceRect.left,  sourceRect.top,  sourceRect.right,  sourceRect.bottom};
  if (Empty(e)) return false;
  if (e.dt < 0) {
    e.st -= e.dt;
    e.dt = 0;
  }
  if (e.db > kScreenHeight) {
    e.sb -= e.db - kScreenHeight;
    e.db = kScreenHeight;
  }
  ClipHorizontal(e, leftBound, mirror != 0);
  if (Empty(e)) return false;

  int64_t first, end, sourceLeft;
  if (!ClipColumnsToSource(e, mirror != 0, source->Width(), &first, &end, &sourceLeft)) {
    return false;
  }
  const int64_t h = e.db - e.dt;
  const int64_t top = std::max<int64_t>(0, -e.st);
  const int64_t bottom = std::min<int64_t>(h, source->Height() - e.st);
  if (top >= bottom) return false;

  span->left = static_cast<int>(e.dl + first);
  span->width = static_cast<int>(end - first);
  span->sourceLeft = static_cast<int>(sourceLeft);
  span->top = static_cast<int>(e.dt + top);
  span->height = static_cast<int>(bottom - top);
  span->sourceTop = static_cast<int>(e.st + top);
  span->sourceRowStep = 1;
  span->mirror = mirror != 0;
  return true;
}

template <class Op>
int GraphicsDevice::DrawSpan(const Surface* source, const Span& span, uint8_t key,
                             bool alwaysTestKey, Op op) {
  // Lock exactly the source rows and columns that are read.
  const int lastRow = span.sourceTop + (span.height - 1) * span.sourceRowStep;
  Rect sourceLock{span.sourceLeft, std::min(span.sourceTop, lastRow), span.sourceLeft + span.width,
                  std::max(span.sourceTop, lastRow) + 1};
  Rect destinationLock{span.left, span.top, span.left + span.width, span.top + span.height};
  const uint8_t* srcBits = nullptr;
  int srcPitch = 0;
  LockResult lock = source->LockRead(&sourceLock, &srcBits, &srcPitch);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  uint8_t* dstBits = nullptr;
  int dstPitch = 0;
  lock = backBuffer_->Lock(&destinationLock, &dstBits, &dstPitch);
  if (lock != LockResult::Ok) {
    source->Unlock();
    return lock == LockResult::Lost ? 0 : 1;
  }
  // The first row read sits at the top or, walking upward, the bottom of the lock.
  const uint8_t* src = span.sourceRowStep > 0
                           ? srcBits
                           : srcBits + static_cast<ptrdiff_t>(span.sourceTop - lastRow) * srcPitch;
  const ptrdiff_t step = static_cast<ptrdiff_t>(span.sourceRowStep) * srcPitch;
  const bool keyed = alwaysTestKey || key != 0;
  const int w = span.width, h = span.height;
  if (span.mirror) {
    if (keyed)
      DrawRows<true, true>(dstBits, dstPitch, src, step, w, h, key, op);
    else
      DrawRows<true, false>(dstBits, dstPitch, src, step, w, h, key, op);
  } else {
    if (keyed)
      DrawRows<false, true>(dstBits, dstPitch, src, step, w, h, key, op);
    else
      DrawRows<false, false>(dstBits, dstPitch, src, step, w, h, key, op);
  }
  backBuffer_->Unlock();
  source->Unlock();
  return 1;
}

int GraphicsDevice::Blit(Rect destination, const Surface* source, Rect sourceRect, uint8_t key,
                         int mirror) {
  Span span;
  if (!source || !backBuffer_ || !ClipCopy(destination, source, sourceRect, mirror, 0, &span)) {
    return 1;
  }
  return DrawSpan(source, span, key, false, PlainCopy{});
}

int GraphicsDevice::BlitBlend(Rect destination, const Surface* source, Rect sourceRect, uint8_t key,
                              int mirror, int8_t table) {
  if (table != 0 && table != 1) return 0;
  Span span;
  if (!source || !backBuffer_ || !ClipCopy(destination, source, sourceRect, mirror, 0, &span)) {
    return 1;
  }
  const uint8_t(*t)[256] = table == 0 ? blendHalf : blendAdd;
  auto op = [t](uint8_t s, const uint8_t* d, int x) { return t[s][d[x]]; };
  return DrawSpan(source, span, key, false, op);
}

int GraphicsDevice::BlitAddColour(Rect destination, const Surface* source, Rect sourceRect,
                                  uint8_t key, int mirror, uint8_t colour) {
  Span span;
  if (!source || !backBuffer_ || !ClipCopy(destination, source, sourceRect, mirror, 0, &span)) {
    return 1;
  }
  const uint8_t(*t)[256] = blendAdd;
  auto op = [t, colour](uint8_t s, const uint8_t*, int) { return t[s][colour]; };
  return DrawSpan(source, span, key, false, op);
}

int GraphicsDevice::BlitDistort(Rect destination, const Surface* source, Rect sourceRect,
                                uint8_t key, int mirror) {
  Span span;
  // Left bound 3 keeps the pixel three columns to the left on the screen.
  if (!source || !backBuffer_ || !ClipCopy(destination, source, sourceRect, mirror, 3, &span)) {
    return 1;
  }
  // The destination lock starts at the span's left edge; reading x - 3 steps
  // back into the same back-buffer row, which the left bound keeps valid.
  auto op = [](uint8_t, const uint8_t* d, int x) { return d[x - 3]; };
  return DrawSpan(source, span, key, false, op);
}

int GraphicsDevice::BlitShadow(Rect destination, const Surface* source, Rect sourceRect,
                               uint8_t key, int mirror, uint8_t colour) {
  if (!source || !backBuffer_) return 1;
  Edges e{destination.left, destination.top, destination.right, destination.bottom,
          sourceRect.left,  sourceRect.top,  sourceRect.right,  sourceRect.bottom};
  if (Empty(e)) return 1;
  // Vertical clipping never moves the source: the silhouette is always read
  // from the source's last row upward.
  if (e.dt < 0) e.dt = 0;
  if (e.db > kScreenHeight) e.db = kScreenHeight;
  ClipHorizontal(e, 0, mirror != 0);
  if (Empty(e)) return 1;

  int64_t first, end, sourceLeft;
  if (!ClipColumnsToSource(e, mirror != 0, source->Width(), &first, &end, &sourceLeft)) return 1;
  // Destination row k reads source row sb - 1 - 3k while that stays inside
  // the source rectangle; rows below the source surface are skipped.
  const int64_t h = e.db - e.dt;
  const int64_t lowest = std::max<int64_t>(e.st, 0);
  if (e.sb - 1 < lowest) return 1;
  const int64_t kEnd = std::min<int64_t>(h, (e.sb - 1 - lowest) / 3 + 1);
  const int64_t height = source->Height();
  const int64_t kFirst = e.sb > height ? (e.sb - height + 2) / 3 : 0;
  if (kFirst >= kEnd) return 1;

  Span span;
  span.left = static_cast<int>(e.dl + first);
  span.width = static_cast<int>(end - first);
  span.sourceLeft = static_cast<int>(sourceLeft);
  span.top = static_cast<int>(e.dt + kFirst);
  span.height = static_cast<int>(kEnd - kFirst);
  span.sourceTop = static_cast<int>(e.sb - 1 - 3 * kFirst);
  span.sourceRowStep = -3;
  span.mirror = mirror != 0;
  const uint8_t(*t)[256] = blendHalf;
  auto op = [t, colour](uint8_t, const uint8_t* d, int x) { return t[d[x]][colour]; };
  return DrawSpan(source, span, key, true, op);
}

int GraphicsDevice::FillRect(Rect destination, uint8_t colour) {
  if (!backBuffer_) return 1;
  if (destination.top >= destination.bottom || destination.left >= destination.right) return 1;
  Rect r{std::max(destination.left, 0), std::max(destination.top, 0),
         std::min(destination.right, kScreenWidth), std::min(destination.bottom, kScreenHeight)};
  if (r.top >= r.bottom || r.left >= r.right) return 1;
  uint8_t* bits = nullptr;
  int pitch = 0;
  LockResult lock = backBuffer_->Lock(&r, &bits, &pitch);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  for (int y = 0; y < r.bottom - r.top; ++y) {
    std::memset(bits + static_cast<ptrdiff_t>(y) * pitch, colour, r.right - r.left);
  }
  backBuffer_->Unlock();
  return 1;
}
