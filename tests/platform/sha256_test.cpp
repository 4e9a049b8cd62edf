// SHA-256 against the standard's test vectors.
#include "platform/sha256.h"

#include <string>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

TEST(Sha256, MatchesTheStandardsVectors) {
  EXPECT_EQ(DigestHex(Sha256("")),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // Three bytes and their padding fit in a single 64-byte block.
  EXPECT_EQ(DigestHex(Sha256("abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  // A million bytes fill exactly 15625 blocks of 64, so the padding takes one more block of its
  // own.
  EXPECT_EQ(DigestHex(Sha256(std::string(1000000, 'a'))),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace ostrel
