// A short soak: a few hundred random sessions with fixed seeds through the menu and all three
// games, on the default catalogue and on small catalogues that the games must cope with.
#include "soak.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "support/fixture_catalogue.h"

namespace wegolix {
namespace {

SoakFigures ExpectSoakPasses(uint64_t seed, uint64_t sessions, const std::string& dir) {
  const SoakFigures figures = RunSoak(seed, sessions, dir);
  EXPECT_EQ(figures.failure, "");
  EXPECT_EQ(figures.sessions, sessions);
  std::printf("%llu sessions on %s in %.2f s: %llu ended, %llu broken off, %llu ran out\n",
              static_cast<unsigned long long>(figures.sessions), dir.c_str(), figures.seconds,
              static_cast<unsigned long long>(figures.ended),
              static_cast<unsigned long long>(figures.broken),
              static_cast<unsigned long long>(figures.ran_out));
  return figures;
}

TEST(SoakTest, RandomSessionsOnTheDefaultCatalogueAllEndProperly) {
  const std::filesystem::path shipped = WEGOLIX_BINARY_DIR "/data/default";
  ScratchFolder fixture;
  std::string dir = shipped.string();
  if (!std::filesystem::exists(shipped / "swschild.pic")) {
    WriteFixtureCatalogue(fixture.path(), 113);
    dir = fixture.path().string();
  }
  const SoakFigures figures = ExpectSoakPasses(1, 300, dir);
  // The mix reaches all three endings.
  EXPECT_GT(figures.ended, 0u);
  EXPECT_GT(figures.broken, 0u);
  EXPECT_GT(figures.ran_out, 0u);
}

// Fewer than ten signs, fewer than five, and none: the games that cannot play end at once.
TEST(SoakTest, RandomSessionsOnSmallCataloguesAllEndProperly) {
  for (const int signs : {7, 3, 0}) {
    ScratchFolder folder;
    WriteFixtureCatalogue(folder.path(), signs);
    ExpectSoakPasses(1000 + signs, 60, folder.path().string());
  }
}

}  // namespace
}  // namespace wegolix
