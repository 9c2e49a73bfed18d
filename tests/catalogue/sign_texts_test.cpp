// The sign text file: how its bytes become entries, and loading it at start-up.
#include <array>
#include <string>
#include <vector>

#include "catalogue_fixture.h"

namespace wegolix {
namespace {

using Lines = std::array<std::string, 3>;

std::vector<Lines> LinesOf(const std::vector<SignEntry>& entries) {
  std::vector<Lines> lines;
  for (const SignEntry& entry : entries)
    lines.push_back({entry.lines[1], entry.lines[2], entry.lines[3]});
  return lines;
}

std::string Repeat(const std::string& part, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += part;
  return text;
}

struct ParseCase {
  const char* what;
  std::string bytes;
  std::vector<Lines> entries;
};

TEST(ParseSignTextsTest, FollowsTheFileRules) {
  const std::string x70(70, 'x');
  const std::string u70(70, '\x81');  // ü, one byte
  const std::vector<ParseCase> cases = {
      {"empty file", "", {}},
      {"CR LF line ends", "a\r\nb\r\nc\r\n", {{"a", "b", "c"}}},
      {"lone CR line ends", "a\rb\rc\r", {{"a", "b", "c"}}},
      {"LF alone is a character", "a\nb\nc\nd\n", {{"a\nb\nc\nd\n", "", ""}}},
      {"LF-only file longer than a line",
       Repeat("ab\n", 30),
       {{Repeat("ab\n", 30).substr(0, 70), "", ""}}},
      {"LF behind CR LF starts the next line", "a\r\n\nb\r\nc\r\n", {{"a", "\nb", "c"}}},
      {"empty lines", "\r\n\r\nc\r\n", {{"", "", "c"}}},
      {"last line without line end", "a\r\nb\r\nc", {{"a", "b", "c"}}},
      {"missing last lines", "a\r\nb\r\nc\r\nd\r\n", {{"a", "b", "c"}, {"d", "", ""}}},
      {"trailing empty line counts an entry",
       "a\r\nb\r\nc\r\n\r\n",
       {{"a", "b", "c"}, {"", "", ""}}},
      {"Ctrl-Z behind the last line end",
       "a\r\nb\r\nc\r\n\x1A"
       "d\r\ne\r\n",
       {{"a", "b", "c"}}},
      {"Ctrl-Z inside a line", "a\r\nb\x1Axyz\r\nc\r\n", {{"a", "b", ""}}},
      {"Ctrl-Z first",
       "\x1A"
       "a\r\n",
       {}},
      {"70 characters kept whole", x70 + "\r\nb\r\nc\r\n", {{x70, "b", "c"}}},
      {"71 characters cut at 70", x70 + "y\r\nb\r\nc\r\n", {{x70, "b", "c"}}},
      {"long line with a lone CR", x70 + "yyy\rb\rc\r", {{x70, "b", "c"}}},
      {"Ctrl-Z in the skipped rest of a line", x70 + "yy\x1Azz\r\nb\r\n", {{x70, "", ""}}},
      {"German letters are one character",
       u70 + "\x81\r\n\x84\x94\xE1\r\n\xFF\r\n",
       {{u70, "\x84\x94\xE1", "\xFF"}}},
  };
  for (const ParseCase& c : cases) {
    EXPECT_EQ(LinesOf(ParseSignTexts(c.bytes)), c.entries) << c.what;
  }
}

TEST(ParseSignTextsTest, StopsAfterEntry113) {
  std::string bytes;
  for (int n = 1; n <= 120; ++n) bytes += std::to_string(n) + "\r\nb\r\nc\r\n";
  const std::vector<SignEntry> entries = ParseSignTexts(bytes);
  ASSERT_EQ(entries.size(), 113u);
  EXPECT_EQ(entries[112].lines[1], "113");

  // 113 entries and an empty last line, which would be a 114th.
  const std::string full = Repeat("a\r\nb\r\nc\r\n", 113) + "\r\n";
  EXPECT_EQ(ParseSignTexts(full).size(), 113u);
}

std::string Records(int count) {
  return std::string(static_cast<size_t>(count) * kSignRecordSize, '\0');
}

TEST_F(CatalogueTest, LoadSignTextsFillsTheTableAndCountsThePictures) {
  WriteFile("textf2",
            "Halt\r\nVorfahrt\r\nParken\r\nEinbahnstra\xE1"
            "e\r\nb\r\n");
  WriteFile("swschild.pic", Records(3));
  SignTexts[5].lines[1] = "from an earlier run";

  LoadSignTexts();

  EXPECT_EQ(SignCount, 3);  // from the picture file, not the two text entries
  EXPECT_EQ(SignLine(1, 1), "Halt");
  EXPECT_EQ(SignLine(1, 3), "Parken");
  EXPECT_EQ(SignLine(2, 1),
            "Einbahnstra\xE1"
            "e");
  EXPECT_EQ(SignLine(2, 3), "");
  EXPECT_EQ(SignLine(5, 1), "");
  // Texts are looked up by the low 16 bits of the sign number.
  EXPECT_EQ(SignLine(1 + 65536, 1), "Halt");
  for (int32_t sign : {0, -1, 114, 120}) EXPECT_EQ(SignLine(sign, 1), "") << sign;
}

TEST_F(CatalogueTest, MissingTextFileEndsTheProgram) {
  WriteFile("swschild.pic", Records(1));
  EXPECT_EQ(ExitCodeOf(LoadSignTexts), 0);
  EXPECT_EQ(backend.text, "Textfile nicht gefunden !\a\r\n");
  EXPECT_TRUE(backend.modes.empty());
}

TEST_F(CatalogueTest, MissingPictureFileEndsTheLoading) {
  WriteFile("textf2", "a\r\nb\r\nc\r\n");
  EXPECT_EQ(ExitCodeOf(LoadSignTexts), 0);
  EXPECT_EQ(backend.text, "Bilddatei nicht gefunden !\a\r\n");
  EXPECT_TRUE(backend.modes.empty());  // start-up is in text mode already
}

}  // namespace
}  // namespace wegolix
