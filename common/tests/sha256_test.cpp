/*
 * Checks SHA-256 against known digests, both through the one-shot Sha256Hex and through an
 * incremental Sha256 object fed in pieces.
 */
#include "common/sha256.h"

#include <gtest/gtest.h>

#include <string>

namespace zorvik {
namespace {

// The FIPS 180-2 examples, the empty message and lengths around the padding's edges.
TEST(Sha256, MatchesTheStandardVectors) {
  // A 55-byte message is the longest whose length still fits in the same 64-byte block as its
  // padding. A 64-byte message fills a block exactly, so its padding needs a second block.
  const std::pair<std::string, std::string> vectors[] = {
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",  // 448 bits
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {"abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlm"
       "nopqrsmnopqrstnopqrstu",  // 896 bits
       "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
      {std::string(55, 'a'), "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
      {std::string(64, 'a'), "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
  };
  for (const auto& [message, digest] : vectors) {
    EXPECT_EQ(Sha256Hex(message), digest) << message.size() << " bytes";
  }
}

TEST(Sha256, AMillionAFedInUnevenPiecesGivesTheStandardDigest) {
  Sha256 hash;
  const std::string piece(997, 'a');
  size_t fed = 0;
  // 997 does not divide 64, so pieces end at shifting offsets inside a block. The loop feeds 1003
  // whole pieces, 999991 bytes, and the final Update adds the last 9.
  for (; fed + piece.size() <= 1000000; fed += piece.size()) hash.Update(piece);
  hash.Update(std::string(1000000 - fed, 'a'));
  // Finish gives the raw digest, and HexText formats it in the same lower-case form as the
  // expected text.
  EXPECT_EQ(HexText(hash.Finish()),
            "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

}  // namespace
}  // namespace zorvik
