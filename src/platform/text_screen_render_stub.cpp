// Placeholder until the text screen renderer lands.
#include "platform/text_screen_render.h"

#include <algorithm>

namespace wegolix {
void RenderTextScreen(const Display&, bool, std::span<uint8_t> out) {
  std::fill(out.begin(), out.end(), 0);
}
void RenderDisplay(const Display& display, bool cursor_on, std::span<uint8_t> out) {
  if (display.mode == DisplayMode::kGraphics) {
    std::copy(display.pixels.begin(), display.pixels.end(), out.begin());
  } else {
    RenderTextScreen(display, cursor_on, out);
  }
}
}  // namespace wegolix
