// Rectangles and their inclusive hit test, minimum and maximum.
#pragma once

#include <cstdint>

namespace ostrel {

inline bool PointInRect(int px, int py, int x1, int y1, int x2, int y2) {
  return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

// A rectangle of the screen, both corners included.
struct Rect {
  int x1, y1, x2, y2;
};

inline bool PointInRect(int px, int py, const Rect& r) {
  return PointInRect(px, py, r.x1, r.y1, r.x2, r.y2);
}

inline int16_t MaxOf(int a, int b) { return static_cast<int16_t>(a > b ? a : b); }
inline int16_t MinOf(int a, int b) { return static_cast<int16_t>(a < b ? a : b); }

}  // namespace ostrel
