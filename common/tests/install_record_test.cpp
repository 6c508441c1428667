/*
 * Checks the install record kept under SOFTWARE\Zorvik\ns in a fake registry. Writing stores the
 * install path together with fixed values, reading gives back three of them, and deleting removes
 * the record. A read-only entry shows that writing carries on past a failed entry but still
 * reports false.
 */
#include "common/install_record.h"

#include <gtest/gtest.h>

#include "common/testing/fake_registry.h"

namespace zorvik {
namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;

TEST(InstallRecordTest, LayoutAndReadBack) {
  FakeRegistry registry;
  EXPECT_FALSE(InstallRecordExists(registry));
  EXPECT_EQ(ReadInstallRecord(registry), InstallRecord{});

  ASSERT_TRUE(WriteInstallRecord(registry, L"C:\\Program Files\\Zorvik"));
  EXPECT_TRUE(InstallRecordExists(registry));
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\ver", L""), L"3");
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\patch", L""), L"C:\\Program Files\\Zorvik");
  // The plug value is never written, so the default passed to Get comes back.
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\plug", L"NO"), L"NO");
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\ustan", L""), L"1");
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\PtrDRIVER", L""), L"0");
  // The three fields read back match ver, patch and ustan. PtrDRIVER and plug are not part of the
  // record.
  EXPECT_EQ(ReadInstallRecord(registry), (InstallRecord{L"3", L"C:\\Program Files\\Zorvik", L"1"}));

  DeleteInstallRecord(registry);
  EXPECT_FALSE(InstallRecordExists(registry));
}

// Setup reports a record it could not write whole, but writes what it can.
TEST(InstallRecordTest, AFailedEntryLeavesTheOthersWritten) {
  FakeRegistry registry;
  registry.MakeReadOnly(kMachine, L"SOFTWARE\\Zorvik\\ns\\ver");
  EXPECT_FALSE(WriteInstallRecord(registry, L"D:\\Zorvik"));
  // The blocked ver entry reads back as nullopt rather than as empty text, and the entries after
  // it were still stored.
  EXPECT_EQ(ReadInstallRecord(registry), (InstallRecord{std::nullopt, L"D:\\Zorvik", L"1"}));
  EXPECT_EQ(registry.Get(L"SOFTWARE\\Zorvik\\ns\\PtrDRIVER", L""), L"0");
}

}  // namespace
}  // namespace zorvik
