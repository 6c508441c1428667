/*
 * Implements zorvik-data's commands for command modules and module projects: finding the user's
 * decimal separator, recognising module and project files, dumping either as indented JSON,
 * compiling a project into a module, and packing a module into an installer. Errors reading or
 * writing a file go through Fail, which writes to standard error and returns 2. Problems in a
 * project's content return 1 after they are listed. The locale from UserProjectLocale decides how
 * project versions are read, and how the installer's version is written.
 */
#include "tools/zorvik_data/module_commands.h"

#include <clocale>
#include <cstdio>

#include "common/byte_stream.h"
#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/module/module_file.h"
#include "common/package/package_file.h"
#include "common/package/package_payloads.h"
#include "common/zip/zip_writer.h"
#include "maker/core/module_compiler.h"
#include "tools/zorvik_data/module_json.h"

namespace zorvik {
namespace {

void Print(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

// Every file error in these commands exits with 2.
int Fail(const std::string& message) {
  std::fputs(("zorvik-data: " + message + "\n").c_str(), stderr);
  return 2;
}

// The error window's lines: its caption, then every message indented.
void PrintMessages(const wchar_t* caption, const std::vector<std::wstring>& messages) {
  // No messages means no output, not even the caption.
  if (messages.empty()) return;
  Print(ToUtf8(caption) + "\n");
  for (const auto& message : messages) Print("  " + ToUtf8(message) + "\n");
}

}  // namespace

// The program's numeric locale is switched to the user's only long enough to read its decimal
// point, then set back, so other number handling is unchanged. Only ',' or '.' replaces
// ProjectLocale's default.
ProjectLocale UserProjectLocale() {
  ProjectLocale locale;
  // The name is copied into a std::string because a later setlocale call may overwrite the string
  // it returns.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  if (std::setlocale(LC_NUMERIC, "")) {
    const char* point = std::localeconv()->decimal_point;
    if (point && (point[0] == ',' || point[0] == '.')) locale.decimal_separator = point[0];
  }
  std::setlocale(LC_NUMERIC, previous.c_str());
  return locale;
}

bool LooksLikeModule(const std::wstring& path) {
  FileStream file;
  // Either the magic bytes or the name is enough, so a .ZUL file that cannot be opened still
  // counts as a module.
  if (file.Open(path, FileStream::Mode::kRead) && file.ReadBytes(3) == kModuleMagic) return true;
  return EndsWithIgnoringCase(path, L".ZUL");
}

bool LooksLikeProject(const std::wstring& path) { return EndsWithIgnoringCase(path, L".MCA"); }

int DumpModule(const std::wstring& path) {
  FileStream file;
  if (!file.Open(path, FileStream::Mode::kRead)) return Fail("cannot read " + ToUtf8(path));
  ModuleSummary summary;
  // The scan's result is shown only as "accepted" in the JSON. The stream is rewound because the
  // scan read from it.
  const bool accepted = ScanModule(file, summary);
  file.Seek(0);
  CommandModule module;
  switch (ReadCommandModule(file, module)) {
    case ModuleReadResult::kNotModule:
      return Fail("not a command module (it does not start with \"ZUL\"): " + ToUtf8(path));
    case ModuleReadResult::kUnknownFormat:
      return Fail("unknown command-module format " + std::to_string(module.header.ver_format) +
                  ": " + ToUtf8(path));
    // Any other read result still prints the module as read.
    default:
      break;
  }
  Print(ModuleToJson(module, accepted).dump(2) + "\n");
  return 0;
}

int DumpProject(const std::wstring& path, const ProjectLocale& locale) {
  ModuleProject project;
  const ProjectOpenResult result = OpenProjectFile(path, locale, project);
  // Only an unreadable file exits with 2. Otherwise the messages are printed, the project is added
  // only when it loaded, and the exit code is 0 for loaded and 1 otherwise.
  if (result.outcome == ProjectOpenResult::Outcome::kUnreadable) {
    return Fail("cannot read " + ToUtf8(path));
  }
  Json messages = Json::array();
  for (const auto& message : result.messages) messages.push_back(ToUtf8(message));
  Json json = {{"kind", kModuleProjectKind},
               {"decimal_separator", std::string(1, static_cast<char>(locale.decimal_separator))},
               {"messages", messages}};
  if (result.outcome == ProjectOpenResult::Outcome::kLoaded)
    json["project"] = ProjectToJson(project);
  Print(json.dump(2) + "\n");
  return result.outcome == ProjectOpenResult::Outcome::kLoaded ? 0 : 1;
}

int CompileModule(const std::wstring& project_path, const std::wstring& module_path,
                  const ProjectLocale& locale) {
  ModuleProject project;
  const ProjectOpenResult opened = OpenProjectFile(project_path, locale, project);
  if (opened.outcome == ProjectOpenResult::Outcome::kUnreadable) {
    return Fail("cannot read " + ToUtf8(project_path));
  }
  // Open messages are printed and counted even when the project loaded, so a project that loaded
  // with messages is still not written.
  PrintMessages(kOpenErrorsCaption, opened.messages);
  if (opened.outcome != ProjectOpenResult::Outcome::kLoaded) return 1;
  const std::vector<std::wstring> problems = ValidateProject(project);
  PrintMessages(kCompileErrorsCaption, problems);
  // For example, 0 open messages and 2 validation problems print "2 problem(s); nothing written"
  // and return 1.
  const size_t count = opened.messages.size() + problems.size();
  if (count > 0) {
    std::fputs(("zorvik-data: " + std::to_string(count) + " problem(s); nothing written\n").c_str(),
               stderr);
    return 1;
  }
  if (!WriteModule(module_path, project)) {
    return Fail("could not write " + ToUtf8(module_path) + " (the old file is kept)");
  }
  // The command count reported is the row count of the project's table.
  Print("written " + ToUtf8(module_path) + ": " + std::to_string(project.table.RowCount()) +
        " commands\n");
  return 0;
}

int PackModule(const std::wstring& module_path, const std::wstring& stub,
               const std::wstring& package, const ProjectLocale& locale) {
  FileStream module;
  if (!module.Open(module_path, FileStream::Mode::kRead)) {
    return Fail("cannot read " + ToUtf8(module_path));
  }
  ModuleSummary summary;
  // The scan both decides whether the module is accepted and fills the summary with the
  // application, author and version used for the installer header.
  if (!ScanModule(module, summary)) {
    return Fail("not a command module the controller lists: " + ToUtf8(module_path));
  }
  // The file is closed before the ZIP writer reads the module again by its path.
  module.Close();
  MemoryStream archive;
  ZipWriter writer(archive);
  ZipResult zipped = writer.AddFile(module_path);
  // Finish runs only after a successful AddFile, so the reported detail is from the first step
  // that failed.
  if (zipped.ok()) zipped = writer.Finish();
  if (!zipped.ok()) return Fail("cannot archive " + ToUtf8(module_path) + ": " + zipped.detail);

  const InstallerHeader header = {
      summary.application, summary.author,
      InstallerVersionText(summary.header.ver_module.ToDouble(), locale.decimal_separator)};
  // WritePackage takes the stub and has the callback write the installer payload, with the header
  // and the archive, into its output.
  const bool written = WritePackage(package, stub, [&](ByteStream& out) {
    WriteInstallerPayload(out, header, archive);
    return true;
  });
  if (!written) {
    return Fail("could not write " + ToUtf8(package) + " from the stub " + ToUtf8(stub));
  }
  Print("written " + ToUtf8(package) + ": " + ToUtf8(header.application) + ", " +
        ToUtf8(header.version) + "\n");
  return 0;
}

}  // namespace zorvik
