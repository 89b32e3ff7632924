/*
 * Carries chat frames over a WebSocket without a thread of its own. A Session runs as a chain of
 * asynchronous steps: look up the host, connect, shake hands for TLS if the address is https,
 * upgrade to a WebSocket, then read and write until something fails or the link hangs up. The
 * handlers of these steps run only inside Receive, which polls the io_context shared by the links
 * of one dialer. So a link that isn't asked to receive makes no progress, unless another link of
 * the same dialer is polled.
 */
#include "standins/chat/web_socket_chat_link.h"

#include <deque>
#include <stdexcept>
#include <utility>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <curl/curl.h>

#include "protocol/wire.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using TlsStream = beast::ssl_stream<beast::tcp_stream>;

constexpr std::chrono::seconds kConnectTimeout{10};
constexpr std::chrono::seconds kSilenceTimeout{30};
constexpr size_t kMaxFrameBytes = 1024 * 1024;

struct Address {
  bool secure = false;
  std::string authority;  ///< Host and port, an IPv6 address in brackets.
  std::string host;
  std::string port;
  std::string path;
};

// An https address without a port gets 443, the scheme's default. The authority keeps the brackets
// of an IPv6 host, the lookup gets it without them, and a path of /game/ becomes /game before the
// chat path is added.
Address ParseAddress(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  const bool valid = curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    curl_url_get(parsed.get(), which, &text, CURLU_DEFAULT_PORT);
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return std::string(text ? text : "");
  };
  const std::string scheme = part(CURLUPART_SCHEME);
  if (!valid || (scheme != "http" && scheme != "https")) {
    throw std::runtime_error("The server's address must look like http://HOST:PORT or https://HOST");
  }
  Address address{scheme == "https", "", part(CURLUPART_HOST), part(CURLUPART_PORT), part(CURLUPART_PATH)};
  address.authority = address.host + ':' + address.port;
  std::erase_if(address.host, [](char c) { return c == '[' || c == ']'; });
  if (address.path.ends_with('/')) address.path.pop_back();
  address.path += protocol::kChatPath;
  return address;
}

/// Outlives the links, so that hanging up never waits for a name lookup that is still under way.
struct Network {
  explicit Network(Address address) : address(std::move(address)) {
    if (!this->address.secure) return;
    tls.emplace(asio::ssl::context::tls_client);
    tls->set_default_verify_paths();
    tls->set_verify_mode(asio::ssl::verify_peer);
    tls->set_verify_callback(asio::ssl::host_name_verification(this->address.host));
  }

  Address address;
  std::optional<asio::ssl::context> tls;
  // Declared last and so destroyed first: the handlers it drops own sessions, which still refer to
  // the address.
  asio::io_context context{1};
};

/// A connection, kept alive by its pending operations.
template <class Stream>
class Session : public std::enable_shared_from_this<Session<Stream>> {
 public:
  std::deque<std::string> inbox;
  bool broken = false;

  Session(Network& network, auto&... tls)
      : address(network.address), resolver(network.context), stream(network.context, tls...) {}

  void Open() {
    resolver.async_resolve(address.host, address.port,
                           [self = this->shared_from_this()](error_code error, const auto& found) {
                             // Closing the socket doesn't stop a lookup, so broken tells this
                             // handler that the link has hung up meanwhile.
                             if (error || self->broken) return self->Close();
                             // Covers the TCP connect and the TLS handshake together; Upgrade
                             // lifts it, since the WebSocket stream keeps its own timeouts.
                             self->Tcp().expires_after(kConnectTimeout);
                             self->Tcp().async_connect(found, self->Then(&Session::Secure));
                           });
  }

  void Send(std::string frame) {
    outbox.push_back(std::move(frame));
    // A longer queue means that a write is under way, and Beast allows one at a time. With frames
    // A and B queued, OnWritten removes A and starts B.
    if (open && outbox.size() == 1) WriteNext();
  }

  // Hangs up without a closing handshake. The pending operations then end with an error and let go
  // of the session at a later poll.
  void Close() {
    broken = true;
    Tcp().close();
  }

 private:
  /// A completion handler that goes on to `step`, or closes on an error.
  auto Then(void (Session::*step)()) {
    return [self = this->shared_from_this(), step](error_code error, auto&&...) {
      if (error || self->broken) return self->Close();
      ((*self).*step)();
    };
  }

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream); }

  void Secure() {
    error_code ignored;
    Tcp().socket().set_option(tcp::no_delay(true), ignored);
    if constexpr (std::is_same_v<Stream, TlsStream>) {
      // Names the host in the handshake, so that a server with several names can pick its
      // certificate.
      SSL_set_tlsext_host_name(stream.next_layer().native_handle(), address.host.c_str());
      stream.next_layer().async_handshake(asio::ssl::stream_base::client, Then(&Session::Upgrade));
    } else {
      Upgrade();
    }
  }

  void Upgrade() {
    Tcp().expires_never();
    stream.set_option(
        websocket::stream_base::timeout{kConnectTimeout, kSilenceTimeout, /*keep_alive_pings=*/true});
    stream.read_message_max(kMaxFrameBytes);
    stream.async_handshake(address.authority, address.path, Then(&Session::OnOpen));
  }

  void OnOpen() {
    open = true;
    WriteNext();
    ReadNext();
  }

  void ReadNext() { stream.async_read(buffer, Then(&Session::OnRead)); }

  void OnRead() {
    inbox.push_back(beast::buffers_to_string(buffer.data()));
    // async_read appends, so without this the next frame would start with the last one.
    buffer.clear();
    ReadNext();
  }

  void WriteNext() {
    // The buffer only points at the front string, which therefore stays in the queue until
    // OnWritten.
    if (!outbox.empty()) stream.async_write(asio::buffer(outbox.front()), Then(&Session::OnWritten));
  }

  void OnWritten() {
    outbox.pop_front();
    WriteNext();
  }

  const Address& address;
  tcp::resolver resolver;
  websocket::stream<Stream, /*deflateSupported=*/false> stream;
  beast::flat_buffer buffer;
  std::deque<std::string> outbox;
  bool open = false;
};

template <class Stream>
class WebSocketChatLink : public ChatLink {
 public:
  WebSocketChatLink(const std::shared_ptr<Network>& network, auto&... tls)
      : network(network), session(std::make_shared<Session<Stream>>(*network, tls...)) {
    session->Open();
  }
  ~WebSocketChatLink() override { session->Close(); }

  void Send(std::string frame) override { session->Send(std::move(frame)); }

  std::optional<std::string> Receive() override {
    if (session->inbox.empty()) {
      // A poll that runs out of work stops the context, and a stopped one would ignore the next
      // poll.
      network->context.restart();
      network->context.poll();
    }
    if (session->inbox.empty()) return std::nullopt;
    std::string frame = std::move(session->inbox.front());
    session->inbox.pop_front();
    return frame;
  }

  bool IsBroken() const override { return session->broken; }

 private:
  std::shared_ptr<Network> network;
  std::shared_ptr<Session<Stream>> session;
};

}  // namespace

ChatDialer WebSocketChatDialer(const std::string& serverUrl) {
  // The address is parsed as the dialer is made, so a bad one throws here and not at the first
  // dial.
  return [network = std::make_shared<Network>(ParseAddress(serverUrl))]() -> std::unique_ptr<ChatLink> {
    if (network->tls) return std::make_unique<WebSocketChatLink<TlsStream>>(network, *network->tls);
    return std::make_unique<WebSocketChatLink<beast::tcp_stream>>(network);
  };
}
