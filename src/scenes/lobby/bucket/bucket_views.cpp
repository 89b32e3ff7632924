/*
 * Builds the lobby's bucket button and two popups, one for buying the bucket's coins and one that
 * explains how it works. Each builder lays out the pictures and texts, gives its component
 * pointers to the parts that change, and ties the buttons to that component's methods. The bucket,
 * badge and gauge come from shared builders, so the button and the buying popup look alike.
 */
#include "scenes/lobby/bucket/bucket_views.h"

#include "scenes/kit/effects.h"
#include "scenes/lobby/bucket/bucket_art.h"
#include "scenes/lobby/shop/sale_widgets.h"

namespace {

struct Step {
  std::string_view picture;
  const char* headline;
  const char* detail;
};

// The cards are added in this order, and their pictures pop in one after another.
constexpr std::array<Step, 3> kSteps{{
    {"bucket/heap_1", "PLAY", "Every bet and every ticket adds bonus coins to your bucket."},
    {"bucket/heap_3", "FILL IT UP", "It keeps growing until it is full, at no extra cost."},
    {"rewards/pile_3", "COLLECT", "Buy it whenever you like, and all the coins in it are yours."},
}};

void AddStep(SceneObject& row, const Step& step, float delay) {
  SceneObject& card = Kit::AddPanel(row, Theme::kCard, {}).Object();
  Kit::PopIn(Kit::AddImage(card, step.picture, At::Top({0, -8}, {270, 270})).Object(), delay);
  // The headline's 56 units end at 338 and the paragraph starts at 340, so moving one means moving
  // the other.
  Kit::AddText(card, step.headline, Theme::kHeading.Colored(Theme::kGold), At::TopEdge(56, {.top = 282}));
  Kit::AddParagraph(card, step.detail, Theme::kBody.Sized(34), At::Fill({28, 340, 28, 20}));
}

}  // namespace

LobbyGoldenBucketInfo& BuildLobbyBucket(SceneObject& bar) {
  Kit::ButtonSkin& skin = Kit::AddPressable(bar, "bucket", At::Size(440, 116));
  SceneObject& face = *skin.face;
  auto& info = skin.Object().Add<LobbyGoldenBucketInfo>();
  skin.OnClick(info, &LobbyGoldenBucketInfo::OnBucketPressed);

  // The glass starts 40 units in while the bucket starts 14 units outside the face, so the bucket
  // hangs over the end of the glass.
  Kit::AddPanel(face, Theme::Neon(Theme::kGlass, Theme::kGold), At::Fill({40, 2, 0, 2}));
  SceneObject& glow = Kit::AddGlow(face, Theme::kGold, At::Left({-50, 0}, {220, 190})).Object();
  info.bucket = &BuildGoldenBucket(face, At::Left({-14, 2}, {148, 148}));
  info.maxBadge = &BuildMaxBadge(face, At::TopRight({26, 16}, {72, 72}));
  // Shared so that the three parts line up at both sides. On a face 116 high, the caption takes 12
  // to 40, the value 36 to 84 and the gauge 84 to 102.
  const Insets text{136, 12, 28, 14};
  Kit::AddText(face, "GOLDEN BUCKET", Theme::kLabel.Sized(24), At::TopEdge(28, text));
  info.bucketValue =
      &Kit::AddText(face, "", Theme::kAmount.Sized(42), At::Fill({text.left, 36, text.right, 32}));
  BuildBucketGauge(face, At::BottomEdge(18, text));

  info.anim = &skin.Object().Add<Animator>();
  // In this state the glow swells faintly once in 3 seconds, and in the full state strongly once a
  // second. Both end on the strength they began with, so the loop doesn't jump.
  info.anim->AddState(LobbyGoldenBucketInfo::kFillingState, 3)
      .Loop()
      .Fade(glow, {{0, 0.15f}, {1.5f, 0.4f}, {3, 0.15f}});
  info.anim->AddState(LobbyGoldenBucketInfo::kFullState, 1)
      .Loop()
      .Fade(glow, {{0, 0.5f}, {0.5f, 1}, {1, 0.5f}});
  return info;
}

GoldenBucketMaxedOutPopup& BuildBucketPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "GoldenBucket", {.title = "GOLDEN BUCKET", .size = {1280, 700}});
  auto& popup = Kit::AddPopup<GoldenBucketMaxedOutPopup>(frame);

  SceneObject& stage = Sale::AddStage(frame.body, Theme::kGold, At::Left({0, 8}, {520, 520}));
  popup.bucket = &BuildGoldenBucket(stage, At::Fill());
  popup.maxBadge = &BuildMaxBadge(stage, At::TopLeft({0, -10}, {160, 160}));

  SceneObject& terms = frame.body.AddChild("Terms", At::RightEdge(620));
  // Both pitches are put in the same place and would cover each other, so the popup gets a pointer
  // to each and has to show one at a time.
  const auto addPitch = [&terms](std::string headline, std::string detail) {
    SceneObject& pitch = terms.AddChild("Pitch", At::TopEdge(180, {.top = 16}));
    Kit::AddText(pitch, std::move(headline), Theme::kHeading.Sized(54), At::TopEdge(68));
    Kit::AddParagraph(pitch, std::move(detail), Theme::kBody.Colored(Theme::kLavender),
                      At::Fill({.top = 72}));
    return &pitch;
  };
  popup.maxedSubText = addPitch("Your bucket is full!",
                                "Not one more coin fits in. Collect them all, and start filling it again.");
  popup.fillingSubText = addPitch("Your bucket is filling up",
                                  "Every bet drops more coins in. Collect them now, or let them pile up.");

  SceneObject& well =
      Kit::AddPanel(terms, Theme::Rounded(Theme::kWell, 28), At::BottomEdge(200, {.bottom = 140})).Object();
  // The lower inset of 66 keeps the number clear of the gauge, which reaches from 26 to 60 above
  // the bottom of the well.
  popup.coinAmountText = &Kit::AddText(well, "", Theme::kAmount.Sized(100), At::Fill({24, 14, 24, 66}));
  BuildBucketGauge(well, At::BottomEdge(34, {32, 0, 32, 26}));

  // The right inset of 124 makes room for the info button, which is 98 wide, and leaves 26 between
  // the two.
  Kit::ButtonSkin& buy = Sale::AddBuyButton(terms, "buy", 58, At::BottomEdge(110, {.right = 124}));
  popup.buyButton = buy.OnClick(popup, &GoldenBucketMaxedOutPopup::BuyButtonPressed).button;
  popup.buyButtonText = buy.label;
  Kit::AddIconButton(terms, "bucket-info", "info", At::BottomRight({0, 2}, {98, 106}), Kit::Tone::Cyan)
      .OnClick(popup, &GoldenBucketMaxedOutPopup::InfoButtonPressed);
  // Added last, and to the root instead of the body, so that it lies over the whole popup with its
  // buttons.
  popup.loader = &Kit::AddBusyCover(frame.root);
  return popup;
}

GoldenBucketInfoPopup& BuildBucketInfoPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "GoldenBucketInfo", {.title = "HOW THE BUCKET WORKS", .size = {1400, 780}});
  auto& popup = Kit::AddPopup<GoldenBucketInfoPopup>(frame);
  LinearLayout& row = Kit::AddRow(frame.body, Theme::kGap, Kit::kAboveButtons);
  // The cards are added without a size of their own. The row divides its width among them and
  // gives them its full height.
  row.sharesLength = row.stretchesAcross = true;
  // The delay grows before the call is made, so the pictures wait 0.1, 0.2 and 0.3 seconds.
  for (float delay = 0; const Step& step : kSteps) AddStep(row.Object(), step, delay += 0.1f);
  Sale::AddMainButton(frame.body, "ok", "GOT IT")
      .OnClick(popup, &GoldenBucketInfoPopup::OnCloseButtonPressed);
  return popup;
}
