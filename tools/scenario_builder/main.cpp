// The scenario builder: reads the readable sources of the bundled scenario
// and writes the files the game plays from.
//   ostrel_scenario_builder SOURCE_DIR OUTPUT_DIR [--preview PNG_PREFIX]
// and draws the program's icon in the sizes a desktop looks for:
//   ostrel_scenario_builder --icons SOURCE_DIR ICON_DIR NAME
//     (ICON_DIR/SIZExSIZE/apps/NAME.png)
#include <cstdio>
#include <filesystem>
#include <string>

#include "canvas.h"
#include "data_files.h"
#include "icon.h"
#include "map_source.h"
#include "palette.h"
#include "picture_out.h"
#include "render.h"

namespace {

// Returns the exit status, so callers can report and leave in one statement. Status 1 means a
// failed build; wrong usage gives 2.
int Fail(const std::string& error) {
  std::fprintf(stderr, "scenario builder: %s\n", error.c_str());
  return 1;
}

// The ground is drawn once and each size is sampled from that same picture, so the icons differ
// only in resolution. Icons already written stay if a later size fails.
int WriteIcons(const std::string& src, const std::string& dir, const std::string& name) {
  using namespace builder;
  std::string error;
  MapSource map;
  if (!ReadMapSource(src + "/map.txt", &map, &error)) return Fail(error);
  const Palette pal = ScenarioPalette();
  Canvas cv;
  Ground ground;
  DrawGround(map, cv, &ground);
  for (const int size : {48, 64, 128, 256}) {
    const std::string px = std::to_string(size);
    const std::filesystem::path folder = std::filesystem::path(dir) / (px + "x" + px) / "apps";
    // With an error code the call does not throw on a file system error, and a folder that already
    // exists is no error.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const RgbaImage icon = DrawIcon(map, cv, ground, pal, size);
    if (!WritePngRgba(size, size, icon.px, (folder / (name + ".png")).string(), &error))
      return Fail(error);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace builder;
  // Tested first because the preview form also has five arguments; only the first word tells them
  // apart.
  if (argc == 5 && std::string(argv[1]) == "--icons") return WriteIcons(argv[2], argv[3], argv[4]);
  if (argc != 3 && argc != 5) {
    std::fprintf(stderr,
                 "usage: %s SOURCE_DIR OUTPUT_DIR [--preview PNG_PREFIX]\n"
                 "       %s --icons SOURCE_DIR ICON_DIR NAME\n",
                 argv[0], argv[0]);
    return 2;
  }
  // The output path ends in a name stem, not a slash. Suffixes are added directly, giving
  // ostrel.bin, ostrelhp.txt or ostrel01.gif.
  const std::string src = std::string(argv[1]) + "/", out = std::string(argv[2]) + "/ostrel";
  std::string error;
  MapSource map;
  if (!ReadMapSource(src + "map.txt", &map, &error)) return Fail(error);
  const Palette pal = ScenarioPalette();
  // The chain stops at the first writer that fails, so *error holds that writer's reason. Files
  // written before it remain in the output directory.
  if (!WriteMapData(map, out + ".bin", &error) ||
      !WriteUnitList(map, src + "units.txt", out + ".csv", &error) ||
      !WriteCombatTable(src + "crt.txt", out + ".CRT", &error) ||
      !WriteHelp(src + "help.txt", out + "hp.txt", &error) ||
      !WritePalette(pal, out + ".PAL", &error))
    return Fail(error);

  Canvas cv;
  DrawMap(map, cv);
  // 01 top-left, 02 bottom-left, 03 top-right, 04 bottom-right.
  const int origins[4][2] = {{0, 0}, {0, 600}, {800, 0}, {800, 600}};
  // File numbers count from 1: q = 2 starts at (800, 0) and goes to ostrel03.gif.
  for (int q = 0; q < 4; ++q) {
    const std::string file = out + "0" + std::to_string(q + 1) + ".gif";
    if (!WriteGifQuarter(cv, pal, origins[q][0], origins[q][1], file, &error)) return Fail(error);
    std::error_code ec;  // the GIF library makes the file private; it is not
    // Octal 0644 lets everyone read the file and only the owner write it. The result in ec is
    // ignored, so a file system that refuses the change does not stop the build.
    std::filesystem::permissions(file, std::filesystem::perms(0644), ec);
  }
  // Previews come last, so a failure here still leaves the full set of game files behind, though
  // the status is 1.
  if (argc == 5 && std::string(argv[3]) == "--preview") {
    const std::string p = argv[4];
    if (!WritePng(cv, pal, 0, 0, 1600, 1200, 2, p + "_whole.png", &error)) return Fail(error);
    for (int q = 0; q < 4; ++q)
      if (!WritePng(cv, pal, origins[q][0], origins[q][1], 800, 600, 1,
                    p + "_0" + std::to_string(q + 1) + ".png", &error))
        return Fail(error);
  }
  return 0;
}
