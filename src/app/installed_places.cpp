/*
 * Lists the scenario folders of an installed game, the one relative to the executable first, so
 * that a moved installation is found before the built-in path. Without a known executable folder
 * only the built-in one is listed.
 */
#include "app/installed_places.h"

#include <algorithm>
#include <filesystem>

#include "platform/user_folders.h"

// Set by the install rules; these are GNU's default layout.
#ifndef OSTREL_BIN_TO_DATA_DIR
#define OSTREL_BIN_TO_DATA_DIR "../share"
#endif
#ifndef OSTREL_INSTALL_DATA_DIR
#define OSTREL_INSTALL_DATA_DIR "/usr/local/share"
#endif

namespace fs = std::filesystem;

namespace ostrel {

std::string BuiltInScenarioDir() {
  return (fs::path(OSTREL_INSTALL_DATA_DIR) / "ostrel").lexically_normal().string();
}

std::vector<std::string> InstalledScenarioDirs() {
  std::vector<std::string> dirs;
  const std::string bin = ExecutableFolder();
  if (!bin.empty())
    dirs.push_back((fs::path(bin) / OSTREL_BIN_TO_DATA_DIR / "ostrel").lexically_normal().string());
  const std::string fixed = BuiltInScenarioDir();
  // Both paths are normalised, so /usr/local/bin/../share/ostrel equals /usr/local/share/ostrel
  // and is listed once.
  if (std::find(dirs.begin(), dirs.end(), fixed) == dirs.end()) dirs.push_back(fixed);
  return dirs;
}

}  // namespace ostrel
