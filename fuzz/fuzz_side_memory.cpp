// The computer's memory file on arbitrary bytes: the file's frame and the
// memory text inside it are refused with a reason, or read; a memory read is
// written back and read again to the same text.
#include <cstdlib>
#include <string>
#include <vector>

#include "ai/side_memory_text.h"
#include "pbem/memory_file.h"

namespace {

constexpr int kHexes = 40 * 30;
const char* const kHash = "9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08";

void CheckMemoryText(const std::string& text) {
  std::string kind, fault;
  std::vector<ostrel::SideMemory> memories;
  if (!ostrel::DecodeSideMemories(text, kHexes, &kind, &memories, &fault)) {
    if (fault.empty()) std::abort();
    return;
  }
  std::vector<const ostrel::SideMemory*> pointers;
  for (const ostrel::SideMemory& m : memories) pointers.push_back(&m);
  const std::string again = ostrel::EncodeSideMemories(kind, pointers);
  std::string kind2;
  std::vector<ostrel::SideMemory> memories2;
  if (!ostrel::DecodeSideMemories(again, kHexes, &kind2, &memories2, &fault) || kind2 != kind) std::abort();
  pointers.clear();
  for (const ostrel::SideMemory& m : memories2) pointers.push_back(&m);
  if (ostrel::EncodeSideMemories(kind2, pointers) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckMemoryText(text);
  std::string memory, fault;
  if (!ostrel::DecodeMemoryFile(text, 3, 2, kHash, &memory, &fault)) {
    if (fault.empty()) std::abort();
    return 0;
  }
  CheckMemoryText(memory);
  return 0;
}
