// PNG sign pictures: a palette picture of the sign size is taken as it is, anything else is
// fitted and mapped to the palette.
#include <png.h>

#include "palette_mapping.h"
#include "platform/palette.h"
#include "sign_picture.h"

namespace wegolix {

PictureResult LoadPngPicture(const std::filesystem::path& file, bool dither) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, file.c_str())) {
    std::string reason = png.message;
    png_image_free(&png);
    return {{}, "picture " + file.string() + " cannot be read as PNG: " + reason};
  }
  png.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) {
    std::string reason = png.message;
    png_image_free(&png);
    return {{}, "picture " + file.string() + " cannot be read as PNG: " + reason};
  }
  const int width = static_cast<int>(png.width), height = static_cast<int>(png.height);
  const size_t count = static_cast<size_t>(width) * height;

  PictureResult result;
  if (width == kSignWidth && height == kSignHeight) {
    IndexedImage exact{width, height, std::vector<uint8_t>(count)};
    bool all_palette = true;
    for (size_t i = 0; i < count && all_palette; ++i) {
      const uint8_t* p = &rgba[i * 4];
      all_palette = false;
      if (p[3] != 255) break;
      for (int c = 0; c < 16; ++c) {
        if (kPalette[c] == Rgb{p[0], p[1], p[2]}) {
          exact.pixels[i] = static_cast<uint8_t>(c);
          all_palette = true;
          break;
        }
      }
    }
    if (all_palette) {
      result.image = std::move(exact);
      return result;
    }
  }

  // Transparency is composited onto black, the colour of the padding.
  RgbImage picture{width, height, std::vector<uint8_t>(count * 3)};
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = &rgba[i * 4];
    for (int c = 0; c < 3; ++c) picture.rgb[i * 3 + c] = static_cast<uint8_t>(p[c] * p[3] / 255);
  }
  result.image = FitToSign(picture, dither);
  return result;
}

}  // namespace wegolix
