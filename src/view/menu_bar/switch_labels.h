// The menu items of the switches, each label written here alone: the item's
// code, its label when the switch is turned on or off, and the labels the
// menus are built with (some differ from the turned ones by a blank or a
// letter's case, as the game has always shown them).
#pragma once

namespace ostrel {

struct SwitchLabels {
  const char* code;
  const char* on;
  const char* off;
  const char* builtOn;
  const char* builtOff;
};

inline constexpr SwitchLabels kHotseatLabels{"HOTS", "Hotseat  ON", "Hotseat OFF", "Hotseat  ON",
                                             "Hotseat OFF"};
inline constexpr SwitchLabels kCheckDrawLabels{"CKDR", "CkDraw    ON", "CkDraw   OFF",
                                               "CkDraw    ON", "CkDraw   off"};
inline constexpr SwitchLabels kArrayCoordsLabels{"ACOR", "ArrayCord ON", "Hex Cord =ON",
                                                 "ArrayCord ON", "Hex Cord =ON"};
inline constexpr SwitchLabels kDotsLabels{"DOTS", "Dots are ON", "Dots are OFF", "Dots are  ON",
                                          "Dots are OFF"};
inline constexpr SwitchLabels kHexsidesLabels{"HEXS", "HEXs are ON ", "HEXs are OFF",
                                              "HEXs are  ON", "HEXs are OFF"};
inline constexpr SwitchLabels kMinimapLabels{"MMAP", "Minimap =ON ", "Minimap =OFF",
                                             "Minimap = ON", "Minimap =OFF"};
inline constexpr SwitchLabels kHexNumbersLabels{"HEXN", "Nums are ON ", "Nums are OFF",
                                                "Nums are  ON", "Nums are OFF"};
inline constexpr SwitchLabels kFollowLabels{"FOLW", "Follow  = ON", "Follow  =OFF", "Follow  = ON",
                                            "Follow  =OFF"};

}  // namespace ostrel
