// The GIF and BMP readers on arbitrary bytes.
#include "fuzz/fuzz_file.h"
#include "support/kit_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ostrel::test::TestBackend backend;
  static ostrel::Kit kit(backend);
  std::string error;
  kit.LoadGif(ostrel::fuzz::WriteInput("fuzz.gif", data, size), &error);
  kit.LoadBmp(ostrel::fuzz::WriteInput("fuzz.bmp", data, size), 0, 0, &error);
  return 0;
}
