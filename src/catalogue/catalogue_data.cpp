// The global data of the sign catalogue: file names, sign count, sign order, texts, image buffers
// and the memory game's field positions and signs.
#include "catalogue/catalogue.h"

namespace wegolix {

std::string TextFileName;
std::string PictureFileName;
int16_t SignCount = kSignOrderSlots;
std::array<int32_t, kSignOrderSlots + 1> SignOrder{};
// Default-initialised, which gives empty strings all the same: clang 14 crashes on an empty brace
// initialiser of an array of structs of strings.
std::array<SignEntry, kMaxSigns + 1> SignTexts;

uint16_t ImageBlockSize = 0;
std::array<uint8_t*, kImageBufferCount + 1> ImageBuffers{};

const std::array<FieldPosition, kImageBufferCount + 1> FieldPositions = {{
    {0, 0},
    {24, 10},
    {144, 10},
    {264, 10},
    {384, 10},
    {504, 10},
    {24, 162},
    {144, 162},
    {264, 162},
    {384, 162},
    {504, 162},
}};
std::array<int32_t, kImageBufferCount + 1> FieldSigns{};

std::span<const uint8_t> ImageBlock(int i) { return {ImageBuffers[i], ImageBlockSize}; }

const std::string& SignLine(int32_t sign, int line) {
  static const std::string kNoText;
  // Texts are looked up by a 16-bit sign number.
  const int16_t entry = static_cast<int16_t>(sign);
  if (entry < 1 || entry > kMaxSigns || line < 1 || line > 3) return kNoText;
  return SignTexts[entry].lines[line];
}

}  // namespace wegolix
