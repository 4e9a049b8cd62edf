// GIF and BMP pictures in, the screen as BMP out, read back by other readers.
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/kit_fixture.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using test::TestKit;

// Gives each test a folder of its own, named by process id and removed with its contents
// afterwards. The GIF and BMP writers below both draw the PicPixel pattern, so a test can work out
// any expected pixel without keeping a reference picture.
class Pictures : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ostrel_pic_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  void WriteBytes(const std::string& name, const std::vector<uint8_t>& b) {
    // The stream is a temporary, closed at the end of the statement, so the bytes are in the file
    // before a loader opens it.
    std::ofstream(Path(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  std::vector<uint8_t> ReadBytes(const std::string& name) {
    std::ifstream in(Path(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // A picture whose pixel (x, y) is (x + 3 y) mod `colours`.
  static uint8_t PicPixel(int x, int y, int colours) { return uint8_t((x + 3 * y) % colours); }

  // Written with giflib's encoder: another tool than our reader.
  void WriteGif(const std::string& name, int w, int h, int colours, bool gif89,
                bool interlace, bool localMap) {
    int err = 0;
    GifFileType* gif = EGifOpenFileName(Path(name).c_str(), false, &err);
    ASSERT_NE(gif, nullptr);
    // The version has to be set before the screen descriptor, because giflib writes the file's
    // signature along with that.
    EGifSetGifVersion(gif, gif89);
    std::vector<GifColorType> cols(static_cast<size_t>(colours));
    for (int i = 0; i < colours; ++i) cols[i] = {uint8_t(i * 4 + 3), uint8_t(255 - i), uint8_t(i)};
    ColorMapObject* map = GifMakeMapObject(colours, cols.data());
    // A decoy for the local map case: it becomes the global map with every colour 7, 7, 7, while
    // the real colours go with the image. A reader that ignored the local map would end up with a
    // grey palette.
    ColorMapObject* grey = GifMakeMapObject(colours, cols.data());
    for (int i = 0; i < colours; ++i) grey->Colors[i] = {7, 7, 7};
    ASSERT_EQ(EGifPutScreenDesc(gif, w, h, 8, 0, localMap ? grey : map), GIF_OK);
    ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, w, h, interlace, localMap ? map : nullptr), GIF_OK);
    // Interlaced rows go in pass order.
    std::vector<int> rows;
    if (interlace) {
      // The encoder writes lines in the order it is given them, so the four passes are laid out
      // here. With 29 rows they are 0, 8, 16, 24, then 4, 12, 20, 28, then 2, 6 and so on to 26,
      // then the odd rows.
      const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
      for (int p = 0; p < 4; ++p)
        for (int r = start[p]; r < h; r += step[p]) rows.push_back(r);
    } else {
      for (int r = 0; r < h; ++r) rows.push_back(r);
    }
    std::vector<GifPixelType> line(static_cast<size_t>(w));
    for (int r : rows) {
      // The pattern uses the row's place in the picture, not its place in the file, so a reader
      // that does not undo the interlacing gets wrong pixels.
      for (int x = 0; x < w; ++x) line[x] = PicPixel(x, r, colours);
      ASSERT_EQ(EGifPutLine(gif, line.data(), w), GIF_OK);
    }
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    GifFreeMapObject(grey);
  }

  // An 8-bit BMP written field by field.
  static std::vector<uint8_t> Bmp(int w, int h, int colours, bool topDown,
                                  int bits = 8, int compression = 0) {
    // Appends the low n bytes of v, lowest first, as BMP fields are stored: 40 in four bytes
    // becomes 40, 0, 0, 0.
    auto put = [](std::vector<uint8_t>& b, uint32_t v, int n) {
      for (int i = 0; i < n; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    // BMP rows are padded to a multiple of four bytes, so a width of 13 takes 16.
    const int stride = (w + 3) & ~3;
    // The pixels follow the 14-byte file header, the 40-byte info header and four bytes per
    // colour: with 16 colours they begin at byte 118.
    const uint32_t off = 14 + 40 + 4 * colours;
    std::vector<uint8_t> b = {'B', 'M'};
    put(b, off + stride * h, 4);
    put(b, 0, 4);
    put(b, off, 4);
    put(b, 40, 4);
    put(b, uint32_t(w), 4);
    // A negative height is how a BMP says that its first row is the top one.
    put(b, uint32_t(topDown ? -h : h), 4);
    put(b, 1, 2);
    put(b, uint32_t(bits), 2);
    put(b, uint32_t(compression), 4);
    put(b, uint32_t(stride * h), 4);
    put(b, 0, 4);
    put(b, 0, 4);
    put(b, uint32_t(colours), 4);
    put(b, 0, 4);
    // The bytes come out as blue, green, red, 0. Colour 5 is 5, 10, 250, 0. Green is twice the
    // index, so it fits its byte for up to 128 colours.
    for (int i = 0; i < colours; ++i) put(b, uint32_t(i | (i * 2) << 8 | (255 - i) << 16), 4);
    for (int r = 0; r < h; ++r) {
      const int y = topDown ? r : h - 1 - r;
      // Padding gets 0xee, a value outside the small palettes used here, so that padding drawn by
      // mistake shows up.
      for (int x = 0; x < stride; ++x) b.push_back(x < w ? PicPixel(x, y, colours) : 0xee);
    }
    return b;
  }

  fs::path dir_;
};

TEST_F(Pictures, GifVariantsDrawFromTheTopLeftWithTheirPalette) {
  // Both signatures, both row orders and both places for the colour map occur, though not in every
  // combination.
  const struct {
    bool gif89, interlace, localMap;
  } cases[] = {{false, false, false}, {true, false, false}, {true, true, false},
               {false, true, true}};
  for (const auto& c : cases) {
    WriteGif("p.gif", 37, 29, 64, c.gif89, c.interlace, c.localMap);
    TestKit t;
    // The picture uses only 0 to 63, so 200 marks the pixels the loader must leave alone.
    t.kit.FillBox(0, 0, 799, 599, 200);
    std::string err;
    ASSERT_TRUE(t.kit.LoadGif(Path("p.gif"), &err)) << err;
    for (int y = 0; y < 29; ++y)
      for (int x = 0; x < 37; ++x) ASSERT_EQ(t.kit.GetPixel(x, y), PicPixel(x, y, 64)) << x << "," << y;
    EXPECT_EQ(t.kit.GetPixel(37, 0), 200);
    EXPECT_EQ(t.kit.GetPixel(0, 29), 200);
    // The palette keeps 6 bits of each component, so the low two are dropped: colour 10 is 43,
    // 245, 10 in the file and 10, 61, 2 here.
    EXPECT_EQ(t.kit.PaletteEntry(10), (Rgb{(10 * 4 + 3) >> 2, (255 - 10) >> 2, 10 >> 2}));
    EXPECT_EQ(t.kit.PaletteEntry(100), (Rgb{}));  // beyond the GIF's 64 colours
  }
}

TEST_F(Pictures, LargeGifIsCutToTheScreen) {
  WriteGif("big.gif", 900, 700, 256, true, false, false);
  TestKit t;
  std::string err;
  ASSERT_TRUE(t.kit.LoadGif(Path("big.gif"), &err)) << err;
  // The last screen pixel is (799 + 1797) mod 256 = 36. It comes out right only if the 100 columns
  // beyond the screen are skipped in every row.
  EXPECT_EQ(t.kit.GetPixel(799, 599), PicPixel(799, 599, 256));
}

TEST_F(Pictures, BmpBottomUpAndTopDown) {
  // Both files hold the same picture and differ only in row order and the sign of the height, so
  // the same pixels are expected.
  for (bool topDown : {false, true}) {
    WriteBytes("p.bmp", Bmp(13, 7, 16, topDown));
    TestKit t;
    std::string err;
    ASSERT_TRUE(t.kit.LoadBmp(Path("p.bmp"), 0, 0, &err)) << err;
    for (int y = 0; y < 7; ++y)
      for (int x = 0; x < 13; ++x) ASSERT_EQ(t.kit.GetPixel(x, y), PicPixel(x, y, 16));
    EXPECT_EQ(t.kit.GetPixel(13, 0), 0);  // the row padding is not drawn
    EXPECT_EQ(t.kit.PaletteEntry(5), (Rgb{(255 - 5) >> 2, 10 >> 2, 5 >> 2}));
  }
}

TEST_F(Pictures, BadPicturesAreRefusedAndChangeNothing) {
  WriteGif("good.gif", 40, 40, 256, true, false, false);
  std::vector<uint8_t> gif = ReadBytes("good.gif");
  // Half of a good file: the signature is right, so the fault shows only when the reader runs out
  // of bytes.
  std::vector<uint8_t> cut(gif.begin(), gif.begin() + long(gif.size() / 2));
  WriteBytes("cut.gif", cut);
  std::vector<uint8_t> huge = gif;
  // The image descriptor follows the 13-byte header and the 768-byte map.
  ASSERT_EQ(huge[13 + 768], 0x2c);
  // Bytes 5 and 6 of the descriptor are the image width, low byte first, so this makes it 65535.
  huge[13 + 768 + 5] = 0xff;
  huge[13 + 768 + 6] = 0xff;
  WriteBytes("huge.gif", huge);
  WriteBytes("text.gif", {'h', 'e', 'l', 'l', 'o'});
  WriteBytes("bits24.bmp", Bmp(4, 4, 16, false, 24));
  WriteBytes("rle.bmp", Bmp(4, 4, 16, false, 8, 1));
  std::vector<uint8_t> shortBmp = Bmp(16, 16, 16, false);
  // A row of 16 needs no padding, so the three missing bytes are real pixels.
  shortBmp.erase(shortBmp.end() - 3, shortBmp.end());
  WriteBytes("short.bmp", shortBmp);
  std::vector<uint8_t> wide = Bmp(4, 4, 16, false);
  // The width is the four bytes from offset 18, lowest first. Setting the top one turns 4 into
  // 0x7f000004, which is still positive as a signed number, so a check of the sign alone would let
  // it pass.
  wide[18 + 3] = 0x7f;  // width 2^31 - ...
  WriteBytes("wide.bmp", wide);
  WriteBytes("text.bmp", {'B', 'M', 1});
  // Each case names a file, the loader to use and a piece of the expected message. good.gif is a
  // sound file given to the wrong loader, and the two none files are never written.
  const struct {
    const char* file;
    bool gif;
    const char* fault;
  } cases[] = {
      {"cut.gif", true, "cut short"},       {"huge.gif", true, "impossible size"},
      {"text.gif", true, "text.gif"},       {"none.gif", true, "cannot be opened"},
      {"good.gif", false, "not a BMP"},     {"bits24.bmp", false, "24 bits per pixel"},
      {"rle.bmp", false, "compressed"},     {"short.bmp", false, "cut short"},
      {"wide.bmp", false, "impossible size"}, {"text.bmp", false, "cut short"},
      {"none.bmp", false, "cannot be opened"},
  };
  for (const auto& c : cases) {
    TestKit t;
    // The page and one palette entry are set to something other than zero, so a loader that
    // cleared either before refusing would be caught.
    t.kit.FillBox(0, 0, 799, 599, 9);
    t.kit.SetPaletteEntry(3, 1, 2, 3);
    const Page before = t.kit.PageAt(0);
    const Palette pal = t.kit.GetPalette();
    std::string err;
    const bool ok = c.gif ? t.kit.LoadGif(Path(c.file), &err)
                          : t.kit.LoadBmp(Path(c.file), 0, 0, &err);
    EXPECT_FALSE(ok) << c.file;
    EXPECT_NE(err.find(Path(c.file)), std::string::npos) << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << c.file << ": " << err;
    EXPECT_EQ(t.kit.PageAt(0).px, before.px) << c.file;
    EXPECT_EQ(t.kit.GetPalette(), pal) << c.file;
  }
}

// Draws something on page 1, shows it, and fills the palette.
void Scene(Kit& kit) {
  // Entry 1 becomes 1, 5, 62: three different components, so that swapped colour bytes are noticed
  // in the saved file.
  for (int i = 0; i < 256; ++i) kit.SetPaletteEntry(i, i % 64, (i * 5) % 64, 63 - i % 64);
  kit.SetDrawPage(1);
  for (int y = 0; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) kit.PutPixel(x, y, (x ^ y) & 255);
  kit.ShowPage(1);
  // Page 0 is now the draw page while page 1 is shown, so saving the wrong one gives 1 everywhere.
  kit.SetDrawPage(0);
  kit.FillBox(0, 0, 799, 599, 1);  // not shown: not saved
}

TEST_F(Pictures, ScreenBmpReadsBackWithAnIndependentReader) {
  TestKit t;
  Scene(t.kit);
  std::string err;
  ASSERT_TRUE(t.kit.SaveScreenBmp(Path("s.bmp"), &err)) << err;
  const std::vector<uint8_t> b = ReadBytes("s.bmp");
  auto u32 = [&](size_t at) {
    return uint32_t(b[at]) | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
  };
  // The two headers, 256 palette entries of four bytes and 800 x 600 pixels. 800 is a multiple of
  // four, so there is no padding.
  ASSERT_EQ(b.size(), 14u + 40 + 1024 + 480000);
  EXPECT_EQ(u32(2), b.size());
  EXPECT_EQ(u32(18), 800u);
  EXPECT_EQ(u32(22), 600u);
  EXPECT_EQ(b[28], 8);
  // The start of the pixels is taken from the header, as another reader would do it.
  const size_t data = u32(10);
  for (int y : {0, 1, 300, 599})
    for (int x : {0, 1, 400, 799}) {
      // Rows are stored bottom first, so screen row y is file row 599 - y.
      EXPECT_EQ(b[data + size_t(599 - y) * 800 + x], (x ^ y) & 255);
    }
  // Entries are stored as blue, green, red, 0. A 6-bit c is saved as c << 2 with its top two bits
  // repeated below, so 63 reaches 255 and not 252.
  const size_t pal = 14 + 40;
  EXPECT_EQ(b[pal + 4 * 63 + 2], 255);  // red 63 -> 255
  EXPECT_EQ(b[pal + 4 * 1 + 2], 4);     // red 1 -> 4
  EXPECT_EQ(b[pal + 4 * 1 + 1], 20);    // green 5 -> 20 | 0
  EXPECT_EQ(b[pal + 4 * 1 + 0], 251);   // blue 62 -> 248 | 3
  EXPECT_EQ(b[pal + 4 * 1 + 3], 0);
  // Our own reader gives the same back, too.
  t.kit.SetDrawPage(0);
  // The picture is loaded onto page 0, which held only 1, and page 1 still has the scene to
  // compare it with.
  ASSERT_TRUE(t.kit.LoadBmp(Path("s.bmp"), 0, 0, &err)) << err;
  EXPECT_EQ(t.kit.PageAt(0).px, t.kit.PageAt(1).px);
  EXPECT_FALSE(t.kit.SaveScreenBmp(Path("no/such/dir/s.bmp"), &err));
  EXPECT_NE(err.find("no/such/dir/s.bmp"), std::string::npos);
}

TEST_F(Pictures, ScreenBmpReadsBackWithPillow) {
  // Debian's own Python carries python3-pil; a python3 earlier on PATH may not.
  const std::string py = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  // A failed import gives a status other than 0, and so does a missing python3. The test is then
  // skipped, not failed.
  if (std::system((py + " -c 'import PIL' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no Pillow";
  TestKit t;
  Scene(t.kit);
  std::string err;
  ASSERT_TRUE(t.kit.SaveScreenBmp(Path("s.bmp"), &err)) << err;
  // The script writes the raw indices and the 768 palette bytes to two files for the checks below.
  // A failed assert in it ends Python with a status other than 0, which stops this test too.
  const std::string cmd =
      py + " -c \"import sys; from PIL import Image; im = Image.open(sys.argv[1]); "
      "assert im.mode == 'P' and im.size == (800, 600); "
      "open(sys.argv[2], 'wb').write(im.tobytes()); "
      "open(sys.argv[3], 'wb').write(bytes(im.getpalette()[:768]))\" " +
      Path("s.bmp") + " " + Path("px") + " " + Path("pal");
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  // Pillow gives one byte per pixel from the top row down, the order of the page itself, so the
  // two compare directly.
  EXPECT_EQ(ReadBytes("px"), t.kit.PageAt(1).px);
  const std::vector<uint8_t> pal = ReadBytes("pal");
  ASSERT_EQ(pal.size(), 768u);
  for (int i = 0; i < 256; ++i) {
    const Rgb c = t.kit.PaletteEntry(i);
    EXPECT_EQ(pal[3 * i], (c.r << 2) | (c.r >> 4));
    EXPECT_EQ(pal[3 * i + 1], (c.g << 2) | (c.g >> 4));
    EXPECT_EQ(pal[3 * i + 2], (c.b << 2) | (c.b >> 4));
  }
}

TEST_F(Pictures, PicturesMadeByPillowLoad) {
  const std::string py = fs::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  if (std::system((py + " -c 'import PIL' 2>/dev/null").c_str()) != 0) GTEST_SKIP() << "no Pillow";
  // The same pattern as PicPixel with 256 colours, saved once as an interlaced GIF and once as a
  // BMP.
  const std::string cmd =
      py + " -c \"import sys; from PIL import Image; im = Image.new('P', (50, 30)); "
      "im.putpalette([v for i in range(256) for v in (i, 255 - i, 128)]); "
      "im.putdata([(x + 3 * y) % 256 for y in range(30) for x in range(50)]); "
      "im.save(sys.argv[1], interlace=1); im.save(sys.argv[2])\" " +
      Path("pil.gif") + " " + Path("pil.bmp");
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  for (const char* name : {"pil.gif", "pil.bmp"}) {
    TestKit t;
    std::string err;
    const bool gif = std::string(name).ends_with(".gif");
    ASSERT_TRUE(gif ? t.kit.LoadGif(Path(name), &err) : t.kit.LoadBmp(Path(name), 0, 0, &err))
        << err;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 50; ++x) ASSERT_EQ(t.kit.GetPixel(x, y), PicPixel(x, y, 256)) << name;
    // Colour 100 was given to Pillow as 100, 155, 128 and is kept as 25, 38, 32.
    EXPECT_EQ(t.kit.PaletteEntry(100), (Rgb{100 >> 2, 155 >> 2, 128 >> 2})) << name;
  }
}

TEST_F(Pictures, PaletteFileFormatAndRoundTrip) {
  TestKit t;
  Palette pal{};
  // Every component stays within 0 to 63, the range the palette holds, so nothing is lost on the
  // way through the file.
  for (int i = 0; i < 256; ++i) pal[i] = Rgb{uint8_t(i % 64), uint8_t((i * 7) % 64), uint8_t(63 - i % 64)};
  pal[0] = Rgb{0, 9, 10};
  pal[1] = Rgb{63, 5, 12};
  t.kit.SetPalette(pal);
  std::string err;
  ASSERT_TRUE(t.kit.SavePalette(Path("a.pal"), &err)) << err;
  const std::vector<uint8_t> a = ReadBytes("a.pal");
  const std::string text(a.begin(), a.end());
  // In these two lines a value under ten is a 0 and its digit, a larger one a blank and two
  // digits, with one more blank between values. That is why 10 has two blanks before it and the
  // second line starts with one.
  EXPECT_EQ(text.substr(0, 23), "00 09  10\r\n 63 05  12\r\n");
  size_t lines = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) lines += text[i] == '\r' && text[i + 1] == '\n';
  EXPECT_EQ(lines, 256u);
  EXPECT_EQ(text.back(), '\n');
  // A second kit loads the file, so the colours can only have come from there. Saving them again
  // must give the same bytes.
  TestKit u;
  ASSERT_TRUE(u.kit.LoadPalette(Path("a.pal"), &err)) << err;
  EXPECT_EQ(u.kit.GetPalette(), pal);
  ASSERT_TRUE(u.kit.SavePalette(Path("b.pal"), &err)) << err;
  EXPECT_EQ(ReadBytes("b.pal"), a);
}

TEST_F(Pictures, PaletteColumnsAsTheFormatGivesThem) {
  // Leading blanks skipped, characters 1-3, 4-6 and 8-10 taken, blanks ignored,
  // LF-only lines accepted.
  std::string text = "   12  34  56\r\n05 03 07\n";
  // The file needs all 256 lines, or it would be refused as too short.
  for (int i = 2; i < 256; ++i) text += "01 02 03\r\n";
  WriteBytes("h.pal", std::vector<uint8_t>(text.begin(), text.end()));
  TestKit t;
  std::string err;
  ASSERT_TRUE(t.kit.LoadPalette(Path("h.pal"), &err)) << err;
  // Without its leading blanks the line is "12  34  56": characters 1-3 give 12, 4-6 give 34 and
  // 8-10 give 56.
  EXPECT_EQ(t.kit.PaletteEntry(0), (Rgb{12, 34, 56}));
  // Here character 7 is the 0 of 07, which is not taken. Characters 8-10 hold just the 7, so a
  // line that ends early in the last column is still good.
  EXPECT_EQ(t.kit.PaletteEntry(1), (Rgb{5, 3, 7}));
  EXPECT_EQ(t.kit.PaletteEntry(255), (Rgb{1, 2, 3}));
}

TEST_F(Pictures, BadPaletteFilesAreRefusedAndChangeNothing) {
  std::string good;
  // Each line is exactly ten bytes, so the helper below finds line n at byte 10 n and swaps in ten
  // others without moving the rest.
  for (int i = 0; i < 256; ++i) good += "01 02 03\r\n";
  auto with = [&](int line, const std::string& content) {
    std::string t = good;
    t.replace(size_t(line) * 10, 10, content);
    return t;
  };
  // The helper counts lines from 0 and the messages from 1. The faults are, in order, too few
  // lines, an empty file, a value above 63, a character that is no digit, a missing third value
  // and a blank line.
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {good.substr(0, 255 * 10), "ends after 255 of 256 lines"},
      {"", "ends after 0"},
      {with(7, "01 64 03\r\n"), "line 8:"},
      {with(0, "01 0x 03\r\n"), "line 1:"},
      {with(3, "01 02\r\n   "), "line 4:"},
      {with(9, "        \r\n"), "line 10:"},
  };
  for (const auto& c : cases) {
    WriteBytes("bad.pal", std::vector<uint8_t>(c.text.begin(), c.text.end()));
    TestKit t;
    // Entry 0 is set, so a palette changed by the lines read before the fault would differ from
    // the copy.
    t.kit.SetPaletteEntry(0, 9, 9, 9);
    const Palette before = t.kit.GetPalette();
    std::string err;
    EXPECT_FALSE(t.kit.LoadPalette(Path("bad.pal"), &err));
    EXPECT_NE(err.find(Path("bad.pal")), std::string::npos) << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    EXPECT_EQ(t.kit.GetPalette(), before);
  }
  TestKit t;
  std::string err;
  EXPECT_FALSE(t.kit.LoadPalette(Path("missing.pal"), &err));
  EXPECT_FALSE(t.kit.SavePalette(Path("no/dir/x.pal"), &err));
  // A folder of that name is never replaced.
  fs::create_directories(Path("folder.pal"));
  EXPECT_FALSE(t.kit.SavePalette(Path("folder.pal"), &err));
  EXPECT_NE(err.find("is a folder"), std::string::npos) << err;
  EXPECT_TRUE(fs::is_directory(Path("folder.pal")));
  // A good save leaves no side file behind.
  ASSERT_TRUE(t.kit.SavePalette(Path("ok.pal"), &err)) << err;
  EXPECT_FALSE(fs::exists(Path("ok.pal.part")));
}

}  // namespace
}  // namespace ostrel
