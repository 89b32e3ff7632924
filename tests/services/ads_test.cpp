/*
 * Plays simulated ads through AdHandler and checks that the reward, the end callback, the music
 * and the journal agree. ShowVideo starts a rewarded ad and counts its callbacks; ExpectAdIsOver
 * checks that the loader, the showing flag and the volume are back to normal. The counters add up
 * over a whole test.
 */
#include "platform/ad_network.h"
#include "platform/audio.h"
#include "platform/config.h"
#include "services/analytics/analytics_handler_adjust.h"
#include "services/services_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AdsTest : public ServicesTest {
 protected:
  void ShowVideo() {
    AdHandler::ShowRewardedAd(
        AdWatchedType::WatchAd, [this] { ++rewards; }, [this] { ++ends; });
    RunFrames(2);
  }

  void ExpectAdIsOver() {
    RunFrames(2);
    EXPECT_FALSE(AdHandler::instance->loader->ActiveInHierarchy());
    EXPECT_FALSE(ZOZ::ads.rewardedAdIsShowing);
    EXPECT_EQ(Audio::CategoryVolume("Music"), GlobalsAccessor::MusicVolume());
  }

  int rewards = 0;
  int ends = 0;
};

TEST_F(AdsTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
  StartServices();
  // Half volume tells a restored setting from a plain reset to silence or full.
  GlobalsAccessor::SetMusicVolume(0.5f);

  ShowVideo();
  EXPECT_EQ(Audio::CategoryVolume("Music"), 0);
  WaitForText("Reward in 2");
  Tap("ad-close");
  ExpectAdIsOver();
  EXPECT_EQ(std::pair(rewards, ends), std::pair(0, 1));
  EXPECT_THAT(Journal(), IsEmpty());

  ShowVideo();
  WaitForText("Reward earned");
  Back();
  ExpectAdIsOver();
  // ends stays at 1 from the first video: a watched one calls only the reward callback.
  EXPECT_EQ(std::pair(rewards, ends), std::pair(1, 1));
  EXPECT_THAT(Journal(), ElementsAre(R"({"event":"Rewarded_Video","parameters":{"type":"shop"}})",
                                     HasSubstr(std::string(AnalyticsHandlerAdjust::AD_WATCHED))));
}

TEST_F(AdsTest, ARewardThatFollowsTheCloseIsGivenOnce) {
  StartServices();
  ShowVideo();
  Tap("ad-close");
  ExpectAdIsOver();

  const AdNetwork& network = Services::Get<AdNetwork>();
  // The network may report the reward after the close. The first report pays, while the repeated
  // one and the second close change nothing.
  network.onRewardedVideoAdRewardedEvent.Invoke("late");
  network.onRewardedVideoAdRewardedEvent.Invoke("repeated");
  network.onRewardedVideoAdClosedEvent.Invoke();
  ExpectAdIsOver();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Journal().size(), 2);
}

TEST_F(AdsTest, AnAdThatFailsToShowStillEnds) {
  StartServices();
  // Offline, neither kind of ad can show, yet both must call back, or the caller would wait
  // forever.
  SetOnline(false);
  ShowVideo();
  ExpectAdIsOver();
  AdHandler::ShowInterstitialAd([this] { ++ends; });
  ExpectAdIsOver();
  EXPECT_EQ(std::pair(rewards, ends), std::pair(0, 2));
}

TEST_F(AdsTest, AMissingIdIsAConfigurationError) {
  // Set before the services start; only the ad kind whose id is empty is affected.
  Config::Override("ads.android.interstitialAdID", "");
  StartServices();
  EXPECT_THROW(ZOZ::ads.IsInterstitialAdReady(), MobileGameFramework::MissingValueInConfigurationException);
  EXPECT_TRUE(ZOZ::ads.IsUnskippableVideoAdReady());
}

}  // namespace
