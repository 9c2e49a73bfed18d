// The state that the menu and the two quizzes share: the quiz variant and the running score.
// Both live for the whole run; each quiz sets the score to 0 when it starts.
#include "games/games.h"

namespace wegolix {

bool OrderedMode = false;
int16_t CorrectCount = 0;

}  // namespace wegolix
