// The network game's record reader on arbitrary bytes: a record it accepts
// writes back to text that reads back equal; a refusal says why.
#include <cstdlib>
#include <string>

#include "net/net_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto record = ostrel::DecodeNetRecord(text, error);
  if (!record) {
    if (error.empty()) std::abort();
    return 0;
  }
  const auto again = ostrel::DecodeNetRecord(ostrel::EncodeNetRecord(*record), error);
  if (!again || again->actions != record->actions || again->seed != record->seed ||
      again->hostSide != record->hostSide)
    std::abort();
  return 0;
}
