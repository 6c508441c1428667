/*
 * Builds small packages in memory and checks PackageToJson on a backup and on byte strings that
 * are no package.
 */
#include "tools/zorvik_data/package_json.h"

#include <gtest/gtest.h>

#include "common/package/package_payloads.h"

namespace zorvik {
namespace {

// Writes a seven-byte "MZ stub", the payload, and a trailing int32 7, which equals the stub's
// length. The backup test expects 7 as payload_offset.
std::string Package(const std::function<void(ByteStream&)>& payload) {
  MemoryStream package;
  package.WriteBytes("MZ stub");
  payload(package);
  package.WriteInt32(7);
  return package.Bytes();
}

TEST(PackageJsonTest, ABackupWithoutSettingsAndAnArchiveThatIsNoZip) {
  MemoryStream package(Package([](ByteStream& out) {
    // Nine bytes that are no ZIP, giving archive size 9 and the error "not a ZIP archive".
    MemoryStream archive(std::string("not a zip"));
    WriteBackupPayload(out, {L"1.1.2024", L"ZORVIK"}, archive, SettingsRecord{});
  }));
  const auto json = PackageToJson(package);
  ASSERT_TRUE(json.has_value());
  EXPECT_EQ((*json)["kind"], "backup");
  EXPECT_EQ((*json)["payload_offset"], 7);
  EXPECT_EQ((*json)["header"]["title"], "ZORVIK");
  EXPECT_EQ((*json)["archive"]["size"], 9);
  EXPECT_EQ((*json)["archive"]["error"], "not a ZIP archive");
  EXPECT_EQ((*json)["settings"], nlohmann::ordered_json({{"present", false}}));
}

TEST(PackageJsonTest, OtherFilesAreNoPackages) {
  // Covers a stub with no payload, a three-byte file, and a well-framed package whose payload is
  // junk.
  for (const std::string& bytes : {std::string("MZ stub without payload"), std::string("PUL"),
                                   Package([](ByteStream& out) { out.WriteBytes("junk"); })}) {
    MemoryStream stream(bytes);
    EXPECT_EQ(PackageToJson(stream), std::nullopt) << bytes;
  }
}

}  // namespace
}  // namespace zorvik
