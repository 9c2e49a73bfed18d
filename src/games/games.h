// The three games, started from the main menu, and the state they share.
#pragma once

#include <cstdint>
#include <string>

namespace wegolix {

// Set by the menu before every sign quiz: true for file order, false for mixed.
extern bool OrderedMode;
// Right answers of the running quiz.
extern int16_t CorrectCount;

void RunSignQuiz();
void RunWhichSignQuiz();
void RunMemoryGame();

// A number in decimal, right-aligned in `width` characters (more digits take more).
std::string RightAligned(int value, int width = 3);

}  // namespace wegolix
