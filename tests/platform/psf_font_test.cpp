// The PSF reader on tiny fonts the test writes itself.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/console_fonts.h"
#include "platform/psf_font.h"
#include "support/kit_fixture.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// A PSF1 font is two signature bytes, a mode, the height, then one byte per glyph row. Row r of
// glyph g is g + r, so a byte read from the wrong place differs from its neighbours.
std::vector<uint8_t> Psf1(int height, int glyphs = 256, uint8_t mode = 0) {
  std::vector<uint8_t> b = {0x36, 0x04, mode, uint8_t(height)};
  for (int g = 0; g < glyphs; ++g)
    for (int r = 0; r < height; ++r) b.push_back(uint8_t(g + r));
  return b;
}

void Put32(std::vector<uint8_t>& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// The header size is a parameter because a reader must start the glyphs where the header says, not
// at a fixed byte 32.
std::vector<uint8_t> Psf2(uint32_t width, uint32_t height, uint32_t count,
                          uint32_t header = 32) {
  std::vector<uint8_t> b = {0x72, 0xb5, 0x4a, 0x86};
  Put32(b, 0);
  Put32(b, header);
  Put32(b, 0);
  Put32(b, count);
  Put32(b, height);  // bytes per glyph, one byte per row
  Put32(b, height);
  Put32(b, width);
  // The fields above take 32 bytes; a longer header is filled up with zeros.
  b.resize(header, 0);
  for (uint32_t g = 0; g < count; ++g)
    for (uint32_t r = 0; r < height; ++r) b.push_back(uint8_t(g ^ r));
  return b;
}

TEST(PsfFont, ReadsPsf1AndPsf2) {
  Font f;
  std::string err;
  ASSERT_TRUE(ParsePsf(Psf1(14), &f, &err)) << err;
  EXPECT_EQ(f.height, 14);
  // Glyphs stand one after another, height bytes each. Row 3 of glyph 65 is 65 + 3 = 68.
  EXPECT_EQ(f.bits[65 * 14 + 3], 68);
  // Mode 1 marks a font of 512 glyphs, of which only 256 are kept.
  ASSERT_TRUE(ParsePsf(Psf1(8, 512, 1), &f, &err)) << err;
  EXPECT_EQ(f.height, 8);
  EXPECT_EQ(f.bits.size(), 256u * 8);
  ASSERT_TRUE(ParsePsf(Psf2(8, 16, 256, 40), &f, &err)) << err;
  EXPECT_EQ(f.height, 16);
  EXPECT_EQ(f.bits[65 * 16 + 3], 65 ^ 3);
  ASSERT_TRUE(ParsePsf(Psf2(8, 8, 128), &f, &err)) << err;  // fewer glyphs: blank rest
  EXPECT_EQ(f.bits[127 * 8 + 1], 127 ^ 1);
  EXPECT_EQ(f.bits[200 * 8 + 1], 0);
}

TEST(PsfFont, RefusesDamagedFontsAndKeepsTheOldOne) {
  std::vector<uint8_t> shortPsf1 = Psf1(16);
  shortPsf1.pop_back();
  std::vector<uint8_t> shortPsf2 = Psf2(8, 16, 256);
  // 100 bytes leave the whole header and 68 bytes of glyphs, little more than four of the 256
  // promised.
  shortPsf2.erase(shortPsf2.begin() + 100, shortPsf2.end());
  const struct {
    std::vector<uint8_t> bytes;
    const char* fault;
  } cases[] = {
      {{}, "not a PSF font"},
      {{'B', 'M', 0, 0}, "not a PSF font"},
      {{0x36, 0x04, 0}, "cut short"},
      {Psf1(0, 0), "height"},
      {shortPsf1, "cut short"},
      {Psf2(16, 16, 256), "width"},
      {Psf2(8, 0, 256), "height"},
      {Psf2(8, 8, 0), "damaged"},
      {shortPsf2, "cut short"},
  };
  for (const auto& c : cases) {
    Font f;
    // A height no case uses: it must still be there after the refusal, so the font is filled in
    // only once the data has passed.
    f.height = 3;
    std::string err;
    EXPECT_FALSE(ParsePsf(c.bytes, &f, &err));
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    EXPECT_EQ(f.height, 3);
  }
}

// Points OSTREL_FONT_DIR at an empty folder for the length of one test, so the fonts installed on
// the machine play no part.
class FontDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("ostrel_fonts_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const char* old = std::getenv("OSTREL_FONT_DIR");
    // Copied at once, because the setenv below may make the pointer from getenv invalid.
    if (old) old_ = old;
    setenv("OSTREL_FONT_DIR", dir_.c_str(), 1);
  }
  void TearDown() override {
    // An empty old_ stands for a variable that was not set, so it is removed and not set to
    // nothing.
    if (old_.empty()) unsetenv("OSTREL_FONT_DIR");
    else setenv("OSTREL_FONT_DIR", old_.c_str(), 1);
    fs::remove_all(dir_);
  }
  void WriteGz(const std::string& name, const std::vector<uint8_t>& b) {
    gzFile f = gzopen((dir_ / name).c_str(), "wb");
    gzwrite(f, b.data(), unsigned(b.size()));
    gzclose(f);
  }
  void WritePlain(const std::string& name, const std::vector<uint8_t>& b) {
    std::ofstream((dir_ / name), std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  fs::path dir_;
  std::string old_;
};

TEST_F(FontDir, LoadsTheFamilyGzippedOrPlainAndNamesWhatIsMissing) {
  test::TestBackend backend;
  Kit kit(backend);
  std::string err;
  // The folder is still empty. The message has to name the missing file and the package that
  // brings it.
  EXPECT_FALSE(LoadConsoleFonts(kit, &err));
  EXPECT_NE(err.find("cp850-8x8.psf.gz is missing"), std::string::npos) << err;
  EXPECT_NE(err.find("console-data"), std::string::npos) << err;
  WriteGz("cp850-8x8.psf.gz", Psf1(8));
  WritePlain("cp850-8x16.psf", Psf1(16));
  // This unzips without fault, but three bytes are no font, so the message must speak of the
  // contents and not of a missing file.
  WriteGz("cp850-8x14.psf.gz", {1, 2, 3});
  EXPECT_FALSE(LoadConsoleFonts(kit, &err));
  // The message of the first call named 8x8. The same string is passed again, so it must have been
  // replaced and not added to.
  EXPECT_EQ(err.find("8x8"), std::string::npos) << err;
  EXPECT_NE(err.find("cp850-8x14.psf.gz: not a PSF font"), std::string::npos) << err;
  WriteGz("cp850-8x14.psf.gz", Psf2(8, 14, 256));
  ASSERT_TRUE(LoadConsoleFonts(kit, &err)) << err;
  // Font 2 is the 14-row one, read from the PSF2 file: row 13 is the last one painted, and row 14
  // keeps the 0 of the empty page.
  kit.SelectFont(2);
  kit.DrawText(0, 0, "\x01", 5, 6);  // glyph 1 row 0 = 1 ^ 0: rightmost pixel
  EXPECT_EQ(kit.GetPixel(7, 0), 5);
  EXPECT_EQ(kit.GetPixel(6, 0), 6);
  EXPECT_EQ(kit.GetPixel(0, 13), 6);
  EXPECT_EQ(kit.GetPixel(0, 14), 0);
}

TEST(ConsoleFonts, TheSystemFontsLoad) {
  test::TestKit t;  // throws when the installed fonts are missing
  // Nothing is selected in this test, so font 1 is what a new TestKit starts with.
  EXPECT_EQ(t.kit.SelectedFont(), 1);
}

}  // namespace
}  // namespace ostrel
