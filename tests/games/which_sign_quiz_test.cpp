// The which-sign quiz played through the scripted runner: the five choices, the verdict and the
// score after the next key, Esc at each wait, and too few signs.
#include <algorithm>
#include <set>

#include "games_fixture.h"

namespace wegolix {
namespace {

class WhichSignQuizTest : public GameTest {
 protected:
  // The slot of ChoiceSigns that holds the sign of question `question`.
  static int RightSlot(int question) {
    for (int slot = 1; slot <= 5; ++slot) {
      if (ChoiceSigns[slot] == SignOrder[question]) return slot;
    }
    ADD_FAILURE() << "the asked sign is in no slot";
    return 0;
  }
};

TEST_F(WhichSignQuizTest, FiveDifferentSignsWithTheAskedOneAmongThem) {
  UseCatalogue(12);
  std::string script = "S ";
  for (int question = 1; question <= 8; ++question) {
    Run(script);
    const std::set<int> signs(ChoiceSigns.begin() + 1, ChoiceSigns.end());
    EXPECT_EQ(signs.size(), 5u);
    EXPECT_GE(*signs.begin(), 1);
    EXPECT_LE(*signs.rbegin(), 12);
    const int right = RightSlot(question);
    script += DigitKey(question <= 5 ? right : right % 5 + 1) + " x ";
  }
  const FixtureRun run = Run(script);
  EXPECT_EQ(CorrectCount, 5);
  // Per answered question the verdict's tone, then the score's after the next key.
  const std::vector<int> tones = run.Tones();
  EXPECT_EQ(std::count(tones.begin(), tones.end(), 400), 8);
  EXPECT_EQ(tones.size(), 8u * 2);
}

TEST_F(WhichSignQuizTest, ExactlyFiveSignsAreAllShownEveryQuestion) {
  UseCatalogue(5);
  std::string script = "S ";
  for (int question = 1; question <= 5; ++question) {
    Run(script);
    std::vector<int> signs(ChoiceSigns.begin() + 1, ChoiceSigns.end());
    std::sort(signs.begin(), signs.end());
    EXPECT_EQ(signs, (std::vector<int>{1, 2, 3, 4, 5}));
    script += DigitKey(RightSlot(question)) + " x ";
  }
  const FixtureRun run = Run(script + "x E");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(CorrectCount, 5);
}

TEST_F(WhichSignQuizTest, ScoreFollowsTheKeyAfterTheVerdict) {
  UseCatalogue(6);
  Run("S");
  const std::string wrong = DigitKey(RightSlot(1) % 5 + 1);
  EXPECT_EQ(Run("S " + wrong).Tones(), (std::vector<int>{1000}));
  EXPECT_EQ(Run("S " + wrong + " x").Tones(), (std::vector<int>{1000, 400}));
  // Esc after the verdict: scored, then the end prompt; no second question is loaded.
  const FixtureRun esc = Run("S " + wrong + " <Esc>");
  EXPECT_EQ(esc.Tones(), (std::vector<int>{1000, 400, 1000}));
  EXPECT_EQ(esc.Events("open").size(), 2u + 1);
  // A two-code key after the verdict: its 0 is the key, its scan code 49 answers "1" next.
  const FixtureRun two_codes = Run("S " + wrong + " #0 #49");
  EXPECT_EQ(two_codes.Tones(), (std::vector<int>{1000, 400, 1000}));
}

TEST_F(WhichSignQuizTest, EscAndOtherKeysAtTheAnswer) {
  UseCatalogue(6);
  // "0", "6", letters and a function key are ignored; Esc ends without a verdict.
  const FixtureRun run = Run("S 0 6 9 a <F1> <Esc>");
  EXPECT_EQ(run.Tones(), (std::vector<int>{1000}));
  EXPECT_EQ(CorrectCount, 0);
  EXPECT_EQ(Run("S <Esc> x E").exit_code, 0);
}

TEST_F(WhichSignQuizTest, ChoicesAreShownInTheirSlots) {
  UseCatalogue(20);
  const IndexedImage screen = Run("S").screen;
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(SignAt(screen, FieldPositions[slot].x, FieldPositions[slot].y + 80, 20),
              ChoiceSigns[slot]);
  }
}

TEST_F(WhichSignQuizTest, WhatStaysUnderTheEndPrompt) {
  UseCatalogue(6);
  // Esc at the answer: the question line (colour 10) and the statement (11) stay, the Esc hint
  // (4) goes.
  const IndexedImage at_answer = Run("S <Esc>").screen;
  EXPECT_EQ(AreaColors(at_answer, 0, 280, 639, 295), (std::vector<int>{0, 11}));
  EXPECT_EQ(AreaColors(at_answer, 0, 320, 639, 336), (std::vector<int>{0, 10}));
  EXPECT_EQ(AreaColors(at_answer, 0, 440, 639, 479), (std::vector<int>{0, 11}));
  EXPECT_EQ(AreaColors(at_answer, 280, 382, 639, 420), (std::vector<int>{0}));
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(SignAt(at_answer, FieldPositions[slot].x, FieldPositions[slot].y + 80, 6),
              ChoiceSigns[slot]);
  }
  // Esc after a verdict: the verdict and the question line are gone, the statement and the new
  // score stay.
  const IndexedImage after_verdict = Run("S 1 <Esc>").screen;
  EXPECT_EQ(AreaColors(after_verdict, 0, 280, 639, 295), (std::vector<int>{0, 11}));
  EXPECT_EQ(AreaColors(after_verdict, 0, 310, 639, 350), (std::vector<int>{0}));
  EXPECT_EQ(AreaColors(after_verdict, 280, 382, 639, 420), (std::vector<int>{0, 11, 14}));
  // A key other than Esc after the verdict erases the statement before the next question.
  const IndexedImage next = Run("S 1 x").screen;
  EXPECT_EQ(AreaColors(next, 0, 280, 639, 295), (std::vector<int>{0, 11}));
}

TEST_F(WhichSignQuizTest, FewerThanFiveSignsShowTheEndPromptAtOnce) {
  UseCatalogue(4);
  const FixtureRun run = Run("S");
  EXPECT_EQ(run.Tones(), (std::vector<int>{1000}));
  EXPECT_EQ(run.Events("open").size(), 2u);
  EXPECT_EQ(Run("S x E").exit_code, 0);
}

}  // namespace
}  // namespace wegolix
