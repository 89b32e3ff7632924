/*
 * Builds the small popups around the shop: the waiting free gift, too few coins, and a finished
 * purchase. Each gets a frame, a prize picture on a lit stage and one main button wired to the
 * popup's own handler. The last two share a template that also returns their line of text, because
 * one fills it at once and the other leaves it to the popup.
 */
#include "scenes/lobby/shop/shop_notices.h"

#include "foundation/number_converter.h"
#include "lobby/shop/shop.h"
#include "scenes/lobby/shop/sale_widgets.h"

namespace {

/// A picture over one line of text and one button, which closes it.
template <class Popup>
std::pair<Popup&, Text&> AddNotice(SceneObject& canvas, std::string name, std::string title,
                                   std::string_view picture) {
  // `Popup` must have an OnCloseButtonPressed method, which the OK button calls.
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, std::move(name), {.title = std::move(title), .size = {940, 680}});
  auto& popup = Kit::AddPopup<Popup>(frame);
  Sale::AddPrize(frame.body, picture, Theme::kGold, At::Top({}, {330, 330}));
  Text& line = Kit::AddText(frame.body, "", Theme::kBody.Sized(42), At::BottomEdge(64, {.bottom = 130}));
  Sale::AddMainButton(frame.body, "ok", "OK").OnClick(popup, &Popup::OnCloseButtonPressed);
  return {popup, line};
}

}  // namespace

ClaimGiftPopup& BuildClaimGiftPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "ClaimGift", {.title = "FREE GIFT READY", .size = {960, 780}});
  auto& popup = Kit::AddPopup<ClaimGiftPopup>(frame);
  Sale::AddPrize(frame.body, "rewards/gift", Theme::kPink, At::Top({0, -46}, {370, 370}));
  Kit::AddText(frame.body, "A present is waiting for you in the shop!", Theme::kBody.Sized(42),
               At::TopEdge(56));
  // The amount comes from the same constant as the shop's gift tiles, so both show the same
  // figure.
  Kit::AddText(frame.body, NumberConverter::NumberToCoinString(Shop::kFreeGiftCoins),
               Theme::kAmount.Sized(100), At::BottomEdge(116, {.bottom = 120}));
  Sale::AddMainButton(frame.body, "collect", "COLLECT").OnClick(popup, &ClaimGiftPopup::OnCollectPressed);
  return popup;
}

NotEnoughCreditsPopup& BuildNotEnoughCreditsPopup(SceneObject& canvas) {
  // The pair holds references, so the const doesn't reach the popup or the text, and both can
  // still be changed.
  const auto [popup, line] =
      AddNotice<NotEnoughCreditsPopup>(canvas, "NotEnoughCredits", "NOT ENOUGH COINS", "rewards/pile_1");
  line.SetText("Visit the shop for more coins and a free gift.");
  return popup;
}

PurchasePopup& BuildPurchasePopup(SceneObject& canvas) {
  const auto [popup, line] = AddNotice<PurchasePopup>(canvas, "Purchase", "YOUR PURCHASE", "rewards/bag");
  // Despite its name, this is the line below the picture. The frame's title stays "YOUR PURCHASE".
  popup.titleText = &line;
  return popup;
}
