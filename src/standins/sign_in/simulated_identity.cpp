/*
 * Makes a repeatable identity out of what a player types. Ask opens the sign-in prompt, derives
 * the token from the answer with scrypt, and posts the identity to the main thread. Without a
 * prompt, it answers as if the player had cancelled.
 */
#include "standins/sign_in/simulated_identity.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "platform/main_thread.h"
#include "platform/sign_in_prompt.h"

namespace {

// The cost of scrypt: 32 MiB and about a tenth of a second. Changing it changes everybody's identity.
constexpr std::uint64_t kCost = 1 << 15;
constexpr std::uint64_t kBlockSize = 8;
// OpenSSL refuses to run scrypt above this limit. The need is 128 * 32768 * 8 bytes = 32 MiB and a
// little more, so a limit of exactly 32 MiB would fail.
constexpr std::uint64_t kMemoryLimit = 64 << 20;

/// Nobody remembers how they capitalised or spaced their name on the other device.
std::string Folded(std::string_view name) {
  std::string folded;
  for (const char c : name) {
    if (c != ' ') folded += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return folded;
}

}  // namespace

void SimulatedIdentity::Ask(std::string provider, Callback onAnswer) {
  const auto onPromptClosed = [provider, onAnswer](const std::optional<SignInPrompt::Answer>& answer) {
    std::optional<SimulatedIdentity> identity;
    if (answer) identity = {answer->name, Token(provider, answer->name, answer->phrase)};
    MainThread::Post({}, [onAnswer, identity] { onAnswer(identity); });
  };
  if (!SignInPrompt::instance) return onPromptClosed(std::nullopt);
  SignInPrompt::instance->Ask(provider, onPromptClosed);
}

std::string SimulatedIdentity::Token(std::string_view provider, std::string_view name,
                                     std::string_view phrase) {
  // Anna Berg and annaberg share a salt, while another provider gets another one. The phrase is
  // used exactly as typed.
  const std::string salt = fmt::format("starnolia/{}/{}", provider, Folded(name));
  std::array<unsigned char, 32> key{};
  if (!EVP_PBE_scrypt(phrase.data(), phrase.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                      salt.size(), kCost, kBlockSize, 1, kMemoryLimit, key.data(), key.size())) {
    throw std::runtime_error("scrypt is not available");
  }
  return fmt::format("{:02X}", fmt::join(key, ""));
}
