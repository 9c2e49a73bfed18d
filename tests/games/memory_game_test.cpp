// The memory game played through the scripted runner: which keys count, the wanted field, the
// counter, the pause and the end prompt.
#include <algorithm>
#include <set>

#include "games_fixture.h"

namespace wegolix {
namespace {

constexpr int kEnd = 2000;

class MemoryGameTest : public GameTest {
 protected:
  void SetUp() override { UseCatalogue(12); }

  // Plays from the menu, choosing each turn's key from the state at the key wait; returns the
  // script played. `choose` returns the key text to add, or an empty text to stop.
  template <typename Choose>
  std::string Play(Choose choose, int turns = 40) {
    std::string script = "M ";
    for (int turn = 0; turn < turns; ++turn) {
      const FixtureRun run = Run(script);
      if (run.exit_code != 124 || run.Tones().back() == kEnd) break;
      const std::string key = choose();
      if (key.empty()) break;
      script += key + " ";
    }
    return script;
  }

  static std::vector<int> Covered() {
    std::vector<int> fields;
    for (int f = 1; f <= 10; ++f) {
      if (FieldSigns[f] != 0) fields.push_back(f);
    }
    return fields;
  }
};

TEST_F(MemoryGameTest, FindingEveryFieldAtOnceEndsWithTenAttempts) {
  std::vector<int> wanted;
  const std::string script = Play([&] {
    wanted.push_back(ShownField);
    return DigitKey(ShownField);
  });
  const FixtureRun run = Run(script + "x E");
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(AttemptCount, 10);
  EXPECT_EQ(FoundCount, 10);
  EXPECT_EQ(std::set<int>(wanted.begin(), wanted.end()).size(), 10u);
  // Each turn: the wanted sign's tone, then the uncovering's; the end prompt's tone last.
  std::vector<int> tones;
  for (int turn = 0; turn < 10; ++turn) tones.insert(tones.end(), {400, 1000});
  tones.push_back(kEnd);
  EXPECT_EQ(run.Tones(), tones);
}

TEST_F(MemoryGameTest, WantedFieldNeverRepeatsAndTheLastFieldLeftIsWanted) {
  // Mostly wrong guesses, so that the wanted field is drawn many times among covered fields.
  std::vector<int> wanted;
  int turn = 0;
  Play(
      [&] {
        const std::vector<int> covered = Covered();
        EXPECT_NE(FieldSigns[ShownField], 0);
        if (!wanted.empty()) {
          EXPECT_NE(ShownField, wanted.back());
        }
        if (covered.size() == 1) {
          EXPECT_EQ(ShownField, covered[0]);
        }
        wanted.push_back(ShownField);
        ++turn;
        if (turn % 3 != 0) {
          for (int f : covered) {
            if (f != ShownField) return DigitKey(f);
          }
        }
        return DigitKey(ShownField);
      },
      60);
  EXPECT_EQ(FoundCount, 10);
  EXPECT_GT(AttemptCount, 10);
}

TEST_F(MemoryGameTest, FoundFieldsAndOtherKeysAreIgnored) {
  int first = 0;
  const std::string script = Play([&] {
    if (first != 0) return std::string();
    first = ShownField;
    return DigitKey(ShownField);
  });
  const FixtureRun before = Run(script);
  ASSERT_EQ(AttemptCount, 1);
  // The found field again, letters, Enter, a function key (0 and scan code 59), Space.
  const FixtureRun after = Run(script + DigitKey(first) + " a <Enter> <F1> <Space> x");
  EXPECT_EQ(AttemptCount, 1);
  EXPECT_EQ(after.Tones(), before.Tones());
  EXPECT_EQ(after.Keys().size(), before.Keys().size() + 7);
}

TEST_F(MemoryGameTest, ScanCodeOfADigitCountsAsThatDigit) {
  Play([] { return std::string(); });
  const int field = ShownField;
  // Code 0 is no field; the scan code that follows it is read like the digit of the same value.
  Run("M #0 #" + std::to_string('0' + field % 10));
  EXPECT_EQ(AttemptCount, 1);
  EXPECT_EQ(FieldSigns[field], 0);
}

TEST_F(MemoryGameTest, KeysTypedDuringThePauseAreReadInTheFollowingTurns) {
  // The first guess is typed at the key wait, the next two one second into its pause.
  Run("M");
  const int wanted = ShownField;
  const int wrong = wanted % 10 + 1;
  const std::string script = "M " + DigitKey(wrong) + " @wait 1000 ";
  Run(script);
  const FixtureRun run = Run(script + DigitKey(wanted) + " " + DigitKey(wrong));
  const std::vector<LogEvent> keys = run.Events("key");
  const std::vector<LogEvent> pauses = run.Events("delay");
  const auto pause = std::find_if(pauses.begin(), pauses.end(), [](const LogEvent& e) {
    return JsonNumber(e.json, "ms") == 2500;
  });
  ASSERT_NE(pause, pauses.end());
  // The two held keys were typed during the pause and read after it, one per turn; the guess
  // of the field just missed counts as an attempt whichever field is wanted then.
  ASSERT_EQ(keys.size(), 4u);  // M, the first guess, the two held keys
  EXPECT_GE(keys[2].t, pause->t + 2500);
  EXPECT_EQ(AttemptCount, 3);
}

TEST_F(MemoryGameTest, EscLeavesBoardCounterAndWantedSignUnderThePrompt) {
  int found = 0;
  int missed = 0;
  const std::string script = Play([&] {
    if (found == 0) {
      found = ShownField;
      return DigitKey(ShownField);
    }
    if (missed != 0) return std::string();
    missed = ShownField % 10 + 1;
    if (FieldSigns[missed] == 0 || missed == ShownField) missed = missed % 10 + 1;
    return DigitKey(missed);
  });
  const int wanted = ShownField;
  const IndexedImage screen = Run(script + "<Esc>").screen;
  for (int f = 1; f <= 10; ++f) {
    const FieldPosition at = FieldPositions[f];
    if (f == found) {
      EXPECT_EQ(SignAt(screen, at.x, at.y, 12), SignOrder[f]) << f;
    } else {
      // Covered: the pattern in colour 3 on black, the missed field covered again.
      EXPECT_EQ(AreaColors(screen, at.x, at.y, at.x + 110, at.y + 140), (std::vector<int>{0, 3}))
          << f;
    }
  }
  EXPECT_EQ(SignAt(screen, 24, 323, 12), FieldSigns[wanted]);
  // The counter in brown, the meaning in black on the frame, the prompt in light magenta.
  EXPECT_EQ(AreaColors(screen, 320, 322, 380, 337), (std::vector<int>{0, 6}));
  EXPECT_EQ(AreaColors(screen, 24, 470, 300, 477), (std::vector<int>{0, 10}));
  EXPECT_EQ(AttemptCount, 2);
}

TEST_F(MemoryGameTest, EscEndsTheGameAndOneKeyReturnsToTheMenu) {
  const FixtureRun at_prompt = Run("M <Esc>");
  EXPECT_EQ(at_prompt.Tones(), (std::vector<int>{400, kEnd}));
  EXPECT_EQ(AttemptCount, 0);
  // Esc ended the game only; the key at the end prompt is taken, and E ends the menu.
  EXPECT_EQ(Run("M <Esc> x E").exit_code, 0);
}

TEST_F(MemoryGameTest, FewerThanTenSignsShowTheEndPromptAtOnce) {
  UseCatalogue(9);
  const FixtureRun run = Run("M");
  EXPECT_EQ(run.exit_code, 124);
  EXPECT_EQ(run.Tones(), (std::vector<int>{kEnd}));
  // No picture is loaded for the board: start-up opened the text file and counted the pictures.
  EXPECT_EQ(run.Events("open").size(), 2u);
  EXPECT_EQ(Run("M x E").exit_code, 0);
}

}  // namespace
}  // namespace wegolix
