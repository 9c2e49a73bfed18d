// What the game tests share: a fixture catalogue in a scratch folder, and runs of the whole
// program on it whose scripts are built turn by turn from what the game has shown so far.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"
#include "games/games.h"
#include "support/fixture_catalogue.h"
#include "support/fixture_run.h"

namespace wegolix {

class GameTest : public ::testing::Test {
 protected:
  // A catalogue of `signs` pictures and as many text entries.
  void UseCatalogue(int signs, int text_entries = -1) {
    WriteFixtureCatalogue(folder_.path(), signs, text_entries);
  }

  // Runs the program from start-up with `script`. The run stops where the script runs out, so the
  // game's state and the screen are those of the wait for the next key.
  FixtureRun Run(const std::string& script) { return RunFixtureScript(folder_.path(), script); }

  const std::filesystem::path& folder() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
};

// The code of the digit that names answer slot or field `n` (field 10 is "0").
inline std::string DigitKey(int n) { return std::string(1, static_cast<char>('0' + n % 10)); }

}  // namespace wegolix
