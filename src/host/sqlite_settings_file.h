#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings.h"

namespace SQLite {
class Database;
}

/// Settings in an SQLite file that only its owner can read.
class SqliteSettingsFile : public SettingsFile {
 public:
  /// A damaged file is set aside as "<name>.damaged-<number>" and a new one begun. Throws when the file
  /// can't be opened for any other reason.
  explicit SqliteSettingsFile(std::filesystem::path file);
  ~SqliteSettingsFile() override;

  std::map<std::string, SettingValue> ReadAll() override;
  void Write(const Changes& changes) override;

 private:
  /// Returns false when the file is damaged.
  bool TryOpen();
  void SetAside();

  std::filesystem::path path;
  std::unique_ptr<SQLite::Database> database;
};
