// Converts palette indices to ARGB8888 two pixels at a time, through a table of every pair of
// colours, so that a whole frame costs little more than writing its bytes.
#include "platform/argb_frame.h"

#include <array>
#include <bit>
#include <cstring>

#include "platform/palette.h"

namespace wegolix {
namespace {

static_assert(std::endian::native == std::endian::little,
              "two pixels are written as one 64-bit word, the left pixel in its low half");

constexpr uint32_t Argb(const Rgb& c) {
  return 0xFF000000u | uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b;
}

// Entry left | right << 4: the left pixel's colour in the low half, the right one's in the high.
constexpr std::array<uint64_t, 256> kPairs = [] {
  std::array<uint64_t, 256> table{};
  for (size_t left = 0; left < 16; ++left) {
    for (size_t right = 0; right < 16; ++right) {
      table[left | right << 4] = Argb(kPalette[left]) | uint64_t{Argb(kPalette[right])} << 32;
    }
  }
  return table;
}();

}  // namespace

uint32_t ArgbOfIndex(uint8_t index) { return Argb(kPalette[index & 15]); }

void ConvertToArgb(std::span<const uint8_t> indices, std::span<uint32_t> out) {
  const size_t n = indices.size() < out.size() ? indices.size() : out.size();
  const uint8_t* in = indices.data();
  uint32_t* to = out.data();
  size_t i = 0;
  for (; i + 2 <= n; i += 2) {
    const uint64_t two = kPairs[(in[i] & 15u) | (in[i + 1] & 15u) << 4];
    std::memcpy(to + i, &two, sizeof two);
  }
  if (i < n) to[i] = ArgbOfIndex(in[i]);
}

}  // namespace wegolix
