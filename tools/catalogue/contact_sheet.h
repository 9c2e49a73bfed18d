// A contact sheet of a catalogue: every sign's picture with its number and meaning, drawn in the
// game's 8×8 font, for printing and review.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/png/png_image.h"

namespace wegolix {

// The sheet of the given pictures (111×141 each) and meanings (CP437), sign 1 first, eight a row.
IndexedImage ContactSheet(const std::vector<IndexedImage>& pictures,
                          const std::vector<std::string>& meanings, const std::string& title);

// Draws a CP437 text in the 8×8 font with its top-left corner at (x, y), clipped to the image.
void DrawBitmapText(IndexedImage& image, int x, int y, const std::string& cp437, uint8_t colour);

// The meaning wrapped at blanks into lines of at most `columns` characters; a longer word is cut.
std::vector<std::string> WrapText(const std::string& text, size_t columns);

struct SheetResult {
  bool readable = true;
  std::vector<std::string> errors;
  int signs = 0;
};

// Reads DIR's files as the game does and writes the sheet to `png`.
SheetResult SheetCatalogue(const std::filesystem::path& dir, const std::filesystem::path& png);

}  // namespace wegolix
