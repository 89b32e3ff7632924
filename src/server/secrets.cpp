/*
 * Makes random tokens and SHA-256 digests as upper-case hexadecimal text, and derives a numeric
 * user id from such a digest.
 */
#include "server/secrets.h"

#include <array>
#include <span>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

namespace server {
namespace {

std::string Hex(std::span<const unsigned char> bytes) { return fmt::format("{:02X}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomHex(size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("No secure random");
  return Hex(random);
}

std::string Digest(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return Hex(digest);
}

std::string FacebookUserId(std::string_view accessToken) {
  constexpr uint64_t kSmallest = 1'000'000'000'000'000;
  // The prefix makes this a different digest from Digest(accessToken), so the public id reveals no
  // digits of that one.
  const std::string digest = Digest(fmt::format("public id of {}", accessToken));
  // 16 hexadecimal digits just fill 64 bits. The remainder is below 9 * 10^15, so the sum lies
  // between 10^15 and 10^16 - 1.
  return std::to_string(kSmallest + std::stoull(digest.substr(0, 16), nullptr, 16) % (9 * kSmallest));
}

}  // namespace server
