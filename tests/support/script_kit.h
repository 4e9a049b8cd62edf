// A kit driven by a script of pointer, button and key steps on the virtual
// clock, with the console fonts, a message log in a folder of its own, and
// the pages captured by "shot NAME" steps.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/console_fonts.h"
#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/script_backend.h"

namespace ostrel::test {

// A fresh empty folder under the system's temporary folder; the process id
// keeps two runs of the suite at once (g++ and sanitizer builds) apart.
inline std::filesystem::path FreshFolder(const std::string& name) {
  static int count = 0;  // several folders in one test stay apart
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string unique = name + "_" + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(++count);
  for (char& c : unique) {
    if (c == '/') c = '_';
  }
  // The process's folder goes at exit unless a test failed (then it stays to look at).
  struct Root {
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("ostrel_tests_" + std::to_string(getpid()));
    ~Root() {
      std::error_code ignored;
      if (!::testing::UnitTest::GetInstance()->Failed()) std::filesystem::remove_all(path, ignored);
    }
  };
  static const Root root;
  const auto dir = root.path / unique;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::vector<ScriptStep> ParseOrFail(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(ParseScript(text, "test", "", &steps, &error)) << error;
  return steps;
}

struct Shot {
  Page page;
  bool pointerVisible = false;
  double seconds = 0;
};

// The program polls on after the step it waited for (a dialog waits for
// the release, a viewer closes); the script ends the program at the first
// poll past its end, so every script gets a tail of idle polls.
inline std::string WithTail(const std::string& script) {
  std::string tail;
  for (int i = 0; i < 2000; ++i) tail += "wait 0\n";
  return script + "\n" + tail;
}

class ScriptKit {
 public:
  explicit ScriptKit(const std::string& script)
      : dir(FreshFolder("kit")), backend(ParseOrFail(WithTail(script))), kit(backend) {
    std::string error;
    if (!LoadConsoleFonts(kit, &error)) throw std::runtime_error(error);
    kit.Log().Open((dir / "log.txt").string());
    backend.onShot = [this](const std::string& name) {
      shots[name] = Shot{kit.PageAt(kit.ShownPage()), kit.MouseVisible(), kit.Seconds()};
    };
  }

  // The lines the kit has written to the message log.
  std::vector<std::string> LogLines() const {
    std::ifstream in(dir / "log.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  const Page& Screen() const { return kit.PageAt(kit.ShownPage()); }

  // Fills the screen with a pattern of many colours, so that a restore
  // that misses a pixel shows.
  void PaintPattern() {
    kit.SetClip(0, 0, kScreenW, kScreenH);
    for (int y = 0; y < kScreenH; y += 4) {
      for (int x = 0; x < kScreenW; x += 4) kit.FillBox(x, y, x + 3, y + 3, (x / 4 + y) % 256);
    }
  }

  std::filesystem::path dir;
  ScriptBackend backend;
  Kit kit;
  std::map<std::string, Shot> shots;
};

// The text as the kit's 8x16 font draws it at (x, y) in fg over bg, drawn
// by a kit of its own, compared with the page pixel by pixel (the top
// `rows` rows of the cells when rows > 0).
inline ::testing::AssertionResult ShowsText(const Page& page, int x, int y,
                                            const std::string& text, int fg, int bg,
                                            int font = 1, int rows = -1) {
  static std::vector<ScriptStep> none;
  ScriptBackend backend(none);
  Kit ref(backend);
  std::string error;
  if (!LoadConsoleFonts(ref, &error)) return ::testing::AssertionFailure() << error;
  ref.SelectFont(font);
  const int h = rows > 0 ? rows : font == 0 ? 8 : font == 1 ? 16 : 14;
  ref.FillBox(0, 0, kScreenW - 1, kScreenH - 1, bg);
  ref.DrawText(x, y, text, fg, bg);
  const Page& want = ref.PageAt(ref.DrawPage());
  for (int yy = std::max(y, 0); yy < std::min(y + h, kScreenH); ++yy) {
    for (int xx = std::max(x, 0); xx < std::min(x + 8 * static_cast<int>(text.size()), kScreenW); ++xx) {
      if (page.At(xx, yy) != want.At(xx, yy)) {
        return ::testing::AssertionFailure()
               << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << xx << ", "
               << yy << ") is " << int(page.At(xx, yy)) << ", expected " << int(want.At(xx, yy));
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Runs `body` and reports whether the script ran out before it returned.
template <typename F>
bool RanOut(F&& body) {
  try {
    body();
  } catch (const ProgramExit&) {
    return true;
  }
  return false;
}

}  // namespace ostrel::test
