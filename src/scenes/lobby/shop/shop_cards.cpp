/*
 * Builds the shop's two shelves of cards and wires each card to the module that sells it. One
 * helper makes the skeleton of a card: a pressable background, an art area, an amount line and a
 * buy button. Further helpers then add a ShopModule or a GoldenBucketModule to the background and
 * hand it those parts. The layout fills its cells in member order, so the order in which cards are
 * added decides where they stand. Amounts and prices start as empty texts, reached through the
 * modules' fields.
 */
#include "scenes/lobby/shop/shop_cards.h"

#include "lobby/bucket/golden_bucket_module.h"
#include "lobby/shop/shop_module.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/bucket/bucket_art.h"
#include "scenes/lobby/shop/sale_widgets.h"

namespace {

constexpr float kPadding = 20;
constexpr float kAmountHeight = 84;
constexpr float kColumnWidth = 188;  // of the terms and the price, at a card's right
constexpr float kBuyHeight = 84;

/// Two shelves of four places. While there is no offer, the bucket's card takes two.
class Shelves : public LayoutGroup {
 public:
  // Null matches no member, so until this is set each card takes a single cell.
  const SceneObject* wideCard = nullptr;

  // The offer, the bucket and the six packs fill the 8 cells exactly. Without the offer 7 members
  // remain, and the spare cell goes to the wide card.
  bool HasRoomToSpare() const { return Members().size() < kColumns * kRows; }

 private:
  static constexpr int kColumns = 4;
  static constexpr int kRows = 2;

  // Reports the room itself as the content's size, so the shelves fill their place whatever the
  // cards hold.
  float ContentSize(Axis axis) const override { return Room(axis); }

  void Arrange(Axis axis) override {
    // Four cards have only three gaps between them, so one gap is added before dividing and taken
    // off each card again. With a room of 1000 and a gap of 20, the pitch is 255 and a card is 235
    // wide: 4 * 235 + 3 * 20 = 1000.
    const float pitch = (Room(axis) + Theme::kGap) / (axis == Axis::X ? kColumns : kRows);
    int cell = 0;
    for (SceneObject* card : Members()) {
      const int cells = card == wideCard && HasRoomToSpare() ? 2 : 1;
      // Cells run along a row first: cell 5 is column 1 of row 1. The wide card counts as two
      // cells in the passes for both axes, or the cards after it would get a column and a row that
      // don't belong together. It must not start in a row's last column, where its second half
      // would stick out.
      const int index = axis == Axis::X ? cell % kColumns : cell / kColumns;
      Place(*card, axis, pitch * index, pitch * (axis == Axis::X ? cells : 1) - Theme::kGap);
      cell += cells;
    }
  }
};

struct CardLook {
  Color top;
  Color bottom;
  Color accent;
};

constexpr CardLook kOfferLook{Color::Hex(0xb81bb0), Color::Hex(0x4d0a6e), Theme::kPink};
constexpr CardLook kBucketLook{Color::Hex(0x0c8f9c), Color::Hex(0x0d2a63), Theme::kGold};
/// From a cool blue up to a royal purple.
constexpr CardLook kSmallestPackLook{Color::Hex(0x2350c8), Color::Hex(0x151463), Color::Hex(0x4fb8ff)};
constexpr CardLook kBiggestPackLook{Color::Hex(0x7d24dd), Color::Hex(0x2a0c6e), Color::Hex(0xd070ff)};

/// The parts that every card has. All of it buys, and not just its button.
struct Card {
  Kit::ButtonSkin& background;
  SceneObject& art;
  Text& amount;
  Kit::ButtonSkin& buy;
};

LayoutRect InColumn(float bottom, float height) {
  return At::BottomRight({-kPadding, bottom}, {kColumnWidth, height});
}

// The art stops 214 short of the right edge (188 + 20 + 6), which keeps it clear of the column
// with the terms and the buy button. The amount's text is added after the dark strip, so it is
// drawn over it.
Card AddCard(SceneObject& shelves, const std::string& name, const CardLook& look) {
  Kit::ButtonSkin& background = Kit::AddPressable(shelves, "card-" + name, {});
  SceneObject& face = *background.face;
  const PanelStyle style{.radius = 28, .top = look.top, .bottom = look.bottom, .gloss = 0.06f};
  Kit::AddPanel(face, Theme::Neon(style, look.accent));
  Kit::AddPanel(face, Theme::Flat(Theme::kNight.WithAlpha(0.45f), 20),
                At::TopEdge(kAmountHeight - 10, {10, 10, 10}));

  SceneObject& art = face.AddChild("Art", At::Fill({8, kAmountHeight, kColumnWidth + kPadding + 6, 8}));
  Kit::AddGlow(art, look.accent.WithAlpha(0.55f), At::Fill());
  Text& amount =
      Kit::AddText(face, "", Theme::kAmount.Sized(58), At::TopEdge(kAmountHeight - 10, {24, 10, 24}));
  return {background, art, amount,
          Sale::AddBuyButton(face, "buy-" + name, 42, InColumn(kPadding, kBuyHeight))};
}

// The background and the buy button share one handler, so a tap anywhere on the card buys the same
// item. The terms fill what is left of the right column, between the amount's 84 at the top and
// the button's 20 + 84 at the bottom.
ShopModule& AddPackModule(const Card& card, ShopItemType type, std::string_view picture) {
  SceneObject& face = *card.background.face;
  auto& module = card.background.Object().Add<ShopModule>();
  module.shopItemType = type;
  module.icon = &Kit::AddImage(card.art, picture);
  module.newCoinAmountText = &card.amount;
  module.priceText = card.buy.label;
  module.buyButton = card.buy.OnClick(module, &ShopModule::BuyButtonPressed).button;
  module.backgroundBuyButton = card.background.OnClick(module, &ShopModule::BuyButtonPressed).button;

  const LayoutRect terms = At::RightEdge(kColumnWidth, {0, kAmountHeight, kPadding, kPadding + kBuyHeight});
  SceneObject& column = Kit::AddColumn(face, 6, terms).Object();
  module.oldCoinAmountText = &Kit::AddText(column, "", Theme::kHeading.Sized(34).Colored(Theme::kLavender),
                                           At::Size(kColumnWidth, 44));
  module.bonusPercentText = &Sale::AddBonusTag(column, 26, At::Size(kColumnWidth, 46));
  return module;
}

// `index` is both the position in kPackPictures and the value of the ShopItemType, so the two must
// keep the same order.
ShopModule& AddCoinPack(SceneObject& shelves, int index) {
  // Runs from 0 for the smallest pack to 1 for the biggest, in steps of 0.2: pack 3 gets 3 / 5 =
  // 0.6. The colours and the sparkles (0.6 up to 3.6) follow it.
  const float rank = static_cast<float>(index) / (Sale::kPackPictures.size() - 1);
  const CardLook look{Lerp(kSmallestPackLook.top, kBiggestPackLook.top, rank),
                      Lerp(kSmallestPackLook.bottom, kBiggestPackLook.bottom, rank),
                      Lerp(kSmallestPackLook.accent, kBiggestPackLook.accent, rank)};
  const auto type = static_cast<ShopItemType>(index);
  const Card card = AddCard(shelves, ShopItemData::GetStoreID(type), look);
  ShopModule& module = AddPackModule(card, type, Sale::kPackPictures.at(index));
  Kit::PopIn(module.icon->Object(), 0.04f * static_cast<float>(index));
  Kit::AddSparkles(card.art, At::Fill(Insets::All(30)), 0.6f + 3 * rank);
  return module;
}

// An ordinary pack card with a timer and a sale badge on top. It brings its own set of pictures,
// so the one given here is only the first to show.
ShopModule& AddOffer(SceneObject& shelves) {
  const Card card = AddCard(shelves, "offer", kOfferLook);
  ShopModule& module = AddPackModule(card, ShopItemType::LiveOpsPack1, "rewards/offer_1");
  module.liveOpsIconSprites = Sale::OfferIcons();
  module.icon->Object().SetLayout(At::Fill({.bottom = 36}));
  Kit::Bob(module.icon->Object(), 5);
  Kit::AddSparkles(card.art, At::Fill(Insets::All(30)), 4);
  module.timerText = &Sale::AddTimer(card.art, 26, At::Bottom({0, 12}, {200, 44}));
  SceneObject& badge =
      Kit::AddImage(*card.background.face, "rewards/sale_badge", At::TopLeft({-24, 22}, {108, 108})).Object();
  badge.rotation = 10;
  Kit::Pulse(badge, 1.08f);
  // The badge starts at -24 and is 108 wide, so it covers the strip up to 84. The amount starts
  // there instead of at 24.
  card.amount.Object().SetLayout(At::TopEdge(kAmountHeight - 10, {84, 10, 24}));
  // Starting inactive leaves a cell free, so the bucket's card is wide until the offer is switched
  // on.
  module.Object().SetActive(false);
  return module;
}

GoldenBucketModule& AddBucket(Shelves& shelves) {
  const Card card = AddCard(shelves.Object(), "bucket", kBucketLook);
  SceneObject& face = *card.background.face;
  auto& module = card.background.Object().Add<GoldenBucketModule>();
  module.coinsText = &card.amount;
  module.priceText = card.buy.label;
  module.button = &card.buy.Object();
  module.buyButton = card.buy.OnClick(module, &GoldenBucketModule::ItemButtonPressed).button;
  module.backgroundBuyButton = card.background.OnClick(module, &GoldenBucketModule::ItemButtonPressed).button;

  // A fixed width at the left replaces the usual filling area, so the bucket keeps its size when
  // the card grows to two cells.
  card.art.SetLayout(At::LeftEdge(224, {8, kAmountHeight, 0, 8}));
  module.bucket = &BuildGoldenBucket(card.art, At::Fill());
  module.maxBadge = &BuildMaxBadge(card.art, At::Center({-68, 76}, {88, 88}));
  Kit::AddSparkles(card.art, At::Fill(Insets::All(30)), 3);
  Kit::AddText(face, "Golden\nBucket", Theme::kScript.Sized(52),
               At::RightEdge(kColumnWidth, {0, kAmountHeight + 6, kPadding, kPadding + kBuyHeight + 6}));

  SceneObject& pitch = face.AddChild(
      "Pitch", At::Fill({260, kAmountHeight + kPadding, kColumnWidth + 2 * kPadding + 8, kPadding + 8}));
  Kit::AddParagraph(pitch, "Every bet you place drops coins in. Take them all for one price!",
                    Theme::kBody.Sized(36), At::Fill({.bottom = 60}));
  BuildBucketGauge(pitch, At::BottomEdge(44, {.bottom = 12}));
  // The sales text and the gauge lie between the bucket and the right column, where only a card of
  // two cells has space for them.
  Kit::ShowWhile(pitch, [&shelves] { return shelves.HasRoomToSpare(); });

  Kit::AddIconButton(face, "bucket-info", "info", At::TopRight({-18, -17}, {56, 62}), Kit::Tone::Cyan)
      .OnClick(module, &GoldenBucketModule::InfoButtonPressed);
  card.amount.Object().SetLayout(At::TopEdge(kAmountHeight - 10, {80, 10, 80}));
  // Must be the card's outermost object, since the layout compares this pointer with its direct
  // members.
  shelves.wideCard = &module.Object();
  return module;
}

}  // namespace

// The offer comes first and the bucket second. With the offer hidden, the bucket therefore starts
// at cell 0 and its two cells stay within the first row. Only the six packs go into `modules`,
// smallest first; the other two have fields of their own.
void BuildShopCards(SceneObject& parent, Shop& shop, const LayoutRect& place) {
  auto& shelves = parent.AddChild("Shelves", place).Add<Shelves>();
  shop.specialOfferModule = &AddOffer(shelves.Object());
  shop.goldenBucketModule = &AddBucket(shelves);
  for (int pack = 0; pack < std::ssize(Sale::kPackPictures); ++pack) {
    shop.modules.push_back(&AddCoinPack(shelves.Object(), pack));
  }
}
