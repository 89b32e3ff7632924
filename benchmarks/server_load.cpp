// Puts the real starnolia-server under load on loopback, and prints what it measures beside the targets.

#include <algorithm>
#include <fstream>
#include <future>
#include <list>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/temporary_folder.h"
#include "server/http_server.h"
#include "server/server_process.h"
#include "server/timetable.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using Json = nlohmann::json;
using Stopwatch = std::chrono::steady_clock;

// Each player also becomes one chat subscriber, so this is the number of deliveries that a chat
// message must reach as well.
constexpr int kPlayers = 1000;
// The core's clock starts this many draw intervals in the past and moves up by one for each draw
// measured.
constexpr int kDraws = 5;
constexpr int kReaders = 4;
constexpr std::chrono::seconds kReadingTime{3};
constexpr int kMessages = 20;

// What a player needs to call the server: the ticket authorizes API calls, and the chat token
// signs in to the chat.
struct Player {
  std::string id;
  std::string ticket;
  std::string chatToken;
};

double MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double, std::milli>(Stopwatch::now() - start).count();
}

// Takes a copy because it sorts. The median is the element at half the count, so of 20 values it
// is the 11th smallest. There must be at least one value.
std::string Spread(std::vector<double> milliseconds) {
  std::ranges::sort(milliseconds);
  return fmt::format("median {:.1f} ms, worst {:.1f} ms of {}", milliseconds[milliseconds.size() / 2],
                     milliseconds.back(), milliseconds.size());
}

std::string Function(const char* name, const Json& parameters = Json::object()) {
  return Json{{"FunctionName", name}, {"FunctionParameter", parameters}}.dump();
}

// Calls the core directly, without HTTP. An answer other than 200 is thrown with its body, so a
// failed setup stops the run instead of distorting the figures.
Json Handle(server::Core& core, const char* call, const std::string& ticket, const std::string& body) {
  const server::Answer answer = core.Handle(call, ticket, body);
  if (answer.status != 200) throw std::runtime_error(answer.body);
  return Json::parse(answer.body);
}

// The number serves as the device ID, so every number gets an account of its own. The login passes
// an empty ticket, since the session ticket only comes with its answer.
Player CreatePlayer(server::Core& core, int number) {
  const Json request = {
      {"TitleId", "starnolia"}, {"AndroidDeviceId", std::to_string(number)}, {"CreateAccount", true}};
  const Json login = Handle(core, "LoginWithAndroidDeviceID", "", request.dump());
  Player player{login.at("PlayFabId"), login.at("SessionTicket")};
  player.chatToken =
      Handle(core, "GetPhotonAuthenticationToken", player.ticket, "{}").at("PhotonCustomAuthenticationToken");
  Handle(core, "UpdateUserTitleDisplayName", player.ticket,
         Json{{"DisplayName", "Player #" + player.id}}.dump());
  // A save of 4,000 characters gives the later GetUserData calls a body of some size to fetch.
  Handle(core, "UpdateUserData", player.ticket,
         Json{{"Data", {{"SaveData", std::string(4000, 's')}}}}.dump());
  return player;
}

/// Enters a full rack of ten-number tickets for every player.
void FillDraw(server::Core& core, const std::vector<Player>& players, int drawId) {
  const server::DrawSource picker = server::SeededDraws(drawId);
  // The count runs on across players, so each ticket asks the source for a different pick: 1 to 30
  // for the first player, 31 to 60 for the second with racks of 30.
  int picked = 0;
  for (const Player& player : players) {
    Json tickets;
    for (int slot = 0; slot < protocol::kMaxTicketsPerDraw; ++slot) {
      const server::Balls numbers = picker(++picked);
      tickets.push_back(
          {{"ticketID", fmt::format("{}-{}-{}", player.id, drawId, slot)},
           {"ticketNumbers", std::vector(numbers.begin(), numbers.begin() + protocol::kMaxPicks)},
           {"bet", 100}});
    }
    // The tickets travel as a string of JSON inside the JSON parameters, hence the extra dump.
    Handle(core, "ExecuteFunction", player.ticket,
           Function("EnterTickets", {{"drawID", drawId}, {"tickets", tickets.dump()}}));
  }
}

/// One connection that is kept alive.
class Caller {
 public:
  explicit Caller(const tcp::endpoint& server) { socket.connect(server); }

  std::string Call(const std::string& call, const Player& player, const std::string& body) {
    // Version 11 means HTTP/1.1, where a connection stays open by default, so the next call can
    // reuse the socket.
    http::request<http::string_body> request(http::verb::post, "/api/" + call, 11, body);
    request.set(http::field::authorization, "Bearer " + player.ticket);
    request.prepare_payload();
    http::write(socket, request);
    http::response<http::string_body> response;
    // Beast sizes its reads by the buffer's capacity, so the reserve lets a large answer arrive in
    // fewer reads. The buffer is a member because it may hold bytes beyond the present response.
    buffer.reserve(64 * 1024);
    http::read(socket, buffer, response);
    if (response.result() != http::status::ok) throw std::runtime_error(response.body());
    // The body is a member of the response, so without the move it would be copied.
    return std::move(response.body());
  }

 private:
  asio::io_context context;
  tcp::socket socket{context};
  beast::flat_buffer buffer;
};

/// The tickets are entered through a second core on the data file, whose clock runs behind, so that the
/// measurement need not wait for a draw. The server settles each draw when it is asked for the outcome.
void MeasureSettling(server::Core& core, server::Time& coreTime, const std::vector<Player>& players,
                     const tcp::endpoint& server) {
  std::vector<double> times;
  // Advancing coreTime moves the core's clock too, which reads this same variable. The first draw
  // is thus four to five intervals old by the server's clock, and the last less than one, so all
  // are due.
  for (int draw = 0; draw < kDraws; ++draw, coreTime += protocol::kDrawInterval) {
    const int drawId = server::NextDrawId(coreTime);
    FillDraw(core, players, drawId);
    // Connecting before the stopwatch starts keeps the TCP handshake out of the time.
    Caller caller(server);
    const auto start = Stopwatch::now();
    const std::string answer =
        caller.Call("ExecuteFunction", players[0], Function("GetDrawOutcome", {{"drawID", drawId}}));
    times.push_back(MillisecondsSince(start));
    // Round 19 is the last of twenty. Winners there show that the tickets were really settled, and
    // the check comes after the time is taken.
    if (Json::parse(answer)["FunctionResult"]["roundsList"].at(19)["winners"].empty())
      throw std::runtime_error("Nobody won");
  }
  fmt::print("settling {} x 30 tickets:  {} (target: under 200 ms)\n", kPlayers, Spread(times));
}

// All readers share one start and one deadline. The drawn ID must belong to a draw that has been
// played, since several calls ask for its tickets and outcome.
void MeasureReading(const std::vector<Player>& players, const tcp::endpoint& server, int playedDraw) {
  const std::pair<std::string, std::string> mix[] = {
      {"GetTime", "{}"},
      {"GetUserData", "{}"},
      {"GetTitleData", "{}"},
      {"GetAccountInfo", "{}"},
      {"GetUserReadOnlyData", R"({"Keys":["Ban"]})"},
      {"ExecuteFunction", Function("GetNumberOfTicketsForDraw", {{"drawID", playedDraw}})},
      {"ExecuteFunction", Function("GetUserTickets", {{"drawID", playedDraw}})},
      {"ExecuteFunction", Function("GetDrawOutcome", {{"drawID", playedDraw}})},
      {"ExecuteFunction", Function("GetLatestWinners")},
      {"ExecuteFunction", Function("GetJackpotLeaderboard", {{"numberOfWinners", 50}})},
      {"ExecuteFunction", Function("GetDrawsTimetable")},
  };
  const auto start = Stopwatch::now();
  const auto read = [&] {
    Caller caller(server);
    size_t calls = 0;
    for (; Stopwatch::now() < start + kReadingTime; ++calls) {
      // With 11 kinds of call and 1,000 players, which share no factor, the pairs repeat only
      // after 11,000 calls: call 1,000 is kind 10 for player 0.
      const auto& [call, body] = mix[calls % std::size(mix)];
      caller.Call(call, players[calls % players.size()], body);
    }
    return calls;
  };
  std::vector<std::future<size_t>> readers;
  for (int i = 0; i < kReaders; ++i) readers.push_back(std::async(std::launch::async, read));
  size_t calls = 0;
  // An exception in a reader comes out of get() here and ends the run.
  for (auto& reader : readers) calls += reader.get();
  fmt::print("reading, {} kinds of call:  {:.0f} calls a second (target: 5000)\n", std::size(mix),
             calls * 1000 / MillisecondsSince(start));
}

// A chat connection that counts message frames in a counter shared by all subscribers. Its pending
// read holds `this`, so the object must not move. The counter needs no lock, because one thread
// runs every handler.
class Subscriber {
 public:
  Subscriber(asio::io_context& context, const tcp::endpoint& server, const Player& player, int& deliveries)
      : stream(context), deliveries(deliveries) {
    stream.next_layer().connect(server);
    // Without this, small frames could be held back to be sent together, which would show up as
    // delay.
    stream.next_layer().set_option(tcp::no_delay(true));
    stream.handshake("localhost", "/chat");
    Send({{"op", "signIn"}, {"username", player.id}, {"token", player.chatToken}});
    Send({{"op", "subscribe"}, {"channel", "LiveKeno"}});
    Read();
  }

  void Send(const Json& frame) { stream.write(asio::buffer(frame.dump())); }

 private:
  // Keeps one read pending: the handler starts the next when it is done. An error is thrown
  // through the context's poll or run call to the code that drives it.
  void Read() {
    stream.async_read(buffer, [this](beast::error_code error, size_t) {
      if (error) throw beast::system_error(error);
      const std::string frame = beast::buffers_to_string(buffer.data());
      // Adds 1 for a frame of the messages event and 0 for others, such as replies to signing in.
      // The buffer must then be emptied, because the next read appends to it.
      deliveries += frame.find(R"("event":"messages")") != frame.npos;
      buffer.clear();
      Read();
    });
  }

  beast::websocket::stream<tcp::socket, /*deflateSupported=*/false> stream;
  beast::flat_buffer buffer;
  int& deliveries;
};

void MeasureChat(const std::vector<Player>& players, const tcp::endpoint& server) {
  asio::io_context context(1);
  int deliveries = 0;
  // A list never relocates its elements, which the handlers' pointers to them rely on.
  std::list<Subscriber> subscribers;
  for (const Player& player : players) {
    subscribers.emplace_back(context, server, player, deliveries);
    // Handles what has already arrived without waiting, so that answers do not pile up while the
    // others join.
    context.poll();
  }
  const auto deliver = [&](int number) {
    const Json message = {{"playfabID", players.back().id},
                          {"message", fmt::format("Good luck, everyone! {}", number)}};
    deliveries = 0;
    const auto start = Stopwatch::now();
    subscribers.back().Send({{"op", "publish"}, {"channel", "LiveKeno"}, {"message", message.dump()}});
    // The publisher is subscribed as well, so its own copy is part of the count.
    while (deliveries < kPlayers) {
      // A return of 0 means that no handler ran for ten seconds.
      if (context.run_one_for(std::chrono::seconds(10)) == 0) throw std::runtime_error("A message was lost");
    }
    return MillisecondsSince(start);
  };
  deliver(0);  // waits out the announcements of those who joined
  std::vector<double> times;
  for (int number = 1; number <= kMessages; ++number) times.push_back(deliver(number));
  fmt::print("chat to {} subscribers:    {} (target: under 100 ms)\n", kPlayers, Spread(times));
}

double PeakMegabytes(int pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  std::string word;
  // The loop also ends at the end of the file. The read below then leaves the zero in place, so a
  // missing field gives 0.
  while (status >> word && word != "VmHWM:") {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void Run() {
  const TemporaryFolder folder;
  const std::string file = folder.Path() / "load.sqlite";
  server::Time coreTime = server::SystemTime() - kDraws * protocol::kDrawInterval;
  // The clock captures coreTime by reference, so that MeasureSettling can move it on.
  server::Core core({.dataFile = file, .clock = [&] { return coreTime; }});
  std::vector<Player> players;
  for (int number = 0; number < kPlayers; ++number) players.push_back(CreatePlayer(core, number));

  // Port 0 lets the system choose a free port, which is read back from the end of the URL.
  ServerProcess process({"--data", file, "--listen", "127.0.0.1:0"});
  const std::string url = process.AwaitUrl();
  const tcp::endpoint server(asio::ip::address_v4::loopback(), std::stoi(url.substr(url.rfind(':') + 1)));

  MeasureSettling(core, coreTime, players, server);
  // Settling has moved coreTime on past its draws, so the draw before the next one is the last
  // that it filled. Reading therefore has to come second.
  MeasureReading(players, server, server::NextDrawId(coreTime) - 1);
  MeasureChat(players, server);
  // The peak is read last, so that it covers all three measurements.
  fmt::print("the server's peak memory:    {:.0f} MB (target: under 150 MB)\n", PeakMegabytes(process.Pid()));
  if (double load = 0; getloadavg(&load, 1) == 1) {
    fmt::print("load average:                {:.1f} on {} cores\n", load,
               std::thread::hardware_concurrency());
  }
}

}  // namespace

int main() {
  // The chat measurement holds a thousand sockets open at once, close to the usual limit of 1,024
  // descriptors.
  server::RaiseDescriptorLimit();
  try {
    Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "The load run failed: {}\n", error.what());
    return 1;
  }
  return 0;
}
