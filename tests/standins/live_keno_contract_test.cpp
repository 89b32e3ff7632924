/*
 * Plays whole draws of the number game through the backend's functions: entering tickets, letting
 * the clock reach the draw, and reading balls, winners and jackpots. The fixture draws 1 to 20 in
 * order, so ball n is number n and wins can be worked out by hand. Tickets for a draw are taken
 * only while it is the next one, so a test enters first and advances afterwards. Draws are three
 * minutes apart, the first one minute after the start.
 */
#include <numeric>

#include <fmt/format.h>

#include "standins/backend_contract.h"

namespace {

using enum PlayFabErrorCode;
using namespace std::chrono_literals;
using namespace testing;

class LiveKenoServer : public BackendContract {
 protected:
  static Json Ticket(const Player& player, int slot, Json numbers, double bet = 100, int drawId = kDraw) {
    return {{"ticketID", fmt::format("{}-{}-{}", player.id, drawId, slot)},
            {"ticketNumbers", numbers},
            {"bet", bet},
            {"isDebugTicket", false}};
  }

  /// Ten numbers of which the first `hits` are drawn, one with each of the first balls.
  static Json TenWithHits(int hits) {
    // For 8 hits this gives 1 to 8, then 71 and 72. Numbers from 71 up are never drawn here, and
    // the ten stay distinct and within 80 for any count from 0 to 10.
    std::vector<int> numbers(10);
    std::iota(numbers.begin(), numbers.begin() + hits, 1);
    std::iota(numbers.begin() + hits, numbers.end(), 71);
    return numbers;
  }

  PlayFabErrorCode Enter(Player& player, const std::vector<Json>& tickets, int drawId = kDraw) {
    // The list of tickets travels as JSON text inside the parameters, not as a nested array.
    return Execute(player, "EnterTickets",
                   {{{"playerID", player.id}, {"drawID", drawId}, {"tickets", Json(tickets).dump()}}})
        .code;
  }

  Json Ask(Player& player, const std::string& function, int drawId = kDraw) {
    return Function(player, function, {{{"drawID", drawId}}});
  }
};
INSTANTIATE_TEST_SUITE_P(, LiveKenoServer, kBothRoutes);

TEST_P(LiveKenoServer, TheTimetableRunsADayAheadAndBallsComeAtTheDrawTime) {
  Player& ann = SignIn("ann");
  const Json timetable = Function(ann, "GetDrawsTimetable");
  EXPECT_EQ(timetable.at(0), Json({{"drawID", kDraw}, {"timestamp", "2027-01-05T12:00:00.000Z"}}));
  // 480 draws of three minutes make 24 hours, so this entry falls on the same time a day later.
  EXPECT_EQ(timetable.at(480), Json({{"drawID", kDraw + 480}, {"timestamp", "2027-01-06T12:00:00.000Z"}}));
  // These draws lie before the backend's first start and still have their 20 balls.
  for (const int past : {kDraw - 1, kDraw - 2})
    EXPECT_EQ(Ask(ann, "GetDrawOutcome", past)["roundsList"].size(), 20);

  // One millisecond early, the balls must not be given away by either function. At the exact draw
  // time all 20 are there; index 19 holds round 20, as rounds count from 1.
  Advance(1min - 1ms);
  EXPECT_EQ(Ask(ann, "GetDrawOutcome")["roundsList"], Json::array());
  EXPECT_EQ(Ask(ann, "GetUserTickets")["winningNumbers"], Json::array());
  Advance(1ms);
  EXPECT_EQ(Ask(ann, "GetDrawOutcome")["roundsList"][19],
            Json({{"roundNumber", 20}, {"winners", Json::array()}}));
  EXPECT_EQ(Function(ann, "GetLatestWinners"), Json::array());
  EXPECT_EQ(Function(ann, "GetJackpotLeaderboard", {{{"numberOfWinners", 50}}}), Json::array());
}

TEST_P(LiveKenoServer, ABadListIsRefusedWhole) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  // Takes the last slot, 29, so that the list below can try to change the numbers or the bet of a
  // ticket already entered.
  ASSERT_EQ(Enter(ann, {Ticket(ann, 29, {7, 8})}), Success);
  Json paddedId = Ticket(ann, 1, {1, 2});
  paddedId["ticketID"] = fmt::format("{}-{}-01", ann.id, kDraw);
  // Slot 0 with {3, 4} clashes with the good ticket sent along in the same list. 4294967298 is
  // 2^32 + 2 and would pass as 2 if cut to 32 bits, just as UINT64_MAX would turn into -1.
  const Json badTickets[] = {
      Ticket(bob, 1, {1, 2}),
      Ticket(ann, 30, {1, 2}),
      Ticket(ann, -1, {1, 2}),
      Ticket(ann, 0, {3, 4}),
      paddedId,
      Ticket(ann, 1, {1, 2}, 100, kDraw + 1),
      Ticket(ann, 1, {1}),
      Ticket(ann, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
      Ticket(ann, 1, {5, 5}),
      Ticket(ann, 1, {0, 1}),
      Ticket(ann, 1, {1, 81}),
      Ticket(ann, 1, {1, 2.5}),
      Ticket(ann, 1, {1, 4294967298}),
      Ticket(ann, 1, {1, UINT64_MAX}),
      Ticket(ann, 1, {1, 2}, 101),
      Ticket(ann, 1, {1, 2}, -100),
      Ticket(ann, 29, {7, 9}),
      Ticket(ann, 29, {7, 8}, 500),
      "no ticket",
  };
  // Each bad ticket comes behind a good one. The count of 1 at the end, the ticket in slot 29,
  // shows that the good one was never kept on its own.
  for (const Json& bad : badTickets)
    EXPECT_EQ(Enter(ann, {Ticket(ann, 0, {1, 2}), bad}), InvalidParams) << bad;
  // Tickets and draw agree here, so it is the draw that is refused: one is already over, the other
  // is not next yet.
  for (const int drawId : {kDraw - 1, kDraw + 1})
    EXPECT_EQ(Enter(ann, {Ticket(ann, 0, {1, 2}, 100, drawId)}, drawId), InvalidParams);
  EXPECT_EQ(Ask(ann, "GetNumberOfTicketsForDraw"), 1);
}

TEST_P(LiveKenoServer, EnteringCanBeRepeatedAndNeverRemovesATicket) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  std::vector<Json> tickets;
  for (int slot = 0; slot < 30; ++slot) tickets.push_back(Ticket(ann, slot, {80, slot + 1}));
  // Sends two tickets, the same two, all thirty, then just the first. Repeats add nothing and the
  // short list takes nothing away: 30 of Ann's and one of Bob's make 31.
  for (const int count : {2, 2, 30, 1})
    EXPECT_EQ(Enter(ann, {tickets.begin(), tickets.begin() + count}), Success);
  EXPECT_EQ(Enter(bob, {Ticket(bob, 0, {1, 2})}), Success);
  EXPECT_EQ(Ask(bob, "GetNumberOfTicketsForDraw"), 31);

  Advance(1min);
  EXPECT_EQ(Enter(ann, tickets), Success) << "the retry of a purchase whose answer was lost";
  // After the draw a list passes only if all its tickets were in before. The second one is new and
  // would be bought with the balls known.
  EXPECT_EQ(Enter(bob, {Ticket(bob, 0, {1, 2}), Ticket(bob, 1, {1, 2})}), InvalidParams);
  const Json own = Ask(ann, "GetUserTickets");
  EXPECT_EQ(own["tickets"].size(), 30);
  EXPECT_EQ(own["tickets"][4], Json({{"drawNumber", kDraw},
                                     {"ticketIndex", 4},
                                     {"numbers", {80, 5}},
                                     {"betAmount", 100},
                                     {"GetTicketID", tickets[4]["ticketID"]}}));
  EXPECT_EQ(own["winningNumbers"].size(), 20);
}

TEST_P(LiveKenoServer, WinnersAreListedAsOfEachBallAndForTheDay) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  Player& loser = SignIn("loser");
  Call(ann, &BackendClient::UpdateUserTitleDisplayName, "Ann");
  Call(ann, &BackendClient::UpdateAvatarUrl, "4");
  // {1, 2} is complete at ball 2 and wins 1400. {3, 4, 20} has two hits at ball 4, worth 200, and
  // all three at ball 20, worth 4000. Ann's total thus goes from 1400 to 1600 to 5400.
  Enter(ann, {Ticket(ann, 0, {1, 2}), Ticket(ann, 1, {3, 4, 20})});
  Enter(bob, {Ticket(bob, 0, {9, 10}, 500)});
  Enter(loser, {Ticket(loser, 0, {1, 21})});
  Advance(1min);

  const auto annWith = [&](double win, int hits, double total) {
    return Json{{"playfabID", ann.id}, {"username", "Ann"}, {"avatar", "4"},
                {"win", win},          {"hits", hits},      {"totalWin", total}};
  };
  const Json today = Function(loser, "GetLatestWinners");
  const Json rounds = Ask(loser, "GetDrawOutcome")["roundsList"];
  EXPECT_THAT(rounds[0]["winners"], IsEmpty());
  EXPECT_THAT(rounds[1]["winners"], ElementsAre(annWith(1400, 2, 1400)));
  // `win` and `hits` describe the best single ticket, still the 1400 one, while the total already
  // includes the other ticket's 200.
  EXPECT_THAT(rounds[3]["winners"], ElementsAre(annWith(1400, 2, 1600)));
  EXPECT_THAT(rounds[19]["winners"], ElementsAre(_, annWith(4000, 3, 5400)));
  // Bob's bet of 500 on two hits pays five times Ann's 1400, and his 7000 puts him ahead of her
  // 5400.
  EXPECT_EQ(rounds[19]["winners"][0]["totalWin"], 7000);
  EXPECT_EQ(today, rounds[19]["winners"]);

  Enter(ann, {Ticket(ann, 0, {1, 2}, 100, kDraw + 1)}, kDraw + 1);
  Advance(3min);
  EXPECT_EQ(Function(ann, "GetLatestWinners"), today) << "a smaller win does not replace the day's best";
  // From 12:03 this leads to 00:03 UTC, a new day with no winners yet.
  Advance(12h);
  EXPECT_THAT(Function(ann, "GetLatestWinners"), IsEmpty());
}

TEST_P(LiveKenoServer, EachJackpotPaysEachWinnerOnceAtTheValueOfTheDrawBefore) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  Player& banned = SignIn("banned");
  Operator().SetBanned(banned.id, true);
  Enter(ann,
        {Ticket(ann, 0, TenWithHits(8)), Ticket(ann, 1, TenWithHits(8)), Ticket(ann, 2, TenWithHits(10))});
  Enter(bob, {Ticket(bob, 0, TenWithHits(8))});
  Enter(banned, {Ticket(banned, 0, TenWithHits(9))});
  Advance(1min);

  const Json outcome = Ask(ann, "GetDrawOutcome");
  // A jackpot pays what it stood at after the previous draw, so the value is read from there.
  const Json before = Ask(ann, "GetDrawOutcome", kDraw - 1)["jackpotValues"];
  EXPECT_EQ(Ask(ann, "GetUserTickets")["jackpotValues"], before);
  const double minor = before["minorJackpot"];
  const double grand = before["grandJackpot"];
  // The pot has grown above its minimum; otherwise the fall back to 20,000 below would prove
  // nothing.
  EXPECT_GT(minor, 20'000);

  std::map<std::string, double> totals;
  for (const Json& winner : outcome["roundsList"][19]["winners"])
    totals[winner["playfabID"]] = winner["totalWin"];
  // Eight hits pay 100,000 and ten pay 1,000,000, so Ann has 1,200,000 before jackpots. Her two
  // tickets with eight hits bring the minor jackpot once, and Bob gets it in full as well, not a
  // share. The banned player keeps the 480,000 for nine hits but gets no major jackpot, which
  // therefore goes on growing.
  EXPECT_THAT(totals, UnorderedElementsAre(Pair(ann.id, 1'200'000 + minor + grand),
                                           Pair(bob.id, 100'000 + minor), Pair(banned.id, 480'000)));
  EXPECT_EQ(outcome["jackpotValues"]["minorJackpot"], 20'000);
  EXPECT_GT(outcome["jackpotValues"]["majorJackpot"], before["majorJackpot"]);
  EXPECT_EQ(outcome["jackpotValues"]["grandJackpot"], 20'000'000);

  // Lowers one minimum while the backend runs. Bob still wins the value reached before, and only
  // then does the major jackpot restart at 1000.
  Operator().SetTitleData("Jackpots_Min_Values", R"({"majorJackpotMinValue":1000})");
  Enter(bob, {Ticket(bob, 0, TenWithHits(9), 100, kDraw + 1)}, kDraw + 1);
  Advance(3min);
  const Json board = Function(bob, "GetJackpotLeaderboard", {{{"numberOfWinners", 50}}});
  // Two minor wins, one grand and Bob's new major make four, the latest first. The banned player's
  // nine hits are not among them.
  ASSERT_EQ(board.size(), 4);
  EXPECT_EQ(board[0], Json({{"playfabID", bob.id},
                            {"username", ""},
                            {"avatar", ""},
                            {"winamount", outcome["jackpotValues"]["majorJackpot"]},
                            {"windate", "2027-01-05T12:03:00.000Z"},
                            {"jackpottype", 2},
                            {"gameMode", "LiveKeno"}}));
  EXPECT_EQ(Function(bob, "GetJackpotLeaderboard", {{{"numberOfWinners", 2}}}).size(), 2);
  EXPECT_EQ(Ask(bob, "GetDrawOutcome", kDraw + 1)["jackpotValues"]["majorJackpot"], 1000);
}

}  // namespace
