#include "common/win32/com_pointer.h"

#include <gtest/gtest.h>

namespace zorvik {
namespace {

// An object that counts its Release calls; only Release is ever called through the pointer.
struct Counted {
  int releases = 0;
  unsigned long Release() { return ++releases; }
};

// What a COM function does with the address Out() gives: puts its object there.
void Fill(Counted** out, Counted* object) { *out = object; }

TEST(ComPointerTest, ReleasesEachReferenceOnce) {
  Counted first, second;
  {
    ComPointer<Counted> pointer;
    EXPECT_FALSE(pointer);
    Fill(pointer.Out(), &first);
    EXPECT_EQ(pointer.Get(), &first);
    Fill(pointer.Out(), &second);  // the first reference goes before the second comes
    EXPECT_EQ(first.releases, 1);
    EXPECT_EQ(second.releases, 0);
  }
  EXPECT_EQ(first.releases, 1);
  EXPECT_EQ(second.releases, 1);
}

TEST(ComPointerTest, AMoveHandsTheReferenceOver) {
  Counted object;
  {
    ComPointer<Counted> source;
    Fill(source.Out(), &object);
    ComPointer<Counted> target(std::move(source));
    EXPECT_FALSE(source);
    ComPointer<Counted> assigned;
    assigned = std::move(target);
    EXPECT_EQ(assigned.Get(), &object);
    EXPECT_EQ(object.releases, 0);
  }
  EXPECT_EQ(object.releases, 1);
}

}  // namespace
}  // namespace zorvik
