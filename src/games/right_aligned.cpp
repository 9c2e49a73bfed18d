// Numbers as the score panels and the attempt counter show them: decimal, padded with leading
// spaces to a fixed width.
#include <string>

#include "games/games.h"

namespace wegolix {

std::string RightAligned(int value, int width) {
  std::string text = std::to_string(value);
  // A number with more digits than the field simply takes more characters.
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace wegolix
