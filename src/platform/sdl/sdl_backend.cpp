#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/mouse_buttons.h"
#include "platform/page_convert.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_cursor.h"
#include "platform/sdl/sdl_keys.h"

namespace ostrel {

namespace {

constexpr const char* kTitle = "Invasion of Ostrel 1943";
// A press and its release that arrive together: the release waits this long
// on the program's clock for the program to see the press.
constexpr double kHoldReleaseSeconds = 0.1;
// The program falls behind the real time by at most this much: after a long
// piece of work its clock catches up no more than that, fast.
constexpr double kMaxLagSeconds = 0.1;
// The keyboard buffer keeps at most this many keys.
constexpr size_t kMaxKeys = 32;
// Wheel notches kept unread, either way.
constexpr int kMaxNotches = 100;

// The smallest window: the logical screen, where the text stays legible,
// unless the desktop is smaller.
void SetMinimumSize(SDL_Window* window) {
  SDL_Rect usable{0, 0, kScreenW, kScreenH};
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetDisplayUsableBounds(display, &usable) != 0)
    usable = SDL_Rect{0, 0, kScreenW, kScreenH};
  SDL_SetWindowMinimumSize(window, std::clamp(usable.w, 1, kScreenW),
                           std::clamp(usable.h, 1, kScreenH));
}

}  // namespace

struct SdlBackend::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Texture* cursorTexture = nullptr;
  Uint64 start = 0;
  double tick = 1;
  // The program's clock: kTickMs a poll. A poll lasts until the real time
  // has caught up with it (`due`, real seconds at `pace` times the speed).
  double clock = 0;
  double due = 0;
  double pace = 1;
  SdlBeep beep;
  // What was last presented, to draw again after the window was uncovered.
  Page page;
  Palette palette{};
  CursorView cursor;
  bool havePage = false;
  int windowW = 0, windowH = 0;  // the window's size before fullscreen
  // A release held back until the program has seen the press.
  int heldRelease = 0;
  double pressedAt = 0;

  ~Impl() {
    beep.Close();
    if (cursorTexture) SDL_DestroyTexture(cursorTexture);
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  double RealNow() const { return double(SDL_GetPerformanceCounter() - start) * tick; }

  void Upload() {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return;
    ConvertPage(page, MakeArgbTable(palette), pixels, pitch);
    SDL_UnlockTexture(texture);
  }

  void Render() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    if (cursor.visible) {
      const SDL_Rect at{cursor.x, cursor.y, kCursorSize, kCursorSize};
      SDL_RenderCopy(renderer, cursorTexture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
  }

  void Redraw() {
    if (!havePage) return;
    Upload();
    Render();
  }

  void ToggleFullscreen() {
    const bool full = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(window, &windowW, &windowH);
    SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Back in a window: its old size, also where no window manager restores it.
    if (full && windowW > 0) SDL_SetWindowSize(window, windowW, windowH);
    Redraw();
  }

  static void MoveTo(InputState& in, int x, int y) {
    in.mouseX = std::clamp(x, 0, kScreenW - 1);
    in.mouseY = std::clamp(y, 0, kScreenH - 1);
  }

  static int ButtonBit(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return kLeftButton;
    if (button == SDL_BUTTON_RIGHT) return kRightButton;
    return kNoButton;
  }

  // Notches add up until the program reads them; a flipped wheel (natural
  // scrolling) is turned back, so up always means away from the user.
  static void Turn(InputState& in, const SDL_MouseWheelEvent& wheel) {
    const int sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    in.wheelX = std::clamp(in.wheelX + sign * wheel.x, -kMaxNotches, kMaxNotches);
    in.wheelY = std::clamp(in.wheelY + sign * wheel.y, -kMaxNotches, kMaxNotches);
  }

  static void PushKey(InputState& in, KeyPress k) {
    if (in.keys.size() < kMaxKeys) in.keys.push_back(k);
  }

  static void TypeText(InputState& in, const char* text) {
    // Printable ASCII only: the fonts and the game know no other characters.
    for (const char* p = text; *p; ++p) {
      const auto c = static_cast<unsigned char>(*p);
      if (c >= 32 && c < 127) PushKey(in, KeyPress{c, c == ' ' ? 57 : 0});
    }
  }

  // Returns false to stop reading events for this poll.
  bool Handle(const SDL_Event& e, InputState& in) {
    switch (e.type) {
      case SDL_QUIT:
        in.quitRequested = true;
        break;
      case SDL_MOUSEMOTION:
        MoveTo(in, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        MoveTo(in, e.button.x, e.button.y);
        if (const int bit = ButtonBit(e.button.button)) {
          in.buttons |= bit;
          in.buttonsSeen = false;
          pressedAt = clock;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        MoveTo(in, e.button.x, e.button.y);
        if (const int bit = ButtonBit(e.button.button)) {
          if (!in.buttonsSeen && (in.buttons & bit)) {
            heldRelease |= bit;
            return false;
          }
          in.buttons &= ~bit;
        }
        break;
      case SDL_MOUSEWHEEL:
        Turn(in, e.wheel);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
          if (!e.key.repeat) ToggleFullscreen();
        } else if (auto k = KeyDownPress(e.key, SDL_GetModState())) {
          PushKey(in, *k);
        }
        break;
      case SDL_TEXTINPUT:
        TypeText(in, e.text.text);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Redraw();
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        Redraw();
        break;
      default:
        break;
    }
    return true;
  }

  // True while a held-back release still waits for the press to be seen.
  bool HoldingRelease(InputState& in) {
    if (!heldRelease) return false;
    if (!in.buttonsSeen && clock - pressedAt < kHoldReleaseSeconds) return true;
    in.buttons &= ~heldRelease;
    heldRelease = 0;
    return false;
  }

  // Reads the events that arrive until the poll is due; false when a
  // held-back release stopped the reading.
  bool ReadEvents(InputState& in) {
    SDL_Event e;
    for (;;) {
      while (SDL_PollEvent(&e))
        if (!Handle(e, in)) return false;
      const int ms = int((due - RealNow()) * 1000);
      if (ms <= 0 || !SDL_WaitEventTimeout(&e, ms)) return true;
      if (!Handle(e, in)) return false;
    }
  }

  void SleepUntilDue() const {
    const double left = due - RealNow();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }

  void Pump(InputState& in) {
    clock += kTickMs / 1000.0;
    due += kTickMs / 1000.0 / pace;
    const double real = RealNow();
    if (real - due > kMaxLagSeconds) due = real - kMaxLagSeconds;
    if (!HoldingRelease(in)) ReadEvents(in);
    SleepUntilDue();
    in.shift = ShiftBits(SDL_GetModState());
  }
};

std::unique_ptr<SdlBackend> SdlBackend::Open(const SdlOptions& options, std::string* error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Ctrl+C in the terminal ends us
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  auto fail = [&](const char* what) {
    *error = std::string("cannot open the game window: ") + what + ": " + SDL_GetError() +
             " (a display is needed; --script FILE runs without one)";
    return nullptr;
  };
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    *error = std::string("cannot open the game window: ") + SDL_GetError() +
             " (a display is needed; --script FILE runs without one)";
    SDL_Quit();
    return nullptr;
  }
  // Without a display SDL falls back to a driver that shows nothing: a game
  // nobody can see. Those drivers only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const std::string name = driver ? driver : "";
  if ((name == "offscreen" || name == "dummy") && !(asked && name == asked)) {
    *error = "cannot open the game window: no display found (DISPLAY and WAYLAND_DISPLAY "
             "are not set); --script FILE runs without one";
    SDL_Quit();
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->start = SDL_GetPerformanceCounter();
  impl->tick = 1.0 / double(SDL_GetPerformanceFrequency());
  const int scale = std::clamp(options.scale, 1, 8);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  impl->window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kScreenW * scale, kScreenH * scale, flags);
  if (!impl->window) return fail("window");
  impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
  if (!impl->renderer) return fail("renderer");
  // After the renderer, which may make the window anew without the limit.
  SetMinimumSize(impl->window);
  SDL_RenderSetLogicalSize(impl->renderer, kScreenW, kScreenH);
  impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, kScreenW, kScreenH);
  if (!impl->texture) return fail("texture");
  impl->cursorTexture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, kCursorSize, kCursorSize);
  if (!impl->cursorTexture) return fail("cursor");
  const auto arrow = ArrowCursorPixels();
  SDL_UpdateTexture(impl->cursorTexture, nullptr, arrow.data(), kCursorSize * 4);
  SDL_SetTextureBlendMode(impl->cursorTexture, SDL_BLENDMODE_BLEND);
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  impl->Render();
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

void SdlBackend::Pump(InputState& in) { impl_->Pump(in); }

void SdlBackend::Present(const Page& page, const Palette& pal, const CursorView& cursor) {
  const bool samePicture =
      impl_->havePage && impl_->palette == pal && impl_->page.px == page.px;
  // Nothing visible changed (the loop redrew a panel with the same text):
  // showing it again would only burn the processor.
  if (samePicture && impl_->cursor == cursor) return;
  impl_->cursor = cursor;
  // Only the cursor moved: the texture still holds the page.
  if (samePicture) {
    impl_->Render();
    return;
  }
  impl_->page.px = page.px;
  impl_->palette = pal;
  impl_->havePage = true;
  impl_->Redraw();
}

double SdlBackend::Now() { return impl_->clock; }

void SdlBackend::SetClock(double now) { impl_->clock = now; }

void SdlBackend::SetPace(double speed) {
  impl_->pace = std::clamp(speed, 1.0 / 16, 64.0);
  impl_->due = impl_->RealNow();
}

void SdlBackend::SetTitleNote(const std::string& note) {
  const std::string title = note.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + note;
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void SdlBackend::Beep() { impl_->beep.Sound(); }

void SdlBackend::WarpMouse(InputState& in, int x, int y) {
  Impl::MoveTo(in, x, y);
  // The middle of the logical pixel, so the motion event maps back to it.
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(impl_->renderer, float(in.mouseX) + 0.5f,
                            float(in.mouseY) + 0.5f, &wx, &wy);
  SDL_WarpMouseInWindow(impl_->window, wx, wy);
}

}  // namespace ostrel
