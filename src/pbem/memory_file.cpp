/*
 * Ties the computer's memory to one turn file by a fixed head before the text. Encoding puts the
 * head in front; decoding builds the head it expects from the same values and takes only a text
 * that begins with exactly that.
 */
#include "pbem/memory_file.h"

#include "state/sides.h"

namespace ostrel {
namespace {

std::string Head(int turn, int side, const std::string& turnFileHash) {
  return "ostrel computer memory\nformat 1\nturn " + std::to_string(turn) + "\nside " + SideWord(side) +
         "\nturnfile " + turnFileHash + "\n";
}

}  // namespace

std::string MemoryFileName(int turn, int side) {
  return "ostrel-" + std::to_string(turn) + "-" + SideWord(side) + ".memory";
}

std::string EncodeMemoryFile(int turn, int side, const std::string& turnFileHash, const std::string& memory) {
  return Head(turn, side, turnFileHash) + memory;
}

bool DecodeMemoryFile(const std::string& text, int turn, int side, const std::string& turnFileHash,
                      std::string* memory, std::string* fault) {
  const std::string head = Head(turn, side, turnFileHash);
  if (text.size() > kMaxMemoryFileBytes) return *fault = "it is too long for a memory", false;
  // The first 23 characters are tested apart from the rest of the head only to tell a foreign file
  // from a memory of another turn.
  if (text.compare(0, 23, "ostrel computer memory\n") != 0)
    return *fault = "it is not a computer's memory", false;
  if (text.compare(0, head.size(), head) != 0)
    return *fault = "it is not the memory of " + std::string(SideWord(side)) + "'s turn " +
                    std::to_string(turn) + " as its turn file stands",
           false;
  *memory = text.substr(head.size());
  return true;
}

}  // namespace ostrel
