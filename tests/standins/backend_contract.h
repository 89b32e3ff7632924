#pragma once

#include <atomic>
#include <deque>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "driver/temporary_folder.h"
#include "platform/backend_client.h"
#include "platform/engine.h"
#include "server/server_thread.h"
#include "server/timetable.h"
#include "standins/chat/chat_link.h"

using Json = nlohmann::json;

enum class Route { Embedded, Http };

/// A call's answer, to be read once it is there.
template <class Result>
struct Answered {
  std::optional<Result> result;
  PlayFabErrorCode code = PlayFabErrorCode::Success;

  const Result* operator->() const { return &result.value(); }
};

/// What must hold for a client whichever way it reaches the backend. Every test runs by both routes.
/// Each draw gives the numbers 1 to 20, in that order.
class BackendContract : public testing::TestWithParam<Route> {
 protected:
  struct Player {
    std::unique_ptr<BackendClient> client;
    std::string id;
  };

  /// The draw that is next when a test starts, at 12:00 UTC, a minute away.
  static constexpr int kDraw = 528'240;
  static inline const LoginOptions kCreate{"starnolia", true, {true, true}};
  static inline const LoginOptions kExisting{"starnolia", false, {true, true}};

  BackendContract();
  ~BackendContract() override;

  /// Ends the backend, and starts it again on the same data file. Players must sign in again.
  void Restart();
  /// A second core on the data file, as the operator's commands open one.
  server::Core Operator();
  void Advance(std::chrono::milliseconds time) { now = now.load() + time; }

  /// A device on which nobody is logged in.
  Player& NewDevice();
  Player& SignIn(const std::string& deviceId);
  ChatDialer Dialer();

  /// Runs frames until `done` holds; throws when it never does.
  void RunUntil(const std::function<bool()>& done);

  /// Makes a call and waits for its one answer.
  template <class... Parameters, class... Arguments>
  auto Call(Player& player, void (BackendClient::*call)(Parameters...), const Arguments&... arguments) {
    using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
    return Await(std::type_identity<Last>(),
                 [&](Last reply) { (*player.client.*call)(arguments..., std::move(reply)); });
  }

  Answered<ExecuteFunctionResult> Execute(Player& player, const std::string& name,
                                          std::optional<FunctionParameters> parameters = {});
  /// The result of a function that must succeed.
  Json Function(Player& player, const std::string& name, std::optional<FunctionParameters> parameters = {});

 private:
  template <class Result>
  Answered<Result> Await(std::type_identity<Reply<Result>>, const auto& start) {
    const auto answer = std::make_shared<std::optional<Answered<Result>>>();
    const auto settle = [answer](Answered<Result> value) {
      EXPECT_FALSE(std::exchange(*answer, std::move(value))) << "answered twice";
    };
    start({{},
           [=](const Result& result) { settle({result}); },
           [=](const PlayFabError& error) {
             settle({{}, error.Error});
           }});
    EXPECT_FALSE(*answer) << "answered at once";
    RunUntil([&] { return answer->has_value(); });
    return **answer;
  }

  server::Settings Settings();

  TemporaryFolder folder;
  std::atomic<server::Time> now = server::DrawTime(kDraw) - std::chrono::minutes(1);
  std::optional<server::Core> core;
  std::optional<ServerThread> serverThread;
  Engine engine;
  std::deque<Player> players;
};

inline const auto kBothRoutes = testing::Values(Route::Embedded, Route::Http);

inline void PrintTo(Route route, std::ostream* out) { *out << (route == Route::Http ? "Http" : "Embedded"); }
