// The fixture catalogue: texts and pictures that tell at a glance, and to a test by comparing
// pixels, which sign is shown where.
#include "support/fixture_catalogue.h"

#include <unistd.h>

#include <array>
#include <fstream>
#include <stdexcept>

namespace wegolix {

namespace {

// Digits of 3×5 cells, top row first, bit 2 the leftmost cell.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits = {{
    {7, 5, 5, 5, 7},  // 0
    {2, 6, 2, 2, 7},  // 1
    {7, 1, 7, 4, 7},  // 2
    {7, 1, 7, 1, 7},  // 3
    {5, 5, 7, 1, 1},  // 4
    {7, 4, 7, 1, 7},  // 5
    {7, 4, 7, 5, 7},  // 6
    {7, 1, 2, 2, 2},  // 7
    {7, 5, 7, 5, 7},  // 8
    {7, 5, 7, 1, 7},  // 9
}};
constexpr int kCell = 8;  // pixels a digit cell
constexpr int kDigitWidth = 3 * kCell;
constexpr int kDigitHeight = 5 * kCell;
constexpr int kDigitGap = kCell;
constexpr int kFrame = 3;

}  // namespace

std::string FixtureLine(int sign, int line) {
  const std::string number = std::to_string(sign);
  if (line == 1) return "Bedeutung " + number;
  return "Falsch " + number + (line == 2 ? "a" : "b");
}

std::string FixtureTextFile(int entries) {
  std::string text;
  for (int sign = 1; sign <= entries; ++sign) {
    for (int line = 1; line <= 3; ++line) text += FixtureLine(sign, line) + "\r\n";
  }
  return text;
}

int FixtureSignColor(int sign) { return 1 + (sign - 1) % 15; }

IndexedImage FixtureSignPicture(int sign) {
  IndexedImage image{kSignWidth, kSignHeight, {}};
  const int background = FixtureSignColor(sign);
  const int ink = background >= 7 ? 0 : 15;
  image.pixels.assign(kSignWidth * kSignHeight, static_cast<uint8_t>(background));
  auto set = [&](int x, int y) { image.pixels[y * kSignWidth + x] = static_cast<uint8_t>(ink); };
  for (int y = 0; y < kSignHeight; ++y) {
    for (int x = 0; x < kSignWidth; ++x) {
      if (x < kFrame || y < kFrame || x >= kSignWidth - kFrame || y >= kSignHeight - kFrame) {
        set(x, y);
      }
    }
  }
  const std::string digits = std::to_string(sign);
  const int count = static_cast<int>(digits.size());
  const int width = count * kDigitWidth + (count - 1) * kDigitGap;
  int left = (kSignWidth - width) / 2;
  const int top = (kSignHeight - kDigitHeight) / 2;
  for (char digit : digits) {
    const auto& rows = kDigits[digit - '0'];
    for (int y = 0; y < kDigitHeight; ++y) {
      for (int x = 0; x < kDigitWidth; ++x) {
        if (rows[y / kCell] & (4 >> (x / kCell))) set(left + x, top + y);
      }
    }
    left += kDigitWidth + kDigitGap;
  }
  return image;
}

std::vector<uint8_t> EncodeImageBlock(const IndexedImage& image) {
  const int row_bytes = (image.width + 7) / 8;
  std::vector<uint8_t> block(6 + 4 * row_bytes * image.height, 0);
  block[0] = static_cast<uint8_t>((image.width - 1) & 0xFF);
  block[1] = static_cast<uint8_t>((image.width - 1) >> 8);
  block[2] = static_cast<uint8_t>((image.height - 1) & 0xFF);
  block[3] = static_cast<uint8_t>((image.height - 1) >> 8);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const int color = image.pixels[y * image.width + x];
      for (int plane = 0; plane < 4; ++plane) {
        // Plane rows come in the order colour bit 3, 2, 1, 0.
        if (color & (8 >> plane)) {
          block[4 + (4 * y + plane) * row_bytes + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
      }
    }
  }
  return block;
}

void WriteFixtureCatalogue(const std::filesystem::path& folder, int signs, int text_entries) {
  if (text_entries < 0) text_entries = signs;
  std::ofstream(folder / "textf2", std::ios::binary) << FixtureTextFile(text_entries);
  std::ofstream pictures(folder / "swschild.pic", std::ios::binary);
  for (int sign = 1; sign <= signs; ++sign) {
    const std::vector<uint8_t> block = EncodeImageBlock(FixtureSignPicture(sign));
    pictures.write(reinterpret_cast<const char*>(block.data()),
                   static_cast<std::streamsize>(block.size()));
  }
}

int SignAt(const IndexedImage& screen, int x, int y, int max_sign) {
  if (x < 0 || y < 0 || x + kSignWidth > screen.width || y + kSignHeight > screen.height) return 0;
  static std::vector<IndexedImage> pictures;
  while (static_cast<int>(pictures.size()) < max_sign) {
    pictures.push_back(FixtureSignPicture(static_cast<int>(pictures.size()) + 1));
  }
  for (int sign = 1; sign <= max_sign; ++sign) {
    const IndexedImage& picture = pictures[sign - 1];
    bool same = true;
    for (int r = 0; r < kSignHeight && same; ++r) {
      for (int c = 0; c < kSignWidth && same; ++c) {
        same = screen.pixels[(y + r) * screen.width + x + c] == picture.pixels[r * kSignWidth + c];
      }
    }
    if (same) return sign;
  }
  return 0;
}

ScratchFolder::ScratchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wegolix-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch folder");
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace wegolix
