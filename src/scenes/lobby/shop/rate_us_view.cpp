/*
 * Builds the rating popup as three pages stacked in the same body: the stars, a request for
 * feedback and a request for a review. Each page is stored in its own holder on RateUsPopup, and
 * nothing here picks which one shows, so that choice rests with the controller. Star input goes to
 * RateUsStarHolder, which has a pointer back to the popup.
 */
#include "scenes/lobby/shop/rate_us_view.h"

#include "scenes/kit/effects.h"
#include "scenes/lobby/shop/sale_widgets.h"

namespace {

constexpr float kStarSize = 140;

// The page fills the body. The headline takes the top 70 and the detail line runs from 72 to 124,
// so further content should stay below that.
SceneObject& AddPage(SceneObject& body, std::string headline, std::string detail) {
  SceneObject& page = body.AddChild("Page", At::Fill());
  Kit::AddText(page, std::move(headline), Theme::kHeading.Sized(54), At::TopEdge(70));
  Kit::AddText(page, std::move(detail), Theme::kBody.Colored(Theme::kLavender), At::TopEdge(52, {.top = 72}));
  return page;
}

// Adds one star in two layers, empty and filled. Both lists grow by one per call, so star `number`
// is at index number - 1 in each, provided the calls run upwards from 1.
void AddStar(RateUsStarHolder& holder, int number) {
  SceneObject& star =
      holder.Object().AddChild("star-" + std::to_string(number), At::Size(kStarSize, kStarSize));
  auto& trigger = star.Add<PointerTrigger>();
  // The handlers capture the number by value, as the parameter is gone when they run, but the
  // holder by reference, so it must outlive them.
  trigger.onDown.AddListener(&holder, [&holder, number] { holder.StarPressed(number); });
  trigger.onEnter.AddListener(&holder, [&holder, number] { holder.StarPointerEnter(number); });

  holder.starsEmpty.push_back(
      &Kit::AddImage(star, "icons/star", At::Fill(), Theme::kLavender.WithAlpha(0.3f)).Object());
  // Glow and golden star share one parent, so a single switch lights or clears both.
  SceneObject& filled = star.AddChild("Filled", At::Fill());
  Kit::AddGlow(filled, Theme::kDeepGold.WithAlpha(0.8f), At::Fill(Insets::All(-36)));
  Kit::AddImage(filled, "icons/star", At::Fill(), Theme::kGold);
  Kit::PopIn(filled);
  holder.stars.push_back(&filled);
}

SceneObject& AddStarsPage(SceneObject& body, RateUsPopup& popup) {
  SceneObject& page = AddPage(body, "How do you like Starnolia?", "Any rating collects your free gift.");
  SceneObject& well =
      Kit::AddPanel(page, Theme::Rounded(Theme::kWell, 36), At::Center({0, -4}, {880, 210})).Object();
  // The holder sits on the row itself, so the stars it adds become the row's children and are
  // spaced by it.
  popup.starHolder = &Kit::AddRow(well, Theme::kGap).Object().Add<RateUsStarHolder>();
  popup.starHolder->rateUsPopup = &popup;
  // Counts from 1 up to and including kStars, as the handlers take star numbers and not indexes.
  for (int number = 1; number <= RateUsPopup::kStars; ++number) AddStar(*popup.starHolder, number);

  popup.submitButton = &Sale::AddMainButton(page, "submit", "SUBMIT")
                            .OnClick(popup, &RateUsPopup::SubmitButtonPressed)
                            .Object();
  Kit::ButtonSkin& inactive = Kit::AddButton(page, "submit-inactive", {.label = "SUBMIT", .textSize = 50},
                                             popup.submitButton->Layout());
  inactive.button->SetInteractable(false);
  popup.submitButtonInactive = &inactive.Object();
  return page;
}

}  // namespace

RateUsPopup& BuildRateUsPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "RateUs", {.title = "RATE US", .size = {1040, 680}});
  auto& popup = Kit::AddPopup<RateUsPopup>(frame);
  popup.selectStarsContentHolder = &AddStarsPage(frame.body, popup);

  SceneObject& feedback =
      AddPage(frame.body, "Thank you!", "What could we do better? We would love to know.");
  Sale::AddPrize(feedback, "icons/mail", Theme::kCyan, At::Center({0, -8}, {200, 200}));
  Sale::AddMainButton(feedback, "send-feedback", "SEND FEEDBACK")
      .OnClick(popup, &RateUsPopup::SendFeedbackButtonPressed);
  popup.sendFeedbackContentHolder = &feedback;

  SceneObject& rate =
      AddPage(frame.body, "You made our day!", "Would you tell other players in a short review?");
  Sale::AddPrize(rate, "live/trophy", Theme::kGold, At::Center({0, -8}, {240, 240}));
  Sale::AddMainButton(rate, "rate", "WRITE A REVIEW").OnClick(popup, &RateUsPopup::RateUsButtonPressed);
  popup.rateContentHolder = &rate;
  return popup;
}
