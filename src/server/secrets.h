#pragma once

#include <string>
#include <string_view>

namespace server {

/// `bytes` bytes from the operating system's secure generator, as upper-case hexadecimal digits.
std::string RandomHex(size_t bytes);

/// SHA-256 as hexadecimal digits: the only form in which a secret is stored.
std::string Digest(std::string_view secret);

/// The public user id, 16 decimal digits, of whoever holds this Facebook token. The token can't be had from
/// the id, provided that it is hard to guess.
std::string FacebookUserId(std::string_view accessToken);

}  // namespace server
