/*
 * Finds the folders for the player's data and the running executable, and makes folders on
 * request. One function reads the environment and the user database, then hands the values to
 * UserDataFolder(), which depends on its arguments alone. Finding a folder does not create it;
 * MakeFolders() does. Failures come back as an empty string or false.
 */
#include "platform/user_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace ostrel {
namespace {

bool AbsoluteValue(const char* value) { return value && value[0] == '/'; }

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

}  // namespace

std::string UserDataFolder(const char* xdgDataHome, const char* home, const std::string& program) {
  fs::path base;
  if (AbsoluteValue(xdgDataHome))
    base = xdgDataHome;
  else if (AbsoluteValue(home))
    base = fs::path(home) / ".local" / "share";
  else
    return "";
  return (base.lexically_normal() / program).string();
}

std::string UserDataFolderFromEnvironment(const std::string& program) {
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    // Without HOME, the home folder the system records for the player.
    const passwd* entry = ::getpwuid(::getuid());
    // pw_dir points into storage that a later getpwuid() may overwrite; it is used below before
    // that can happen.
    home = entry ? entry->pw_dir : nullptr;
  }
  return UserDataFolder(std::getenv("XDG_DATA_HOME"), home, program);
}

std::string ExecutableFolder() {
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : self.parent_path().string();
}

bool FolderWritable(const std::string& folder) {
  // Creating a file in a folder takes both write and search permission.
  return IsFolder(folder) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

bool MakeFolders(const std::string& folder, std::string* error) {
  fs::path partial;
  // For "/a/b/" partial grows from "/" to "/a" to "/a/b"; the trailing slash adds an empty part,
  // which is skipped.
  for (const fs::path& part : fs::path(folder).lexically_normal()) {
    partial /= part;
    if (part.empty() || IsFolder(partial.string())) continue;
    if (::mkdir(partial.c_str(), 0700) == 0) continue;
    // Saved first, because IsFolder() may change errno.
    const int fault = errno;
    if (fault == EEXIST && IsFolder(partial.string())) continue;  // made meanwhile
    *error = "can not make the folder " + partial.string() + ": " + std::strerror(fault);
    return false;
  }
  // An empty path has no parts, skips the loop and fails here.
  if (IsFolder(folder)) return true;
  *error = "can not make the folder " + folder;
  return false;
}

}  // namespace ostrel
