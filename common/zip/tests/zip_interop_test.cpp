// Our archives against other implementations (native only): Debian's zip and unzip (Info-ZIP)
// and Python's zipfile read what we write, and we read what they write.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <functional>
#include <map>

#include "common/testing/zip_test_support.h"
#include "common/zip/zip_reader.h"
#include "common/zip/zip_writer.h"

namespace zorvik {
namespace {

using namespace zip_test;

// Runs a shell command in `folder` with a UTF-8 locale; its exit code.
int RunIn(const std::wstring& folder, const std::string& command) {
  // The folder is quoted so blanks and Cyrillic letters pass through the shell. The C.UTF-8 locale
  // makes zip, unzip and Python handle the names as UTF-8 rather than ASCII.
  const std::string line = "cd '" + ToUtf8(folder) + "' && LC_ALL=C.UTF-8 " + command;
  const int status = std::system(line.c_str());
  // std::system returns a wait status. A command killed by a signal has no exit code and counts as
  // -1, which no test expects.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every file of `folder`: its name (UTF-8), size and a hash of its bytes, one a line.
std::string FilesIn(const std::wstring& folder) {
  // A sorted map makes two listings compare equal whatever order the directory iterator gives; the
  // std::hash values are compared only within one test run.
  std::map<std::string, std::string> files;
  for (const auto& item : fs::directory_iterator(NativePath(folder))) {
    const std::string bytes = ReadFileBytes(WidePath(item.path()));
    // Keyed by the bare file name, so listings of two different folders holding the same files
    // match.
    files[item.path().filename().string()] =
        std::to_string(bytes.size()) + " " + std::to_string(std::hash<std::string>()(bytes));
  }
  std::string listing;
  for (const auto& [name, summary] : files) listing += name + " " + summary + "\n";
  return listing;
}

// Each test gets a temporary folder, folder_, with a source folder of five files: a large sample,
// a Cyrillic name, an empty file, a run of zeros and a second sample. Every tool thus meets
// stored, deflated, empty and non-ASCII entries.
class ZipInteropTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    source_ = In("source");
    fs::create_directories(NativePath(source_));
    WriteFileBytes(JoinPath(source_, L"PULT.PUL"), SampleData(200000));
    WriteFileBytes(JoinPath(source_, L"Пульт «Зал».txt"), "Пульт");
    WriteFileBytes(JoinPath(source_, L"empty"), "");
    WriteFileBytes(JoinPath(source_, L"zeros.bin"), std::string(300000, '\0'));
    WriteFileBytes(JoinPath(source_, L"noise.bin"), SampleData(50000, 7));
  }

  std::vector<std::wstring> SourceFiles() const {
    std::vector<std::wstring> files;
    for (const auto& item : fs::directory_iterator(NativePath(source_))) {
      files.push_back(WidePath(item.path()));
    }
    return files;
  }

  // Extracts `zip` with our reader into a fresh folder; the files found there afterwards.
  std::string ExtractWithOurs(const std::string& zip, ZipMethod method) {
    FileStream file;
    EXPECT_TRUE(file.Open(In(zip), FileStream::Mode::kRead));
    ZipReader reader(file);
    EXPECT_TRUE(reader.Open().ok());
    for (const ZipEntry& entry : reader.entries()) {
      if (entry.size > 1000) {  // zip stores what deflate would not make smaller
        EXPECT_EQ(entry.method, method) << ToUtf8(entry.name);
      }
    }
    // Each archive gets its own folder, so extractions of different archives do not mix.
    const std::wstring target = In("ours_" + zip);
    fs::create_directories(NativePath(target));
    const ZipResult result = reader.ExtractAll(target);
    EXPECT_TRUE(result.ok()) << result.detail << " " << ToUtf8(result.entry);
    return FilesIn(target);
  }

  std::wstring source_;
};

TEST_F(ZipInteropTest, UnzipAndPythonReadOurArchives) {
  for (ZipMethod method : {ZipMethod::kDeflated, ZipMethod::kStored}) {
    const std::string name = method == ZipMethod::kStored ? "stored" : "deflated";
    SCOPED_TRACE(name);
    // The archive is written to folder_, beside source, which is where the shell commands below
    // run.
    ASSERT_TRUE(WriteZipFile(In(name + ".zip"), SourceFiles(), method).ok());

    // unzip -t checks the CRC of every entry without writing any files.
    EXPECT_EQ(RunIn(folder_, "unzip -tq " + name + ".zip >/dev/null"), 0) << "unzip -t";
    const std::wstring unzipped = In("unzip_" + name);
    EXPECT_EQ(RunIn(folder_, "unzip -q " + name + ".zip -d unzip_" + name), 0);
    EXPECT_EQ(FilesIn(unzipped), FilesIn(source_)) << "unzip extracts the same files";

    // The script runs in folder_, so 'source' is source_. ZipMethod's values 0 and 8 are the
    // numbers zipfile uses for stored and deflated, which is why the method is passed as an int.
    const std::string python =
        "import sys, zipfile, os\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "assert sorted(z.namelist()) == sorted(os.listdir('source')), z.namelist()\n"
        "for i in z.infolist():\n"
        "    assert i.compress_type == int(sys.argv[2]), i\n"
        "    assert z.read(i) == open(os.path.join('source', i.filename), 'rb').read(), i\n";
    WriteFileBytes(In("check.py"), python);
    EXPECT_EQ(RunIn(folder_, "python3 check.py " + name + ".zip " +
                                 std::to_string(static_cast<int>(method))),
              0)
        << "Python's zipfile";
  }
}

TEST_F(ZipInteropTest, WeReadArchivesOfZipAndPython) {
  const auto expected = FilesIn(source_);
  // Running inside source makes the archives name their entries by bare file name; -X leaves out
  // extra attributes, -6 deflates and -0 stores.
  ASSERT_EQ(RunIn(source_, "zip -q -6 -X ../zip6.zip *"), 0);
  EXPECT_EQ(ExtractWithOurs("zip6.zip", ZipMethod::kDeflated), expected);
  ASSERT_EQ(RunIn(source_, "zip -q -0 -X ../zip0.zip *"), 0);
  EXPECT_EQ(ExtractWithOurs("zip0.zip", ZipMethod::kStored), expected);
  // Written to a pipe, zip puts the sizes after the data (data descriptors).
  ASSERT_EQ(RunIn(source_, "zip -q -6 - * | cat > ../streamed.zip"), 0);
  EXPECT_EQ(ExtractWithOurs("streamed.zip", ZipMethod::kDeflated), expected);

  // make.py is written to folder_, outside source, so the folder it archives holds only the five
  // source files. Each pass overwrites python.zip.
  for (const char* method : {"ZIP_DEFLATED", "ZIP_STORED"}) {
    const std::string python = std::string(
                                   "import zipfile, os\n"
                                   "with zipfile.ZipFile('../python.zip', 'w', zipfile.") +
                               method +
                               ") as z:\n"
                               "    for name in os.listdir('.'):\n"
                               "        z.write(name)\n";
    WriteFileBytes(In("make.py"), python);
    ASSERT_EQ(RunIn(source_, "python3 ../make.py"), 0);
    // Both passes extract into the same ours_python.zip folder, where extraction replaces files of
    // the same name.
    EXPECT_EQ(
        ExtractWithOurs("python.zip", std::string(method) == "ZIP_STORED" ? ZipMethod::kStored
                                                                          : ZipMethod::kDeflated),
        expected)
        << method;
  }
}

}  // namespace
}  // namespace zorvik
