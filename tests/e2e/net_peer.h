// The real program run as a network peer in the background: its own copy of
// the scenario, its own log and record, killed at the end of the test if it
// is still running. Loopback only.
#pragma once

#include <signal.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "support/game_run.h"

extern char** environ;

namespace ostrel::test {

class NetPeer {
 public:
  NetPeer(const std::string& name) : run_(name) {
    std::ofstream(run_.Dir() / "script.txt") << "wait 0.1\n";
  }
  ~NetPeer() { Kill(); }

  // The script's steps for the next Start (in a network game they begin
  // once the game is under way).
  void Script(const std::string& steps) { std::ofstream(run_.Dir() / "script.txt") << steps; }

  // Starts the program with these options (the script, the log and the
  // folder given here); its output starts afresh.
  void Start(const std::vector<std::string>& options) {
    const std::string out = (run_.Dir() / "stdout.txt").string();
    std::vector<std::string> args = {OSTREL_BINARY, "--dir", run_.GameDir().string(),
                                     "--script", (run_.Dir() / "script.txt").string(),
                                     "--log", (run_.Dir() / "log.txt").string()};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, 1, 2);
    ASSERT_EQ(posix_spawn(&pid_, argv[0], &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
  }
  // The port a host printed, or 0 after `seconds`.
  int Port(double seconds = 10) {
    const std::regex port("waiting for the opponent on port ([0-9]+)");
    for (auto until = Clock::now() + Seconds(seconds); Clock::now() < until; Pause()) {
      std::smatch m;
      const std::string out = Out();
      if (std::regex_search(out, m, port)) return std::stoi(m[1]);
    }
    return 0;
  }
  // The exit status, or -1 when it has not ended within `seconds`.
  int Wait(double seconds = 60) {
    for (auto until = Clock::now() + Seconds(seconds); pid_ > 0 && Clock::now() < until; Pause()) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
    }
    return -1;
  }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  std::string Out() const { return GameRun::Text(run_.Dir() / "stdout.txt"); }
  std::vector<std::string> Log() const { return GameRun::Lines(run_.Dir() / "log.txt"); }
  // The lines of the game record kept in the game folder.
  std::vector<std::string> Record() const { return GameRun::Lines(run_.GameDir() / "ostrel-net.record"); }
  const GameRun& Run() const { return run_; }

 private:
  using Clock = std::chrono::steady_clock;
  static std::chrono::milliseconds Seconds(double s) { return std::chrono::milliseconds(int(s * 1000)); }
  static void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(10)); }

  GameRun run_;
  pid_t pid_ = 0;
};

}  // namespace ostrel::test
