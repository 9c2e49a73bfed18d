// A shipped catalogue's two files as the catalogue tool wrote them, read back without the game's
// parser: the files whole, the size of a picture record and the text file's entries.
#pragma once

#include <array>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace wegolix {

inline constexpr std::size_t kRecordSize = 7902;

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The entries of three lines each; the tool ends every line with CR LF.
inline std::vector<std::array<std::string, 3>> Entries(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(bytes.substr(start, end - start));
  std::vector<std::array<std::string, 3>> entries;
  for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
    entries.push_back({lines[i], lines[i + 1], lines[i + 2]});
  return entries;
}

}  // namespace wegolix
