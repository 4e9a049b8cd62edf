// Palette text files: 256 lines of red, green and blue, 0..63, CR LF.
#include "platform/kit.h"

namespace ostrel {

bool Kit::LoadPalette(const std::string& file, std::string* error) {
  *error = file + ": palette files are not supported yet";
  return false;
}

bool Kit::SavePalette(const std::string& file, std::string* error) const {
  *error = file + ": palette files are not supported yet";
  return false;
}

}  // namespace ostrel
