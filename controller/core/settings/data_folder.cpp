/*
 * Builds the data and sound folder paths by appending fixed names to the program folder. It also
 * lists the .wav files of a folder, sorted by name without regard to letter case.
 */
#include "controller/core/settings/data_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "common/file_paths.h"
#include "common/letter_case.h"
#include "common/suite_contract.h"

namespace zorvik {

std::wstring DataFolder(const std::wstring& program_folder) {
  return program_folder + kDataFolderName + L"\\";
}

std::wstring SoundFolder(const std::wstring& program_folder) {
  return DataFolder(program_folder) + L"Sound\\";
}

std::vector<std::wstring> ListSoundFiles(const std::wstring& folder) {
  std::vector<std::wstring> names;
  std::error_code error;
  // The loop stops at the first iteration error, so a folder that fails partway yields the names
  // gathered so far.
  for (std::filesystem::directory_iterator it(NativePath(folder), error), end; !error && it != end;
       it.increment(error)) {
    std::wstring name = WidePath(it->path().filename());
    // An error from is_regular_file sets `error` and also ends the loop at the next step.
    if (it->is_regular_file(error) && EndsWithIgnoringCase(name, L".wav")) {
      names.push_back(std::move(name));
    }
  }
  std::sort(names.begin(), names.end(), [](const std::wstring& a, const std::wstring& b) {
    const std::wstring upper_a = UpperCase(a), upper_b = UpperCase(b);
    // Names that are equal in upper case fall back to an exact comparison. For example, "b.wav",
    // "a.wav" and "A.wav" sort as "A.wav", "a.wav", "b.wav".
    return upper_a != upper_b ? upper_a < upper_b : a < b;
  });
  return names;
}

}  // namespace zorvik
