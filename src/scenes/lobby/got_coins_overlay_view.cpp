/*
 * Builds the full-screen overlay that presents coins the player has received. There is one hidden
 * object for each entry in a table of rewards, and switching it on plays its animation: the prize
 * drops in, a container also opens, and then rays, a ring and confetti appear. The overlay finds
 * these objects by their type. When an animation ends, a component on the reward's object is told.
 * The coin balance and the burst are built outside the reward content.
 */
#include "scenes/lobby/got_coins_overlay_view.h"

#include "foundation/audio_names.h"
#include "platform/audio.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

namespace {

// The coin burst uses this too, so that the coins start from where the prize stands.
constexpr Vec2 kPrizePosition{0, 70};
// The pivot is near the bottom of the picture, so the squash on landing presses the prize towards
// its base and not its middle.
constexpr LayoutRect kPrizePlace = At::Size(520, 520).WithPivot({0.5f, 0.15f});
constexpr float kLandTime = 0.45f;
// Like `kLandTime`, counted in seconds from when the reward is switched on. A container is
// revealed at this time, and a pile as soon as it lands.
constexpr float kOpenTime = 1.05f;

/// A pile just drops in; a container then rattles and bursts open.
struct Reward {
  CoinAnimType type;
  std::string_view picture;
  // Empty for a pile, and that alone decides whether the opening is animated.
  std::string_view closed;
  // Played when a container opens, so a pile needs none.
  std::string_view sound;
  Color glow = Theme::kGold;
  std::string_view lid;  ///< Flies off.
};

// The order is free, since rewards are filed by type. A type left out would get no object from
// this table, and a type listed twice would keep the later one.
constexpr std::array<Reward, 10> kRewards{{
    {CoinAnimType::Bag, "rewards/bag", "rewards/bag_closed", AudioNames::coinsBag},
    {CoinAnimType::Box, "rewards/chest", "rewards/chest_closed", AudioNames::coinsSuitcase},
    {CoinAnimType::Coins1, "rewards/pile_1"},
    {CoinAnimType::Coins2, "rewards/pile_2"},
    {CoinAnimType::Coins3, "rewards/pile_3"},
    {CoinAnimType::Gift, "rewards/gift_open", "rewards/gift_box", AudioNames::coinsGift, Theme::kPink,
     "rewards/gift_lid"},
    {CoinAnimType::Suitcase, "rewards/suitcase", "rewards/suitcase_closed", AudioNames::coinsSuitcase},
    {CoinAnimType::SuitcaseBlack, "rewards/suitcase_black", "rewards/suitcase_black_closed",
     AudioNames::coinsSuitcase, Theme::kCyan},
    {CoinAnimType::Tresor, "rewards/safe", "rewards/safe_closed", AudioNames::coinsSafe, Theme::kCyan},
    {CoinAnimType::TresorGold, "rewards/safe_gold", "rewards/safe_gold_closed", AudioNames::coinsSafe},
}};

void AnimateOpening(Animation& animation, SceneObject& prize, SceneObject& open, const Reward& reward,
                    float end) {
  SceneObject& closed = Kit::AddImage(prize, reward.closed).Object();
  // The two pictures change places at `kOpenTime`, just as the rattling comes back to upright. The
  // open one is shown until a second past the end, so it is still there when the animation stops.
  animation.ShowBetween(closed, 0, kOpenTime)
      .ShowBetween(open, kOpenTime, end + 1)
      .Rotate(prize, {{0.6f, 0}, {0.68f, 6}, {0.76f, -7}, {0.84f, 8}, {0.92f, -8}, {kOpenTime, 0}})
      .Scale(open, {{kOpenTime, 1.2f}, {end, 1, Ease::OutBack}})
      .At(kOpenTime - 0.15f, [sound = reward.sound] { Audio::Play(sound); });
  if (reward.lid.empty()) return;

  SceneObject& lid = Kit::AddImage(prize, reward.lid).Object();
  // The lid is visible from the start and stays on the box until it opens. It then flies up to the
  // right, and fades between 1.2 and 1.4 seconds.
  animation.Move(lid, {{kOpenTime, {}}, {end, {260, 360}, Ease::OutQuad}})
      .Rotate(lid, {{kOpenTime, 0}, {end, -50}})
      .Fade(lid, {{kOpenTime + 0.15f, 1}, {end, 0}});
}

SceneObject& AddReward(SceneObject& parent, const Reward& reward) {
  // A pile is revealed at 0.45 seconds and done at 0.8. A container is revealed at 1.05 and done
  // at 1.4.
  const float reveal = reward.closed.empty() ? kLandTime : kOpenTime;
  const float end = reveal + 0.35f;

  SceneObject& root = parent.AddChild("Reward", At::Center(kPrizePosition, {}));
  // The animation plays on enabling, so the reward has to wait switched off.
  root.SetActive(false);
  root.Add<CoinAnimationFinished>();
  SceneObject& rays = Kit::AddRays(root, reward.glow, At::Size(1000, 1000));
  SceneObject& ring = Kit::AddImage(root, "effects/ring", At::Size(700, 700), Theme::kPaleGold).Object();
  SceneObject& prize = root.AddChild("Prize", kPrizePlace);
  SceneObject& open = Kit::AddImage(prize, reward.picture).Object();
  // Holds sparkles and confetti together, so that one track can switch both on at the reveal.
  SceneObject& party = root.AddChild("Party");
  Kit::AddSparkles(party, At::Size(620, 460), 10);
  Kit::AddConfetti(party, At::Size(200, 0));

  const Vec2 rest = kPrizePlace.anchoredPosition;
  // The prize waits high above until 0.1 seconds and falls until 0.45. It is stretched tall as it
  // lands, flattened at 0.52, and back in shape at 0.78. The other tracks hang on the reveal, so
  // they fit piles and containers alike.
  Animation& animation = Kit::PlayOnEnable(root, end)
                             .Move(prize, {{0.1f, rest + Vec2{0, 1100}}, {kLandTime, rest, Ease::InQuad}})
                             .Stretch(prize, {{kLandTime, {0.9f, 1.12f}},
                                              {kLandTime + 0.07f, {1.16f, 0.8f}},
                                              {kLandTime + 0.33f, {1, 1}, Ease::OutBack}})
                             .Scale(rays, {{reveal, 0}, {end, 1, Ease::OutCubic}})
                             .Scale(ring, {{reveal, 0}, {end, 1.5f, Ease::OutCubic}})
                             .Fade(ring, {{reveal, 1}, {end, 0}})
                             .ShowBetween(party, reveal, end + 1)
                             .At(end, &CoinAnimationFinished::AnimationFinished);
  if (!reward.closed.empty()) AnimateOpening(animation, prize, open, reward, end);
  return root;
}

}  // namespace

GotCoinsOverlay& BuildGotCoinsOverlay(SceneObject& canvas) {
  SceneObject& root = canvas.AddChild("GotCoinsOverlay", At::Fill());
  root.SetActive(false);
  auto& overlay = root.Add<GotCoinsOverlay>();
  overlay.isFullScreenPopup = true;
  overlay.fader = &Kit::AddDimmer(root, Theme::kNight.WithAlpha(0.93f));
  overlay.contentHolder = &root.AddChild("Content", At::Fill());
  SceneObject& content = *overlay.contentHolder;

  for (const Reward& reward : kRewards) {
    overlay.coinGains[static_cast<std::size_t>(reward.type)] = &AddReward(content, reward);
  }
  Kit::AddText(content, "Congratulations!", Theme::kScript.Sized(104), At::Center({0, 330}, {860, 140}));
  overlay.coinAmountText =
      &Kit::AddText(content, "", Theme::kAmount.Sized(128), At::Center({0, -250}, {1400, 150}));
  overlay.dollarAmountText = &Kit::AddText(content, "", Theme::kHeading.Sized(56).Colored(Theme::kGreen),
                                           At::Center({0, -356}, {900, 70}));
  overlay.tapToContinueText =
      &Kit::AddText(content, "TAP TO CONTINUE", Theme::kLabel.Sized(38), At::Center({0, -464}, {900, 56}));

  // Placed on the root, so it stays visible when the content holder is switched off.
  overlay.coinBalance =
      &BuildCoinBalance(root, At::Top({0, -16}, kCoinBalanceSize), CoinBalanceKind::Special);
  overlay.coinBalanceText = overlay.coinBalance->playerCash;
  // Needs the finished balance, so it has to come after it.
  overlay.coinsExplosionTarget = &BuildCoinBurst(root, *overlay.coinBalance, At::Center(kPrizePosition, {}));
  overlay.coinsExplosionTarget->gotCoinsOverlay = &overlay;

  // Covers the whole overlay and is added last, so a tap anywhere on it counts.
  overlay.tapToContinueButton = &root.AddChild("continue", At::Fill()).Add<Button>();
  overlay.tapToContinueButton->onClick.AddListener(&overlay, &GotCoinsOverlay::OnTappedForContinuePressed);
  return overlay;
}
