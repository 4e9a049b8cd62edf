// The title and key in the open sea at the south-west, and the key of the
// attack arrows in the open sea at the south-east, whose six cells the game
// takes as its arrow images.
#include <cmath>

#include "palette.h"
#include "render.h"

namespace builder {

namespace {

// Image k (1..6) of picture 04 lies at x 110 + 20k, y 259 on that quarter.
constexpr int kArrowX = 800 + 110, kArrowY = 600 + 259;

// Fills one whole 20 x 20 cell, with 0 wherever the arrow does not reach. k must be 1 to 6: entry
// 0 of the tables is a zero vector, so its length could not be divided by.
void Arrow(Canvas& cv, int k) {
  // Directions 1 N, 2 NE, 3 SE, 4 S, 5 SW, 6 NW, as from one hex centre
  // to the next.
  const double vx[] = {0, 0, kW, kW, 0, -kW, -kW};
  // y grows downwards, so north is negative. Only the direction counts, since the vector is scaled
  // to length 1 below; that is why plain 1 will do for north and south.
  const double vy[] = {0, -1, -kH / 2.0, kH / 2.0, 1, kH / 2.0, -kH / 2.0};
  const double len = std::hypot(vx[k], vy[k]);
  const double ux = vx[k] / len, uy = vy[k] / len;
  const int x0 = kArrowX + 20 * k, y0 = kArrowY;
  // Measures from the middle of the cell, u along the arrow and v across it. The shaft runs from u
  // = -8.5 to 1.5; the head starts there about 6 wide to either side (7.7 * 0.78) and closes to a
  // point at 9.2, just within the cell.
  auto inside = [&](int x, int y) {
    const double px = x - 9.5, py = y - 9.5;
    const double u = px * ux + py * uy, v = -px * uy + py * ux;
    return (u >= -8.5 && u <= 1.5 && std::abs(v) <= 1.8) ||
           (u >= 1.5 && u <= 9.2 && std::abs(v) <= (9.2 - u) * 0.78);
  };
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      int colour = 0;
      if (inside(x, y)) {
        // An arrow pixel with a neighbour outside the shape on any of its four sides is outline.
        // This asks the shape and not the canvas, so x - 1 may be -1.
        const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
        colour = edge ? ink::kArrowEdge : ink::kArrow;
      }
      cv.Set(x0 + x, y0 + y, colour);
    }
}

void Swatch(Canvas& cv, int x, int y, int colour, const std::string& label) {
  cv.Fill(x, y, x + 13, y + 8, colour);
  cv.Frame(x, y, x + 13, y + 8, ink::kLegendInk);
  DrawText(cv, x + 19, y + 1, label, ink::kLegendInk);
}

void TitleAndKey(Canvas& cv) {
  const int x1 = 22, y1 = 742, x2 = 318, y2 = 962;
  cv.Fill(x1, y1, x2, y2, ink::kParchment);
  cv.Frame(x1, y1, x2, y2, ink::kLegendInk);
  cv.Frame(x1 + 3, y1 + 3, x2 - 3, y2 - 3, ink::kLegendInk);
  const std::string title = "OSTREL 1943";
  // The width must be measured at the same scale, 3, as the text is drawn, or the title is off
  // centre.
  DrawText(cv, (x1 + x2 - TextWidth(title, 3)) / 2, y1 + 14, title, ink::kRoof, 3);
  const std::string sub = "THE ALLIED INVASION";
  DrawText(cv, (x1 + x2 - TextWidth(sub)) / 2, y1 + 42, sub, ink::kLegendInk);
  const int left = x1 + 16, right = x1 + 158;
  int y = y1 + 62;
  Swatch(cv, left, y, ink::kClear + 2, "CLEAR");
  Swatch(cv, right, y, ink::kSand + 2, "BEACH");
  y += 16;
  Swatch(cv, left, y, ink::kHill + 2, "HILL");
  Swatch(cv, right, y, ink::kRoof + 2, "TOWN, CITY");
  y += 16;
  Swatch(cv, left, y, ink::kMountain + 2, "MOUNTAIN");
  Swatch(cv, right, y, ink::kConcrete + 3, "AIRFIELD");
  y += 16;
  Swatch(cv, left, y, ink::kVolcano + 1, "VOLCANO");
  Swatch(cv, right, y, ink::kEvac, "EVACUATION");
  y += 18;
  // The wide edge stroke goes first; the narrower one over it leaves a rim on both sides. The
  // river is done likewise.
  cv.Stroke({double(left), y + 4.0}, {left + 13.0, y + 4.0}, 2.2, ink::kRoadEdge);
  cv.Stroke({double(left), y + 4.0}, {left + 13.0, y + 4.0}, 1.0, ink::kRoad);
  DrawText(cv, left + 19, y + 1, "ROAD", ink::kLegendInk);
  cv.Stroke({double(right), y + 4.0}, {right + 13.0, y + 4.0}, 2.0, ink::kRiverEdge);
  cv.Stroke({double(right), y + 4.0}, {right + 13.0, y + 4.0}, 0.9, ink::kRiver);
  DrawText(cv, right + 19, y + 1, "RIVER", ink::kLegendInk);
  y += 16;
  cv.Stroke({double(left), y + 2.0}, {left + 13.0, y + 2.0}, 1.4, ink::kCliff);
  for (int t = 1; t < 13; t += 3) cv.Line({left + double(t), y + 2.0}, {left + double(t), y + 7.0}, ink::kCliff);
  DrawText(cv, left + 19, y + 1, "CLIFF", ink::kLegendInk);
  DrawText(cv, right + 19, y + 1, "PORT", ink::kLegendInk);
  for (int dy = -3; dy <= 3; ++dy) cv.Set(right + 6, y + 4 + dy, ink::kLegendInk);
  // Whole-number division lifts only the outer pixels: dx of 2 or 3 gives row y + 6, the middle
  // stays at y + 7, and the arms of the anchor turn up.
  for (int dx = -3; dx <= 3; ++dx) cv.Set(right + 6 + dx, y + 7 - std::abs(dx) / 2, ink::kLegendInk);
  y += 20;
  DrawText(cv, left, y, "HEX 1512: COLUMN 15, ROW 12", ink::kLegendInk);
  DrawText(cv, left, y + 12, "SCALE: ONE HEX = 8 KILOMETRES", ink::kLegendInk);
}

// A compass rose: four spikes, the northern one red, and an N above it.
void Compass(Canvas& cv, int cx, int cy) {
  auto spike = [&](double ax, double ay, int colour) {
    const double px = -ay, py = ax;  // across the spike
    // The steps, 0.44 and 0.4 of a pixel, are under one pixel so that rounding leaves no holes.
    for (double t = 0; t <= 1; t += 0.02)
      for (double w = -(1 - t) * 4.5; w <= (1 - t) * 4.5; w += 0.4)
        cv.Set(int(std::lround(cx + ax * 22 * t + px * w)), int(std::lround(cy + ay * 22 * t + py * w)),
               w < 0 ? colour : colour + (colour == ink::kArrow ? 1 : 0));
  };
  for (int a = 0; a < 360; a += 3) {
    const double r = a * M_PI / 180;
    cv.Set(int(cx + 13 * std::cos(r)), int(cy + 13 * std::sin(r)), ink::kSeaText);
  }
  spike(1, 0, ink::kSeaText);
  spike(-1, 0, ink::kSeaText);
  spike(0, 1, ink::kSeaText);
  // Drawn last, so that its broad base covers those of the others at the centre.
  spike(0, -1, ink::kArrow);
  DrawText(cv, cx - 2, cy - 34, "N", ink::kSeaText);
}

}  // namespace

void DrawLegend(const MapSource&, Canvas& cv) {
  TitleAndKey(cv);
  Compass(cv, 262, 690);
  const int x1 = kArrowX + 12, y1 = kArrowY - 24, x2 = kArrowX + 148, y2 = kArrowY + 27;
  // The panel must be filled before the arrows are drawn. Their cells span x 930 to 1049 and y 859
  // to 878, inside the frame; moving or widening the frame must keep it out of them.
  cv.Fill(x1, y1, x2, y2, 0);
  cv.Frame(x1 + 2, y1 + 2, x2 - 2, y2 - 2, ink::kHalo);
  DrawText(cv, (x1 + x2 - TextWidth("ATTACKS")) / 2, y1 + 8, "ATTACKS", ink::kHalo);
  for (int k = 1; k <= 6; ++k) Arrow(cv, k);
}

}  // namespace builder
