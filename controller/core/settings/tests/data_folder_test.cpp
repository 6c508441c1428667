/*
 * Checks that the data and sound folders are built under the program folder, and that the sound
 * list takes only .wav files in any letter case, sorted without regard to case.
 */
#include "controller/core/settings/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/file_paths.h"

namespace zorvik {
namespace {

namespace fs = std::filesystem;

TEST(DataFolderTest, LiesInTheProgramFolder) {
  EXPECT_EQ(DataFolder(L"C:\\ZORVIK\\"), L"C:\\ZORVIK\\SERVICE\\");
  EXPECT_EQ(SoundFolder(L"C:\\ZORVIK\\"), L"C:\\ZORVIK\\SERVICE\\Sound\\");
}

TEST(DataFolderTest, ListsTheWavFilesByNameIgnoringCase) {
  std::random_device seed;
  // A random suffix keeps separate runs from sharing the folder.
  const fs::path folder = fs::temp_directory_path() / ("zorvik_sounds_" + std::to_string(seed()));
  // A folder named like a sound file must not be listed.
  fs::create_directories(folder / "folder.wav");
  for (const wchar_t* name : {L"Щелчок.wav", L"гонг.WAV", L"beep.Wav", L"Alarm.wav", L"notes.txt",
                              L"wav", L"song.wave"}) {
    std::ofstream(folder / NativePath(name)) << "RIFF";
  }

  EXPECT_EQ(ListSoundFiles(WidePath(folder)),
            (std::vector<std::wstring>{L"Alarm.wav", L"beep.Wav", L"гонг.WAV", L"Щелчок.wav"}));
  fs::remove_all(folder);
  EXPECT_TRUE(ListSoundFiles(WidePath(folder)).empty());
}

}  // namespace
}  // namespace zorvik
