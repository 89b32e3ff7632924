/*
 * Checks that the player's country and answer to the consent popup decide whether analytics are
 * collected. The tests play sessions against an embedded backend that is given a country, then
 * read the outcome from stored settings, the growth of the analytics journal and the readiness of
 * ads. The country has to be provided before the game starts. The last test runs no game and feeds
 * raw answers to the location parser.
 */
#include "platform/config.h"
#include "services/analytics/firebase_event_creator.h"
#include "services/privacy/user_location_handler.h"
#include "services/services_test.h"
#include "standins/backend/provide_backend.h"

namespace {

using testing::ElementsAre;

class PrivacyTest : public ServicesTest {
 protected:
  void LiveIn(std::string country) {
    Boot();
    ProvideEmbeddedBackend({.country = std::move(country)});
  }

  // Sends one event by each of the two routes and compares the journal's length, so a false answer
  // means that both were held back. Events from earlier calls stay in the journal, hence the
  // comparison with `before` and not with zero.
  bool IsCollecting() {
    const std::size_t before = Journal().size();
    FirebaseEventCreator::LogEvent("Out_of_Coins");
    ZOZ::analytics.TrackEvent("abc123");
    return Journal().size() > before;
  }

  // With "close" as the button, close is tapped twice: once in the settings without choosing, then
  // on what is left open.
  void AnswerConsent(std::string_view button) {
    PrivacyPopup::Show();
    Wait(0.5);
    Tap("consent-settings");
    Wait(0.5);
    Tap(button);
    Tap("close");
  }
};

TEST_F(PrivacyTest, OutsideTheEUNoConsentIsNeeded) {
  LiveIn("CH");
  StartInLobby();
  EXPECT_EQ(Get("GDPR"), "NotNeeded");
  EXPECT_EQ(Get("USER_COUNTRY_CODE"), "CH");
  EXPECT_TRUE(IsCollecting());
  EXPECT_TRUE(ZOZ::ads.IsUnskippableVideoAdReady());

  PrivacyPopup::Show();
  Wait(0.5);
  EXPECT_THAT(Buttons(), testing::UnorderedElementsAre("privacy-policy", "close"));
  Tap("privacy-policy");
  EXPECT_THAT(GetDevice().openedUrls, ElementsAre(Config::Get("privacyPolicyUrl")));
}

TEST_F(PrivacyTest, InsideTheEUNothingIsCollectedUnlessThePlayerAllowsIt) {
  EarlierSession([&] {
    LiveIn("DE");
    StartInLobby();
    EXPECT_EQ(Get("GDPR"), "NotAsked");
    EXPECT_FALSE(IsCollecting());
    EXPECT_TRUE(ZOZ::ads.IsUnskippableVideoAdReady());

    // The order matters, as each answer starts from the state that the last one left. Closing
    // without a choice turns NotAsked into a no, but keeps an earlier yes. The final "decline" is
    // what the restart below must still obey.
    for (const auto& [button, state] : {std::pair("close", "ConsentGivenNo"),
                                        {"allow", "ConsentGivenYes"},
                                        {"close", "ConsentGivenYes"},
                                        {"decline", "ConsentGivenNo"}}) {
      AnswerConsent(button);
      EXPECT_EQ(Get("GDPR"), state) << button;
      EXPECT_EQ(IsCollecting(), Get("GDPR") == "ConsentGivenYes") << button;
    }
  });

  // The stored location holds without a lookup, and the analytics come up after the consent was applied.
  StartServices();
  EXPECT_EQ(Get("USER_COUNTRY_CODE"), "DE");
  EXPECT_FALSE(IsCollecting());
}

TEST_F(PrivacyTest, AFailedLookupStoresNothingAndStartsNoAds) {
  SetOnline(false);
  StartServices();
  SetOnline(true);
  Wait(1);
  // The joined text is empty only if both settings are.
  EXPECT_EQ(Get("GDPR") + Get("USER_COUNTRY_CODE"), "");
  EXPECT_FALSE(ZOZ::ads.IsUnskippableVideoAdReady() || ZOZ::ads.IsInterstitialAdReady());
}

TEST(LocationDataTest, OnlyAnAnswerWithAContinentAndACountryCounts) {
  for (const char* answer :
       {"", "<html>", "[]", R"({"success":false,"error":{"code":101}})", R"({"continent_code":"EU"})",
        R"({"continent_code":null,"country_code":null})", R"({"continent_code":"","country_code":"DE"})"}) {
    EXPECT_FALSE(LocationData::Parse(answer)) << answer;
  }
  const auto data = LocationData::Parse(
      R"({"continent_code":"EU","country_code":"FR","zip":null,"location":{"is_eu":true}})");
  EXPECT_TRUE(data && data->country_code == "FR" && data->location.is_eu);
}

}  // namespace
