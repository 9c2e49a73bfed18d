// Browser key events: what the keyboard delivers for named keys, typed characters (the German
// letters among them), Ctrl and Alt combinations, AltGr, and keys that give nothing.
#include "platform/web/dom_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace wegolix {
namespace {

constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};
constexpr Modifiers kAltGr{false, true, true};

struct Case {
  const char* key;
  const char* code;
  Modifiers mods;
  KeyCodes want;
};

TEST(DomKeys, GiveThePcKeyboardsCodes) {
  const Case cases[] = {
      {"Escape", "Escape", kNone, KeyCodes::Char(27)},
      {"Enter", "NumpadEnter", kNone, KeyCodes::Char(13)},
      {"Backspace", "Backspace", kNone, KeyCodes::Char(8)},
      {" ", "Space", kNone, KeyCodes::Char(32)},
      {"Tab", "Tab", kShift, KeyCodes::Scan(15)},
      {"ArrowUp", "ArrowUp", kNone, KeyCodes::Scan(72)},
      {"PageDown", "PageDown", kNone, KeyCodes::Scan(81)},
      {"Delete", "Delete", kNone, KeyCodes::Scan(83)},
      {"F1", "F1", kNone, KeyCodes::Scan(59)},
      {"F10", "F10", kShift, KeyCodes::Scan(93)},
      {"F8", "F8", kCtrl, KeyCodes::Scan(101)},
      // Typed characters as they are, never upper-cased; the German letters in CP437.
      {"r", "KeyR", kNone, KeyCodes::Char('r')},
      {"R", "KeyR", kShift, KeyCodes::Char('R')},
      {"1", "Numpad1", kNone, KeyCodes::Char('1')},
      {"ä", "Quote", kNone, KeyCodes::Char(0x84)},
      {"Ö", "Semicolon", kShift, KeyCodes::Char(0x99)},
      {"ß", "Minus", kNone, KeyCodes::Char(0xE1)},
      // Ctrl and Alt with letters and digits; AltGr (Ctrl and Alt) types its character.
      {"c", "KeyC", kCtrl, KeyCodes::Char(3)},
      {"Z", "KeyY", Modifiers{true, true, false}, KeyCodes::Char(26)},
      {"x", "KeyX", kAlt, KeyCodes::Scan(45)},
      {"1", "Digit1", kAlt, KeyCodes::Scan(120)},
      {"@", "KeyQ", kAltGr, KeyCodes::Char('@')},
      // Keys the keyboard does not deliver.
      {"F11", "F11", kNone, {}},
      {"Shift", "ShiftLeft", kShift, {}},
      {"Dead", "Equal", kNone, {}},
      {"Unidentified", "", kNone, {}},
      {"€", "KeyE", kAltGr, {}},
      {"-", "Minus", kCtrl, {}},
      {"Pause", "Pause", kNone, {}},
  };
  for (const Case& c : cases) {
    const DomKeyInput got = CodesForDomKey(c.key, c.code, c.mods);
    EXPECT_EQ(got.codes, c.want) << c.key << " / " << c.code;
    EXPECT_FALSE(got.is_break) << c.key;
  }
}

TEST(DomKeys, CtrlPauseIsCtrlBreak) {
  for (const auto& [key, code] : {std::pair{"Cancel", "Pause"}, std::pair{"Pause", "Pause"}}) {
    const DomKeyInput got = CodesForDomKey(key, code, kCtrl);
    EXPECT_TRUE(got.is_break) << key;
    EXPECT_EQ(got.codes.count, 0) << key;
  }
}

}  // namespace
}  // namespace wegolix
