// Placeholder bodies of the games until they land.
#include "games/games.h"

namespace wegolix {
bool OrderedMode = false;
int16_t CorrectCount = 0;
void RunSignQuiz() {}
void RunWhichSignQuiz() {}
void RunMemoryGame() {}
std::string RightAligned(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), ' ');
  return text;
}
}  // namespace wegolix
