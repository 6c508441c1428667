// zorvik-data: the controller's data files as JSON.
//   zorvik-data dump FILE          PULT.PUL, PREPEAR.BKV, a command module (.ZUL), a module
//                                  project (.mca) or a package as JSON (UTF-8) on standard output
//   zorvik-data build FILE         writes PULT.PUL or PREPEAR.BKV from that JSON on standard input
//   zorvik-data describe COMMAND…  one description a line
//   zorvik-data compile PROJECT.mca MODULE.ZUL
//                                  compiles a module project, or lists its problems
//   zorvik-data pack-module MODULE.ZUL STUB OUT.exe
//                                  a module-installer package of the module on the stub
//                                  (Installer1.plu)
//   zorvik-data zip-product FOLDER ARCHIVE.zip
//                                  the suite's archive: every file below FOLDER under the one
//                                  top folder Zorvik
//   zorvik-data pack-setup SETUP_PROGRAM.exe ARCHIVE.zip OUT.exe
//                                  setup.exe: the setup program with the archive appended
// --decimal=, or --decimal=. first sets the decimal separator of project versions (by default
// the user's locale's).
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "common/byte_stream.h"
#include "common/data/database_file.h"
#include "common/data/device_names.h"
#include "common/file_paths.h"
#include "common/letter_case.h"
#include "setup/core/setup_payload.h"
#include "tools/zorvik_data/data_json.h"
#include "tools/zorvik_data/module_commands.h"
#include "tools/zorvik_data/package_json.h"

namespace zorvik {
namespace {

constexpr char kUsage[] =
    "usage: zorvik-data [--decimal=,|.] dump FILE | build FILE < JSON | describe COMMAND...\n"
    "                   | compile PROJECT.mca MODULE.ZUL | pack-module MODULE.ZUL STUB OUT.exe\n"
    "                   | zip-product FOLDER ARCHIVE.zip\n"
    "                   | pack-setup SETUP_PROGRAM.exe ARCHIVE.zip OUT.exe\n"
    "  FILE is a remote database (PULT.PUL), a menu program file (PREPEAR.BKV), a command\n"
    "  module (.ZUL) or a module project (.mca); dump also takes a package (a backup or a\n"
    "  module installer program).\n";

// Descriptions in a file dump: device names from the PREPEAR.BKV beside the file; the mixer's
// lines are not known outside the running controller, so their numbers are shown.
class FileLookups : public DescriptionLookups {
 public:
  explicit FileLookups(const std::wstring& folder) {
    LoadListsFile(folder + L"/PREPEAR.BKV", tables_);
  }
  std::vector<std::wstring> MixerDestinations() const override { return {}; }
  std::vector<std::wstring> MixerSources(int) const override { return {}; }
  std::wstring DeviceName(std::wstring_view type, std::wstring_view number) const override {
    return zorvik::DeviceName(type, number, tables_.device_names);
  }

 private:
  ProgramAndDeviceLists tables_;
};

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

int Fail(const std::string& message) {
  std::fputs(("zorvik-data: " + message + "\n").c_str(), stderr);
  return 2;
}

bool StartsWith(const std::wstring& path, const char* magic) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return false;
  return file.ReadBytes(3) == magic;
}

bool IsMenuProgramFile(const std::wstring& path) {
  return StartsWith(path, kListsFileMagic) || EndsWithIgnoringCase(path, L".BKV");
}

int Dump(const std::wstring& path, const ProjectLocale& locale) {
  if (!std::filesystem::exists(std::filesystem::path(path))) {
    return Fail("no such file: " + ToUtf8(path));
  }
  if (LooksLikeProject(path)) return DumpProject(path, locale);
  if (LooksLikeModule(path)) return DumpModule(path);
  if (StartsWith(path, kDatabaseMagic)) {
    RemoteDatabase database;
    LoadDatabaseFile(path, database);
    const auto folder = std::filesystem::path(path).parent_path().wstring();
    Print(DatabaseToJson(database, FileLookups(folder.empty() ? L"." : folder)).dump(2) + "\n");
    return 0;
  }
  if (IsMenuProgramFile(path)) {
    ProgramAndDeviceLists tables;
    LoadListsFile(path, tables);
    Print(ListsFileToJson(tables).dump(2) + "\n");
    return 0;
  }
  if (const auto package = PackageFileToJson(path)) {
    Print(package->dump(2) + "\n");
    return 0;
  }
  return Fail(
      "not a remote database (it does not start with \"PUL\"), a .BKV file nor a package: " +
      ToUtf8(path));
}

int Build(const std::wstring& path) {
  const std::string input((std::istreambuf_iterator<char>(std::cin)),
                          std::istreambuf_iterator<char>());
  const Json json = Json::parse(input, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return Fail("standard input is not JSON");
  try {
    const std::string kind = json.is_object() ? json.value("kind", "") : "";
    bool saved = false;
    if (kind == kMenuProgramsKind) {
      saved = SaveListsFile(path, ListsFileFromJson(json));
    } else {
      saved = SaveDatabaseFile(path, DatabaseFromJson(json));
    }
    return saved ? 0 : Fail("could not write " + ToUtf8(path) + " (the old file is kept)");
  } catch (const DataError& error) {
    return Fail(error.what());
  } catch (const Json::exception& error) {
    return Fail(error.what());
  }
}

int Describe(const std::vector<std::wstring>& commands) {
  const FileLookups lookups(L".");
  for (const auto& command : commands) Print(ToUtf8(DescribeCommand(command, lookups)) + "\n");
  return 0;
}

int ZipProduct(const std::wstring& folder, const std::wstring& archive) {
  const ZipResult result = WriteProductArchive(folder, archive);
  if (!result.ok()) return Fail("cannot archive " + ToUtf8(folder) + ": " + result.detail);
  Print("written " + ToUtf8(archive) + "\n");
  return 0;
}

int PackSetup(const std::wstring& program, const std::wstring& archive, const std::wstring& setup) {
  if (!WriteSetupProgram(setup, program, archive)) {
    return Fail("could not write " + ToUtf8(setup) + " from " + ToUtf8(program) + " and " +
                ToUtf8(archive));
  }
  Print("written " + ToUtf8(setup) + "\n");
  return 0;
}

int Run(std::vector<std::wstring> args) {
  ProjectLocale locale = UserProjectLocale();
  if (!args.empty() && (args[0] == L"--decimal=," || args[0] == L"--decimal=.")) {
    locale.decimal_separator = args[0].back();
    args.erase(args.begin());
  }
  if (args.size() == 2 && args[0] == L"dump") return Dump(args[1], locale);
  if (args.size() == 3 && args[0] == L"compile") return CompileModule(args[1], args[2], locale);
  if (args.size() == 4 && args[0] == L"pack-module") {
    return PackModule(args[1], args[2], args[3], locale);
  }
  if (args.size() == 3 && args[0] == L"zip-product") return ZipProduct(args[1], args[2]);
  if (args.size() == 4 && args[0] == L"pack-setup") return PackSetup(args[1], args[2], args[3]);
  if (args.size() == 2 && args[0] == L"build") return Build(args[1]);
  if (!args.empty() && args[0] == L"describe") {
    return Describe(std::vector<std::wstring>(args.begin() + 1, args.end()));
  }
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace
}  // namespace zorvik

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
  return zorvik::Run(std::vector<std::wstring>(argv + 1, argv + argc));
}
#else
int main(int argc, char** argv) {
  std::vector<std::wstring> args;
  for (int i = 1; i < argc; ++i) args.push_back(zorvik::FromUtf8(argv[i]));
  return zorvik::Run(args);
}
#endif
