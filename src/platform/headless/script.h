// The key scripts of the scripted runner: UTF-8 text of keys, Ctrl+Break, shots and waits,
// parsed into the list of items that the headless backend plays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wegolix {

struct ScriptCode {  // a key with a character, or a raw code
  uint8_t code;
  bool operator==(const ScriptCode&) const = default;
};
struct ScriptScanKey {  // a key without a character: 0, then this scan code
  uint8_t scan;
  bool operator==(const ScriptScanKey&) const = default;
};
struct ScriptBreak {  // Ctrl+Break
  bool operator==(const ScriptBreak&) const = default;
};
struct ScriptShot {  // a picture of the screen when the program next waits for a key
  std::string name;
  bool operator==(const ScriptShot&) const = default;
};
struct ScriptWait {  // holds the following keys back for ms of the virtual clock
  uint32_t ms;
  bool operator==(const ScriptWait&) const = default;
};

using ScriptItem = std::variant<ScriptCode, ScriptScanKey, ScriptBreak, ScriptShot, ScriptWait>;

struct ParsedScript {
  std::vector<ScriptItem> items;
  std::string error;  // empty when the whole script was understood
  bool ok() const { return error.empty(); }
};

// Parses a script. Never throws; a malformed token gives an error naming its line and the token.
ParsedScript ParseScript(std::string_view text);

}  // namespace wegolix
