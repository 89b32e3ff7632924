/*
 * Builds the full-screen shop: a top bar, the shelves of cards, and a footer with the free gift,
 * the video and the stamp row. The Shop component is created first, because each section then
 * stores its parts in the component's fields and points its buttons at its methods. Variants that
 * share one place, such as the headers and the gift tiles, are built together, and which one shows
 * is a matter of switching them on or off. The whole screen starts hidden.
 */
#include "scenes/lobby/shop/shop_view.h"

#include "foundation/number_converter.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/shop/sale_widgets.h"
#include "scenes/lobby/shop/shop_cards.h"
#include "scenes/lobby/stamps/stamp_views.h"

namespace {

constexpr float kSideMargin = 36;
constexpr float kFooterHeight = 156;
constexpr float kTileArtWidth = 164;
constexpr Vec2 kTileButtonSize{200, 88};

// The headers are laid over each other in one place, so each starts hidden and only one should be
// active at a time.
SceneObject& AddHeader(SceneObject& bar, std::string_view picture, std::string headline, std::string detail) {
  SceneObject& header = bar.AddChild("Header", At::Fill({450, 10, 670, 10}));
  SceneObject& row = Kit::AddRow(header, Theme::kSmallGap).Object();
  Kit::Pulse(Kit::AddImage(row, picture, At::Size(104, 104)).Object());
  SceneObject& lines = row.AddChild("Lines", At::Size(660, 96));
  Kit::AddText(lines, std::move(headline), Theme::kHeading.Sized(40).Colored(Theme::kGold), At::TopEdge(54))
      .Align(HorizontalAlign::Left);
  Kit::AddText(lines, std::move(detail), Theme::kCaption, At::BottomEdge(44)).Align(HorizontalAlign::Left);
  header.SetActive(false);
  return header;
}

void AddTopBar(SceneObject& page, Shop& shop) {
  SceneObject& bar = Kit::AddTopBar(page);
  Kit::AddText(bar, "Coin Shop", Theme::kScript.Sized(82), At::Left({kSideMargin - 16, 10}, {380, 112}));
  shop.baseHeadlineHeader = &AddHeader(bar, "rewards/chest", "BIGGER PACK, BIGGER BONUS",
                                       "Every purchase also earns a stamp for your card");
  shop.firstPurchaseHeader = &AddHeader(bar, "rewards/gift_open", "ANY PURCHASE REMOVES AD BREAKS",
                                        "For good, and your free gift then comes every hour");
  shop.doubleStampEventHeader = &AddHeader(bar, "stamps/double", "DOUBLE STAMP EVENT",
                                           "Every purchase earns two stamps, for a limited time");
  // The plain header is the default; without this the bar would open with no headline.
  shop.baseHeadlineHeader->SetActive(true);

  // Distance from the right edge to the coin balance: the margin, the close button's width and a
  // gap, so the two don't overlap.
  const float besideClose = kSideMargin + Theme::kIconButtonSize.x + Theme::kGap;
  BuildCoinBalance(bar, At::Right({-besideClose, 0}, kCoinBalanceSize), CoinBalanceKind::InShop);
  Kit::AddIconButton(bar, "close", "close", At::Right({-kSideMargin, 0}, Theme::kIconButtonSize),
                     Kit::Tone::Red)
      .OnClick(shop, &Shop::OnCloseButtonPressed);
}

/// A tile of free coins: a picture, a title over an amount, and room at the right for a button.
Image& FillTile(SceneObject& tile, std::string_view picture, std::string title, double coins) {
  // Insets for the title and the amount alike: 172 at the left clears the picture (164 + 8), and
  // the right side leaves the button's width of 200 plus a gap and 8 more.
  const Insets text{kTileArtWidth + 8, 28, kTileButtonSize.x + Theme::kGap + 8, 22};
  Kit::AddText(tile, std::move(title), Theme::kLabel.Sized(28), At::TopEdge(40, text))
      .Align(HorizontalAlign::Left);
  Kit::AddText(tile, NumberConverter::NumberToCoinString(coins), Theme::kAmount.Sized(54),
               At::BottomEdge(66, text))
      .Align(HorizontalAlign::Left);
  return Kit::AddImage(tile, picture, At::Left({4, 2}, {kTileArtWidth, kTileArtWidth}));
}

constexpr LayoutRect kTileButton = At::Right({-Theme::kGap, 0}, kTileButtonSize);

// `claim` is the only difference in behaviour between the two gift tiles: one just claims, the
// other also leads to a rating. The tile starts hidden.
SceneObject& AddReadyGift(SceneObject& slot, std::string label, Shop& shop, void (Shop::*claim)()) {
  SceneObject& tile = Kit::AddPanel(slot, Theme::Neon(Theme::kGlass, Theme::kGold)).Object();
  SceneObject& gift = FillTile(tile, "rewards/gift", "FREE GIFT", Shop::kFreeGiftCoins).Object();
  // The shaking ends at 0.7 of a loop of 1.8, so the gift rests for 1.1 before it shakes again.
  Kit::PlayOnEnable(gift, 1.8f)
      .Loop()
      .Rotate(gift, {{0, 0}, {0.1f, 7}, {0.25f, -7}, {0.4f, 5}, {0.55f, -3}, {0.7f, 0}});
  Kit::ButtonSkin& button = Kit::AddButton(
      tile, "free-gift", {.label = std::move(label), .tone = Kit::Tone::Gold, .textSize = 34}, kTileButton);
  Kit::Pulse(button.OnClick(shop, claim).Object(), 1.05f);
  tile.SetActive(false);
  return tile;
}

// Three tiles lie in the same slot: ready, ready with a rating, and cooling down. Only the last is
// visible after building, so the shop must switch the others on and this one off when a gift is
// due.
void AddFreeGift(SceneObject& footer, Shop& shop) {
  SceneObject& slot = footer.AddChild("FreeGift");
  shop.freeCoinsActive = &AddReadyGift(slot, "COLLECT", shop, &Shop::ClaimFreeGiftButtonPressed);
  shop.freeCoinsAndRateUs =
      &AddReadyGift(slot, "RATE &\nCOLLECT", shop, &Shop::ClaimFreeGiftAndRateUsButtonPressed);

  shop.freeCoinsCooldown = &Kit::AddPanel(slot, Theme::kGlass).Object();
  // Tints the gift's picture a dull violet, to set it apart from the ready tiles.
  FillTile(*shop.freeCoinsCooldown, "rewards/gift", "NEXT GIFT", Shop::kFreeGiftCoins).color =
      Color::Hex(0xa99cd6);
  shop.freeCoinsCooldownText = &Sale::AddTimer(*shop.freeCoinsCooldown, 32,
                                               At::Right({-Theme::kGap, 0}, {kTileButtonSize.x + 10, 68}));
}

void AddVideo(SceneObject& footer, Shop& shop) {
  SceneObject& tile = Kit::AddPanel(footer, Theme::kGlass, {}).Object();
  FillTile(tile, "rewards/video", "SHORT VIDEO", Shop::kVideoCoins);
  Kit::AddButton(tile, "watch-ad", {.label = "WATCH", .tone = Kit::Tone::Cyan, .textSize = 34}, kTileButton)
      .OnClick(shop, &Shop::WatchAdButtonPressed);
  // Hidden until the shop activates it. The field holds the whole tile and not just its button, so
  // the picture and the amount come and go with it.
  tile.SetActive(false);
  shop.watchAdButton = &tile;
}

}  // namespace

Shop& BuildShop(SceneObject& canvas) {
  SceneObject& root = canvas.AddChild("Shop", At::Fill());
  root.SetActive(false);
  // Keeps taps that miss the shop's own buttons from reaching what lies behind.
  root.blocksTaps = true;
  auto& shop = root.Add<Shop>();
  shop.isFullScreenPopup = true;
  Kit::AddBackdrop(root, "backdrops/night");
  SceneObject& page = root.AddChild("Page", At::Fill());
  shop.contentHolder = &page;
  AddTopBar(page, shop);

  // Of a taller screen's extra height the goods take only half.
  constexpr float kQuarter = 1080 / 4.0f;
  // The anchors span the middle half of the page, and the insets give back a quarter of 1080 at
  // each end. At a height of 1080 the goods thus run from 30 below the top bar to 28 above the
  // bottom. At 1280 the middle half is 640 instead of 540, so the goods grow by 100 and the other
  // 100 is split evenly above and below.
  SceneObject& goods = page.AddChild(
      "Goods", At::Span({0, 0.25f}, {1, 0.75f},
                        {kSideMargin, Theme::kTopBarHeight + 30 - kQuarter, kSideMargin, 28 - kQuarter}));
  BuildShopCards(goods, shop, At::Fill({.bottom = kFooterHeight + Theme::kGap}));
  LinearLayout& footer = Kit::AddRow(goods, Theme::kGap, At::BottomEdge(kFooterHeight));
  // The three footer tiles divide the row's length between them and take its full height, so none
  // of them needs a size of its own.
  footer.sharesLength = footer.stretchesAcross = true;
  AddFreeGift(footer.Object(), shop);
  AddVideo(footer.Object(), shop);
  BuildStampRow(footer.Object());

  // Added to the root after the page, so that it covers the top bar as well as the goods.
  shop.loader = &Kit::AddBusyCover(root);
  return shop;
}
