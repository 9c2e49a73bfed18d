// The default sign catalogue: one picture and three usable lines for every sign.
// The games trust these texts, so a duplicate meaning or a cut line would mislead the player.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "shipped_files.h"

namespace wegolix {
namespace {

constexpr int kSignCount = 113;
constexpr std::size_t kLineLimit = 70;

class DefaultCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dir = std::string(WEGOLIX_BINARY_DIR) + "/data/default/";
    texts_ = ReadFile(dir + "textf2");
    pictures_ = ReadFile(dir + "swschild.pic");
    ASSERT_FALSE(texts_.empty()) << "the default catalogue was not built into " << dir;
  }
  std::string texts_;
  std::string pictures_;
};

TEST_F(DefaultCatalogueTest, HoldsEverySignOnceWithItsPicture) {
  const auto entries = Entries(texts_);
  EXPECT_EQ(entries.size(), std::size_t{kSignCount});
  EXPECT_EQ(pictures_.size(), kSignCount * kRecordSize);

  std::map<std::string, std::size_t> first_seen;
  for (std::size_t n = 0; n < entries.size(); ++n) {
    const auto& [meaning, wrong1, wrong2] = entries[n];
    const std::string sign = "sign " + std::to_string(n + 1) + " \"" + meaning + "\"";
    EXPECT_FALSE(meaning.empty() || wrong1.empty() || wrong2.empty()) << sign;
    EXPECT_TRUE(meaning != wrong1 && meaning != wrong2 && wrong1 != wrong2)
        << sign << " offers the same answer twice";
    for (const std::string& line : entries[n])
      EXPECT_LE(line.size(), kLineLimit) << sign << " would lose the end of \"" << line << "\"";
    const auto [it, fresh] = first_seen.emplace(meaning, n + 1);
    EXPECT_TRUE(fresh) << sign << " has the meaning of sign " << it->second;
  }
}

}  // namespace
}  // namespace wegolix
