/*
 * Gives tests a bare TCP connection, so that they can send malformed or unfinished HTTP. Exchange
 * does a whole round: connect, send, and read until the server hangs up. PostText builds a
 * well-formed call around a body that may be nonsense.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

/// A blocking connection to a server on loopback, for what no proper client would send.
class RawSocket {
 public:
  explicit RawSocket(const std::string& url) : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // Limits each wait for data to a minute; recv then fails with EAGAIN, which ReadToEnd turns
    // into an exception instead of blocking for good.
    const timeval patience{.tv_sec = 60};
    setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1))),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("Cannot connect to " + url);
    }
  }
  RawSocket(const RawSocket&) = delete;
  ~RawSocket() { close(descriptor); }

  // MSG_NOSIGNAL matters when the server hangs up early: without it, SIGPIPE would end the test
  // program.
  void Send(std::string_view bytes) { send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  /// All that arrives until the server hangs up; throws when it never does.
  std::string ReadToEnd() {
    std::string text;
    for (char chunk[4096];;) {
      const ssize_t count = recv(descriptor, chunk, sizeof chunk, 0);
      if (count < 0 && errno == EAGAIN) throw std::runtime_error("The server did not hang up");
      // Zero is an orderly end; another error, such as a reset, also counts as hanging up and
      // keeps the text so far.
      if (count <= 0) return text;
      text.append(chunk, count);
    }
  }

 private:
  int descriptor;
};

// "Connection: close" makes the server hang up after answering, which ReadToEnd waits for.
inline std::string PostText(std::string_view call, std::string_view body, std::string_view ticket = "") {
  return fmt::format(
      "POST /api/{} HTTP/1.1\r\nConnection: close\r\nAuthorization: Bearer {}\r\nContent-Length: "
      "{}\r\n\r\n{}",
      call, ticket, body.size(), body);
}

inline std::string Exchange(const std::string& url, std::string_view request) {
  RawSocket socket(url);
  socket.Send(request);
  return socket.ReadToEnd();
}
