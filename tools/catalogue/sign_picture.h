// Loading the picture of a sign from an SVG or PNG file, reduced to 111×141 pixels in the 16
// palette colours.
#pragma once

#include <filesystem>
#include <string>

#include "platform/png/png_image.h"

namespace wegolix {

struct PictureResult {
  IndexedImage image;  // 111×141 when error is empty
  std::string error;   // why the picture could not be taken
};

// By the file's extension (.svg or .png, in any case).
PictureResult LoadSignPicture(const std::filesystem::path& file, bool dither);

// An SVG rendered at 4× (444×564) and reduced by the majority of each pixel's 16 sub-pixels. The
// document is scaled to fit whatever its width and height say, keeping its aspect. A document
// with a text element is refused: its pixels would depend on the fonts installed.
PictureResult LoadSvgPicture(const std::filesystem::path& file);

// A PNG: taken pixel for pixel when it is 111×141 and every pixel is an opaque palette colour,
// otherwise fitted into 111×141 on colour 0 and mapped to the palette.
PictureResult LoadPngPicture(const std::filesystem::path& file, bool dither);

}  // namespace wegolix
