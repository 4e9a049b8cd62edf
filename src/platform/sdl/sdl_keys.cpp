#include "platform/sdl/sdl_keys.h"

namespace ostrel {

namespace {

struct ScanKey {
  SDL_Scancode code;
  int scan;
};

// Keys that type nothing, by their place on the keyboard.
constexpr ScanKey kExtended[] = {
    {SDL_SCANCODE_UP, 72},     {SDL_SCANCODE_DOWN, 80},   {SDL_SCANCODE_LEFT, 75},
    {SDL_SCANCODE_RIGHT, 77},  {SDL_SCANCODE_HOME, 71},   {SDL_SCANCODE_END, 79},
    {SDL_SCANCODE_PAGEUP, 73}, {SDL_SCANCODE_PAGEDOWN, 81}, {SDL_SCANCODE_INSERT, 82},
    {SDL_SCANCODE_DELETE, 83}, {SDL_SCANCODE_F1, 59},     {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},     {SDL_SCANCODE_F4, 62},     {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},     {SDL_SCANCODE_F7, 65},     {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},     {SDL_SCANCODE_F10, 68},    {SDL_SCANCODE_F12, 134},
};

// The keypad's navigation keys when Num Lock is off (with it on they type
// digits, which arrive as text).
constexpr ScanKey kKeypad[] = {
    {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_6, 77}, {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_9, 73}, {SDL_SCANCODE_KP_3, 81}, {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
};

// BIOS scan codes of the letters a..z.
constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

}  // namespace

std::optional<KeyPress> KeyDownPress(const SDL_KeyboardEvent& key, SDL_Keymod mods) {
  const SDL_Scancode code = key.keysym.scancode;
  const bool shift = mods & KMOD_SHIFT, ctrl = mods & KMOD_CTRL, alt = mods & KMOD_ALT;
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return KeyPress{13, 28};
    case SDL_SCANCODE_BACKSPACE: return KeyPress{8, 14};
    case SDL_SCANCODE_ESCAPE: return KeyPress{27, 1};
    case SDL_SCANCODE_TAB: return shift ? KeyPress{0, 15} : KeyPress{9, 15};
    default: break;
  }
  for (const auto& k : kExtended)
    if (k.code == code) return KeyPress{0, k.scan};
  if (!(mods & KMOD_NUM))
    for (const auto& k : kKeypad)
      if (k.code == code) return KeyPress{0, k.scan};
  // Ctrl+letter types no text; Ctrl+Alt may be AltGr, which does.
  const SDL_Keycode sym = key.keysym.sym;
  if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z) {
    return KeyPress{int(sym - SDLK_a) + 1, kLetterScan[sym - SDLK_a]};
  }
  return std::nullopt;
}

int ShiftBits(SDL_Keymod mods) {
  int bits = 0;
  if (mods & KMOD_RSHIFT) bits |= 1;
  if (mods & KMOD_LSHIFT) bits |= 2;
  if (mods & KMOD_CTRL) bits |= 4;
  if (mods & KMOD_ALT) bits |= 8;
  return bits;
}

}  // namespace ostrel
