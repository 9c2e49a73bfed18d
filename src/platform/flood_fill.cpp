// FloodFill: paints the 4-connected area around a seed that is bounded by a border colour, in the
// current fill style.
#include <cstring>
#include <vector>

#include "platform/display.h"
#include "platform/fill_patterns.h"
#include "platform/graphics.h"
#include "platform/graphics_state.h"

namespace wegolix {
namespace {

struct Seed {
  int16_t x, y;
};

// Reused from call to call, so that a fill allocates only while its stack first grows.
struct FillWork {
  // One byte a screen pixel: 1 where the fill may not go, being of the border colour or painted
  // already. A pattern paints colour 0 between its bits, or may paint the border colour itself,
  // so the screen alone cannot tell what is done; this map can, and every pixel is painted once.
  std::vector<uint8_t> blocked = std::vector<uint8_t>(kScreenWidth * kScreenHeight);
  // Rows of `blocked` are worked out when the fill first reaches them, so that a small area costs
  // little however large the viewport.
  std::vector<uint8_t> prepared = std::vector<uint8_t>(kScreenHeight);
  std::vector<Seed> stack;
};

FillWork& Work() {
  static FillWork work;
  return work;
}

}  // namespace

void FloodFill(int x, int y, int border) {
  RequireGraphics();
  const GraphicsState& g = Graphics();
  const Rect clip = ClipRect();
  const int64_t seed_x = int64_t{x} + g.viewport.x1;
  const int64_t seed_y = int64_t{y} + g.viewport.y1;
  if (clip.Empty() || seed_x < clip.x1 || seed_x > clip.x2 || seed_y < clip.y1 ||
      seed_y > clip.y2) {
    return;
  }
  uint8_t* pixels = TheDisplay().pixels.data();
  const uint8_t border_color = static_cast<uint8_t>(border & 15);
  if (pixels[seed_y * kScreenWidth + seed_x] == border_color) return;

  FillWork& work = Work();
  uint8_t* blocked = work.blocked.data();
  uint8_t* prepared = work.prepared.data();
  std::memset(prepared, 0, work.prepared.size());
  const auto prepare = [&](int row) {
    if (prepared[row]) return;
    prepared[row] = 1;
    const uint8_t* src = pixels + row * kScreenWidth;
    uint8_t* dst = blocked + row * kScreenWidth;
    for (int col = clip.x1; col <= clip.x2; ++col) dst[col] = src[col] == border_color;
  };
  prepare(static_cast<int>(seed_y));

  const int uniform = UniformFillColor(g.fill_pattern, g.fill_color);
  std::vector<Seed>& stack = work.stack;
  stack.clear();
  stack.push_back(Seed{static_cast<int16_t>(seed_x), static_cast<int16_t>(seed_y)});
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    uint8_t* done = blocked + seed.y * kScreenWidth;
    if (done[seed.x]) continue;

    // The span of the seed's row, as far as the fill may go either way.
    int left = seed.x;
    while (left > clip.x1 && !done[left - 1]) --left;
    const void* stop = std::memchr(done + seed.x, 1, static_cast<size_t>(clip.x2 - seed.x + 1));
    const int right =
        stop ? static_cast<int>(static_cast<const uint8_t*>(stop) - done) - 1 : clip.x2;
    const size_t width = static_cast<size_t>(right - left + 1);

    std::memset(done + left, 1, width);
    uint8_t* out = pixels + seed.y * kScreenWidth + left;
    if (uniform >= 0) {
      std::memset(out, uniform, width);
    } else {
      std::memcpy(out, FillRow(g.fill_pattern, g.fill_color, seed.y) + left, width);
    }

    // One seed for each open run of the rows above and below that touches the span.
    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < clip.y1 || row > clip.y2) continue;
      prepare(row);
      const uint8_t* next = blocked + row * kScreenWidth;
      int col = left;
      while (col <= right) {
        const void* open = std::memchr(next + col, 0, static_cast<size_t>(right - col + 1));
        if (!open) break;
        col = static_cast<int>(static_cast<const uint8_t*>(open) - next);
        stack.push_back(Seed{static_cast<int16_t>(col), static_cast<int16_t>(row)});
        const void* closed = std::memchr(next + col, 1, static_cast<size_t>(right - col + 1));
        if (!closed) break;
        col = static_cast<int>(static_cast<const uint8_t*>(closed) - next) + 1;
      }
    }
  }
  MarkDisplayChanged();
}

}  // namespace wegolix
