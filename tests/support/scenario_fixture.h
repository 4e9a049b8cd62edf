// Small scenario files written by the tests into a fresh temporary folder.
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "state/game.h"
#include "platform/bmp_codec.h"
#include "platform/indexed_picture.h"
#include "platform/types.h"

namespace ostrel::test {

// Builds scenario input for tests: a temporary folder, a binary map file, an indexed picture and
// the text of a unit list. A test constructs the folder inside its body or fixture, because its
// name comes from the running test, and the folder disappears with the object. The map and picture
// start from usable defaults, which the test edits in memory before turning them into bytes for
// WriteBytes. The picture can also write itself as a GIF to a path from Path, and unit lines are
// appended to the header and passed to WriteText.
class ScenarioFolder {
 public:
  ScenarioFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           ("ostrel_scn_" + std::string(info->test_suite_name()) + "_" + info->name() +
            "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ScenarioFolder() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the test program.
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Base() const { return (dir_ / "ostrel").string(); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void WriteText(const std::string& name, const std::string& text) const {
    // Binary mode keeps the "\r\n" of unit lines exactly as given on every platform.
    std::ofstream(Path(name), std::ios::binary) << text;
  }
  void WriteBytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(Path(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }

 private:
  std::filesystem::path dir_;
};

// A map data file: the 7-byte header, words 1..20, then three words per hex.
struct MapFile {
  int columns = 20, rows = 12, width = 48, height = 56;
  // Index 0 is a placeholder so that indices match the word numbers; Bytes drops it.
  std::vector<int16_t> words = std::vector<int16_t>(21, 0);  // 1..20
  std::vector<int16_t> hexes;  // terrain, road, river per hex, rows outer

  MapFile() {
    words[5] = 100; words[6] = 1; words[7] = 0; words[8] = 1; words[9] = 100;
    words[10] = -1; words[11] = 0; words[12] = -1; words[13] = 8; words[15] = 1;
    // Sized once, for the default 20 x 12. A test that changes columns or rows must resize hexes
    // too, or the accessors and Bytes disagree with the header.
    hexes.assign(size_t(3 * columns * rows), 0);
    for (int i = 0; i < columns * rows; ++i) hexes[size_t(3 * i)] = int16_t(1 + i % 9);
  }
  // Column and row count from 0: Terrain(2, 1) is word 3 * 22 = 66, its road 67 and its river 68.
  int16_t& Terrain(int c, int r) { return hexes[size_t(3 * (r * columns + c))]; }
  int16_t& Road(int c, int r) { return hexes[size_t(3 * (r * columns + c) + 1)]; }
  int16_t& River(int c, int r) { return hexes[size_t(3 * (r * columns + c) + 2)]; }

  std::vector<uint8_t> Bytes() const {
    std::vector<int16_t> all = words;
    // Words 1..4 come from the fields, so values put there directly are overwritten.
    all[1] = int16_t(columns); all[2] = int16_t(rows);
    all[3] = int16_t(width); all[4] = int16_t(height);
    all.erase(all.begin());
    all.insert(all.end(), hexes.begin(), hexes.end());
    // Length in bytes, low byte first: the default map has 20 + 720 = 740 words, 1480 bytes,
    // stored as 200, 5. It must fit in 16 bits.
    const size_t length = all.size() * 2;
    std::vector<uint8_t> out = {253, 0x00, 0xA0, 0, 0, uint8_t(length & 0xFF),
                                uint8_t((length >> 8) & 0xFF)};
    for (int16_t w : all) {
      out.push_back(uint8_t(uint16_t(w) & 0xFF));
      out.push_back(uint8_t(uint16_t(w) >> 8));
    }
    return out;
  }
};

// An 800 x 600 picture of one colour with a few marked pixels.
struct Picture {
  Page page;
  Palette palette{};
  explicit Picture(int colour) {
    page.px.assign(page.px.size(), uint8_t(colour));
    // Components stay in 0..63, and colours repeat every 64 entries: 1 and 65 are both (1, 3, 7).
    for (int i = 0; i < 256; ++i)
      palette[i] = Rgb{uint8_t(i % 64), uint8_t((i * 3) % 64), uint8_t((i * 7) % 64)};
  }
  void Set(int x, int y, int colour) { page.px[size_t(y * kScreenW + x)] = uint8_t(colour); }
  std::vector<uint8_t> Bmp() const { return EncodeBmp(page, palette); }
  void WriteGif(const std::string& file) const {
    int err = 0;
    GifFileType* gif = EGifOpenFileName(file.c_str(), false, &err);
    // A failed ASSERT returns from this method only; the calling test carries on.
    ASSERT_NE(gif, nullptr);
    EGifSetGifVersion(gif, false);
    std::vector<GifColorType> colours(256);
    for (int i = 0; i < 256; ++i)
      colours[size_t(i)] = GifColorType{Expand6(palette[i].r), Expand6(palette[i].g),
                                        Expand6(palette[i].b)};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());
    ASSERT_EQ(EGifPutScreenDesc(gif, kScreenW, kScreenH, 8, 0, map), GIF_OK);
    ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, kScreenW, kScreenH, false, nullptr), GIF_OK);
    // EGifPutLine takes a writable buffer, so each row is copied out of the const page.
    std::vector<GifPixelType> line(kScreenW);
    for (int y = 0; y < kScreenH; ++y) {
      for (int x = 0; x < kScreenW; ++x) line[size_t(x)] = page.At(x, y);
      ASSERT_EQ(EGifPutLine(gif, line.data(), kScreenW), GIF_OK);
    }
    // The screen descriptor holds its own copy of the colour map, so this one is freed here.
    GifFreeMapObject(map);
    ASSERT_EQ(EGifCloseFile(gif, &err), GIF_OK);
  }
};

// A unit list: the 9-item header and records of 8 items.
inline std::string UnitListHeader() {
  return "Size,ID,Div,Nat,Type,Loc,Str,MP,Notes\r\n";
}
// Arguments run in a different order from the columns: UnitLine("1", "7", "0405") gives
// "1,7,D1,G,INF,0405,3,4". Values are not quoted, so a comma inside one shifts the rest.
inline std::string UnitLine(const std::string& size, const std::string& id,
                            const std::string& loc, const std::string& strength = "3",
                            const std::string& moves = "4", const std::string& nat = "G",
                            const std::string& type = "INF", const std::string& div = "D1") {
  return size + "," + id + "," + div + "," + nat + "," + type + "," + loc + "," + strength +
         "," + moves + "\r\n";
}

}  // namespace ostrel::test
