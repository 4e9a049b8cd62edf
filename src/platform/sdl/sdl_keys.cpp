/*
 * Translates an SDL key-down event into a character and scan code for the keyboard buffer. Fixed
 * keys are tried first, then two tables searched by physical place, then Ctrl with a letter;
 * whatever is left yields nothing here. ShiftBits() works apart from this and folds SDL's modifier
 * mask into four bits.
 */
#include "platform/sdl/sdl_keys.h"

#include "base/key_codes.h"
#include "platform/typed_keys.h"

namespace ostrel {

namespace {

struct ScanKey {
  SDL_Scancode code;
  int scan;
};

// Keys that type nothing, by their place on the keyboard.
constexpr ScanKey kExtended[] = {
    {SDL_SCANCODE_UP, kScanUp},        {SDL_SCANCODE_DOWN, kScanDown},
    {SDL_SCANCODE_LEFT, kScanLeft},    {SDL_SCANCODE_RIGHT, kScanRight},
    {SDL_SCANCODE_HOME, kScanHome},    {SDL_SCANCODE_END, kScanEnd},
    {SDL_SCANCODE_PAGEUP, kScanPgUp},  {SDL_SCANCODE_PAGEDOWN, kScanPgDn},
    {SDL_SCANCODE_INSERT, kScanIns},   {SDL_SCANCODE_DELETE, kScanDel},
    {SDL_SCANCODE_F1, kScanF1},        {SDL_SCANCODE_F2, kScanF2},
    {SDL_SCANCODE_F3, kScanF3},        {SDL_SCANCODE_F4, kScanF4},
    {SDL_SCANCODE_F5, kScanF5},        {SDL_SCANCODE_F6, kScanF6},
    {SDL_SCANCODE_F7, kScanF7},        {SDL_SCANCODE_F8, kScanF8},
    {SDL_SCANCODE_F9, kScanF9},        {SDL_SCANCODE_F10, kScanF10},
    {SDL_SCANCODE_F12, kScanF12},
};

// The keypad's navigation keys when Num Lock is off (with it on they type
// digits, which arrive as text).
constexpr ScanKey kKeypad[] = {
    {SDL_SCANCODE_KP_8, kScanUp},   {SDL_SCANCODE_KP_2, kScanDown},
    {SDL_SCANCODE_KP_4, kScanLeft}, {SDL_SCANCODE_KP_6, kScanRight},
    {SDL_SCANCODE_KP_7, kScanHome}, {SDL_SCANCODE_KP_1, kScanEnd},
    {SDL_SCANCODE_KP_9, kScanPgUp}, {SDL_SCANCODE_KP_3, kScanPgDn},
    {SDL_SCANCODE_KP_0, kScanIns},  {SDL_SCANCODE_KP_PERIOD, kScanDel},
};

}  // namespace

std::optional<KeyPress> KeyDownPress(const SDL_KeyboardEvent& key, SDL_Keymod mods) {
  const SDL_Scancode code = key.keysym.scancode;
  const bool shift = mods & KMOD_SHIFT, ctrl = mods & KMOD_CTRL, alt = mods & KMOD_ALT;
  // This runs before Ctrl and Alt are looked at, so Ctrl+Enter gives the same press as Enter.
  switch (code) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return EnterPress();
    case SDL_SCANCODE_BACKSPACE: return BackspacePress();
    case SDL_SCANCODE_ESCAPE: return EscPress();
    case SDL_SCANCODE_TAB: return TabPress(shift);
    default: break;
  }
  for (const auto& k : kExtended)
    if (k.code == code) return KeyPress{0, k.scan};
  // With Num Lock off, keypad 8 becomes {0, kScanUp}, the same press as the arrow key.
  if (!(mods & KMOD_NUM))
    for (const auto& k : kKeypad)
      if (k.code == code) return KeyPress{0, k.scan};
  // Ctrl+letter types no text; Ctrl+Alt may be AltGr, which does.
  const SDL_Keycode sym = key.keysym.sym;
  // The letter follows the keyboard layout, not the key's place. Ctrl+C gives SDLK_c - SDLK_a = 2,
  // which CtrlLetterPress() turns into character 3.
  if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z) return CtrlLetterPress(int(sym - SDLK_a));
  return std::nullopt;
}

// The two Ctrl keys share one bit, as do the two Alt keys, while each Shift has its own. Left
// Shift with either Ctrl sets bits 1 and 2, which is 6.
int ShiftBits(SDL_Keymod mods) {
  int bits = 0;
  if (mods & KMOD_RSHIFT) bits |= kShiftRightBit;
  if (mods & KMOD_LSHIFT) bits |= kShiftLeftBit;
  if (mods & KMOD_CTRL) bits |= kCtrlBit;
  if (mods & KMOD_ALT) bits |= kAltBit;
  return bits;
}

}  // namespace ostrel
