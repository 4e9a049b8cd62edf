#pragma once

#include <string>

namespace ostrel {

// True for an existing regular file (not a directory).
bool FileExists(const std::string& name);
// The process's current folder.
std::string CurrentDirectory();
// The existing file whose name matches `path` without regard to case (the
// folder part as given); `path` itself when none does.
std::string MatchFileCase(const std::string& path);

}  // namespace ostrel
