// A hex as one number, column * 100 + row, as the map numbers it: the
// attack orders' targets, the action text and the log write hexes so. 0 is
// no hex (the corner hex 0, 0 lies off the playing area).
#pragma once

namespace ostrel {

constexpr int HexCode(int column, int row) { return column * 100 + row; }
constexpr int HexCodeColumn(int code) { return code / 100; }
constexpr int HexCodeRow(int code) { return code % 100; }

}  // namespace ostrel
