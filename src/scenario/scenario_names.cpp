/*
 * Composes scenario file names and formats numbers whose leading blank lets messages append them
 * directly after a word.
 */
#include "scenario/scenario_names.h"

#include "platform/file_checks.h"

namespace ostrel {

std::string ScenarioFile(const std::string& base, const std::string& ending) {
  return MatchFileCase(base + ending);
}

std::string Num(long value) {
  std::string text = " ";
  text += std::to_string(value);
  return text;
}

}  // namespace ostrel
