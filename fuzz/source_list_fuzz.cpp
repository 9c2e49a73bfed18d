// Fuzzes the catalogue tool's source-list reader: the bytes become a list file beside a small
// list it may include, and whatever they hold, reading ends with entries and messages that keep
// to the list's own form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "fuzz_folder.h"
#include "source_list.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace wegolix;
  const std::string more =
      "# one sign\npicture: a.svg\nmeaning: Bedeutung\nwrong: Falsch a\nwrong: Falsch b\n\n"
      "include: list.txt\n";
  WriteFuzzFile("more.txt", reinterpret_cast<const uint8_t*>(more.data()), more.size());
  std::filesystem::create_directories(FuzzFolder() / "sub");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wegolix;
  WriteFuzzFile("list.txt", data, size);
  const SourceList list = ReadSourceList(FuzzFolder() / "list.txt");
  for (const std::string& error : list.errors) Check(!error.empty());
  for (const SourceEntry& entry : list.entries) {
    Check(entry.place.line >= 0);
    for (int line = 1; line <= 3; ++line) {
      const std::string& text = entry.lines[line];
      // Values are trimmed and lie on one line.
      Check(text.find('\n') == std::string::npos);
      Check(text.empty() || (text.front() != ' ' && text.back() != ' '));
    }
  }
  return 0;
}
