// Reading a whole file that the game did not write itself (a turn file, a
// game record, a script) with a limit: a folder, a device or a file longer
// than any real one is refused before it is read, and at most `most` + 1
// bytes are ever held.
#pragma once

#include <cstddef>
#include <string>

namespace ostrel {

// False with the fault (without the file's name), e.g. "is a folder".
bool ReadBoundedFile(const std::string& path, size_t most, std::string* text, std::string* fault);

}  // namespace ostrel
