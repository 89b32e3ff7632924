/*
 * Tests the embedded backend through the game's own client, with a transport between them that
 * keeps answers back. Each call goes straight on to the real transport, and its answer is stored
 * with its callback in `held`, in order of arrival. A test runs frames until the answers are in,
 * then hands them on by index, and so decides when, in what order and even with what content the
 * client hears them.
 */
#include "standins/backend/provide_backend.h"

#include <gmock/gmock.h>

#include "platform/backend_client.h"
#include "platform/engine.h"
#include "platform/services.h"

namespace {

/// Keeps each answer until the test hands it on.
struct HeldAnswers : BackendTransport {
  void Send(BackendCall call, Http::Callback onAnswer) override {
    real->Send(std::move(call),
               [=, this](const HttpResponse& response) { held.emplace_back(onAnswer, response); });
  }
  // The entry stays in `held`, so the other indices never shift. `at` throws if that answer hasn't
  // arrived yet.
  void Release(size_t index) { held.at(index).first(held.at(index).second); }

  std::unique_ptr<BackendTransport> real;
  std::vector<std::pair<Http::Callback, HttpResponse>> held;
};

class EmbeddedBackend : public testing::Test {
 protected:
  EmbeddedBackend() {
    ProvideEmbeddedBackend({.country = "CH"}, [this](std::unique_ptr<BackendTransport> real) {
      auto wrapper = std::make_unique<HeldAnswers>();
      wrapper->real = std::move(real);
      answers = wrapper.get();
      return wrapper;
    });
  }

  void RunFrames() {
    for (int frame = 0; frame < 3; ++frame) engine.RunFrame(0.1);
  }

  void Login(Reply<LoginResult> reply = {}) {
    Backend().LoginWithApple("token", {"starnolia", true}, std::move(reply));
    RunFrames();
  }

  static BackendClient& Backend() { return Services::Get<BackendClient>(); }

  Engine engine;
  HeldAnswers* answers = nullptr;
};

TEST_F(EmbeddedBackend, RunsOnTheDevicesClockAndAnswersTheLocationLookup) {
  Login();
  answers->Release(0);
  const DateTime asked = DateTime::UtcNow();
  DateTime time;
  Backend().GetTime({{}, [&](const GetTimeResult& result) { time = result.Time; }});
  std::string location;
  Services::Get<Http>().Get({}, Backend().Url() + "/check?output=json", 5,
                            [&](const HttpResponse& response) { location = response.body; });
  RunFrames();
  // Answer 0 was the login, and 1 is the time. The location lookup goes through `Http`, not this
  // transport, so it needs no release.
  answers->Release(1);
  EXPECT_NEAR((time - asked).TotalSeconds(), 0, 0.001);
  EXPECT_EQ(location, R"({"continent_code":"EU","country_code":"CH","location":{"is_eu":false}})");
}

TEST_F(EmbeddedBackend, ALateAnswerReachesNoDeadOwnerAndEndsNoNewerSession) {
  Tracked owner;
  Login({&owner, [](const LoginResult&) { FAIL(); }});
  owner.Expire();
  answers->Release(0);
  EXPECT_TRUE(Backend().IsClientLoggedIn());

  Backend().GetTime({});
  Login();
  // Answer 1 belongs to the time request of the first session, answer 2 to the second login.
  // Releasing 2 first lets the rejection in 1 arrive when a newer session is already in place.
  answers->Release(2);
  answers->held[1].second = {401, R"({"Error":1074,"ErrorMessage":"expired"})"};
  answers->Release(1);
  EXPECT_TRUE(Backend().IsClientLoggedIn());
}

TEST_F(EmbeddedBackend, AnUnreadableAnswerIsAnError) {
  const HttpResponse garbled[] = {{200, "<html>"}, {200, "{}"}, {200, "[]"}, {502, "Bad Gateway"}};
  for (const HttpResponse& response : garbled) {
    PlayFabError error;
    Login({{}, [](const LoginResult&) { FAIL(); }, [&](const PlayFabError& given) { error = given; }});
    // Calls the newest callback with the garbled response; the genuine answer is never handed on.
    answers->held.back().first(response);
    EXPECT_EQ(error.Error, PlayFabErrorCode::JsonParseError) << response.body;
    EXPECT_FALSE(Backend().IsClientLoggedIn());
  }
}

}  // namespace
