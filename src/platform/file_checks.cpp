// Existence of regular files, the current folder, and file names matched
// without regard to case.
#include "platform/file_checks.h"

#include <filesystem>

#include "base/text_util.h"

namespace fs = std::filesystem;

namespace ostrel {

bool FileExists(const std::string& name) {
  if (name.empty()) return false;
  std::error_code ec;
  return fs::is_regular_file(fs::path(name), ec);
}

std::string CurrentDirectory() {
  std::error_code ec;
  const fs::path here = fs::current_path(ec);
  return ec ? std::string() : here.string();
}

std::string MatchFileCase(const std::string& path) {
  if (FileExists(path)) return path;
  const auto slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
  const std::string wanted = Upper(path.substr(folder.size()));
  if (wanted.empty()) return path;

  // The first match in name order, so the choice does not depend on the
  // order in which the folder lists its entries.
  std::string best;
  std::error_code ec;
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (Upper(name) != wanted || !FileExists(folder + name)) continue;
    if (best.empty() || name < best) best = name;
  }
  return best.empty() ? path : folder + best;
}

}  // namespace ostrel
