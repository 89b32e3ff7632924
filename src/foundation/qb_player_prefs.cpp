/*
 * Stores each entry under an encrypted name with an encrypted value, and undoes both on reading. A
 * write turns the value into text, pads and encrypts it, and encodes the bytes as Base64; a read
 * looks up the encrypted name and runs the same steps backwards. This lookup works because the
 * cipher is deterministic: equal names always give equal stored names. Numbers share the path of
 * strings, so `SetInt` with 5 stores the text "5". The two ciphers are static and keep state
 * between the calls of one run, so calls must not overlap on different threads.
 */
#include "foundation/qb_player_prefs.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "foundation/globals_accessor.h"
#include "foundation/number_format.h"
#include "foundation/player_pref_keys.h"
#include "foundation/qb_serialize.h"
#include "platform/config.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/utf8.h"

namespace Quillbrook::Utils {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* WritableBytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }
int Length(std::string_view text) { return static_cast<int>(text.size()); }

/// One direction of the store's cipher. It is set up once, since that costs far more than a block does.
class Cipher {
 public:
  // The values 0 and 1 are what OpenSSL expects as its direction argument, so the order matters.
  enum Direction { kDecrypt, kEncrypt };

  explicit Cipher(Direction direction) {
    const std::string key = Config::Get("storeKey");
    if (key.size() != kKeyBytes) throw std::runtime_error("storeKey must have 32 characters");
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr, direction)) {
      throw std::runtime_error("AES is not available");
    }
  }

  std::optional<std::string> Run(std::string_view input) {
    // Padding adds 1 to 16 bytes, so one spare block is enough: 4 bytes become 16, and 16 become
    // 32.
    std::string output(input.size() + kBlockBytes, '\0');
    int body = 0;
    int tail = 0;
    if (EVP_CipherUpdate(context.get(), WritableBytes(output), &body, Bytes(input), Length(input)) &&
        EVP_CipherFinal_ex(context.get(), WritableBytes(output) + body, &tail)) {
      output.resize(body + tail);
      return output;
    }
    EVP_CipherInit_ex(context.get(), nullptr, nullptr, nullptr, nullptr, -1);  // drops the unfinished block
    return std::nullopt;
  }

 private:
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context{EVP_CIPHER_CTX_new(),
                                                                          EVP_CIPHER_CTX_free};
};

std::string ToBase64(std::string_view bytes) {
  // Every 3 bytes, or what is left of them, take 4 characters: 16 bytes give (16 + 2) / 3 * 4 =
  // 24. The encoder also writes a closing zero, which falls on the string's own terminator.
  std::string text((bytes.size() + 2) / 3 * 4, '\0');
  EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), Length(bytes));
  return text;
}

std::size_t Base64Padding(std::string_view text) {
  return text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
}

std::string FromBase64(std::string_view text) {
  // The decoder counts padding as zero bytes, which are cut off afterwards: 24 characters ending
  // in "==" give 18 bytes, then 16. The length must be a multiple of 4, which `DecryptAES` checks
  // first.
  std::string bytes(text.size() / 4 * 3, '\0');
  EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), Length(text));
  bytes.resize(bytes.size() - Base64Padding(text));
  return bytes;
}

/// Nothing for a missing entry. A damaged one is set to `repair`.
template <class T>
std::optional<std::string> ReadEncrypted(std::string_view key, T repair) {
  const std::string stored = Settings::GetString(QBPlayerPrefs::EncryptAES(key));
  // Empty can only mean missing here, since even an empty value is stored as one padded block of
  // 24 characters.
  if (stored.empty()) return std::nullopt;
  if (auto text = QBPlayerPrefs::DecryptAES(stored)) return text;
  const std::string text = QBSerialize::TextOf(repair);
  QBPlayerPrefs::SetString(key, text);
  return text;
}

// A text that decrypts but is no number gives `fallback` and stays stored; only one that fails to
// decrypt is overwritten with `repair`.
template <class Number>
Number ReadEncryptedNumber(std::string_view key, Number fallback, Number repair) {
  const auto text = ReadEncrypted(key, repair);
  return text ? NumberFormat::TryParse<Number>(*text).value_or(fallback) : fallback;
}

}  // namespace

std::string QBPlayerPrefs::GetString(std::string_view key, std::string_view fallback) {
  if (!GlobalsAccessor::UsingEncryption()) return Settings::GetString(key, fallback);
  auto text = ReadEncrypted(key, fallback);
  return text ? std::move(*text) : std::string(fallback);
}

// The encryption flag is read before `UsingEncryption` is asked, since its own entry is written
// encrypted like the rest. When it is missing, the caller's fallback holds.
int QBPlayerPrefs::GetInt(std::string_view key, int fallback) {
  // A damaged flag is repaired to on: were it off, start-up would write defaults over the player's state.
  if (key == PlayerPrefKeys::USING_ENCRYPTION.name) return ReadEncryptedNumber(key, fallback, 1);
  if (!GlobalsAccessor::UsingEncryption()) return Settings::GetInt(key, fallback);
  return ReadEncryptedNumber(key, fallback, fallback);
}

float QBPlayerPrefs::GetFloat(std::string_view key, float fallback) {
  if (!GlobalsAccessor::UsingEncryption()) return Settings::GetFloat(key, fallback);
  return ReadEncryptedNumber(key, fallback, fallback);
}

void QBPlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Settings::SetString(EncryptAES(key), EncryptAES(value));
}

void QBPlayerPrefs::SetInt(std::string_view key, int value) { SetString(key, NumberFormat::General(value)); }

void QBPlayerPrefs::SetFloat(std::string_view key, float value) {
  SetString(key, NumberFormat::General(value));
}

std::string QBPlayerPrefs::EncryptAES(std::string_view text) {
  static Cipher cipher(Cipher::kEncrypt);
  return ToBase64(cipher.Run(text).value());
}

std::optional<std::string> QBPlayerPrefs::DecryptAES(std::string_view base64) {
  static Cipher cipher(Cipher::kDecrypt);
  if (!IsBase64String(base64)) return std::nullopt;
  auto text = cipher.Run(FromBase64(base64));
  if (!text) Log::Info("modification in playerPrefs detected. Overwriting to default value");
  // Decrypting can succeed and still yield bytes that are not UTF-8. Such text is decoded and
  // encoded again and counts as read, so the entry is not repaired.
  if (text && !Utf8::IsValid(*text)) return Utf8::Encode(Utf8::Decode(*text));
  return text;
}

bool QBPlayerPrefs::IsBase64String(std::string_view text) {
  if (text.size() % 4 != 0) return false;
  // At most two "=" are taken off the end, so "QQ==" passes, while "Q===" leaves "Q=" and fails.
  text.remove_suffix(Base64Padding(text));
  return std::ranges::all_of(text, [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
  });
}

}  // namespace Quillbrook::Utils
