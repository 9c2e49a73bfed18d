// Placeholder until PNG output lands.
#include "platform/png/png_image.h"

#include <png.h>

namespace wegolix {
bool WritePng(const std::string&, const IndexedImage&) { return false; }
IndexedImage FramebufferImage() { return {}; }
std::optional<IndexedImage> ReadPalettePng(const std::string&) { return std::nullopt; }
}  // namespace wegolix
