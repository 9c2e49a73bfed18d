// Each game started from the menu and left again: the menu is drawn anew, whatever the game
// left on the screen, and waits for its next key.
#include "games_fixture.h"

namespace wegolix {
namespace {

class WholeRunTest : public GameTest {};

TEST_F(WholeRunTest, EveryGameReturnsToAFreshMenu) {
  UseCatalogue(12);
  const IndexedImage menu = Run("").screen;
  struct Case {
    const char* script;  // the game played to its end prompt, and the key that leaves it
    int tones;
  };
  const Case cases[] = {
      {"R 1 x 2 x 3 x 1 x 2 x 3 x 1 x 2 x 3 x 1 x 2 x 3 x x", 12 * 2 + 1},
      {"G 1 x 2 <Esc> x", 1 + 2 * 2 + 1},
      {"S 1 x 2 x 3 <Esc> x", 3 * 2 + 1},
      {"M 1 2 3 <Esc> x", 4 + 3 + 1},
  };
  for (const Case& c : cases) {
    const FixtureRun run = Run(c.script);
    EXPECT_EQ(run.exit_code, 124) << c.script;
    EXPECT_EQ(run.screen.pixels, menu.pixels) << c.script;
    EXPECT_EQ(run.Tones().size(), static_cast<size_t>(c.tones)) << c.script;
    EXPECT_EQ(Run(std::string(c.script) + " E").exit_code, 0) << c.script;
  }
}

TEST_F(WholeRunTest, SignsWithoutTextShowEmptyLines) {
  // Six pictures but texts for three signs only: signs 4 to 6 have no meaning to show.
  UseCatalogue(6, 3);
  EXPECT_EQ(SignAt(Run("R 1 x 1 x 1 x").screen, 80, 140), 4);
  EXPECT_EQ(AnswerTexts, (std::array<std::string, 4>{}));
  // The quiz goes on to its end and back to the menu.
  EXPECT_EQ(Run("R 1 x 1 x 1 x 1 x 1 x 1 x x E").exit_code, 0);
  EXPECT_EQ(Run("S 1 x 1 x 1 x 1 x 1 x 1 x x E").exit_code, 0);
}

}  // namespace
}  // namespace wegolix
