/*
 * Reads a regular file into memory under a size limit, judging the opened descriptor and not the
 * path, so that the file checked is the file read. The caller's text is replaced only on success.
 */
#include "platform/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ostrel {
namespace {

std::string SizeText(size_t bytes) {
  return bytes >= 1 << 20 ? std::to_string(bytes >> 20) + " MB"
                          : std::to_string(bytes >> 10) + " KB";
}

// Returns false so that the caller can set the fault and its own flag in one assignment.
bool TooLong(size_t most, std::string* fault) {
  *fault = "is longer than " + SizeText(most) + ", more than such a file can hold";
  return false;
}

}  // namespace

bool ReadBoundedFile(const std::string& path, size_t most, std::string* text, std::string* fault) {
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before the type check
  // could refuse it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return *fault = std::string("cannot be opened: ") + std::strerror(errno), false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0;
  if (!ok) {
    *fault = "cannot be read";
  } else if (S_ISDIR(st.st_mode)) {
    *fault = "is a folder, not a file";
    ok = false;
  } else if (!S_ISREG(st.st_mode)) {
    *fault = "is not a plain file";
    ok = false;
  } else if (size_t(st.st_size) > most) {
    ok = TooLong(most, fault);
  }
  std::string bytes;
  while (ok) {
    char chunk[65536];
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    // A signal interrupted the read before any data came; it is simply tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = (*fault = "cannot be read", false);
    if (n <= 0) break;
    if (bytes.size() + size_t(n) > most) ok = TooLong(most, fault);  // it grew meanwhile
    if (ok) bytes.append(chunk, size_t(n));
  }
  ::close(fd);
  if (ok) *text = std::move(bytes);
  return ok;
}

}  // namespace ostrel
