/*
 * Joins the browser's events and animation frames to a program that polls. The callbacks set up by
 * Listen() turn events into WebEvents and queue them; Pump() waits until the poll is due, then
 * applies the queue to the InputState through LiveInput. The callbacks get their turn while Pump()
 * has handed the page back to the browser. Present() works the other way: it converts the palette
 * page to RGBA and passes it to the page's script when it differs from the one last shown.
 */
#include "platform/web/web_backend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "platform/live_input.h"
#include "platform/page_convert.h"
#include "platform/sdl/sdl_cursor.h"
#include "platform/web/web_input.h"

// The page's side (web/ostrel_page.js keeps Module.ostrel).
EM_JS(void, ostrel_page_show, (const uint8_t* rgba, int w, int h), {
  Module.ostrel.showPage(HEAPU8.subarray(rgba, rgba + w * h * 4), w, h);
});
EM_JS(void, ostrel_page_cursor, (int visible, int x, int y), {
  Module.ostrel.showCursor(visible != 0, x, y);
});
// slice() copies the pixels, so they outlast the caller's buffer; ostrel_page_show passes a view
// without copying.
EM_JS(void, ostrel_page_cursor_image, (const uint8_t* rgba, int size), {
  Module.ostrel.setCursorImage(HEAPU8.slice(rgba, rgba + size * size * 4), size);
});
EM_JS(void, ostrel_page_beep, (), { Module.ostrel.beep(); });
// The canvas's place in the window, CSS pixels: left, top, width, height.
EM_JS(void, ostrel_page_canvas_rect, (double* out), {
  const r = Module.ostrel.canvasRect();
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
  HEAPF64[(out >> 3) + 2] = r.width;
  HEAPF64[(out >> 3) + 3] = r.height;
});
// Hands the page back to the browser until its next animation frame.
EM_ASYNC_JS(void, ostrel_page_next_frame, (), {
  await new Promise(resolve => requestAnimationFrame(resolve));
});

namespace ostrel {

namespace {

// Events kept unread (a page left alone while the program is busy).
constexpr size_t kMaxEvents = 512;

// The kind decides which fields count: x and y for moves, presses and releases, bit for presses
// and releases, wheelX and wheelY for the wheel, key for a key press, none for a blur.
struct WebEvent {
  enum Kind { kMove, kDown, kUp, kWheel, kKey, kBlur } kind = kMove;
  int x = 0, y = 0, bit = 0;
  int wheelX = 0, wheelY = 0;
  KeyPress key;
};

double RealSeconds() { return emscripten_get_now() / 1000.0; }

// The browser numbers the buttons 0 left, 1 middle, 2 right. A middle press is still queued, with
// kNoButton, so its position counts.
int ButtonBit(unsigned short button) {
  if (button == 0) return kLeftButton;
  if (button == 2) return kRightButton;
  return kNoButton;
}

}  // namespace

struct WebBackend::Impl {
  std::deque<WebEvent> events;
  // Modifiers held now. The callbacks change them directly, not through the queue, so a poll
  // reports their state at its end.
  int shiftBits = 0;
  // Parts of a notch left from earlier wheel events: three turns of 40 pixels make one notch and
  // leave about 0.2.
  double wheelRestX = 0, wheelRestY = 0;
  // The pointer, buttons, wheel and keys, and the program's clock.
  LiveInput live;
  // The picture last drawn, which Present() compares with the new one.
  ShownPicture shown;
  CursorView cursor;
  std::vector<uint8_t> rgba = std::vector<uint8_t>(size_t(kScreenW) * kScreenH * 4);

  // A move replaces a move just before it, but not across another event, so the order of moves and
  // presses holds. With kMaxEvents waiting, other new events are dropped and the older ones stay.
  void Push(const WebEvent& e) {
    // Pointer moves: only the latest counts.
    if (e.kind == WebEvent::kMove && !events.empty() && events.back().kind == WebEvent::kMove) {
      events.back() = e;
      return;
    }
    if (events.size() < kMaxEvents) events.push_back(e);
  }

  // Converts window coordinates to page pixels. With the canvas 100 pixels from the left and 1600
  // wide, clientX 500 gives (500 - 100) * 800 / 1600 = 200. ToLogical() clamps, so a pointer
  // outside the canvas lands on its edge.
  WebEvent At(const EmscriptenMouseEvent& m, WebEvent::Kind kind) const {
    double r[4];
    ostrel_page_canvas_rect(r);
    WebEvent e;
    e.kind = kind;
    e.x = ToLogical(double(m.clientX) - r[0], r[2], kScreenW);
    e.y = ToLogical(double(m.clientY) - r[1], r[3], kScreenH);
    e.bit = ButtonBit(m.button);
    return e;
  }

  static EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* m, void* data) {
    auto* self = static_cast<Impl*>(data);
    const auto kind = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? WebEvent::kDown
                      : type == EMSCRIPTEN_EVENT_MOUSEUP ? WebEvent::kUp
                                                         : WebEvent::kMove;
    self->Push(self->At(*m, kind));
    // A press on the canvas is the game's (no text selection, no drag).
    return kind == WebEvent::kDown;
  }

  static EM_BOOL OnWheel(int, const EmscriptenWheelEvent* w, void* data) {
    auto* self = static_cast<Impl*>(data);
    WebEvent e = self->At(w->mouse, WebEvent::kWheel);
    // The browser counts deltaY positive towards the user and InputState the reverse, so the y
    // call flips the sign: 100 pixels down gives wheelY -1.
    e.wheelX = WheelNotches(w->deltaX, int(w->deltaMode), true, &self->wheelRestX);
    e.wheelY = WheelNotches(w->deltaY, int(w->deltaMode), false, &self->wheelRestY);
    if (e.wheelX || e.wheelY) self->Push(e);
    return true;  // the page itself does not scroll
  }

  static BrowserKey KeyOf(const EmscriptenKeyboardEvent& k) {
    return BrowserKey{k.key, k.code, k.shiftKey != 0, k.ctrlKey != 0, k.altKey != 0};
  }

  // Returning true stops the browser's own action for the key. A modifier changes shiftBits and
  // queues nothing. F5 does both: it is queued as a press and still left to the browser.
  static EM_BOOL OnKeyDown(int, const EmscriptenKeyboardEvent* k, void* data) {
    auto* self = static_cast<Impl*>(data);
    const BrowserKey key = KeyOf(*k);
    if (const int bit = ModifierBit(key.code)) {
      self->shiftBits |= bit;
      return bit == kAltBit;  // Alt alone is the game's menu key
    }
    if (auto press = BrowserKeyPress(key)) {
      WebEvent e;
      e.kind = WebEvent::kKey;
      e.key = *press;
      self->Push(e);
    }
    return !BrowserKeepsKey(key);
  }

  static EM_BOOL OnKeyUp(int, const EmscriptenKeyboardEvent* k, void* data) {
    auto* self = static_cast<Impl*>(data);
    // For a key that is no modifier ModifierBit() gives 0, and nothing is cleared.
    self->shiftBits &= ~ModifierBit(k->code);
    return false;
  }

  // The page lost the focus: keys and buttons held then are let go.
  static EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void* data) {
    auto* self = static_cast<Impl*>(data);
    // The key-up may go to another window, so the bits are cleared at once. Buttons are cleared
    // through the queue, after any presses already waiting.
    self->shiftBits = 0;
    WebEvent e;
    e.kind = WebEvent::kBlur;
    self->Push(e);
    return false;
  }

  // Presses and wheel turns count on the canvas only, but moves and releases on the whole
  // document, so a drag that ends outside the canvas still gets its release. The browser side
  // keeps this pointer until Unlisten().
  void Listen() {
    const char* canvas = "#canvas";
    const char* doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    emscripten_set_mousedown_callback(canvas, this, true, OnMouse);
    emscripten_set_mouseup_callback(doc, this, true, OnMouse);
    emscripten_set_mousemove_callback(doc, this, true, OnMouse);
    emscripten_set_wheel_callback(canvas, this, true, OnWheel);
    emscripten_set_keydown_callback(doc, this, true, OnKeyDown);
    emscripten_set_keyup_callback(doc, this, true, OnKeyUp);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, OnBlur);
  }

  // A null callback removes the handler, so the targets and events here must match those in
  // Listen().
  void Unlisten() {
    const char* canvas = "#canvas";
    const char* doc = EMSCRIPTEN_EVENT_TARGET_DOCUMENT;
    emscripten_set_mousedown_callback(canvas, nullptr, true, nullptr);
    emscripten_set_mouseup_callback(doc, nullptr, true, nullptr);
    emscripten_set_mousemove_callback(doc, nullptr, true, nullptr);
    emscripten_set_wheel_callback(canvas, nullptr, true, nullptr);
    emscripten_set_keydown_callback(doc, nullptr, true, nullptr);
    emscripten_set_keyup_callback(doc, nullptr, true, nullptr);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, nullptr);
  }

  // Returns false to stop reading events for this poll (a release held back).
  bool Apply(const WebEvent& e, InputState& in) {
    switch (e.kind) {
      case WebEvent::kMove:
        LiveInput::MoveTo(in, e.x, e.y);
        break;
      case WebEvent::kDown:
        LiveInput::MoveTo(in, e.x, e.y);
        live.Press(in, e.bit);
        break;
      case WebEvent::kUp:
        LiveInput::MoveTo(in, e.x, e.y);
        return live.Release(in, e.bit);
      case WebEvent::kWheel:
        LiveInput::Turn(in, e.wheelX, e.wheelY);
        break;
      case WebEvent::kKey:
        LiveInput::PushKey(in, e.key);
        break;
      case WebEvent::kBlur:
        in.buttons = 0;
        break;
    }
    return true;
  }

  void ReadEvents(InputState& in) {
    while (!events.empty()) {
      const WebEvent e = events.front();
      events.pop_front();
      // The event is already off the queue and is not read from it again; those behind it wait for
      // the next poll.
      if (!Apply(e, in)) return;
    }
  }

  void Pump(InputState& in) {
    const bool read = live.StartPoll(in, RealSeconds());
    // Ahead of the real time: the page runs until its next frame.
    while (live.Due() > RealSeconds()) ostrel_page_next_frame();
    // Read after the wait, so events that arrived during it count in this poll.
    if (read) ReadEvents(in);
    in.shift = shiftBits;
  }

  // Draws from shown, so Present() must call Keep() first. A row is 800 * 4 = 3200 bytes.
  void Show() {
    ConvertPage(shown.page, MakeRgbaTable(shown.palette), rgba.data(), kScreenW * 4);
    ostrel_page_show(rgba.data(), kScreenW, kScreenH);
  }
};

WebBackend::WebBackend() : impl_(std::make_unique<Impl>()) {
  impl_->live.StartAt(RealSeconds());
  const auto arrow = ArrowCursorPixels();
  std::vector<uint8_t> rgba(arrow.size() * 4);
  // Reorders ARGB into the bytes R, G, B, A: 0xFF000000 becomes 0, 0, 0, 255.
  for (size_t i = 0; i < arrow.size(); ++i) {
    const uint32_t p = arrow[i];
    rgba[i * 4] = uint8_t(p >> 16);
    rgba[i * 4 + 1] = uint8_t(p >> 8);
    rgba[i * 4 + 2] = uint8_t(p);
    rgba[i * 4 + 3] = uint8_t(p >> 24);
  }
  ostrel_page_cursor_image(rgba.data(), kCursorSize);
  impl_->Listen();
}

// The handlers hold a pointer to the Impl, so they go before impl_ is destroyed.
WebBackend::~WebBackend() { impl_->Unlisten(); }

void WebBackend::Pump(InputState& in) { impl_->Pump(in); }

void WebBackend::Present(const Page& page, const Palette& pal, const CursorView& cursor) {
  // The cursor is sent on its own, so moving it does not convert the page again.
  if (!(impl_->cursor == cursor)) {
    impl_->cursor = cursor;
    ostrel_page_cursor(cursor.visible, cursor.x, cursor.y);
  }
  if (impl_->shown.Same(page, pal)) return;
  impl_->shown.Keep(page, pal);
  impl_->Show();
}

double WebBackend::Now() { return impl_->live.Now(); }

void WebBackend::SetClock(double now) { impl_->live.SetClock(now); }

void WebBackend::SetPace(double speed) { impl_->live.SetPace(speed, RealSeconds()); }

void WebBackend::Beep() { ostrel_page_beep(); }

// Only the InputState changes; the browser's pointer stays put, and the next mouse event brings
// its real position back.
void WebBackend::WarpMouse(InputState& in, int x, int y) { LiveInput::MoveTo(in, x, y); }

}  // namespace ostrel
