#pragma once

#include <string_view>

/// The names on which client and server agree; docs/server.md describes the protocol.
namespace protocol {

inline constexpr std::string_view kTitleId = "starnolia";

/// A call is a POST to this path followed by the call's name.
inline constexpr std::string_view kApiPath = "/api/";
inline constexpr std::string_view kLocationPath = "/check";
inline constexpr std::string_view kChatPath = "/chat";
/// Precedes the session ticket in the Authorization header.
inline constexpr std::string_view kBearerPrefix = "Bearer ";

inline constexpr std::string_view kChatChannel = "LiveKeno";

}  // namespace protocol
