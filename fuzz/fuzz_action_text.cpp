// The action reader on arbitrary bytes: a line it accepts is the canonical
// text of the action it reads (written back byte for byte); a line it
// refuses says why.
#include <cstdlib>
#include <string>

#include "rules/action_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  std::string error;
  const std::optional<ostrel::Action> action = ostrel::ParseAction(line, error);
  if (!action) {
    if (error.empty()) std::abort();
    return 0;
  }
  if (!error.empty() || ostrel::ActionText(*action) != line) std::abort();
  return 0;
}
