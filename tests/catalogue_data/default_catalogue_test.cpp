// The default sign catalogue: one picture and three usable lines for every sign.
// The games trust these texts, so a duplicate meaning or a cut line would mislead the player.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace wegolix {
namespace {

constexpr int kSignCount = 113;
constexpr std::size_t kRecordSize = 7902;
constexpr std::size_t kLineLimit = 70;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text file as written by the tool: every line ends with CR LF.
std::vector<std::array<std::string, 3>> Entries(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  std::vector<std::array<std::string, 3>> entries;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
    entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return entries;
}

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
