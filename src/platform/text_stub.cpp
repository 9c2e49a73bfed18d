// Placeholder bodies of text drawing until the fonts land.
#include "platform/graphics.h"

namespace wegolix {
void OutTextXY(int, int, std::string_view) {}
int TextWidth(std::string_view) { return 0; }
int TextHeight(std::string_view) { return 0; }
}  // namespace wegolix
