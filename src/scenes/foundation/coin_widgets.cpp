/*
 * Builds the coin balance box, the burst of coins that flies to it, and the pooler for such coins.
 * The box layers a halo, a pill, the amount and a coin in a body that bounces when the celebration
 * state plays, with shop buttons for the regular kind. A burst gets builder functions for its
 * coins and hits, a spawn area, and a target placed under the destination. The two meet in the
 * coin slot, an empty object in the box that the burst looks up by name, so a balance must be
 * built before a burst can aim at it.
 */
#include "scenes/foundation/coin_widgets.h"

#include "foundation/small_behaviours.h"
#include "platform/random.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

using namespace Kit;

namespace {

constexpr std::string_view kCoinPicture = "coins/coin";
// Shared by the builder that creates the slot and the burst that finds it; the two have to agree.
constexpr const char* kCoinSlot = "CoinSlot";

// The balance box.

constexpr float kCoinSize = 96;
// The pill starts 30 in from the left while the coin sits at the very edge, so the coin juts out
// over the pill's end.
constexpr LayoutRect kPillPlace = At::Fill({.left = 30, .top = 11, .right = 30, .bottom = 11});
constexpr LayoutRect kFacePlace = At::Right({0, -1}, Theme::kIconButtonSize);
constexpr PanelStyle kPill{.radius = Theme::kPill,
                           .shadow = Color::Black(0.45f),
                           .shadowBlur = 14,
                           .shadowDrop = 4,
                           .top = Color::Hex(0x0a0322, 0.94f),
                           .bottom = Color::Hex(0x26106b, 0.94f),
                           .gloss = 0.12f,
                           .rimTop = Theme::kPaleGold,
                           .rimBottom = Theme::kDeepGold,
                           .rimWidth = 3};

// A shop button in the place common to the three faces. It starts switched off, and since the
// faces cover one another, no more than one should be active at a time.
ButtonSkin& AddFace(SceneObject& body, std::string_view icon, Tone tone) {
  ButtonSkin& face = AddIconButton(body, "shop", icon, kFacePlace, tone);
  face.Object().SetActive(false);
  return face;
}

/// A small flag over the foot of a face.
void AddTag(ButtonSkin& face, std::string text, Color color) {
  // Hung 14 below the face's lower edge. It is a child of the face, so it shows and hides along
  // with it.
  PanelStyle style = Theme::Flat(color, Theme::kPill);
  style.rimTop = style.rimBottom = Theme::kWhite;
  style.rimWidth = 2;
  SceneObject& tag = AddPanel(*face.face, style, At::Bottom({0, -14}, {84, 30})).Object();
  AddText(tag, std::move(text), Theme::kHeading.Sized(22));
  Pulse(tag, 1.1f);
}

void AddShopFaces(SceneObject& body, CoinBalance& balance) {
  ButtonSkin& regular = AddFace(body, "plus", Tone::Green).OnClick(balance, &CoinBalance::OnShopPlusPressed);
  // The face to start with; CoinBalance receives pointers to all three and can swap them.
  regular.Object().SetActive(true);

  // Leads to the same handler as the plus, so a sale changes the look but not the action here. The
  // gift has a handler of its own.
  ButtonSkin& sale = AddFace(body, "cart", Tone::Gold).OnClick(balance, &CoinBalance::OnShopPlusPressed);
  AddTag(sale, "SALE", Theme::kWarning);
  PopIn(sale.Object());

  ButtonSkin& gift = AddFace(body, "gift", Tone::Pink).OnClick(balance, &CoinBalance::OnGiftIconPressed);
  AddTag(gift, "FREE", Color::Hex(0x00a344));
  PopIn(gift.Object());
  SceneObject& present = gift.icon->Object();
  // The shake is over after 0.55 seconds of a loop of 2, so the present rests for the remaining
  // 1.45.
  PlayOnEnable(present, 2).Loop().Rotate(present, {{0, 0}, {0.1f, 14}, {0.25f, -14}, {0.4f, 9}, {0.55f, 0}});

  balance.regularButton = &regular.Object();
  balance.saleButton = &sale.Object();
  balance.freeGiftIcon = &gift.Object();
}

/// A glint on the coin's rim, every few seconds.
void AddGlint(SceneObject& coin) {
  SceneObject& glint = AddImage(coin, "effects/sparkle", At::Center({-24, 26}, {56, 56})).Object();
  // The glint shrinks to nothing by 0.7 seconds and stays so for the rest of the 4. The turn's
  // jump from -90 back to 0 at the loop therefore goes unseen.
  glint.Add<Animator>()
      .AddState(SparkleAnimation::kState, 4)
      .Loop()
      .Scale(glint, {{0, 0}, {0.3f, 1}, {0.7f, 0}})
      .Rotate(glint, {{0, 0}, {0.7f, -90}});
  glint.Add<SparkleAnimation>();
}

// Gives the body an animator with a resting state and a celebration. Both drive the same three
// things, the scale of the body, the scale of the coin and the halo's opacity, so each state fully
// replaces what the other left behind.
Animator& AddCelebration(SceneObject& body, SceneObject& halo, SceneObject& coin) {
  const ParticleSettings shower{.lifetime = {0.5f, 1},
                                .speed = {110, 260},
                                .size = {26, 60},
                                .endScale = 0.2f,
                                .colors = {Theme::kWhite, Theme::kPaleGold, Theme::kGold}};
  auto& sparkles = body.AddChild("Sparkles", kPillPlace).Add<ParticleEmitter>("effects/sparkle", shower);
  sparkles.additive = true;
  sparkles.Object().SetSiblingIndex(0);  // behind the pill, to keep the amount readable

  auto& animator = body.Add<Animator>();
  animator.defaultState = "Idle";
  // Holds the rest pose; the halo is hidden by this key and not by the way it was built.
  animator.AddState(animator.defaultState, 0.1f)
      .Scale(body, {{0, 1}})
      .Scale(coin, {{0, 1}})
      .Fade(halo, {{0, 0}});
  // The body peaks at 0.14 seconds and settles by 0.5, the coin by 0.6 and the halo by 0.9, which
  // is the state's length. Each track ends on its value in the resting state, so going back shows
  // no jump. A longer track would need a longer state.
  animator.AddState(CoinBalance::kCompletedState, 0.9f)
      .Scale(body, {{0, 1}, {0.14f, 1.14f, Ease::OutQuad}, {0.5f, 1, Ease::OutBack}})
      .Scale(coin, {{0, 1}, {0.14f, 1.25f, Ease::OutQuad}, {0.6f, 1, Ease::OutBounce}})
      .Fade(halo, {{0, 0}, {0.1f, 1}, {0.9f, 0}})
      .At(0.05f, [&sparkles] { sparkles.Emit(32); });
  return animator;
}

// The burst.

constexpr float kLandingRadius = 36;
// Has to stay larger than the landing radius, so that a coin comes within homing range before it
// lands.
constexpr float kHomingRadius = 220;

// The glow hangs on the coin and not on the face, so the flip does not squeeze it. It is tall and
// shifted down by 40, which makes it a tail.
SceneObject& BuildFlyingCoin(SceneObject& parent) {
  SceneObject& coin = parent.AddChild("FlyingCoin");
  coin.Add<CoinExplosionCoin>();
  AddGlow(coin, Theme::kDeepGold.WithAlpha(0.5f), At::Center({0, -40}, {96, 210}));

  SceneObject& face = AddImage(coin, kCoinPicture, At::Size(84, 84)).Object();
  // Drawn anew for each coin, so that the coins of a burst don't flip in step.
  const float flip = Random::Range(0.35f, 0.6f);
  // Narrowing to a fifth of the width at half time and widening again looks like a coin turning
  // about its upright axis. The last key equals the first, so the loop has no seam.
  PlayOnEnable(face, flip)
      .Loop()
      .Stretch(face, {{0, {1, 1}}, {flip / 2, {0.2f, 1}, Ease::InSine}, {flip, {1, 1}, Ease::OutSine}});
  return coin;
}

SceneObject& BuildCoinHit(SceneObject& parent) {
  constexpr float kSeconds = 0.35f;
  SceneObject& hit = parent.AddChild("CoinHit");
  // Not additive: dozens overlap, and would add up to a white blot.
  AddImage(hit, "effects/ring", At::Size(110, 110), Theme::kGold.WithAlpha(0.3f));
  AddImage(hit, "effects/sparkle", At::Center({0, 62}, {46, 46}), Theme::kPaleGold);
  // Turns the sparkle, which sits 62 off the centre, to a random side of the ring. The angle is
  // set once, so a hit that is shown again keeps it.
  hit.rotation = Random::Range(0.0f, 360.0f);
  // The hit switches itself off at the end instead of being destroyed, so enabling it again
  // replays it.
  PlayOnEnable(hit, kSeconds)
      .Scale(hit, {{0, 0.3f}, {kSeconds, 1.2f, Ease::OutCubic}})
      .Fade(hit, {{0, 1}, {kSeconds, 0, Ease::InQuad}})
      .At(kSeconds, [&hit] { hit.SetActive(false); });
  return hit;
}

}  // namespace

CoinBalance& BuildCoinBalance(SceneObject& parent, const LayoutRect& place, CoinBalanceKind kind) {
  // The in-shop and special kinds get no shop faces, and their button pointers are not assigned
  // here.
  const bool hasButton = kind == CoinBalanceKind::Regular;
  auto& balance = parent.AddChild("CoinBalance", place).Add<CoinBalance>();
  balance.inShop = kind == CoinBalanceKind::InShop;
  balance.special = kind == CoinBalanceKind::Special;

  // The box has a fixed size and is scaled to the caller's place, so the insets inside it hold
  // whatever that place measures.
  SceneObject& box = balance.Object().AddChild("Box", At::Center({}, kCoinBalanceSize));
  box.Add<ScaleToFit>(/*maxScale=*/3);
  SceneObject& body = box.AddChild("Body", At::Fill());
  // Negative insets let the halo reach 140 past the sides and 90 past the top and bottom. It is
  // added before the pill and so shines from behind it.
  SceneObject& halo = AddGlow(body, Theme::kGold, At::Fill(Insets::Sides(-140, -90))).Object();
  AddPanel(body, kPill, kPillPlace);
  // The left inset of 96 + 8 clears the coin. The right one widens from 56 to 96 to make room for
  // a shop face.
  balance.playerCash = &AddText(body, "", Theme::kAmount.Sized(50),
                                At::Fill({kCoinSize + 8, 14, hasButton ? 96.0f : 56.0f, 14}));

  // The slot stands still while the body bounces, so that flying coins have a steady aim.
  const LayoutRect coinPlace = At::Left({}, {kCoinSize, kCoinSize});
  // The slot hangs on the box and the coin on the body. The body fills the box, so the same place
  // puts them on one spot while the body is at rest.
  box.AddChild(kCoinSlot, coinPlace);
  SceneObject& coin = AddImage(body, kCoinPicture, coinPlace).Object();
  AddGlint(coin);

  if (hasButton) AddShopFaces(body, balance);
  balance.anim = &AddCelebration(body, halo, coin);
  return balance;
}

// The burst holds plain pointers into two branches of the scene: the spawn area belongs to the
// burst, the target to the destination. The target follows the destination when that moves, and it
// must still exist while coins are flying.
CoinsExplosionTarget& BuildCoinBurst(SceneObject& parent, SceneObject& destination, const LayoutRect& spawn) {
  auto& burst = parent.AddChild("CoinBurst", At::Fill()).Add<CoinsExplosionTarget>();
  // Builder functions rather than finished objects, so each call makes a new coin with its own
  // flip time.
  burst.coinTemplate = BuildFlyingCoin;
  burst.coinHitTemplate = BuildCoinHit;
  burst.spawnTransform = &burst.Object().AddChild("Spawn", spawn);
  burst.target = &destination.AddChild("CoinTarget");
  // Keeps a layout that arranges the destination's children from moving the target or making room
  // for it.
  burst.target->ignoresLayout = true;
  // Both radii are given as markers beside the target, at 36 and 220. The distance to a marker is
  // the radius, so it scales along with the destination.
  burst.targetDestroy = &burst.target->AddChild("LandingRadius", At::Center({kLandingRadius, 0}, {}));
  burst.targetFocus = &burst.target->AddChild("HomingRadius", At::Center({kHomingRadius, 0}, {}));
  burst.minSpeed = 3;
  burst.maxSpeed = 9;
  burst.minTurnSpeed = 0.2f;
  burst.maxTurnSpeed = 2.5f;
  return burst;
}

CoinsExplosionTarget& BuildCoinBurst(SceneObject& parent, CoinBalance& balance, const LayoutRect& spawn) {
  // The result of the lookup is used unchecked, so the balance has to be one that BuildCoinBalance
  // made.
  return BuildCoinBurst(parent, *balance.Object().Find(kCoinSlot), spawn);
}

CoinExplosionPooler& BuildCoinExplosionPooler(SceneObject& parent) {
  auto& pooler = parent.AddChild("CoinExplosionPooler").Add<CoinExplosionPooler>();
  pooler.coinTemplate = BuildFlyingCoin;
  // The pooler's own object serves as the holder, so the pooler needs no further child.
  pooler.holderTransform = &pooler.Object();
  return pooler;
}
