/*
 * Writes the bytes to path + ".part" and renames that over the target, so the old file stays in
 * place until the new one is written.
 */
#include "platform/whole_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace ostrel {

bool WriteWholeFile(const std::string& path, std::string_view bytes, std::string* fault) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    *fault = "is a folder";
    return false;
  }
  const std::string side = path + ".part";
  {
    // The stream lives only in this block, which closes the file before the rename.
    std::ofstream out(side, std::ios::binary | std::ios::trunc);
    if (out) out.write(bytes.data(), std::streamsize(bytes.size()));
    if (out) out.flush();
    if (!out) {
      out.close();
      std::remove(side.c_str());
      *fault = "cannot be written";
      return false;
    }
  }
  fs::rename(side, path, ec);
  if (ec) {
    std::remove(side.c_str());
    *fault = "cannot be replaced (" + ec.message() + ")";
    return false;
  }
  return true;
}

}  // namespace ostrel
