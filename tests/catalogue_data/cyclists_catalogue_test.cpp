// The cyclists' catalogue: a selection of the default signs for the cycling test at school.
// It must fill the memory game's ten fields, and each sign must keep its default picture and
// meaning.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "shipped_files.h"

namespace wegolix {
namespace {

// Line 1 of every entry.
std::vector<std::string> Meanings(const std::string& bytes) {
  std::vector<std::string> meanings;
  for (const auto& entry : Entries(bytes)) meanings.push_back(entry[0]);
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
