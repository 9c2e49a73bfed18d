// SDL key and text events as the codes of the PC keyboard, through the shared key table.
#include "platform/sdl/sdl_keys.h"

#include <optional>

#include "platform/cp437.h"

namespace wegolix {
namespace {

SdlKey Codes(KeyCodes codes) { return {SdlKeyAction::kCodes, codes}; }
SdlKey Combination(KeyCodes codes) { return {SdlKeyAction::kCodes, codes, true}; }

std::optional<Key> NamedKeyOf(SDL_Keycode sym, uint16_t mod) {
  switch (sym) {
    case SDLK_ESCAPE:
      return Key::kEsc;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return Key::kEnter;
    case SDLK_BACKSPACE:
      return Key::kBackspace;
    case SDLK_TAB:
      return Key::kTab;
    case SDLK_HOME:
      return Key::kHome;
    case SDLK_UP:
      return Key::kUp;
    case SDLK_PAGEUP:
      return Key::kPgUp;
    case SDLK_LEFT:
      return Key::kLeft;
    case SDLK_RIGHT:
      return Key::kRight;
    case SDLK_END:
      return Key::kEnd;
    case SDLK_DOWN:
      return Key::kDown;
    case SDLK_PAGEDOWN:
      return Key::kPgDn;
    case SDLK_INSERT:
      return Key::kIns;
    case SDLK_DELETE:
      return Key::kDel;
    case SDLK_F1:
      return Key::kF1;
    case SDLK_F2:
      return Key::kF2;
    case SDLK_F3:
      return Key::kF3;
    case SDLK_F4:
      return Key::kF4;
    case SDLK_F5:
      return Key::kF5;
    case SDLK_F6:
      return Key::kF6;
    case SDLK_F7:
      return Key::kF7;
    case SDLK_F8:
      return Key::kF8;
    case SDLK_F9:
      return Key::kF9;
    case SDLK_F10:
      return Key::kF10;
    case SDLK_F12:
      return Key::kF12;
    default:
      break;
  }
  // Without Num Lock the keypad is the cursor block; with it, its digits arrive as text.
  if ((mod & KMOD_NUM) == 0) {
    switch (sym) {
      case SDLK_KP_7:
        return Key::kHome;
      case SDLK_KP_8:
        return Key::kUp;
      case SDLK_KP_9:
        return Key::kPgUp;
      case SDLK_KP_4:
        return Key::kLeft;
      case SDLK_KP_6:
        return Key::kRight;
      case SDLK_KP_1:
        return Key::kEnd;
      case SDLK_KP_2:
        return Key::kDown;
      case SDLK_KP_3:
        return Key::kPgDn;
      case SDLK_KP_0:
        return Key::kIns;
      case SDLK_KP_PERIOD:
        return Key::kDel;
      default:
        break;
    }
  }
  return std::nullopt;
}

bool IsModifierKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
    case SDL_SCANCODE_LCTRL:
    case SDL_SCANCODE_RCTRL:
    case SDL_SCANCODE_LALT:
    case SDL_SCANCODE_RALT:
    case SDL_SCANCODE_LGUI:
    case SDL_SCANCODE_RGUI:
    case SDL_SCANCODE_MODE:
    case SDL_SCANCODE_CAPSLOCK:
    case SDL_SCANCODE_NUMLOCKCLEAR:
    case SDL_SCANCODE_SCROLLLOCK:
      return true;
    default:
      return false;
  }
}

}  // namespace

SdlKey TranslateSdlKey(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod) {
  const bool shift = (mod & KMOD_SHIFT) != 0;
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool any_alt = (mod & KMOD_ALT) != 0;

  if (scancode == SDL_SCANCODE_PAUSE || sym == SDLK_PAUSE) {
    return ctrl ? SdlKey{SdlKeyAction::kBreak, {}} : Codes({});
  }
  if (sym == SDLK_F11) return {SdlKeyAction::kToggleFullscreen, {}};
  if (any_alt && (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)) {
    return {SdlKeyAction::kToggleFullscreen, {}};
  }
  if (IsModifierKey(scancode)) return {SdlKeyAction::kModifier, {}};
  if (const auto key = NamedKeyOf(sym, mod)) {
    return Codes(CodesForKey(*key, Modifiers{shift, ctrl, any_alt}));
  }

  // Keys that SDL names by their scan code (the keypad with Num Lock, media keys) type whatever
  // text they send, if any.
  if (!ctrl && !any_alt && (sym & SDLK_SCANCODE_MASK) != 0) return {SdlKeyAction::kText, {}};

  // A printable key. Right Alt is AltGr on German keyboards (@, €, {, [ ...), and Ctrl with Alt is
  // AltGr on others: their characters come as text. Only the left Alt makes Alt combinations.
  const bool left_alt = (mod & KMOD_LALT) != 0 && (mod & KMOD_MODE) == 0;
  if (ctrl && any_alt) return {SdlKeyAction::kText, {}};
  const bool letter = sym >= 'a' && sym <= 'z';
  const bool digit = sym >= '0' && sym <= '9';
  if (ctrl) return Combination(letter ? CodesForCtrlLetter(static_cast<char>(sym)) : KeyCodes{});
  if (left_alt) {
    return Combination(letter || digit ? CodesForAltKey(static_cast<char>(sym)) : KeyCodes{});
  }
  return {SdlKeyAction::kText, {}};
}

std::vector<uint8_t> TranslateSdlText(std::string_view utf8) {
  std::vector<uint8_t> codes;
  for (size_t pos = 0; pos < utf8.size();) {
    const auto ch = DecodeUtf8(utf8, pos);
    if (!ch) continue;
    if (const auto code = UnicodeToCp437(*ch)) codes.push_back(*code);
  }
  return codes;
}

}  // namespace wegolix
