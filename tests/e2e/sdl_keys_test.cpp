// The window's keyboard: SDL key events with their modifiers and SDL text input, as the codes the
// program reads.
#include "platform/sdl/sdl_keys.h"

#include <gtest/gtest.h>

namespace wegolix {
namespace {

struct KeyCase {
  const char* name;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  uint16_t mod;
  SdlKey expected;
};

SdlKey Scan(uint8_t scan) { return {SdlKeyAction::kCodes, KeyCodes::Scan(scan)}; }
SdlKey Char(uint8_t code) { return {SdlKeyAction::kCodes, KeyCodes::Char(code)}; }
SdlKey Nothing() { return {SdlKeyAction::kCodes, {}}; }
SdlKey Text() { return {SdlKeyAction::kText, {}}; }
SdlKey Only(SdlKeyAction action) { return {action, {}}; }

TEST(SdlKeys, KeyEventsGiveThePcKeyboardsCodes) {
  const KeyCase cases[] = {
      {"Home", SDLK_HOME, SDL_SCANCODE_HOME, 0, Scan(71)},
      {"Up", SDLK_UP, SDL_SCANCODE_UP, 0, Scan(72)},
      {"PgUp", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, Scan(73)},
      {"Left", SDLK_LEFT, SDL_SCANCODE_LEFT, 0, Scan(75)},
      {"Right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, Scan(77)},
      {"End", SDLK_END, SDL_SCANCODE_END, 0, Scan(79)},
      {"Down", SDLK_DOWN, SDL_SCANCODE_DOWN, 0, Scan(80)},
      {"PgDn", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, Scan(81)},
      {"Ins", SDLK_INSERT, SDL_SCANCODE_INSERT, 0, Scan(82)},
      {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, 0, Scan(83)},
      {"Shift+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LSHIFT, Scan(75)},
      {"keypad 7 without Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, 0, Scan(71)},
      {"keypad . without Num Lock", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, Scan(83)},
      {"keypad 7 with Num Lock", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, Text()},
      {"F1", SDLK_F1, SDL_SCANCODE_F1, 0, Scan(59)},
      {"F10", SDLK_F10, SDL_SCANCODE_F10, 0, Scan(68)},
      {"Shift+F1", SDLK_F1, SDL_SCANCODE_F1, KMOD_RSHIFT, Scan(84)},
      {"Ctrl+F8", SDLK_F8, SDL_SCANCODE_F8, KMOD_LCTRL, Scan(101)},
      {"Alt+F10", SDLK_F10, SDL_SCANCODE_F10, KMOD_LALT, Scan(113)},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, 0, Nothing()},
      {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, 0, Char(13)},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, Char(13)},
      {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, Char(27)},
      {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, Char(8)},
      {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, 0, Char(9)},
      {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, Scan(15)},
      {"Ctrl+A", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, Char(1)},
      // On a German keyboard the Z key sits where others have Y: the letter counts.
      {"Ctrl+Z, German layout", SDLK_z, SDL_SCANCODE_Y, KMOD_RCTRL, Char(26)},
      {"Ctrl+Shift+C", SDLK_c, SDL_SCANCODE_C, KMOD_LCTRL | KMOD_LSHIFT, Char(3)},
      {"Ctrl+1", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, Nothing()},
      {"Alt+X", SDLK_x, SDL_SCANCODE_X, KMOD_LALT, Scan(45)},
      {"Alt+1", SDLK_1, SDL_SCANCODE_1, KMOD_LALT, Scan(120)},
      {"Alt+0", SDLK_0, SDL_SCANCODE_0, KMOD_LALT, Scan(129)},
      {"Alt+comma", SDLK_COMMA, SDL_SCANCODE_COMMA, KMOD_LALT, Nothing()},
      {"AltGr+Q types @", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, Text()},
      {"Ctrl+Alt+Q types @", SDLK_q, SDL_SCANCODE_Q, KMOD_LCTRL | KMOD_LALT, Text()},
      {"a", SDLK_a, SDL_SCANCODE_A, 0, Text()},
      {"Shift+A", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT | KMOD_CAPS, Text()},
      {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, 0, Text()},
      {"the ä key", 0xE4, SDL_SCANCODE_APOSTROPHE, 0, Text()},
      {"F11", SDLK_F11, SDL_SCANCODE_F11, 0, Only(SdlKeyAction::kToggleFullscreen)},
      {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT,
       Only(SdlKeyAction::kToggleFullscreen)},
      {"Ctrl+Break", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, Only(SdlKeyAction::kBreak)},
      {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, 0, Nothing()},
      {"Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, Only(SdlKeyAction::kModifier)},
      {"AltGr", SDLK_MODE, SDL_SCANCODE_RALT, KMOD_RALT, Only(SdlKeyAction::kModifier)},
  };
  for (const KeyCase& c : cases) {
    const SdlKey got = TranslateSdlKey(c.sym, c.scancode, c.mod);
    EXPECT_EQ(got.action, c.expected.action) << c.name;
    EXPECT_EQ(got.codes, c.expected.codes)
        << c.name << ": " << got.codes.count << " codes, " << int{got.codes.codes[0]} << " "
        << int{got.codes.codes[1]};
  }
}

// Only a printable key taken as a combination holds back the text SDL sends with it; keys that
// send no text must not, or a character typed right before them could be lost.
TEST(SdlKeys, OnlyCombinationsOfPrintableKeysHoldBackTheirText) {
  EXPECT_TRUE(TranslateSdlKey(SDLK_x, SDL_SCANCODE_X, KMOD_LALT).swallows_text);
  EXPECT_TRUE(TranslateSdlKey(SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL).swallows_text);
  EXPECT_FALSE(TranslateSdlKey(SDLK_RETURN, SDL_SCANCODE_RETURN, 0).swallows_text);
  EXPECT_FALSE(TranslateSdlKey(SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_LALT).swallows_text);
  EXPECT_FALSE(TranslateSdlKey(SDLK_a, SDL_SCANCODE_A, 0).swallows_text);
}

TEST(SdlKeys, TextInputGivesCp437Codes) {
  const struct {
    const char* utf8;
    std::vector<uint8_t> codes;
  } cases[] = {
      {"ä", {132}},
      {"ö", {148}},
      {"ü", {129}},
      {"Ä", {142}},
      {"Ö", {153}},
      {"Ü", {154}},
      {"ß", {225}},
      {"é", {130}},
      {"a", {97}},
      {"Z", {90}},
      {"@", {64}},
      {" ", {32}},
      {"äx", {132, 120}},  // an input method may send several
                           // characters at once
      {"€", {}},           // CP437 has no euro sign: nothing is typed
      {"\xC3", {}},        // broken UTF-8
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateSdlText(c.utf8), c.codes) << c.utf8;
}

}  // namespace
}  // namespace wegolix
