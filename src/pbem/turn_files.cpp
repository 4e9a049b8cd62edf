/*
 * Moves turn files between the disk and their decoded form. Both readers limit the size before
 * decoding, and they differ in how they report: a player's own file may be absent, which is a
 * result of its own, while an incoming one simply fails.
 */
#include "pbem/turn_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/bounded_file.h"
#include "platform/file_checks.h"
#include "scenario/saved_games.h"

namespace ostrel {

OwnTurnFile ReadOwnTurnFile(const std::string& path, TurnFile* file, std::string* text,
                            std::string* fault) {
  // Returns without touching the fault, so a caller must look at the result first.
  if (::access(path.c_str(), F_OK) != 0) return OwnTurnFile::kAbsent;
  if (!ReadBoundedFile(path, kMaxTurnFileBytes, text, fault) ||
      !DecodeTurnFile(*text, file, fault))
    return OwnTurnFile::kDamaged;
  return OwnTurnFile::kWhole;
}

bool ReadIncomingTurnFile(const std::string& path, TurnFile* file, std::string* text,
                          std::string* fault) {
  if (!ReadBoundedFile(path, kMaxTurnFileBytes, text, fault)) {
    *fault = "the turn file " + *fault;
    return false;
  }
  return DecodeTurnFile(*text, file, fault);
}

bool WriteTurnFile(const std::string& path, const std::string& text, std::string* fault,
                   const std::function<void()>& beforeRename) {
  return WriteFileReplacing(path, std::vector<uint8_t>(text.begin(), text.end()), fault,
                            beforeRename);
}

bool FolderWritable(const std::string& folder, std::string* fault) {
  // The process id keeps two running programs from using the same probe.
  const std::string probe = folder + "/.ostrel-write-check-" + std::to_string(::getpid());
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  // Creating a file is the test itself; errno is read at once, before another call can change it.
  if (!f) {
    *fault = std::strerror(errno);
    return false;
  }
  std::fclose(f);
  std::remove(probe.c_str());
  return true;
}

}  // namespace ostrel
