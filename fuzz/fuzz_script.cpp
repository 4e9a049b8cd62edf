// The script parser on arbitrary text.
#include <string>
#include <vector>

#include "platform/script_backend.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<ostrel::ScriptStep> steps;
  std::string error;
  // The length is passed along, so a zero byte inside the input reaches the parser instead of
  // ending the text.
  ostrel::ParseScript(std::string(reinterpret_cast<const char*>(data), size), "fuzz",
                      "/tmp", &steps, &error);
  return 0;
}
