// The event log of the scripted runner, one JSON object a line.
#include "platform/headless/event_log.h"

namespace wegolix {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char ch : utf8) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == '"' || ch == '\\') {
      out += '\\';
      out += ch;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += ch;
    }
  }
  out += '"';
  return out;
}

void EventLog::Write(uint64_t t, std::string_view ev, std::string_view fields) {
  if (file_ == nullptr) return;
  std::string line = "{\"t\":" + std::to_string(t) + ",\"ev\":" + JsonString(ev);
  line += fields;
  line += "}\n";
  std::fwrite(line.data(), 1, line.size(), file_);
}

}  // namespace wegolix
