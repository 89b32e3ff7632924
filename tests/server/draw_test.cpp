/*
 * Checks keno draws at two levels: that the random source is fair, and that a core draws on time,
 * once, and only when needed. The fixture talks to a real core in JSON, holds its clock and notes
 * which draws reach the random source. Tests move the clock, ask for outcomes and compare them
 * with that list.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "server/core.h"
#include "server/timetable.h"

namespace {

using Json = nlohmann::json;
using namespace std::chrono_literals;

TEST(SecureDraw, GivesDistinctNumbersWithEachOneEquallyLikelyAtEachBall) {
  constexpr int kDraws = 8000;
  std::array<std::array<int, 80>, 20> counts = {};
  for (int draw = 0; draw < kDraws; ++draw) {
    const server::Balls balls = server::SecureDraw(1);
    ASSERT_EQ(std::set(balls.begin(), balls.end()).size(), 20);
    // at() throws for a ball outside 1 to 80, so a wrong range fails too: ball 80 lands at index
    // 79.
    for (int ball = 0; ball < 20; ++ball) ++counts[ball].at(balls[ball] - 1);
  }
  // Chi-squared with about 1,580 degrees of freedom; the bound is seven standard deviations out.
  double chiSquared = 0;
  for (const auto& ofBall : counts) {
    for (const int count : ofBall) chiSquared += std::pow(count - kDraws / 80.0, 2) / (kDraws / 80.0);
  }
  // 20 positions with 79 degrees of freedom each make 1,580; the deviation is the root of 2 *
  // 1,580, about 56, and 1,580 + 7 * 56 = 1,972.
  EXPECT_LT(chiSquared, 1980);
}

class Draws : public testing::Test {
 protected:
  // Logs in anew for each call; an answer without a FunctionResult comes back as null, which the
  // tests read as a refusal.
  Json Function(const std::string& name, const Json& parameters) {
    const Json login =
        Json::parse(core.Handle("LoginWithApple", "",
                                R"({"TitleId":"starnolia","IdentityToken":"t","CreateAccount":true})")
                        .body);
    player = login.at("PlayFabId");
    const Json request = {{"FunctionName", name}, {"FunctionParameter", parameters}};
    const Json answer = Json::parse(
        core.Handle("ExecuteFunction", login.at("SessionTicket").get<std::string>(), request.dump()).body);
    return answer.value("FunctionResult", Json());
  }

  Json Outcome(int drawId) { return Function("GetDrawOutcome", {{"drawID", drawId}}); }

  // The ticket's id uses player before Function logs in, so another call must have come first.
  bool Enter(int drawId) {
    const Json ticket = {
        {"ticketID", fmt::format("{}-{}-0", player, drawId)}, {"ticketNumbers", {1, 2}}, {"bet", 1'000'000}};
    return !Function("EnterTickets", {{"drawID", drawId}, {"tickets", Json::array({ticket}).dump()}})
                .is_null();
  }

  static constexpr int kFirst = 500'000;
  // Declared before the core, whose callbacks use both now and drawn.
  server::Time now = server::DrawTime(kFirst) - 1ms;
  std::vector<int> drawn;
  server::Core core{{.clock = [this] { return now; },
                     .drawSource =
                         [this](int drawId) {
                           drawn.push_back(drawId);
                           return server::SecureDraw(drawId);
                         }}};
  std::string player;
};

TEST_F(Draws, AreDrawnOnceNotBeforeTheirTimeAndOnlyWhenNeeded) {
  EXPECT_TRUE(Outcome(kFirst - 3).is_null());
  EXPECT_THAT(Outcome(kFirst)["roundsList"], testing::IsEmpty());
  ASSERT_TRUE(Enter(kFirst));
  Function("GetUserTickets", {{"drawID", kFirst}});
  Function("GetLatestWinners", {});
  EXPECT_THAT(drawn, testing::ElementsAre(kFirst - 2, kFirst - 1));

  now += std::chrono::days(30);
  const int last = server::NextDrawId(now) - 1;
  const Json latest = Outcome(last);
  // Of the month that passed, only the draw with a ticket and the one asked for are drawn.
  EXPECT_THAT(drawn, testing::ElementsAre(kFirst - 2, kFirst - 1, kFirst, last));

  // A draw in the gap, asked for afterwards, fits in between.
  const auto minor = [&](int drawId) {
    return Outcome(drawId)["jackpotValues"]["minorJackpot"].get<double>();
  };
  EXPECT_EQ(minor(kFirst), 20'000 + 2 * 5 + 5'000);
  EXPECT_EQ(minor(last - 1), minor(last) - 5);
  EXPECT_EQ(Outcome(last), latest);
}

TEST_F(Draws, AClockSetBackOpensNoDrawWhoseNumbersAreKnown) {
  // Now exactly the draw's time, which already counts as drawn.
  now += 1ms;
  ASSERT_EQ(Outcome(kFirst)["roundsList"].size(), 20);
  now -= 1ms;
  // The draw lies ahead again, but its numbers were given out, so it takes no tickets.
  EXPECT_FALSE(Enter(kFirst));
  EXPECT_THAT(Outcome(kFirst)["roundsList"], testing::IsEmpty());

  now -= std::chrono::days(1);
  EXPECT_EQ(Outcome(server::NextDrawId(now) - 2)["roundsList"].size(), 20);
  EXPECT_TRUE(Enter(server::NextDrawId(now)));
}

}  // namespace
