#pragma once

#include "host/sqlite_settings_file.h"
#include "platform/secure_store.h"

/// The keychain of a profile: a file of its own, of mode 0600.
class FileSecureStore : public SecureStore {
 public:
  explicit FileSecureStore(std::filesystem::path path);
  ~FileSecureStore() override { Flush(); }

  std::optional<std::string> Get(const std::string& key) const override;
  void Set(const std::string& key, const std::string& value) override;
  void Remove(const std::string& key) override;

 private:
  /// What can't be written now is tried again with the next change, and at the end.
  void Flush();

  SqliteSettingsFile file;
  std::map<std::string, SettingValue> secrets;
  SettingsFile::Changes unwritten;
};
