// The cyclists' catalogue: a selection of the default signs for the cycling test at school.
// It must fill the memory game's ten fields, and each sign must keep its default picture and
// meaning.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wegolix {
namespace {

constexpr std::size_t kRecordSize = 7902;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Line 1 of every entry of a text file written by the tool (CR LF line ends).
std::vector<std::string> Meanings(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  std::vector<std::string> meanings;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3) meanings.push_back(lines[i]);
  return meanings;
}

struct Catalogue {
  std::vector<std::string> meanings;
  std::string pictures;
};

Catalogue Load(const std::string& name) {
  const std::string dir = std::string(WEGOLIX_BINARY_DIR) + "/data/" + name + "/";
  return {Meanings(ReadFile(dir + "textf2")), ReadFile(dir + "swschild.pic")};
}

TEST(CyclistsCatalogueTest, FillsTheMemoryGameWithDefaultSignsEachOnce) {
  const Catalogue cyclists = Load("cyclists");
  const Catalogue standard = Load("default");
  ASSERT_GE(cyclists.meanings.size(), 10u) << "the memory game hides ten different signs";
  ASSERT_EQ(cyclists.pictures.size(), cyclists.meanings.size() * kRecordSize);

  std::map<std::string, std::size_t> in_default;
  for (std::size_t n = 0; n < standard.meanings.size(); ++n) in_default[standard.meanings[n]] = n;

  std::set<std::string> seen;
  for (std::size_t n = 0; n < cyclists.meanings.size(); ++n) {
    const std::string& meaning = cyclists.meanings[n];
    EXPECT_TRUE(seen.insert(meaning).second) << "\"" << meaning << "\" appears twice";
    const auto it = in_default.find(meaning);
    if (it == in_default.end()) {
      ADD_FAILURE() << "\"" << meaning << "\" is no meaning of the default catalogue";
      continue;
    }
    EXPECT_EQ(cyclists.pictures.compare(n * kRecordSize, kRecordSize, standard.pictures,
                                        it->second * kRecordSize, kRecordSize),
              0)
        << "\"" << meaning << "\" shows another picture than in the default catalogue";
  }
}

}  // namespace
}  // namespace wegolix
