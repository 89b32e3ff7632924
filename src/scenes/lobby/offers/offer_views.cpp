/*
 * Builds the special offer and coin gift popups out of the shared sale widgets. Each builder makes
 * a frame, attaches the controller and hands it pointers to the texts and pictures whose content
 * changes, along with the set of icons to pick from. Texts created empty here have no content
 * until they are set through those pointers. Button presses go back to the same controller.
 */
#include "scenes/lobby/offers/offer_views.h"

#include "scenes/kit/effects.h"
#include "scenes/lobby/shop/sale_widgets.h"

SpecialOfferPopup& BuildSpecialOfferPopup(SceneObject& canvas) {
  constexpr PanelStyle kSheet =
      Theme::Neon({.radius = 40, .top = Color::Hex(0x35128f), .bottom = Color::Hex(0x6b0b7d), .gloss = 0.05f},
                  Theme::kGold);
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "SpecialOffer", {.size = {1320, 740}, .sheet = kSheet});
  auto& popup = Kit::AddPopup<SpecialOfferPopup>(frame);
  // Lowers the sheet by 36, which leaves more room above it for the ribbon, whose top stands 84
  // over the sheet's edge.
  frame.sheet.SetAnchoredPosition({0, -36});

  popup.coinIcon =
      &Sale::AddPrize(frame.body, "rewards/offer_1", Theme::kGold, At::Left({10, -20}, {540, 540}));
  popup.coinIcons = Sale::OfferIcons();
  SceneObject& badge =
      Kit::AddImage(frame.body, "rewards/sale_badge", At::TopLeft({-10, -20}, {170, 170})).Object();
  badge.rotation = 10;
  Kit::Pulse(badge, 1.08f);
  SceneObject& ribbon = Kit::AddImage(frame.sheet, "rewards/ribbon", At::Top({0, 84}, {1000, 200})).Object();
  Kit::AddText(ribbon, "SPECIAL OFFER", Theme::kTitle.Sized(66), At::Center({0, 22}, {620, 90}));

  SceneObject& terms = frame.body.AddChild("Terms", At::RightEdge(620, {.top = 60}));
  popup.coinsBaseText =
      &Kit::AddText(terms, "", Theme::kHeading.Sized(58).Colored(Theme::kLavender), At::TopEdge(72));
  popup.bonusText = &Sale::AddBonusTag(terms, 50, At::Top({0, -88}, {440, 82}));
  // The text sits inside the tag's panel, so the pulse goes to the parent to move the whole tag.
  Kit::Pulse(*popup.bonusText->Object().Parent(), 1.05f);
  popup.coinsNewText = &Kit::AddText(terms, "", Theme::kAmount.Sized(120), At::TopEdge(150, {.top = 190}));
  // Label and timer form one line: the label spans -245 to -95 and the timer -85 to 245, together
  // the 490 of the buy button below.
  Kit::AddText(terms, "ENDS IN", Theme::kLabel, At::Bottom({-170, 150}, {150, 64}));
  popup.timerText = &Sale::AddTimer(terms, 38, At::Bottom({80, 150}, {330, 64}));

  Kit::ButtonSkin& buy = Sale::AddBuyButton(terms, "buy", 62, At::Bottom({}, {490, 118}));
  popup.buttonBuy = &buy.OnClick(popup, &SpecialOfferPopup::OnBuyButtonPressed).Object();
  popup.buyButtonText = buy.label;
  // The message takes the buy button's place whenever that button is switched off. The condition
  // reads popup.buttonBuy, so the pointer is set before this.
  Kit::ShowWhile(
      Kit::AddText(terms, "The store can't be reached right now.", Theme::kCaption, buy.Object().Layout())
          .Object(),
      [&popup] { return !popup.buttonBuy->ActiveSelf(); });
  Kit::AddConfetti(frame.root, At::Size(700, 0));
  // Added after the rest of the popup, so the cover comes last among the root's children.
  popup.spinner = &Kit::AddBusyCover(frame.root);
  return popup;
}

CoinGiftPopup& BuildCoinGiftPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "CoinGift", {.title = "A GIFT FOR YOU", .size = {1000, 820}, .closable = false});
  // The controller goes straight onto the root, and the sheet gets its pop-in separately. With the
  // frame not closable, the view offers just the claim button.
  auto& popup = frame.root.Add<CoinGiftPopup>();
  Kit::PopIn(frame.sheet);
  popup.coinIcon =
      &Sale::AddPrize(frame.body, Sale::kPackPictures.front(), Theme::kGold, At::Top({0, -54}, {380, 380}));
  popup.coinIcons = Sale::PackIcons();
  Kit::AddText(frame.body, "Thanks for playing. These coins are on the house!", Theme::kBody.Sized(42),
               At::TopEdge(56));
  popup.coinsText =
      &Kit::AddText(frame.body, "", Theme::kAmount.Sized(112), At::BottomEdge(130, {.bottom = 120}));
  Sale::AddMainButton(frame.body, "claim", "CLAIM").OnClick(popup, &CoinGiftPopup::OnClaimButtonPressed);
  Kit::AddConfetti(frame.root, At::Size(700, 0));
  return popup;
}
