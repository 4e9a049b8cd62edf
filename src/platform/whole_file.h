// Writing a whole file so that a failure never leaves it half written: the
// bytes go to a side file first, which then replaces the file.
#pragma once

#include <string>
#include <string_view>

namespace ostrel {

// False with the fault (without the file name) when the file cannot be
// written; the old file, if any, is then left as it was.
bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* fault);

}  // namespace ostrel
