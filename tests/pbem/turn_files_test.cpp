// The turn files in the game folder: a write cut short by a kill leaves no
// file or the whole one; a file cut short or spoilt reads as damaged, one
// that is not there as absent.
#include "pbem/turn_files.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

class TurnFiles : public ::testing::Test {
 protected:
  TurnFiles() : dir_(fs::temp_directory_path() / ("ostrel-turn-files-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~TurnFiles() override { fs::remove_all(dir_); }
  static std::string Sample() {
    TurnFile f;
    f.rules = 1;
    f.turn = 1;
    f.side = 1;
    f.start = {1};
    f.end = std::string(64, 'e');
    return EncodeTurnFile(f);
  }
  OwnTurnFile Read(std::string* fault) {
    TurnFile file;
    std::string text;
    return ReadOwnTurnFile(path_.string(), &file, &text, fault);
  }
  fs::path dir_;
  fs::path path_ = dir_ / "ostrel-1-AXIS.turn";
};

TEST_F(TurnFiles, AKillBetweenTheWritesLeavesNoFileOrTheWholeOne) {
  std::string fault;
  EXPECT_THROW(WriteTurnFile(path_.string(), Sample(), &fault, [] { throw std::runtime_error("kill"); }),
               std::runtime_error);
  EXPECT_EQ(Read(&fault), OwnTurnFile::kAbsent);
  ASSERT_TRUE(WriteTurnFile(path_.string(), Sample(), &fault)) << fault;
  EXPECT_EQ(Read(&fault), OwnTurnFile::kWhole) << fault;
}

TEST_F(TurnFiles, ACutOrSpoiltFileIsDamaged) {
  const std::string text = Sample();
  for (const std::string& spoilt : {text.substr(0, text.size() / 2), std::string(), std::string("x") + text}) {
    std::ofstream(path_, std::ios::binary) << spoilt;
    std::string fault;
    EXPECT_EQ(Read(&fault), OwnTurnFile::kDamaged) << spoilt.size();
    EXPECT_FALSE(fault.empty());
  }
}

}  // namespace
}  // namespace ostrel
