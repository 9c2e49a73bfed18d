// The 8×8 bitmap font (placeholder until the glyphs are drawn).
#include "platform/bitmap_font.h"

namespace wegolix {
const std::array<std::array<uint8_t, 8>, 256> kBitmapFont{};
}  // namespace wegolix
