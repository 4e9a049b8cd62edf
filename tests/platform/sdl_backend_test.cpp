// The window backend on SDL's offscreen driver: keys, buttons and the
// shift state from events as SDL delivers them.
#ifdef OSTREL_TEST_SDL
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/kit.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_keys.h"

namespace ostrel {
namespace {

// Feeds made-up SDL events to the key translation, and to a real window backend with a Kit on top.
// The SdlKeys tests call KeyDownPress and ShiftBits directly and need no window. The SdlWindow
// tests push events into SDL's queue, where they stay until the kit polls, and then read what the
// kit took from them. KeyEvent builds the key press for both groups and leaves the modifiers in
// the event at zero, since KeyDownPress gets them as a separate argument.
SDL_KeyboardEvent KeyEvent(SDL_Scancode code, SDL_Keycode sym) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.state = SDL_PRESSED;
  e.keysym.scancode = code;
  e.keysym.sym = sym;
  return e;
}

TEST(SdlKeys, KeyDownGivesTheKeysThatTypeNoText) {
  const struct {
    SDL_Scancode code;
    SDL_Keycode sym;
    int mods;
    bool some;
    int ascii, scan;
  } cases[] = {
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 0, true, 13, 28},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 0, true, 13, 28},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 0, true, 27, 1},
      {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, true, 8, 14},
      {SDL_SCANCODE_TAB, SDLK_TAB, 0, true, 9, 15},
      {SDL_SCANCODE_TAB, SDLK_TAB, KMOD_LSHIFT, true, 0, 15},
      {SDL_SCANCODE_UP, SDLK_UP, 0, true, 0, 72},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 0, true, 0, 81},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 0, true, 0, 83},
      {SDL_SCANCODE_F1, SDLK_F1, 0, true, 0, 59},
      {SDL_SCANCODE_F10, SDLK_F10, 0, true, 0, 68},
      {SDL_SCANCODE_F12, SDLK_F12, 0, true, 0, 134},
      {SDL_SCANCODE_F11, SDLK_F11, 0, false, 0, 0},  // the fullscreen toggle
      {SDL_SCANCODE_A, SDLK_a, 0, false, 0, 0},      // comes as text
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 0, false, 0, 0},
      {SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, true, 1, 30},
      {SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL, true, 26, 44},
      {SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, false, 0, 0},  // AltGr types text
      {SDL_SCANCODE_KP_8, SDLK_KP_8, 0, true, 0, 72},        // Num Lock off
      {SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, false, 0, 0},  // a digit, as text
  };
  for (const auto& c : cases) {
    // A plain letter must give no press here, because its text event delivers it and it would
    // otherwise arrive twice. With Ctrl it gives its place in the alphabet: 1 for A, 26 for Z.
    const auto k = KeyDownPress(KeyEvent(c.code, c.sym), SDL_Keymod(c.mods));
    ASSERT_EQ(k.has_value(), c.some) << SDL_GetScancodeName(c.code);
    if (!k) continue;
    EXPECT_EQ(k->ascii, c.ascii) << SDL_GetScancodeName(c.code);
    EXPECT_EQ(k->scan, c.scan) << SDL_GetScancodeName(c.code);
  }
}

TEST(SdlKeys, ShiftBits) {
  EXPECT_EQ(ShiftBits(KMOD_NONE), 0);
  EXPECT_EQ(ShiftBits(KMOD_RSHIFT), 1);
  EXPECT_EQ(ShiftBits(KMOD_LSHIFT), 2);
  EXPECT_EQ(ShiftBits(KMOD_LCTRL), 4);
  EXPECT_EQ(ShiftBits(KMOD_RALT), 8);
  // 2 for left Shift, 4 for Ctrl and 8 for Alt make 14. Only the Shift keys have a bit for each
  // side.
  EXPECT_EQ(ShiftBits(SDL_Keymod(KMOD_LSHIFT | KMOD_RCTRL | KMOD_LALT)), 14);
}

class SdlWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The drivers must be named before Open, since SDL picks them when it starts up. The final 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    backend_ = SdlBackend::Open(SdlOptions{}, &error);
    // A skip here leaves out the test body, but TearDown still runs and then resets two null
    // pointers, which does nothing.
    if (!backend_) GTEST_SKIP() << error;
    kit_ = std::make_unique<Kit>(*backend_);
  }
  void TearDown() override {
    // The kit was built on the backend, so it goes first.
    kit_.reset();
    backend_.reset();
  }
  // SDL_PushEvent copies the event into the queue, so a local one will do.
  static void Push(SDL_Event e) { SDL_PushEvent(&e); }
  static void Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  static void Text(const char* s) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Cuts the text to the event's fixed array and ends it with a zero.
    SDL_strlcpy(e.text.text, s, sizeof e.text.text);
    Push(e);
  }
  static void Key(SDL_Scancode code, SDL_Keycode sym) {
    SDL_Event e{};
    e.key = KeyEvent(code, sym);
    Push(e);
  }
  std::unique_ptr<SdlBackend> backend_;
  std::unique_ptr<Kit> kit_;
};

TEST_F(SdlWindow, ClickInOneBatchIsSeenPressedBeforeTheRelease) {
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 120, 130);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 130);
  // Both events are already queued at this first poll. If they were all applied at once the button
  // would end up released and the click would be lost, so the release has to wait for the next
  // poll.
  kit_->UpdateMouse();
  EXPECT_EQ(kit_->MouseButtons(), 1);
  EXPECT_EQ(kit_->MouseX(), 120);
  EXPECT_EQ(kit_->MouseY(), 130);
  kit_->UpdateMouse();
  EXPECT_EQ(kit_->MouseButtons(), 0);
}

TEST_F(SdlWindow, TypedTextAndKeysArriveOnceEach) {
  Key(SDL_SCANCODE_A, SDLK_a);  // its text follows
  Text("a");
  Key(SDL_SCANCODE_RETURN, SDLK_RETURN);
  Text("Z5 ");
  Key(SDL_SCANCODE_F11, SDLK_F11);  // toggles fullscreen, no key
  Key(SDL_SCANCODE_LEFT, SDLK_LEFT);
  Text("\xc3\xa9");  // no glyph for it in the game: dropped
  std::vector<std::pair<int, int>> got;
  // Twenty tries for six expected keys leave room for a doubled or unwanted key to show up in the
  // list.
  for (int i = 0; i < 20; ++i)
    if (auto k = kit_->TakeKey()) got.push_back({k->ascii, k->scan});
  // The space comes as text yet carries scan 57, as the keyboard's own Space does, while the other
  // typed characters have scan 0.
  const std::vector<std::pair<int, int>> want = {{'a', 0},  {13, 28}, {'Z', 0},
                                                 {'5', 0},  {' ', 57}, {0, 75}};
  EXPECT_EQ(got, want);
}

TEST_F(SdlWindow, WheelNotchesAddUpAndAFlippedWheelCountsTheRightWay) {
  auto wheel = [](int x, int y, Uint32 direction) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.x = x;
    e.wheel.y = y;
    e.wheel.direction = direction;
    Push(e);
  };
  wheel(0, 1, SDL_MOUSEWHEEL_NORMAL);
  wheel(0, 1, SDL_MOUSEWHEEL_NORMAL);
  wheel(0, 1, SDL_MOUSEWHEEL_FLIPPED);  // natural scrolling: the finger moved down
  wheel(2, 0, SDL_MOUSEWHEEL_NORMAL);   // a tilt to the right
  kit_->Poll();
  const WheelTurn turn = kit_->TakeWheel();
  // 1 + 1 - 1 = 1: the flipped notch counts against the other two.
  EXPECT_EQ(turn.y, 1);
  EXPECT_EQ(turn.x, 2);
  EXPECT_FALSE(kit_->TakeWheel().Any());
  for (int i = 0; i < 150; ++i) wheel(0, -1, SDL_MOUSEWHEEL_NORMAL);
  kit_->Poll();
  // 150 notches down stop at -100, which is also the largest turn a script's wheel step accepts.
  EXPECT_EQ(kit_->TakeWheel().y, -100);  // kept within bounds
}

TEST_F(SdlWindow, TheWindowIsNeverSmallerThanTheScreenItShows) {
  SDL_Window* window = nullptr;
  // The test has no pointer to the backend's window, so it looks through the low window IDs for
  // it.
  for (Uint32 id = 1; id < 64 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  SDL_Rect usable{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable), 0);
  int w = 0, h = 0;
  SDL_GetWindowMinimumSize(window, &w, &h);
  // The minimum gives way on a small desktop: 1024 usable pixels give 800, but 640 give 640.
  EXPECT_EQ(w, std::min(800, usable.w));
  EXPECT_EQ(h, std::min(600, usable.h));
  SDL_SetWindowSize(window, 400, 300);
  SDL_GetWindowSize(window, &w, &h);
  // 400 by 300 was asked for, and the window stays at its minimum.
  EXPECT_EQ(w, std::min(800, usable.w));
  EXPECT_EQ(h, std::min(600, usable.h));
}

TEST_F(SdlWindow, CloseButtonAndBeep) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  Push(e);
  kit_->Poll();
  EXPECT_TRUE(kit_->TakeQuitRequest());
  // Taking the request clears it, so one close is reported once.
  EXPECT_FALSE(kit_->TakeQuitRequest());
  kit_->Beep();  // the dummy audio driver, or nothing: never a failure
  kit_->ShowMouse();
  kit_->SetMousePos(300, 200);
  // The position set by the program must outlast a poll that brings no mouse event from the test.
  kit_->Poll();
  EXPECT_EQ(kit_->MouseX(), 300);
  EXPECT_EQ(kit_->MouseY(), 200);
}

}  // namespace
}  // namespace ostrel
#endif
