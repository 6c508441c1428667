// Where the controller keeps its data: the folder SERVICE of the program folder (the remote
// database, the menu programs, the help pages) and in it Sound, the confirmation sounds.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

// `program_folder` ends with a backslash; so do the folders returned.
std::wstring DataFolder(const std::wstring& program_folder);
std::wstring SoundFolder(const std::wstring& program_folder);

// The names (with extension, without folder) of the .wav files of `folder`, the extension in
// any letter case; sorted by name, Latin and Russian letters without regard to case. Empty
// when the folder cannot be read.
std::vector<std::wstring> ListSoundFiles(const std::wstring& folder);

}  // namespace zorvik
