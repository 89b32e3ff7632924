#pragma once

#include <cstddef>

/// How much a caller may send and store. docs/server.md lists these.
namespace server::limits {

inline constexpr size_t kBodyBytes = 256 * 1024;
inline constexpr int kJsonDepth = 32;

/// Keys, ids and names that are not shown to players.
inline constexpr size_t kNameBytes = 128;
/// Device ids and identity tokens.
inline constexpr size_t kSecretBytes = 4096;
inline constexpr size_t kDisplayNameCharacters = 32;

inline constexpr size_t kValueBytes = 128 * 1024;
inline constexpr int kUserDataBytes = 256 * 1024;
inline constexpr int kUserDataKeys = 64;
inline constexpr int kIdentitiesPerPlayer = 64;
inline constexpr int kTokensPerPlayer = 32;
inline constexpr int kStatisticsPerPlayer = 64;
inline constexpr int kSalesPerPlayer = 100'000;
inline constexpr int kGroupsPerPlayer = 8;
inline constexpr int kObjectsPerGroup = 16;
inline constexpr size_t kObjectBytes = 32 * 1024;
inline constexpr int kPageEntries = 100;

inline constexpr size_t kChatMessageBytes = 4096;
inline constexpr size_t kChatFrameBytes = 32 * 1024;

}  // namespace server::limits
