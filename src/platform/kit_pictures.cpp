// GIF and BMP pictures in, the screen as a BMP out.
#include "platform/kit.h"

namespace ostrel {

bool Kit::LoadGif(const std::string& file, std::string* error) {
  *error = file + ": GIF pictures are not supported yet";
  return false;
}

bool Kit::LoadBmp(const std::string& file, int, int, std::string* error) {
  *error = file + ": BMP pictures are not supported yet";
  return false;
}

bool Kit::SaveScreenBmp(const std::string& file, std::string* error) const {
  *error = file + ": saving the screen is not supported yet";
  return false;
}

}  // namespace ostrel
