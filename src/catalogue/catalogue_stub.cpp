// Placeholder bodies of the catalogue until the loaders land.
#include "catalogue/catalogue.h"

namespace wegolix {
std::string TextFileName;
std::string PictureFileName;
int16_t SignCount = 120;
std::array<int32_t, kSignOrderSlots + 1> SignOrder{};
std::array<SignEntry, kMaxSigns + 1> SignTexts{};
uint16_t ImageBlockSize = 0;
std::array<uint8_t*, kImageBufferCount + 1> ImageBuffers{};
const std::array<FieldPosition, kImageBufferCount + 1> FieldPositions = {{
    {0, 0}, {24, 10}, {144, 10}, {264, 10}, {384, 10}, {504, 10},
    {24, 162}, {144, 162}, {264, 162}, {384, 162}, {504, 162},
}};
std::array<int32_t, kImageBufferCount + 1> FieldSigns{};
std::span<const uint8_t> ImageBlock(int i) { return {ImageBuffers[i], ImageBlockSize}; }
const std::string& SignLine(int32_t, int) {
  static const std::string empty;
  return empty;
}
void LoadSignTexts() {}
void CountSignImages() {}
void ReadSignImages(std::span<const int32_t>) {}
void LoadSignImage(int32_t) {}
void LoadFieldImages() {}
void ResetSignOrder() {}
void ShuffleSignOrder() {}
void Randomize() {}
int Random(uint16_t) { return 0; }
uint64_t RandomDrawCount() { return 0; }
}  // namespace wegolix
