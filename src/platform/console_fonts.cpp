/*
 * Finds the three console fonts in one folder, reads them into local storage and hands them to the
 * kit together. A fault in one font does not stop the loop, so the message lists what is wrong
 * with each.
 */
#include "platform/console_fonts.h"

#include <cstdlib>
#include <filesystem>

#include "platform/psf_font.h"

#ifndef OSTREL_FONT_DIR
#define OSTREL_FONT_DIR "/usr/share/consolefonts"
#endif

namespace ostrel {

namespace {

// Code page 850 in three sizes (Debian package console-data). Kit font
// numbers: 0 = 8x8, 1 = 8x16, 2 = 8x14.
constexpr const char* kFamily[3] = {"cp850-8x8", "cp850-8x16", "cp850-8x14"};

std::string FindFontFile(const std::string& dir, const std::string& name) {
  // The compressed file wins when both are present.
  for (const char* ending : {".psf.gz", ".psf"}) {
    std::string path = dir + "/" + name + ending;
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return {};
}

}  // namespace

std::string ConsoleFontDir() {
  // A variable that is set but empty counts as unset.
  const char* env = std::getenv("OSTREL_FONT_DIR");
  if (env && *env) return env;
  return OSTREL_FONT_DIR;
}

bool LoadConsoleFonts(Kit& kit, std::string* error) {
  const std::string dir = ConsoleFontDir();
  Font fonts[3];
  std::string faults;
  for (int i = 0; i < 3; ++i) {
    const std::string path = FindFontFile(dir, kFamily[i]);
    std::string fault;
    if (path.empty()) {
      fault = dir + "/" + kFamily[i] + ".psf.gz is missing";
    } else if (!ReadPsfFile(path, &fonts[i], &fault)) {
      // fault names the file
    } else {
      continue;
    }
    faults += (faults.empty() ? "" : "; ") + fault;
  }
  if (!faults.empty()) {
    *error = "console fonts: " + faults +
             " (install the package console-data, or set OSTREL_FONT_DIR)";
    return false;
  }
  // Reached only when all three were read, so the kit never holds a mixture of old and new sizes.
  // The index in kFamily is the kit's font number.
  for (int i = 0; i < 3; ++i) kit.SetFont(i, std::move(fonts[i]));
  return true;
}

}  // namespace ostrel
