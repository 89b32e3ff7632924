#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// Holds a server-sent gift on the device between its deletion on the backend and its claim. Neither of the
/// two is sure to happen, and a gift must be paid exactly once all the same.
namespace GiftEscrow {

/// Holds the gift, and has the backend delete it.
void Take(std::int64_t coins);
std::optional<std::int64_t> Unclaimed();
void MarkClaimed();

/// Counts the finished deletions. A read of the backend that spans one says nothing about what is there now.
int Deletions();
/// The gift in a value read from the backend. Nothing when that is no positive whole number, or is the gift
/// that was taken already, whose deletion is then tried again.
std::optional<std::int64_t> NewGiftIn(std::string_view value);

}  // namespace GiftEscrow
