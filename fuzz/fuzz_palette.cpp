// The palette text-file reader on arbitrary bytes.
#include "fuzz/fuzz_file.h"
#include "support/kit_fixture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Both are static, so all inputs share them; the backend comes first because the kit is built on
  // it.
  static ostrel::test::TestBackend backend;
  static ostrel::Kit kit(backend);
  const std::string file = ostrel::fuzz::WriteInput("fuzz.pal", data, size);
  std::string error;
  kit.LoadPalette(file, &error);
  return 0;
}
