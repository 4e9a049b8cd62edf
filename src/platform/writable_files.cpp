/*
 * Picks one write folder and builds every path from it. An empty WriteDir stands for the usual
 * places, and the other functions branch on it through WritesToUserDir, so ChooseWriteDir has to
 * run first.
 */
#include "platform/writable_files.h"

#include <filesystem>

#include "platform/file_checks.h"
#include "platform/user_folders.h"

namespace fs = std::filesystem;

namespace ostrel {
namespace {

std::string ScenarioFolder(const std::string& base) {
  const fs::path folder = fs::path(base).parent_path();
  // A bare base name has no parent path, which means the current folder.
  return folder.empty() ? "." : folder.string();
}

}  // namespace

void ChooseWriteDir(FilePlaces& places, const std::string& scenarioBase, bool installedScenario) {
  const bool ours = !installedScenario && FolderWritable(ScenarioFolder(scenarioBase));
  places.WriteDir = ours ? std::string() : places.UserDir;
}

bool WritesToUserDir(const FilePlaces& places) { return !places.WriteDir.empty(); }

std::string WritableGameDir(const FilePlaces& places) {
  return WritesToUserDir(places) ? places.WriteDir : ".";
}

std::string WritableGamePath(const FilePlaces& places, const std::string& name) {
  if (!WritesToUserDir(places)) return name;
  return (fs::path(places.WriteDir) / name).string();
}

std::string WritableScenarioPath(const FilePlaces& places, const std::string& scenarioBase,
                                 const std::string& ending) {
  if (!WritesToUserDir(places)) return MatchFileCase(scenarioBase + ending);
  // Only the last part of the base is kept: "data/north" with ending ".x" becomes north.x in
  // WriteDir.
  const std::string name = fs::path(scenarioBase).filename().string() + ending;
  return MatchFileCase(WritableGamePath(places, name));
}

bool PrepareWritableGameDir(const FilePlaces& places, std::string* error) {
  // With the usual places nothing is made and *error is not touched.
  return !WritesToUserDir(places) || MakeFolders(places.WriteDir, error);
}

}  // namespace ostrel
