// Damaged files of every kind the kit reads: randomly changed and cut
// copies of good files are refused or read, never a crash (run these under
// the sanitizers to see out-of-bounds reads).
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "platform/bmp_codec.h"
#include "platform/gif_decode.h"
#include "platform/indexed_picture.h"
#include "platform/psf_font.h"
#include "support/kit_fixture.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Makes one good file of each kind, proves that it is read, and then hands thousands of randomly
// damaged copies to the same decoder. The results of those calls are ignored, because a damaged
// copy may still be readable; the test is that the program survives. Decoders that take bytes get
// the copy directly, while those that take a path get it through a file in the fixture's folder.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const std::string& path, const std::vector<uint8_t>& b) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
}

// A few bytes changed, and sometimes the end cut off.
std::vector<uint8_t> Damage(std::vector<uint8_t> b, std::mt19937& rng) {
  const int changes = 1 + int(rng() % 8);
  for (int i = 0; i < changes && !b.empty(); ++i) {
    // About half of the changes fall in the first 64 bytes, where a file's headers are; the others
    // can fall anywhere. The loop's test for an empty buffer keeps the remainder from dividing by
    // zero.
    const size_t at = rng() % std::min<size_t>(b.size(), rng() % 2 ? 64 : b.size());
    b[at] = uint8_t(rng());
  }
  // One copy in three is cut. The new length runs from 0 to one less than the old, so an empty
  // file can come out too.
  if (rng() % 3 == 0 && !b.empty()) b.erase(b.begin() + long(rng() % b.size()), b.end());
  return b;
}

class DamagedFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ostrel_damaged_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
  // The seed is fixed and the fixture is made anew for each test, so a crash comes back in the
  // same round on the next run.
  std::mt19937 rng_{12345};
};

TEST_F(DamagedFiles, Bmp) {
  test::TestKit t;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 50; ++x) t.kit.PutPixel(x, y, x * y);
  std::string err;
  ASSERT_TRUE(t.kit.SaveScreenBmp(Path("s.bmp"), &err));
  std::vector<uint8_t> good = ReadAll(Path("s.bmp"));
  // Keeps the 14 byte file header, the 40 byte picture header and 256 palette entries of 4 bytes;
  // the pixels of the full screen are dropped so that each round is short.
  good.resize(14 + 40 + 1024);  // headers only: then a small picture
  good[18] = 50;                // width 50
  good[19] = 0;
  good[22] = 40;  // height 40
  good[23] = 0;
  // BMP rows are padded to a multiple of 4 bytes, so 50 pixels take 52 bytes in each of the 40
  // rows.
  good.resize(good.size() + 52 * 40, 7);
  IndexedPicture pic;
  // If the undamaged picture were refused, the rounds below would only repeat that refusal and
  // reach little of the decoder.
  ASSERT_TRUE(DecodeBmp(good, &pic, &err)) << err;
  for (int i = 0; i < 3000; ++i) {
    DecodeBmp(Damage(good, rng_), &pic, &err);
  }
}

TEST_F(DamagedFiles, Gif) {
  int e = 0;
  GifFileType* gif = EGifOpenFileName(Path("g.gif").c_str(), false, &e);
  ASSERT_NE(gif, nullptr);
  GifColorType cols[16] = {};
  ColorMapObject* map = GifMakeMapObject(16, cols);
  EGifPutScreenDesc(gif, 30, 20, 4, 0, map);
  EGifPutImageDesc(gif, 0, 0, 30, 20, true, nullptr);
  GifPixelType line[30];
  for (int r = 0; r < 20; ++r) {
    for (int x = 0; x < 30; ++x) line[x] = GifPixelType((x + r) % 16);
    EGifPutLine(gif, line, 30);
  }
  EGifCloseFile(gif, &e);
  // giflib keeps its own copy of the colour map, so this one still has to be freed here.
  GifFreeMapObject(map);
  const std::vector<uint8_t> good = ReadAll(Path("g.gif"));
  IndexedPicture pic;
  std::string err;
  ASSERT_TRUE(DecodeGifFile(Path("g.gif"), &pic, &err)) << err;
  for (int i = 0; i < 1500; ++i) {
    WriteAll(Path("d.gif"), Damage(good, rng_));
    DecodeGifFile(Path("d.gif"), &pic, &err);
  }
}

TEST_F(DamagedFiles, PsfAndPalette) {
  std::vector<uint8_t> psf = {0x72, 0xb5, 0x4a, 0x86, 0, 0, 0, 0, 32, 0, 0, 0, 0, 0, 0, 0,
                              0, 1, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0, 8, 0, 0, 0};
  psf.resize(32 + 256 * 8, 0x55);
  Font f;
  std::string err;
  ASSERT_TRUE(ParsePsf(psf, &f, &err)) << err;
  for (int i = 0; i < 3000; ++i) ParsePsf(Damage(psf, rng_), &f, &err);

  test::TestKit t;
  ASSERT_TRUE(t.kit.SavePalette(Path("p.pal"), &err)) << err;
  const std::vector<uint8_t> pal = ReadAll(Path("p.pal"));
  for (int i = 0; i < 500; ++i) {
    WriteAll(Path("d.pal"), Damage(pal, rng_));
    t.kit.LoadPalette(Path("d.pal"), &err);
  }
}

}  // namespace
}  // namespace ostrel
