#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/event.h"

using SettingValue = std::variant<std::string, int, float>;

/// Where the settings last. Implemented by the host.
class SettingsFile {
 public:
  /// New values by key; no value deletes the key.
  using Changes = std::map<std::string, std::optional<SettingValue>, std::less<>>;

  virtual ~SettingsFile() = default;

  virtual std::map<std::string, SettingValue> ReadAll() = 0;
  /// Writes all of the changes or, throwing, none.
  virtual void Write(const Changes& changes) = 0;
};

/// The key-value settings store. Reads are served from memory. All writes of a frame are committed together
/// at its end, so a crash never keeps one without the others. A key of another type reads as missing.
class Settings {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static bool HasKey(std::string_view key);

  static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  /// Runs `action` in a later frame, once all that this frame writes is safely in the file.
  static void AfterCommit(Action action);

  /// Reads the file and commits to it from now on. Until then the settings live in memory only.
  static void Open(SettingsFile& file);

 private:
  friend class Engine;

  static void Set(std::string_view key, SettingValue value);
  /// A failed commit is logged, and its changes are tried again a little later, or at once if `urgent`.
  static void Commit(bool urgent = false);
  static void Reset();
};
