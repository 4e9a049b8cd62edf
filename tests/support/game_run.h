// Runs the real program under the script backend on a private copy of the
// bundled scenario, and reads back what it wrote: the exit status, the
// message log, state dumps and screenshots.
#pragma once

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ostrel::test {

// True when the build has made the bundled scenario.
inline bool BundledScenarioBuilt() {
  return std::filesystem::exists(std::filesystem::path(OSTREL_GAME_DIR) / "ostrel" / "ostrel.csv");
}

class GameRun {
 public:
  enum class Scenario { kBundled, kNone };
  // A fresh folder holding a copy of the bundled scenario in game/, or an
  // empty game/ for a scenario the test writes itself.
  explicit GameRun(const std::string& name, Scenario scenario = Scenario::kBundled) {
    namespace fs = std::filesystem;
    dir_ = fs::temp_directory_path() / ("ostrel-e2e-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    if (scenario == Scenario::kBundled)
      fs::copy(OSTREL_GAME_DIR, dir_ / "game", fs::copy_options::recursive);
    else
      fs::create_directories(dir_ / "game");
  }
  ~GameRun() { std::filesystem::remove_all(dir_); }

  std::filesystem::path Dir() const { return dir_; }
  std::filesystem::path GameDir() const { return dir_ / "game"; }

  // Writes the script and runs the program on it; returns the exit status.
  int Run(const std::string& script, const std::string& extraOptions = "--seed 1943") {
    std::ofstream(dir_ / "script.txt") << script;
    const std::string cmd = "cd '" + dir_.string() + "' && '" OSTREL_BINARY
                            "' --script script.txt --log log.txt --dir game " +
                            extraOptions + " >stdout.txt 2>stderr.txt";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }

  std::vector<std::string> Log() const { return Lines(dir_ / "log.txt"); }
  bool Logged(const std::string& line) const {
    const auto log = Log();
    return std::find(log.begin(), log.end(), line) != log.end();
  }
  // Writes a file of the scenario into game/.
  void WriteGameFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(dir_ / "game" / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  std::string Stderr() const { return Text(dir_ / "stderr.txt"); }
  nlohmann::json Dump(const std::string& file) const {
    return nlohmann::json::parse(Text(dir_ / file));
  }

  static std::string Text(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static std::vector<std::string> Lines(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  }

 private:
  std::filesystem::path dir_;
};

}  // namespace ostrel::test
