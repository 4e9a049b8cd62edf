// Drives the real program in-process on a private copy of the bundled
// scenario. The input comes in stages of script text; each stage is planned
// from the live game state when the steps before it have all been taken, so
// a test can select "the first German tank" wherever the scenario puts it.
#pragma once

#include <unistd.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "state/game.h"
#include "state/screen_state.h"
#include "scenario/state_dump.h"
#include "view/hex_geometry.h"
#include "platform/kit.h"
#include "platform/script_backend.h"
#include "support/game_run.h"

namespace ostrel::test {

class Robot {
 public:
  // A stage plans from the game, or from the game and the screen (what is in
  // view).
  using Stage = std::function<std::string(Game&, const ScreenState&)>;
  using GameStage = std::function<std::string(Game&)>;

  explicit Robot(const std::string& name) : run_(name), old_(std::filesystem::current_path()) {
    std::filesystem::current_path(run_.GameDir());
  }
  ~Robot() { std::filesystem::current_path(old_); }

  Game game;
  ScreenState screen;
  // The computer's sides (screen.ComputerPlays): who plays them, and the
  // pause after each of their actions.
  std::string aiKind = "ai";
  int aiDelayMs = 0;
  // What the command line adds to a plain run (play by e-mail's hooks).
  ProgramHooks hooks;

  // Every step the program was given, as one script (the pauses before the
  // stages included): the same input for the real program under --script.
  const std::string& Transcript() const { return transcript_; }

  // Adds a stage: a function that looks at the game and returns script text
  // (each stage is planned after a pause of 0.1 s on the program's clock).
  Robot& Then(Stage stage) {
    stages_.push_back(std::move(stage));
    return *this;
  }
  Robot& Then(GameStage stage) {
    return Then(Stage([stage](Game& g, const ScreenState&) { return stage(g); }));
  }
  Robot& Then(const std::string& text) {
    return Then(GameStage([text](Game&) { return text; }));
  }

  // Runs the program until the stages are used up (or it quits).
  int Run(uint32_t seed = 1943) {
    game.FixedSeed = seed;
    ScriptBackend backend({});
    Kit kit(backend);
    kit_ = &kit;
    kit.Log().Open((run_.Dir() / "log.txt").string());
    backend.onShot = [&](const std::string& path) {
      std::string error;
      kit.SaveScreenBmp(path, &error);
    };
    backend.onDump = [&](const std::string& path) {
      std::string error;
      WriteStateDump(game, screen, path, &error);
    };
    // A person pauses a moment before each planned action: the stage is
    // planned after that pause, when the program has finished with the last
    // step (a dialog answered with Enter has closed), and its steps never
    // reach the loop pass that took the last one.
    bool paused = false;
    backend.onEnd = [&] {
      if (!paused) {
        if (stages_.empty()) return false;
        std::vector<ScriptStep> pause;
        std::string error;
        ParseScript("wait 0.1\n", "pause", run_.Dir().string(), &pause, &error);
        backend.Append(std::move(pause));
        transcript_ += "wait 0.1\n";
        paused = true;
        return true;
      }
      paused = false;
      while (!stages_.empty()) {
        Stage stage = std::move(stages_.front());
        stages_.pop_front();
        const std::string text = stage(game, screen);
        if (::testing::Test::HasFatalFailure()) return false;
        std::vector<ScriptStep> steps;
        std::string error;
        if (!ParseScript(text, "stage", run_.Dir().string(), &steps, &error)) {
          ADD_FAILURE() << error;
          return false;
        }
        if (!steps.empty()) {
          transcript_ += text;
          backend.Append(std::move(steps));
          return true;
        }
      }
      return false;
    };
    const int status = RunProgram(game, screen, kit, aiDelayMs, aiKind, hooks);
    kit_ = nullptr;
    return status;
  }

  // The kit's page drawn last (each full redraw changes it), while running.
  int DrawnPage() const { return kit_ ? kit_->DrawPage() : -1; }

  std::vector<std::string> Log() const { return GameRun::Lines(run_.Dir() / "log.txt"); }
  std::filesystem::path Dir() const { return run_.Dir(); }

  // Script text for a click on the centre of hex (c, r) at the current view.
  static std::string ClickHex(const Game& g, const ScreenState& v, int c, int r,
                              const std::string& button = "left") {
    const ScreenPoint p = HexOrigin(g, c, r, v.ScrollX, v.ScrollY);
    std::ostringstream s;
    s << "click " << p.x + g.HexColumnWidth / 2 << ' ' << p.y + g.HexRowHeight / 2 << ' '
      << button << '\n';
    return s.str();
  }
  // Keys that scroll the view so that hex (c, r) stands well inside the map
  // window (Home, then steps of 40 pixels). Plan the click in a later stage.
  static std::string ScrollKeys(const Game& g, const ScreenState& v, int c, int r) {
    const int wantX = c * g.HexColumnWidth - 350;
    const int wantY = r * g.HexRowHeight - 200;
    std::string s = "key Home\n";
    for (int x = 0; x + 20 < wantX && x < v.MaxScrollX; x += 40) s += "key Right\n";
    for (int y = 0; y + 20 < wantY && y < v.MaxScrollY; y += 40) s += "key Down\n";
    return s;
  }
  static std::string ClickUnit(const Game& g, const ScreenState& v, int unit,
                               const std::string& button = "left") {
    return ClickHex(g, v, g.Units[unit].Column, g.Units[unit].Row, button);
  }

 private:
  GameRun run_;
  std::filesystem::path old_;
  std::deque<Stage> stages_;
  std::string transcript_;
  const Kit* kit_ = nullptr;
};

}  // namespace ostrel::test
