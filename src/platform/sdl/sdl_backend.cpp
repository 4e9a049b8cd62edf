#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "base/mouse_buttons.h"
#include "platform/live_input.h"
#include "platform/page_convert.h"
#include "platform/sdl/sdl_beep.h"
#include "platform/sdl/sdl_cursor.h"
#include "platform/sdl/sdl_keys.h"

namespace ostrel {

namespace {

constexpr const char* kTitle = "Invasion of Ostrel 1943";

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
  // The pointer, buttons, wheel and keys, and the program's clock: a poll
  // lasts until the real time has caught up with it.
  LiveInput live;
  SdlBeep beep;
  // What was last presented, to draw again after the window was uncovered.
  ShownPicture shown;
  CursorView cursor;
  int windowW = 0, windowH = 0;  // the window's size before fullscreen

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
    ConvertPage(shown.page, MakeArgbTable(shown.palette), pixels, pitch);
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
    if (!shown.shown) return;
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

  static int ButtonBit(Uint8 button) {
    if (button == SDL_BUTTON_LEFT) return kLeftButton;
    if (button == SDL_BUTTON_RIGHT) return kRightButton;
    return kNoButton;
  }

  // A flipped wheel (natural scrolling) is turned back, so up always means
  // away from the user.
  static void Turn(InputState& in, const SDL_MouseWheelEvent& wheel) {
    const int sign = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
    LiveInput::Turn(in, sign * wheel.x, sign * wheel.y);
  }

  // Returns false to stop reading events for this poll.
  bool Handle(const SDL_Event& e, InputState& in) {
    switch (e.type) {
      case SDL_QUIT:
        in.quitRequested = true;
        break;
      case SDL_MOUSEMOTION:
        LiveInput::MoveTo(in, e.motion.x, e.motion.y);
        break;
      case SDL_MOUSEBUTTONDOWN:
        LiveInput::MoveTo(in, e.button.x, e.button.y);
        live.Press(in, ButtonBit(e.button.button));
        break;
      case SDL_MOUSEBUTTONUP:
        LiveInput::MoveTo(in, e.button.x, e.button.y);
        return live.Release(in, ButtonBit(e.button.button));
      case SDL_MOUSEWHEEL:
        Turn(in, e.wheel);
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.scancode == SDL_SCANCODE_F11) {
          if (!e.key.repeat) ToggleFullscreen();
        } else if (auto k = KeyDownPress(e.key, SDL_GetModState())) {
          LiveInput::PushKey(in, *k);
        }
        break;
      case SDL_TEXTINPUT:
        LiveInput::TypeText(in, e.text.text);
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

  // Reads the events that arrive until the poll is due; false when a
  // held-back release stopped the reading.
  bool ReadEvents(InputState& in) {
    SDL_Event e;
    for (;;) {
      while (SDL_PollEvent(&e))
        if (!Handle(e, in)) return false;
      const int ms = int((live.Due() - RealNow()) * 1000);
      if (ms <= 0 || !SDL_WaitEventTimeout(&e, ms)) return true;
      if (!Handle(e, in)) return false;
    }
  }

  void SleepUntilDue() const {
    const double left = live.Due() - RealNow();
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
  }

  void Pump(InputState& in) {
    if (live.StartPoll(in, RealNow())) ReadEvents(in);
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
  const bool samePicture = impl_->shown.Same(page, pal);
  // Nothing visible changed: showing it again would only burn the processor.
  if (samePicture && impl_->cursor == cursor) return;
  impl_->cursor = cursor;
  // Only the cursor moved: the texture still holds the page.
  if (samePicture) {
    impl_->Render();
    return;
  }
  impl_->shown.Keep(page, pal);
  impl_->Redraw();
}

double SdlBackend::Now() { return impl_->live.Now(); }

void SdlBackend::SetClock(double now) { impl_->live.SetClock(now); }

void SdlBackend::SetPace(double speed) { impl_->live.SetPace(speed, impl_->RealNow()); }

void SdlBackend::SetTitleNote(const std::string& note) {
  const std::string title = note.empty() ? std::string(kTitle) : std::string(kTitle) + " - " + note;
  SDL_SetWindowTitle(impl_->window, title.c_str());
}

void SdlBackend::Beep() { impl_->beep.Sound(); }

void SdlBackend::WarpMouse(InputState& in, int x, int y) {
  LiveInput::MoveTo(in, x, y);
  // The middle of the logical pixel, so the motion event maps back to it.
  int wx = 0, wy = 0;
  SDL_RenderLogicalToWindow(impl_->renderer, float(in.mouseX) + 0.5f,
                            float(in.mouseY) + 0.5f, &wx, &wy);
  SDL_WarpMouseInWindow(impl_->window, wx, wy);
}

}  // namespace ostrel
