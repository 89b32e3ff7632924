#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/c_handle.h"

/// The folder that holds one player's files, locked against other games for as long as this exists.
class ProfileFolder {
 public:
  /// Under the XDG data folder.
  static std::filesystem::path DefaultPath();

  /// Creates the folder if need be. Throws when it can't be written or another game holds it.
  explicit ProfileFolder(std::filesystem::path folder);

  const std::filesystem::path& Path() const { return path; }
  /// Random, and the same each time this profile is opened.
  const std::string& DeviceIdentifier() const { return deviceIdentifier; }

 private:
  static void CloseFile(std::FILE* file) { std::fclose(file); }

  void Lock();
  void LoadDeviceIdentifier();
  [[noreturn]] void ThrowUnwritable(std::error_code error) const;

  std::filesystem::path path;
  CHandle<std::FILE, CloseFile> lock;
  std::string deviceIdentifier;
};
