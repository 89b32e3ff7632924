#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillbrook::Utils {

/// The store of the player's state: entries of the settings whose name and value are both encrypted, with
/// AES-256 in ECB mode under the build's `storeKey`, and written as Base64.
///
/// Writes are always encrypted. Until start-up has set `GlobalsAccessor::UsingEncryption`, reads go to the
/// plain entry of the same name. An entry that does not decrypt is replaced by the default; no read throws.
class QBPlayerPrefs {
 public:
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);

  static void SetString(std::string_view key, std::string_view value);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);

  static std::string EncryptAES(std::string_view text);
  /// Nothing for a text that is not Base64, or that does not decrypt; the latter is logged.
  static std::optional<std::string> DecryptAES(std::string_view base64);
  static bool IsBase64String(std::string_view text);
};

}  // namespace Quillbrook::Utils
