/*
 * Runs the curl client against a small server on the loopback interface. The fixture opens a
 * listening socket, Serve answers one connection on a background thread with fixed bytes, and
 * Exchange runs engine frames until the callback has delivered a response. A test that expects an
 * answer calls Serve first and keeps its future, because the destructor of a future from
 * std::async waits for the thread.
 */
#include "host/curl_http.h"

#include <future>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine.h"

namespace {

using testing::HasSubstr;

class CurlHttpTest : public testing::Test {
 protected:
  void SetUp() override {
    // Keeps a proxy set in the environment from taking requests meant for the loopback server.
    setenv("no_proxy", "*", 1);
    // The port stays zero, so the system picks a free one, which getsockname then reports for the
    // URL.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof(address);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  void TearDown() override { close(listener); }

  /// Answers the next request, once it has been read up to `ending`, and gives what was read.
  std::future<std::string> Serve(std::string answer, std::string ending = "\r\n\r\n") {
    return std::async(std::launch::async, [=, this] {
      const int peer = accept(listener, nullptr, nullptr);
      std::string request;
      // Stops exactly at the ending, since the client now waits for its answer and a further read
      // would block.
      for (char byte = 0; !request.ends_with(ending) && read(peer, &byte, 1) == 1;) request += byte;
      send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(peer);
      return request;
    });
  }

  HttpResponse Exchange(HttpRequest request) {
    std::optional<HttpResponse> response;
    http.Send({}, std::move(request), [&](const HttpResponse& answer) { response = answer; });
    // Has no time limit of its own: a callback that is not called hangs the test.
    while (!response) {
      engine.RunFrame(0.001);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *response;
  }

  Engine engine;
  CurlHttp http;
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  std::string url;
};

TEST_F(CurlHttpTest, PostsAndGivesTheBodyOfAnErrorToo) {
  auto served = Serve("HTTP/1.1 429 Slow down\r\nContent-Length: 5\r\n\r\nlater", "a=1");
  const HttpResponse response =
      Exchange({HttpRequest::Method::Post, url + "/api", {{"Authorization", "Bearer 7"}}, "a=1"});
  EXPECT_EQ(response.status, 429);
  EXPECT_EQ(response.body, "later");
  EXPECT_THAT(served.get(),
              testing::AllOf(HasSubstr("POST /api "), HasSubstr("Authorization: Bearer 7\r\n")));
}

TEST_F(CurlHttpTest, WhatBringsNoWholeAnswerFailsWithAReason) {
  const auto expectFailure = [&](const HttpRequest& request, const char* reason) {
    const HttpResponse response = Exchange(request);
    EXPECT_EQ(response.status, 0) << reason;
    EXPECT_THAT(response.error, HasSubstr(reason));
  };
  expectFailure({.url = "file:///dev/null"}, "\"file\"");
  expectFailure({.url = url, .headers = {{"Name", "a\r\nInjected: b"}}}, "line break");

  auto served = Serve("HTTP/1.1 302 Found\r\nLocation: file:///dev/null\r\nContent-Length: 0\r\n\r\n");
  expectFailure({.url = url}, "\"file\"");
  // Assigning drops the former future, which first waits for its thread. The new answer promises
  // 100 bytes and sends 9, so the transfer ends early.
  served = Serve("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\ncut short");
  expectFailure({.url = url}, "remaining");
  // Nobody accepts this connection. The listen queue still completes it, so the request goes
  // unanswered until its 0.05 seconds are over.
  expectFailure({.url = url, .timeoutSeconds = 0.05}, "timed out");
}

}  // namespace
