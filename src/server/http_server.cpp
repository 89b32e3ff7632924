/*
 * Serves HTTP and the chat's WebSocket from one io_context, whose handlers run on the thread that
 * calls Run. The acceptor gives each socket to an HttpSession, which reads a request, has it
 * routed, writes the answer and starts again. An upgrade on the chat path moves the socket to a
 * ChatSession instead. Sessions are owned by the handlers of their own pending operations and
 * share one Site, which therefore has to outlive the context.
 */
#include "server/http_server.h"

#include <charconv>
#include <deque>
#include <optional>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <sys/resource.h>

#include "protocol/wire.h"
#include "server/http_route.h"
#include "server/limits.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Request = HttpRequest;

constexpr int kMaxConnections = 8192;
/// A subscriber with this many frames waiting has stopped reading.
constexpr size_t kMaxQueuedFrames = 4096;
constexpr std::chrono::milliseconds kAcceptPause{100};

/// What all connections share.
struct Site {
  Core& core;
  std::chrono::milliseconds timeout;
  // Kept by Connection's constructor and destructor. A plain int is enough because connections
  // live on one thread.
  int connections = 0;
  bool closing = false;
};

/// A connection lives as long as one of its operations is pending.
template <class Derived>
class Connection : public std::enable_shared_from_this<Derived> {
 protected:
  explicit Connection(Site& site) : site(site) { ++site.connections; }
  ~Connection() { --site.connections; }

  /// A completion handler that keeps the connection alive.
  auto Then(void (Derived::*step)(error_code)) {
    // The handler holds a shared pointer and drops extra results such as byte counts. A step that
    // starts no further operation thus ends the connection: the last pointer goes, and the
    // destructor closes the socket.
    return [self = this->shared_from_this(), step](error_code error, auto&&...) { ((*self).*step)(error); };
  }

  Site& site;
};

// Passes frames between a WebSocket and its ChatConnection. A stream allows one read and one write
// at a time, so a read is started only after the handshake or by the previous read's handler, and
// a write only when none is pending.
class ChatSession : public Connection<ChatSession> {
 public:
  // The timer's expiry is fixed here, so the handshake uses up part of the time to sign in.
  ChatSession(Site& site, tcp::socket socket)
      : Connection(site), stream(std::move(socket)), signInTimer(stream.get_executor(), site.timeout) {}

  void Start(const Request& upgrade) {
    // The second value is the idle limit, and Beast pings after half of it. With a timeout of 20
    // s, a silent peer is pinged after 20 s and has 20 s more to answer.
    stream.set_option(
        websocket::stream_base::timeout{site.timeout, 2 * site.timeout, /*keep_alive_pings=*/true});
    stream.read_message_max(limits::kChatFrameBytes);
    stream.auto_fragment(false);
    stream.async_accept(upgrade, Then(&ChatSession::OnAccepted));
  }

 private:
  void OnAccepted(error_code error) {
    if (error) return;
    // The callback holds a plain `this`: a shared pointer kept by the line would form a cycle, and
    // the session would never be destroyed.
    line = site.core.ConnectChat([this, &site = site](ChatFrame frame) {
      // While the context is torn down, a session that ends may still cause frames for others, and
      // these must not start new writes.
      if (!site.closing) Queue(std::move(frame));
    });
    signInTimer.async_wait(Then(&ChatSession::OnSignInOverdue));
    stream.async_read(buffer, Then(&ChatSession::OnRead));
  }

  void OnSignInOverdue(error_code cancelled) {
    if (!cancelled) Drop();
  }

  void OnRead(error_code error) {
    signInTimer.cancel();
    if (error) {
      // Leaves the chat at once, although a pending write may keep the session itself alive a
      // little longer.
      line.reset();
      return Drop();
    }
    line->Receive({static_cast<const char*>(buffer.data().data()), buffer.size()});
    buffer.clear();
    // Without a further read, the session ends once the refusal is written.
    if (line->IsSignedIn()) stream.async_read(buffer, Then(&ChatSession::OnRead));
  }

  void Queue(ChatFrame frame) {
    if (outbox.size() >= kMaxQueuedFrames) return Drop();
    // The frame being written stays at the front until OnWritten removes it. A size of 1 after the
    // push therefore means that no write is pending; with 2 or more, OnWritten will get to this
    // frame.
    outbox.push_back(std::move(frame));
    if (outbox.size() == 1) WriteNext();
  }

  // The buffer only refers to the frame's bytes, which is why the frame must stay in the outbox
  // until it is written. Adding to the back of a deque doesn't move it.
  void WriteNext() { stream.async_write(asio::buffer(*outbox.front()), Then(&ChatSession::OnWritten)); }

  void OnWritten(error_code error) {
    if (error) return Drop();
    outbox.pop_front();
    if (!outbox.empty()) WriteNext();
  }

  // Closes the socket without a closing handshake. Pending operations then fail, and their
  // handlers let go of the session.
  void Drop() {
    error_code ignored;
    stream.next_layer().close(ignored);
  }

  websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
  asio::steady_timer signInTimer;
  beast::flat_buffer buffer;
  std::deque<ChatFrame> outbox;
  std::unique_ptr<ChatConnection> line;
};

// Without a '?', find returns npos and substr keeps the whole target. The view points into the
// request and must not outlive it.
std::string_view PathOf(const Request& request) {
  const std::string_view target = request.target();
  return target.substr(0, target.find('?'));
}

// A missing header and one with another scheme both give an empty ticket.
std::string_view TicketOf(const Request& request) {
  const std::string_view header = request[http::field::authorization];
  return header.starts_with(protocol::kBearerPrefix) ? header.substr(protocol::kBearerPrefix.size()) : "";
}

class HttpSession : public Connection<HttpSession> {
 public:
  HttpSession(Site& site, tcp::socket socket) : Connection(site), stream(std::move(socket)) {}

  void ReadRequest() {
    // A parser reads just one message, so each request gets a new one.
    parser.emplace().body_limit(limits::kBodyBytes);
    // One deadline covers the wait for the request, its header and its body, since nothing renews
    // it before Respond. An idle kept-alive connection ends by it too.
    stream.expires_after(site.timeout);
    http::async_read_header(stream, buffer, *parser, Then(&HttpSession::OnHeader));
  }

 private:
  // The header is read apart from the body because a client that sent "Expect: 100-continue" may
  // hold its body back until it is told to go on. A request without a body is complete already.
  void OnHeader(error_code error) {
    if (error || parser->is_done()) return OnRequest(error);
    if (!beast::iequals(parser->get()[http::field::expect], "100-continue")) return ReadBody({});
    response = {http::status::continue_, parser->get().version()};
    http::async_write(stream, response, Then(&HttpSession::ReadBody));
  }

  void ReadBody(error_code error) {
    if (!error) http::async_read(stream, buffer, *parser, Then(&HttpSession::OnRequest));
  }

  void OnRequest(error_code error) {
    // A peer that closed between two requests, or ran out of time, gets no answer. After the other
    // errors the connection can't be kept, as the start of a next request is unknown.
    if (error == http::error::end_of_stream || error == beast::error::timeout) return;
    if (error == http::error::body_limit || error == http::error::header_limit) {
      return Respond(ErrorAnswer(PlayFabErrorCode::DataLengthExceeded, "The request is too large"), false);
    }
    if (error)
      return Respond(ErrorAnswer(PlayFabErrorCode::InvalidParams, "Not a valid HTTP request"), false);

    const Request request = parser->release();
    if (websocket::is_upgrade(request) && PathOf(request) == protocol::kChatPath) {
      // The new session takes over the socket. This one starts nothing more and ends with its
      // handler, so both are counted for a moment.
      return std::make_shared<ChatSession>(site, stream.release_socket())->Start(request);
    }
    // An answer to HEAD has no body, so ours must not be taken for the start of the next one.
    Respond(Route(site.core, request), request.keep_alive() && request.method() != http::verb::head);
  }

  void Respond(Answer answer, bool keepAlive) {
    // The response is a member because async_write refers to it until the write is done.
    response = {static_cast<http::status>(answer.status), /*version=*/11, std::move(answer.body)};
    response.set(http::field::content_type, "application/json");
    response.keep_alive(keepAlive);
    response.prepare_payload();
    stream.expires_after(site.timeout);
    http::async_write(stream, response, Then(&HttpSession::OnResponded));
  }

  void OnResponded(error_code error) {
    if (error) return;
    // Assigning would keep the body's capacity, for every idle connection.
    std::string().swap(response.body());
    // Frees spare capacity only: bytes of a next request that arrived early stay for the next
    // parser.
    buffer.shrink_to_fit();
    if (response.keep_alive()) return ReadRequest();
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
    Drain(error);
  }

  // Closing with input unread would reset the connection, and the peer could lose the answer.
  void Drain(error_code error) {
    constexpr size_t kChunk = 16 * 1024;
    // The bytes are never committed, so each read reuses the same space. Reading ends when the
    // peer closes, or at the deadline that Respond set.
    if (!error) stream.async_read_some(buffer.prepare(kChunk), Then(&HttpSession::Drain));
  }

  beast::tcp_stream stream;
  beast::flat_buffer buffer;
  std::optional<http::request_parser<http::string_body>> parser;
  http::response<http::string_body> response;
};

// Splits at the last colon, so "[::1]:7780" gives host "::1" and port 7780, and ":7780" gives
// 127.0.0.1. Without a colon, npos + 1 wraps to 0, which keeps the parsing in bounds until the
// check refuses the address. A port such as 70000 or "80x" is refused as well.
tcp::endpoint Resolve(asio::io_context& context, const std::string& address) {
  const size_t colon = address.rfind(':');
  const char* end = address.data() + address.size();
  uint16_t port = 0;
  const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
  if (colon == address.npos || parsed.ec != std::errc() || parsed.ptr != end) {
    throw boost::system::system_error(make_error_code(boost::system::errc::invalid_argument));
  }
  std::string host = address.substr(0, colon);
  std::erase_if(host, [](char c) { return c == '[' || c == ']'; });
  return *tcp::resolver(context).resolve(host.empty() ? "127.0.0.1" : host, std::to_string(port)).begin();
}

}  // namespace

Answer Route(Core& core, const HttpRequest& request) {
  const std::string_view path = PathOf(request);
  if (request.method() == http::verb::post && path.starts_with(protocol::kApiPath)) {
    return core.Handle(path.substr(protocol::kApiPath.size()), TicketOf(request), request.body());
  }
  if (request.method() == http::verb::get && path == protocol::kLocationPath) return core.Locate();
  return ErrorAnswer(PlayFabErrorCode::InvalidRequest, "Nothing is served here by this method");
}

void RaiseDescriptorLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

struct HttpServer::State {
  explicit State(Site site) : site(site) {}
  // Runs before the members are destroyed, and so before the context destroys the sessions that
  // its handlers still own.
  ~State() { site.closing = true; }

  void Accept() {
    acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error) {  // out of descriptors, most likely
        // Trying again at once would most likely fail again and keep the thread busy.
        pause.expires_after(kAcceptPause);
        return pause.async_wait([this](error_code) { Accept(); });
      }
      socket.set_option(tcp::no_delay(true), error);
      // Beyond the limit, the socket is closed when this handler returns.
      if (site.connections < kMaxConnections)
        std::make_shared<HttpSession>(site, std::move(socket))->ReadRequest();
      Accept();
    });
  }

  // Declared before the context so that it is destroyed after it: sessions that die with the
  // context still count themselves out here.
  Site site;
  asio::io_context context{1};
  tcp::acceptor acceptor{context};
  asio::steady_timer pause{context};
  std::optional<asio::signal_set> signals;
};

HttpServer::HttpServer(Core& core, const std::string& address, std::chrono::milliseconds timeout)
    : state(std::make_unique<State>(Site{core, timeout})) {
  try {
    state->acceptor = tcp::acceptor(state->context, Resolve(state->context, address));
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(fmt::format("Cannot listen on {}: {}", address, error.code().message()));
  }
  state->Accept();
}

HttpServer::~HttpServer() = default;

std::string HttpServer::Url() const {
  // Asks the acceptor rather than the given address, so that port 0 shows as the port really
  // taken.
  const tcp::endpoint endpoint = state->acceptor.local_endpoint();
  const std::string host = endpoint.address().to_string();
  return fmt::format("http://{}:{}", endpoint.address().is_v6() ? '[' + host + ']' : host, endpoint.port());
}

void HttpServer::StopOnSignals() {
  state->signals.emplace(state->context, SIGINT, SIGTERM).async_wait([this](error_code, int) { Stop(); });
}

// An accept or its pause is always pending, so the context doesn't run out of work and return
// early.
void HttpServer::Run() { state->context.run(); }

void HttpServer::Stop() { state->context.stop(); }

}  // namespace server
