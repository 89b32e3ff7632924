/*
 * Checks what a client may do with accounts, profiles, stored data, leaderboards, sales and
 * groups, against a backend that the fixture starts. A test gets its players from NewDevice() or
 * SignIn(), acts through Call(), Execute() or Function(), and compares the codes and results. The
 * clock stands still except for Advance(), so ages and expiry can be checked to the millisecond.
 * Player references die with Restart(), so a test that restarts the backend signs in afterwards.
 */
#include "platform/device.h"
#include "platform/services.h"
#include "server/secrets.h"
#include "standins/backend_contract.h"

namespace {

using enum PlayFabErrorCode;
using namespace std::chrono_literals;
using namespace testing;
using Client = BackendClient;
using Keys = std::vector<std::string>;

using Accounts = BackendContract;
INSTANTIATE_TEST_SUITE_P(, Accounts, kBothRoutes);

TEST_P(Accounts, EachKindOfLoginCreatesAnAccountOnlyWhenAskedAndFindsItAgain) {
  std::set<std::string> ids;
  // All four kinds of login use the same text "secret". Four different ids at the end therefore
  // show that a secret known to one kind of login means nothing to another.
  for (const auto login : {&Client::LoginWithAndroidDeviceID, &Client::LoginWithIOSDeviceID,
                           &Client::LoginWithFacebook, &Client::LoginWithApple}) {
    Player& device = NewDevice();
    // The refused attempts come before the creation on purpose: had one of them left an account
    // behind, NewlyCreated would be false further down.
    EXPECT_EQ(Call(device, login, "secret", kExisting).code, AccountNotFound);
    EXPECT_EQ(Call(device, login, "secret", LoginOptions{"other", true}).code, InvalidTitleId);
    EXPECT_EQ(Call(device, login, "", kCreate).code, InvalidParams);
    EXPECT_FALSE(device.client->IsClientLoggedIn());

    const auto first = Call(device, login, "secret", kCreate);
    EXPECT_TRUE(first->NewlyCreated && !first->LastLoginTime && device.client->IsClientLoggedIn());
    EXPECT_THAT(first->PlayFabId, MatchesRegex("[0-9A-F]{16}"));
    // An hour is well within the life of a session, so `device` can still ask for the time below
    // while a new device logs in to the same account.
    Advance(1h);
    const auto again = Call(NewDevice(), login, "secret", kExisting);
    EXPECT_FALSE(again->NewlyCreated);
    EXPECT_EQ(again->PlayFabId, first->PlayFabId);
    EXPECT_EQ(again->EntityToken.Entity.Id, device.client->Entity().Id);
    const PlayerProfileModel& profile = again->InfoResultPayload.PlayerProfile.value();
    // LastLoginTime tells of the login before the current one. Here that is the creation at 11:59,
    // although the clock shows 12:59 by now.
    EXPECT_EQ(again->LastLoginTime.value(), profile.Created.value());
    EXPECT_EQ(Call(device, &Client::GetTime)->Time, profile.Created->AddHours(1));
    EXPECT_EQ(profile.Locations.at(0).CountryCode, "DE");
    ids.insert(first->PlayFabId);
  }
  EXPECT_EQ(ids.size(), 4);
}

TEST_P(Accounts, LinkingReportsConflictsAndThePublicIdSignsNobodyIn) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  EXPECT_EQ(Call(ann, &Client::LinkFacebookAccount, "fb").code, Success);
  EXPECT_EQ(Call(ann, &Client::LinkApple, "apple").code, Success);
  // An account holds one Facebook link at a time: Ann gets the same code for repeating her link as
  // for adding another. Bob has no link yet, so his refusal is about the owner of "fb", and its
  // code differs between Facebook and Apple.
  EXPECT_EQ(Call(ann, &Client::LinkFacebookAccount, "fb").code, AccountAlreadyLinked);
  EXPECT_EQ(Call(ann, &Client::LinkFacebookAccount, "second fb").code, AccountAlreadyLinked);
  EXPECT_EQ(Call(bob, &Client::LinkFacebookAccount, "fb").code, LinkedAccountAlreadyClaimed);
  EXPECT_EQ(Call(bob, &Client::LinkApple, "apple").code, LinkedIdentifierAlreadyClaimed);
  EXPECT_EQ(Call(NewDevice(), &Client::LoginWithFacebook, "fb", kExisting)->PlayFabId, ann.id);

  // The id shown in the account info is derived from the login secret. Logging in with the id
  // itself must find nothing, or whoever reads it could enter the account.
  const std::string publicId =
      Call(ann, &Client::GetAccountInfo)->AccountInfo.FacebookInfo.value().FacebookId;
  EXPECT_EQ(publicId, server::FacebookUserId("fb"));
  EXPECT_EQ(Call(NewDevice(), &Client::LoginWithFacebook, publicId, kExisting).code, AccountNotFound);

  // SignIn("bob") created Bob's account under the device id "bob". Without force the id stays with
  // him; with force it moves to Ann, so the next sign-in from that device lands in her account.
  EXPECT_EQ(Call(ann, &Client::LinkAndroidDeviceID, "bob", false).code, LinkedAccountAlreadyClaimed);
  EXPECT_EQ(Call(ann, &Client::LinkAndroidDeviceID, "bob", true).code, Success);
  EXPECT_EQ(SignIn("bob").id, ann.id);

  EXPECT_EQ(Call(ann, &Client::LinkIOSDeviceID, "phone").code, Success);
  // Bob's session outlives the loss of his device id, so he is told that the phone is not linked
  // to him, not that he is logged out. The phone stays Ann's, as her own unlinking shows.
  EXPECT_EQ(Call(bob, &Client::UnlinkIOSDeviceID, "phone").code, AccountNotLinked);
  EXPECT_EQ(Call(ann, &Client::UnlinkIOSDeviceID, "tablet").code, AccountNotLinked);
  EXPECT_EQ(Call(ann, &Client::UnlinkIOSDeviceID, "phone").code, Success);
}

TEST_P(Accounts, DeletingErasesTheAccountAndLeavesOnlyTheUnlinking) {
  Player& ann = SignIn("ann");
  // A second session on the same account, to see what the deletion does to sessions other than the
  // one that asks for it.
  Player& secondDevice = SignIn("ann");
  Call(ann, &Client::LinkAndroidDeviceID, "tablet", false);
  Call(ann, &Client::LinkFacebookAccount, "fb");
  Call(ann, &Client::UpdateUserData, UserDataChanges{{"SaveData", R"({"GAMES_PLAYED":"7"})"}});
  const ExecuteFunctionRequest flag{"SetDeleteAccountFlag", FunctionParameters{{"playerID", ann.id}}, false,
                                    ann.client->Entity()};
  EXPECT_EQ(Call(ann, &Client::ExecuteFunction, flag).code, Success);

  // The session that asked for the deletion stays known and gets AccountNotFound, which lets it go
  // on to unlink below. The account's other session has ended and gets NotAuthenticated.
  EXPECT_EQ(Call(ann, &Client::UpdateAvatarUrl, "3").code, AccountNotFound);
  EXPECT_EQ(Execute(ann, "GetDrawsTimetable").code, AccountNotFound);
  EXPECT_EQ(Call(secondDevice, &Client::GetTime).code, NotAuthenticated);
  EXPECT_EQ(Call(NewDevice(), &Client::LoginWithFacebook, "fb", kExisting).code, AccountNotFound);
  // The id of a deleted player still gets an answer, unlike an id that never existed, but the 7
  // games saved above are gone.
  EXPECT_EQ(Function(SignIn("bob"), "GetPlayerData", {{{"playerID", ann.id}}})["gamesPlayed"], 0);
  // Ann had two device ids, "ann" from signing in and "tablet" from linking. Each call without an
  // id removes one, so the third finds none left.
  for (const auto code : {Success, Success, AccountNotLinked})
    EXPECT_EQ(Call(ann, &Client::UnlinkAndroidDeviceID).code, code);
  EXPECT_EQ(Call(ann, &Client::UnlinkApple).code, AccountNotLinked);
  // The Facebook link can still be removed although logging in with it no longer finds an account.
  // Apple was never linked, hence the other code above.
  EXPECT_EQ(Call(ann, &Client::UnlinkFacebookAccount).code, Success);
}

TEST_P(Accounts, ASessionExpiresButOutlastsBeingOffline) {
  int expiries = 0;
  const Tracked listener;
  Client::OnSessionExpired.AddListener(&listener, [&] { ++expiries; });
  // A client that never logged in is refused with the same code as an expired one, but has no
  // session to lose: `expiries` must still be 0 further down.
  EXPECT_EQ(Call(NewDevice(), &Client::GetTime).code, NotAuthenticated);

  Player& ann = SignIn("ann");
  auto& device = dynamic_cast<SimulatedDevice&>(Services::Get<Device>());
  device.online = false;
  // Being offline fails the call and leaves the session alone. The avatar, still empty afterwards,
  // shows that the update was not kept and sent later.
  EXPECT_EQ(Call(ann, &Client::UpdateAvatarUrl, "3").code, ConnectionError);
  device.online = true;
  // The last millisecond of the 24 hours still counts. The successful call made then does not
  // prolong the session, which ends 1 ms later, a full day after the login.
  Advance(24h - 1ms);
  EXPECT_EQ(Call(ann, &Client::GetAccountInfo)->AccountInfo.TitleInfo.AvatarUrl, "");
  EXPECT_EQ(expiries, 0);

  Advance(1ms);
  EXPECT_EQ(Call(ann, &Client::GetTime).code, NotAuthenticated);
  EXPECT_FALSE(ann.client->IsClientLoggedIn());
  EXPECT_EQ(expiries, 1);
}

TEST_P(Accounts, NobodyActsAsAnotherPlayer) {
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  // Bob is logged in properly but names Ann as the player. EnterTickets gets no tickets here and
  // still answers NotAuthorized, so the check of the player comes before that of the other
  // parameters.
  for (const char* name : {"GetPurchaseSegment", "GetNextLiveOpsOffer", "CheckUserStats",
                           "SetDeleteAccountFlag", "EnterTickets", "GetUserTickets"}) {
    EXPECT_EQ(Execute(bob, name, {{{"playerID", ann.id}, {"drawID", kDraw}}}).code, NotAuthorized) << name;
  }
  EXPECT_EQ(Execute(bob, "AddUserToGroup", {{{"entityID", ann.client->Entity().Id}, {"groupID", "G"}}}).code,
            NotAuthorized);
  // The player can also be named by the request's Entity instead of a parameter, and that way must
  // be closed too.
  EXPECT_EQ(
      Call(bob, &Client::ExecuteFunction,
           ExecuteFunctionRequest{.FunctionName = "SetDeleteAccountFlag", .Entity = ann.client->Entity()})
          .code,
      NotAuthorized);
}

TEST_P(Accounts, OthersSeeOnlyThePublicProfile) {
  Player& ann = SignIn("ann");
  // Quotes, SQL and a letter outside ASCII must come back unchanged, which holds only if the name
  // is stored as data and never becomes part of a statement.
  const std::string name = "Änn'); DROP TABLE players;--";
  EXPECT_EQ(Call(ann, &Client::UpdateUserTitleDisplayName, name)->DisplayName, name);
  for (const std::string& bad : Keys{"", "  ", "two\nlines", std::string(33, 'x')}) {
    EXPECT_EQ(Call(ann, &Client::UpdateUserTitleDisplayName, bad).code, InvalidParams) << bad;
  }
  Call(ann, &Client::UpdateAvatarUrl, "12");
  EXPECT_EQ(Call(ann, &Client::AndroidDevicePushNotificationRegistration, "push").code, Success);
  // Numbers are saved as text by the client, so the backend has to parse them: "1.5E+15" becomes
  // 1.5e15, and "x", which is no number, must become 0 instead of failing the whole profile.
  Call(ann, &Client::UpdateUserData,
       UserDataChanges{
           {"SaveData",
            R"({"CASH":"5","BIGGEST_WIN":"1.5E+15","GAMES_PLAYED":"42","MEGA_JACKPOTS_WON":"x"})"}});

  Player& bob = SignIn("bob");
  // The whole object is compared, so a field too many fails the test as well. That keeps the saved
  // CASH from reaching other players.
  EXPECT_EQ(Function(bob, "GetPlayerData", {{{"playerID", ann.id}}}),
            Json({{"displayName", name},
                  {"avatarID", "12"},
                  {"firstLogin", "2027-01-05T11:59:00.000Z"},
                  {"countryCode", "DE"},
                  {"facebookID", ""},
                  {"biggestWin", 1.5e15},
                  {"gamesPlayed", 42},
                  {"megaJackpotsWon", 0}}));
  EXPECT_EQ(Execute(bob, "GetPlayerData", {{{"playerID", "0"}}}).code, AccountNotFound);
}

TEST_P(Accounts, UserDataIsVersionedDeletedByNullAndWrittenWholeOrNotAtAll) {
  Player& ann = SignIn("ann");
  EXPECT_EQ(Call(ann, &Client::GetUserData, Keys{})->DataVersion, 0);
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  // It counts bytes: quote, backslash, newline and zero are four, and the euro sign takes three in
  // UTF-8.
  const std::string awkward("\"\\\n\0€", 7);
  EXPECT_EQ(
      Call(ann, &Client::UpdateUserData, UserDataChanges{{"a", awkward}, {"b", "2"}, {"c", ""}})->DataVersion,
      1);
  EXPECT_EQ(Call(ann, &Client::UpdateUserData, UserDataChanges{{"b", std::nullopt}})->DataVersion, 2);
  // Both sizes must give the same code. The small change to "a" travels with the oversized "z" and
  // has to be dropped with it, without raising the version.
  for (const size_t size : {200'000, 2'000'000}) {
    EXPECT_EQ(
        Call(ann, &Client::UpdateUserData, UserDataChanges{{"a", "lost"}, {"z", std::string(size, 'x')}})
            .code,
        DataLengthExceeded);
  }

  // An empty list of keys asks for all of them. The version is 2 after two accepted writes, and
  // "c" is still there, since an empty value, unlike a null, does not delete.
  const auto all = Call(ann, &Client::GetUserData, Keys{});
  EXPECT_EQ(all->DataVersion, 2);
  EXPECT_THAT(all->Data, ElementsAre(Key("a"), Key("c")));
  EXPECT_EQ(all->Data.at("a").Value, awkward);
  EXPECT_THAT(Call(ann, &Client::GetUserData, Keys{"b", "c"})->Data, ElementsAre(Key("c")));
  EXPECT_THAT(Call(SignIn("bob"), &Client::GetUserData, Keys{})->Data, IsEmpty());
}

TEST_P(Accounts, TitleDataIsSeededOnceAndOnlyTheOperatorBans) {
  // The value is set before the restart, so finding it afterwards shows that starting on an
  // existing data file does not put the defaults back. The other two keys are never set here and
  // come from the seeding.
  Operator().SetTitleData("AppleJWT", "jwt");
  Restart();
  Player& ann = SignIn("ann");
  const auto title = Call(ann, &Client::GetTitleData);
  EXPECT_EQ(title->Data.at("AppleJWT"), "jwt");
  EXPECT_EQ(Json::parse(title->Data.at("Bucket_Settings"))["bigBucketMaxValue"], 15'000'000);
  EXPECT_EQ(Json::parse(title->Data.at("Jackpots_Min_Values"))["majorJackpotMinValue"], 400'000);

  for (const bool banned : {true, false}) {
    Operator().SetBanned(ann.id, banned);
    // The player tries to lift the ban by deleting "Ban" from the data they may write. The
    // read-only data must not follow, so the ban stays until the operator ends it.
    Call(ann, &Client::UpdateUserData, UserDataChanges{{"Ban", std::nullopt}});
    EXPECT_EQ(Call(ann, &Client::GetUserReadOnlyData, Keys{"Ban"})->Data.contains("Ban"), banned);
    EXPECT_EQ(Function(ann, "CheckUserStats", {{{"playerID", ann.id}}}), banned);
  }
}

TEST_P(Accounts, LeaderboardsRankFromTheTop) {
  const auto values = [&](Player& player, auto page, LeaderboardRequest request) {
    std::vector<std::pair<int, int>> entries;
    // The answer needs a name: before C++23, a range-for over `Call(...)->Leaderboard` would walk
    // a list whose owner is already destroyed.
    const auto answer = Call(player, page, request);
    for (const auto& entry : answer->Leaderboard) entries.emplace_back(entry.Position, entry.StatValue);
    return entries;
  };
  // Each value is also the device id, so signing in as "20" later returns the player who scored
  // 20. Positions count from 0: 50, 40, 30, 20, 10 stand at 0 to 4.
  for (const int value : {30, 10, 50, 20, 40}) {
    Call(SignIn(std::to_string(value)), &Client::UpdatePlayerStatistics,
         std::vector<StatisticUpdate>{{"Score", value}});
  }
  Player& fourth = SignIn("20");
  EXPECT_THAT(values(fourth, &Client::GetLeaderboard, {"Score", 0, 1, 2}),
              ElementsAre(Pair(1, 40), Pair(2, 30)));
  EXPECT_THAT(values(fourth, &Client::GetLeaderboardAroundPlayer, {"Score", 0, 0, 1}),
              ElementsAre(Pair(3, 20)));
  // Three entries around position 3 are 2, 3 and 4, so the player stands in the middle. With one
  // entry, only the player's own is left.
  EXPECT_THAT(values(fourth, &Client::GetLeaderboardAroundPlayer, {"Score", 0, 0, 3}),
              ElementsAre(Key(2), Key(3), Key(4)));
  // Among friends the ranking starts anew: a player without any is first, at position 0, despite
  // being fourth overall.
  EXPECT_THAT(values(fourth, &Client::GetFriendLeaderboard, {"Score"}), ElementsAre(Pair(0, 20)));
  EXPECT_THAT(values(fourth, &Client::GetLeaderboard, {"Score", 1}), IsEmpty());
  EXPECT_THAT(values(SignIn("new"), &Client::GetLeaderboardAroundPlayer, {"Score"}), IsEmpty());
}

TEST_P(Accounts, SalesCountOnceAndDecideTheSegmentAndTheNextOffer) {
  Player& ann = SignIn("ann");
  // The second "t1" repeats a sale already reported and must change nothing. Amounts are in cents:
  // 1499 makes a Minnow, and a further 9999 a Whale.
  const std::tuple<ReportSaleRequest, std::string, std::string> steps[] = {
      {{"t0", "coins1", 0}, "NonSpender", "liveops_0_99;50;8"},
      {{"t1", "liveops_14_99", 1499}, "Minnow", "liveops_19_99;90;8"},
      {{"t1", "liveops_14_99", 1499}, "Minnow", "liveops_19_99;90;8"},
      {{"t2", "liveops_99_99", 9999}, "Whale", "liveops_99_99;180;8"},
  };
  for (const auto& [sale, segment, offer] : steps) {
    Call(ann, &Client::ReportSale, sale);
    EXPECT_EQ(Function(ann, "GetPurchaseSegment", {{{"playerID", ann.id}}})["segment"], segment);
    // The offer is plain text, not JSON, so it is read through Execute(); Function() would throw
    // while parsing it.
    EXPECT_EQ(
        Execute(ann, "GetNextLiveOpsOffer", {{{"playerID", ann.id}, {"oldOfferID", 7}}})->FunctionResult,
        offer);
  }
  // 1499 + 9999 = 11,498. Had the repeated sale counted, the total would be 12,997.
  EXPECT_EQ(Call(ann, &Client::GetPlayerProfile)->PlayerProfile.TotalValueToDateInUSD, 11'498);
}

TEST_P(Accounts, GroupObjectsAreForMembers) {
  const EntityKey group{"0123456789ABCDEF", "group"};
  const auto join = [&](Player& player) {
    // Players add themselves, which is allowed without any earlier step to create the group. A
    // refusal would not go unnoticed, as Function() throws when there is no result.
    Function(player, "AddUserToGroup", {{{"entityID", player.client->Entity().Id}, {"groupID", group.Id}}});
  };
  const std::vector<SetObject> objects = {{"part1", R"([{"message":"hi"}])"}};
  Player& ann = SignIn("ann");
  Player& bob = SignIn("bob");
  EXPECT_EQ(Call(ann, &Client::SetObjects, group, objects).code, NotAuthorized);
  join(ann);
  EXPECT_EQ(Call(ann, &Client::SetObjects, group, objects).code, Success);
  // "part1" is valid and "part2" is not. Bob reads the old "part1" below, so the valid half of a
  // refused write was not stored.
  EXPECT_EQ(
      Call(ann, &Client::SetObjects, group, std::vector<SetObject>{{"part1", "[]"}, {"part2", "{"}}).code,
      JsonParseError);
  EXPECT_EQ(Call(bob, &Client::GetObjects, group).code, NotAuthorized);
  join(bob);
  EXPECT_EQ(Call(bob, &Client::GetObjects, group)->Objects.at("part1").DataObject,
            objects[0].EscapedDataObject);
}

}  // namespace
