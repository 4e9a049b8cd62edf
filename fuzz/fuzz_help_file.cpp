// The help viewer on an arbitrary help file, paged through with keys.
#include "ui/help_viewer.h"
#include "fuzz/fuzz_file.h"
#include "support/kit_fixture.h"

// Each run sets the callback anew because it refers to this call's counter while the kit lives on;
// it adds a key only when none waits, going round the nine keys in order.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static ostrel::test::TestKit tk;
  static const ostrel::KeyPress keys[] = {{0, 80}, {13, 28}, {0, 79}, {0, 81}, {0, 73},
                                          {0, 72}, {0, 71}, {13, 28}, {27, 1}};
  size_t next = 0;
  tk.backend.onPump = [&next](ostrel::InputState& in) {
    if (in.keys.empty()) in.keys.push_back(keys[next++ % std::size(keys)]);
  };
  ostrel::HelpViewer(tk.kit, ostrel::fuzz::WriteInput("fhp.txt", data, size));
  return 0;
}
