// The sign quiz played through the scripted runner: the order of the signs, the rotation of the
// answers, the verdicts and score, the keys each wait takes, and the tones.
#include <numeric>

#include "games_fixture.h"

namespace wegolix {
namespace {

class SignQuizTest : public GameTest {
 protected:
  // The answer slot that holds the meaning of the question now asked, and that sign's number.
  static int RightSlot() {
    for (int slot = 1; slot <= 3; ++slot) {
      if (AnswerTexts[slot].rfind("Bedeutung ", 0) == 0) return slot;
    }
    ADD_FAILURE() << "no slot holds a meaning";
    return 0;
  }
  static int AskedSign() { return std::stoi(AnswerTexts[RightSlot()].substr(10)); }
  static std::string WrongKey() { return DigitKey(RightSlot() % 3 + 1); }
};

TEST_F(SignQuizTest, InOrderAsksEverySignInFileOrderWithRotatedAnswers) {
  UseCatalogue(4);
  std::string script = "R ";
  for (int question = 1; question <= 4; ++question) {
    EXPECT_EQ(SignAt(Run(script).screen, 80, 140), question);
    EXPECT_EQ(AskedSign(), question);
    // Line 1 in the right slot, lines 2 and 3 after it round the three slots.
    const int slot = RightSlot();
    EXPECT_EQ(AnswerTexts[slot % 3 + 1], FixtureLine(question, 2));
    EXPECT_EQ(AnswerTexts[(slot + 1) % 3 + 1], FixtureLine(question, 3));
    script += (question % 2 == 1 ? DigitKey(slot) : WrongKey()) + " x ";
  }
  // The last question's verdict takes one key, the end prompt another; E ends the menu.
  const FixtureRun run = Run(script + "x E");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(CorrectCount, 2);
  EXPECT_EQ(run.Tones(), (std::vector<int>{800, 400, 800, 400, 800, 400, 800, 400, 1000}));
  // The picture file is opened once per question, after start-up's count.
  EXPECT_EQ(run.Events("open").size(), 2u + 4);
}

TEST_F(SignQuizTest, MixedShufflesFromFileOrderEveryRun) {
  UseCatalogue(30);
  const FixtureRun first = Run("G");
  EXPECT_EQ(first.Tones(), (std::vector<int>{1000, 800}));
  EXPECT_EQ(SignAt(first.screen, 80, 140), SignOrder[1]);
  const auto first_order = SignOrder;
  Run("G <Esc> x G");
  const auto second_order = SignOrder;
  EXPECT_NE(first_order, second_order);
  for (const auto& order : {first_order, second_order}) {
    std::vector<int> signs(order.begin() + 1, order.begin() + 31);
    std::sort(signs.begin(), signs.end());
    std::vector<int> all(30);
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(signs, all);
  }
  // The quiz in order after a mixed one puts the order back.
  Run("G <Esc> x R");
  EXPECT_EQ(AskedSign(), 1);
  EXPECT_EQ(SignOrder[2], 2);
}

TEST_F(SignQuizTest, EscAsTheAnswerEndsWithoutVerdictOrScore) {
  UseCatalogue(3);
  Run("R");
  const std::string right = DigitKey(RightSlot());
  const FixtureRun run = Run("R " + right + " x <Esc>");
  EXPECT_EQ(run.Tones(), (std::vector<int>{800, 400, 800, 1000}));
  EXPECT_EQ(CorrectCount, 1);
  // One key leaves the end prompt; Esc ended only the quiz, so the menu waits again.
  EXPECT_EQ(Run("R " + right + " x <Esc> x E").exit_code, 0);
}

TEST_F(SignQuizTest, EndPromptKeepsPictureHelpAndScore) {
  UseCatalogue(3);
  Run("R");
  const FixtureRun first = Run("R <Esc>");
  // Esc at the first question: the score panel was never drawn.
  EXPECT_EQ(AreaColors(first.screen, 250, 250, 639, 319), (std::vector<int>{0}));
  Run("R " + DigitKey(RightSlot()) + " x");
  const FixtureRun second = Run("R " + DigitKey(RightSlot()) + " x " + WrongKey() + " x <Esc>");
  // Only the answer area was cleared for the prompt; the third picture, the instructions and the
  // score after the second question stay.
  const IndexedImage& screen = second.screen;
  EXPECT_EQ(SignAt(screen, 80, 140), 3);
  EXPECT_EQ(AreaColors(screen, 0, 320, 639, 479), (std::vector<int>{0, 11}));
  EXPECT_EQ(AreaColors(screen, 250, 250, 639, 319), (std::vector<int>{0, 13, 14}));
  EXPECT_EQ(AreaColors(screen, 260, 120, 639, 236), (std::vector<int>{0, 12, 14}));
}

TEST_F(SignQuizTest, EscAfterAVerdictEndsAfterTheScore) {
  UseCatalogue(3);
  Run("R");
  const FixtureRun run = Run("R " + WrongKey() + " <Esc>");
  EXPECT_EQ(run.Tones(), (std::vector<int>{800, 400, 1000}));
  EXPECT_EQ(CorrectCount, 0);
}

TEST_F(SignQuizTest, AnswerWaitIgnoresEveryOtherCode) {
  UseCatalogue(3);
  Run("R");
  const int right = RightSlot();
  // "0", "4", letters, Enter, Space, a function key (0, 59) and a scan code of 52 ("4").
  const FixtureRun ignored = Run("R 0 4 a <Enter> <Space> <F1> #0 #52");
  EXPECT_EQ(ignored.Tones(), (std::vector<int>{800}));
  // The scan code of a two-code key counts when it equals a digit: 0, 49 answers "1".
  Run("R #0 #" + std::to_string('0' + right));
  EXPECT_EQ(CorrectCount, 1);
}

TEST_F(SignQuizTest, OneKeyWaitsTakeTheZeroAndLeaveTheScanCode) {
  UseCatalogue(1);
  Run("R");
  const std::string right = DigitKey(RightSlot());
  // After the last verdict Ins gives 0, which that wait takes; its scan code 82 is taken by the
  // end prompt, and the menu then waits.
  const FixtureRun verdict = Run("R " + right + " <Ins>");
  EXPECT_EQ(verdict.Tones(), (std::vector<int>{800, 400, 1000}));
  // At the end prompt the 0 of Ins is taken, and the menu reads 82, "R": the quiz starts again.
  const FixtureRun prompt = Run("R " + right + " x <Ins>");
  EXPECT_EQ(prompt.Tones(), (std::vector<int>{800, 400, 1000, 800}));
}

TEST_F(SignQuizTest, NoSignsShowTheEndPromptAtOnce) {
  UseCatalogue(0);
  const FixtureRun run = Run("G");
  EXPECT_EQ(run.Tones(), (std::vector<int>{1000, 1000}));
  EXPECT_EQ(Run("G x E").exit_code, 0);
}

}  // namespace
}  // namespace wegolix
