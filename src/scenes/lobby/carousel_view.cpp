/*
 * Builds the lobby's sliding carousel and the ticker of jackpot winners. A card is spread over
 * three parallel rows, for background, border and content, and has a dot in the pager. `AddCard`
 * makes these parts and files the card under its type, and the other helpers fill its content. The
 * scroll area moves the content row alone, so the other two rows depend on the carousel to follow
 * it. Texts that change are handed to the carousel, and the rest are fixed here.
 */
#include "scenes/lobby/carousel_view.h"

#include "lobby/carousel/jackpot_winner_entry.h"
#include "platform/scroll_area.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/user_avatar_view.h"
#include "scenes/mode_looks.h"

namespace {

using Type = CycleModuleElement::Type;

// Cards also keep their lower parts clear by about this much, so that the dots don't cover them.
constexpr float kPagerHeight = 40;
// The left 46 percent of a card. The texts beside it start at the same 0.46, so the two must
// change together.
constexpr LayoutRect kPicturePlace = At::Span({0, 0}, {0.46f, 1}, {16, 16, 0, kPagerHeight - 10});

/// Keeps a card as wide as the view in which it slides.
class FillsView : public LayoutRule {
 public:
  // The view is kept by reference and must outlive the page. `AddPage` passes the row's parent,
  // which is above the page in the tree.
  explicit FillsView(const SceneObject& view) : view(view) {}

 private:
  // Takes one axis at a time and copies it from the view, so the height follows as well as the
  // width.
  void Fit(Axis axis) override { Object().SetSize(axis, view.Size()[axis]); }

  const SceneObject& view;
};

SceneObject& AddCardRow(SceneObject& view) {
  // Starts with no width at the left edge, and the fitter widens it to hold its pages. Since the
  // pivot is on the left it grows to the right: five pages in a view 700 wide make a row of 3500.
  SceneObject& row = Kit::AddRow(view, 0, At::LeftEdge(0).WithPivot({0, 0.5f})).Object();
  row.Add<SizeFitter>(Axis::X);
  return row;
}

SceneObject& AddPage(SceneObject& row, std::string name) {
  SceneObject& page = row.AddChild(std::move(name), At::Size(0, 0).WithPivot({0, 0.5f}));
  // The row must sit directly in the view, because its parent is what the page is measured
  // against. This rule replaces the page's size of zero.
  page.Add<FillsView>(*row.Parent());
  return page;
}

PagerDot& AddDot(SceneObject& pager, const std::string& name) {
  SceneObject& object = pager.AddChild("dot-" + name, At::Size(40, kPagerHeight));
  // The ring stays as it is. The filled disc of the same size, added next, is the part that
  // `PagerDot` controls.
  Kit::AddPanel(
      object,
      {.radius = Theme::kPill, .rimTop = Color::White(0.6f), .rimBottom = Color::White(0.6f), .rimWidth = 2},
      At::Size(18, 18));
  auto& dot = object.Add<PagerDot>();
  dot.image = &Kit::AddPanel(object, Theme::Flat(Theme::kWhite, Theme::kPill), At::Size(18, 18));
  // The button is on the outer object, so a press counts in the whole 40 by 40 area and not just
  // on the disc of 18.
  dot.button = &object.Add<Button>();
  dot.button->onClick.AddListener(&dot, &PagerDot::OnDotPressed);
  return dot;
}

CycleModuleElement& AddCard(LobbyCycleModule& carousel, Type type, const std::string& name, Color top,
                            Color bottom, void (CycleModuleElement::*onPressed)()) {
  SceneObject& page = AddPage(*carousel.content, "card-" + name);
  auto& card = page.Add<CycleModuleElement>();
  card.type = type;
  // Without a handler the card gets no button. The winners card uses this, as its rows have
  // buttons of their own.
  if (onPressed) page.Add<Button>().onClick.AddListener(&card, onPressed);
  // The background, the border and the content page are added together, so a card has the same
  // position in all three rows. A page added to just one row would shift the later cards against
  // each other.
  card.background = &AddPage(*carousel.backgroundHolder, "Background");
  Kit::AddPanel(*card.background, {.radius = 18, .top = top, .bottom = bottom, .gloss = 0.1f});
  card.innerBorder = &AddPage(*carousel.innerBorderHolder, "Border");
  Kit::AddPanel(
      *card.innerBorder,
      {.radius = 18, .rimTop = Color::White(0.45f), .rimBottom = Color::White(0.12f), .rimWidth = 2});
  card.dot = &AddDot(*carousel.pagerHolder, name);
  // Filed by type and not by position, so a second card of one type would take the place of the
  // first here.
  carousel.elementHolders[static_cast<std::size_t>(type)] = &card;
  return card;
}

/// The right half of a card: a headline, a line below it, and what looks like its button.
Text& AddPitch(SceneObject& page, std::string headline, std::string line, std::string action) {
  SceneObject& column =
      Kit::AddColumn(page, 8, At::Span({0.46f, 0}, {1, 1}, {0, 8, 20, kPagerHeight - 16})).Object();
  Kit::AddText(column, std::move(headline), Theme::kAmount.Sized(52), At::Size(290, 124));
  Text& text = Kit::AddText(column, std::move(line), Theme::kHeading.Sized(32), At::Size(290, 44));
  constexpr PanelStyle kPill{.radius = Theme::kPill,
                             .shadow = Color::Black(0.4f),
                             .shadowBlur = 8,
                             .shadowDrop = 4,
                             .top = Color::Hex(0x5cff9d),
                             .bottom = Color::Hex(0x00c853),
                             .gloss = 0.3f};
  // Just a panel with no listener. The press is taken by the button on the whole card.
  SceneObject& pill = Kit::AddPanel(column, kPill, At::Size(210, 60)).Object();
  Kit::AddText(pill, std::move(action), Theme::kLabel.Colored(Color::Hex(0x00351a)));
  // The middle line is returned because some cards change it, such as the offer's timer. Cards
  // with a fixed line ignore it.
  return text;
}

SceneObject& AddPrize(SceneObject& page, std::string_view picture) {
  SceneObject& place = page.AddChild("Prize", kPicturePlace);
  Kit::AddGlow(place, Theme::kGold.WithAlpha(0.5f), At::Fill(Insets::All(-20)));
  SceneObject& prize = Kit::AddImage(place, picture).Object();
  Kit::AddSparkles(place, At::Fill(Insets::All(30)), 3);
  // Returns the picture alone, so a caller can bob or shake it while the glow and the sparkles
  // stay in place.
  return prize;
}

void AddBucketCard(LobbyCycleModule& carousel) {
  CycleModuleElement& card = AddCard(carousel, Type::Bucket, "bucket", Color::Hex(0xd9730d),
                                     Color::Hex(0x5e1a3c), &CycleModuleElement::OnBucketButtonPressed);
  SceneObject& bucket = AddPrize(card.Object(), "bucket/heap_3");
  card.goldenBucketAnim = &bucket.Add<Animator>();
  // Turns the bucket upright at once when the shaking stops, whatever its angle was.
  card.goldenBucketAnim->AddState("GoldenBucketIdleAnim", 0).Rotate(bucket, {{0, 0}});
  // The swings end at 0.55 seconds, which leaves a rest of 0.85 in each round.
  card.goldenBucketAnim->AddState("GoldenBucketShakeAnim", 1.4f)
      .Loop()
      .Rotate(bucket, {{0, 0}, {0.1f, 6}, {0.2f, -6}, {0.3f, 5}, {0.4f, -4}, {0.55f, 0}});
  // The directions lie evenly around 90, which is straight up, and gravity then brings the coins
  // down again. Nothing is emitted on enabling, so the card has to start it.
  const ParticleSettings coins{.rate = 7,
                               .lifetime = {0.8f, 1},
                               .speed = {220, 320},
                               .direction = {55, 125},
                               .size = {26, 40},
                               .spin = {-200, 200},
                               .gravity = 800,
                               .playsOnEnable = false};
  // Added beside the bucket and not inside it, so the coins don't turn with it as it shakes.
  card.coinEmitter = &bucket.Parent()
                          ->AddChild("Coins", At::Center({0, 60}, {80, 0}))
                          .Add<ParticleEmitter>("coins/coin", coins);
  AddPitch(card.Object(), "GOLDEN\nBUCKET", "It's overflowing!", "OPEN");
}

void AddFavoriteCard(LobbyCycleModule& carousel) {
  SceneObject& page = AddCard(carousel, Type::FavoriteGame, "favorite", Color::Hex(0x1f6fe0),
                              Color::Hex(0x1a1470), &CycleModuleElement::OnFavoriteGameButtonPressed)
                          .Object();
  // The logos of all modes are stacked in one place, for the carousel to pick from. The index is
  // that of `kModeLooks`, so `gameModeLogos` needs room for as many.
  for (std::size_t mode = 0; mode < kModeLooks.size(); ++mode) {
    SceneObject& logo = page.AddChild("Mode", kPicturePlace);
    Kit::AddImage(logo, kModeLooks[mode].Emblem(), At::Fill({.bottom = 70}));
    // The emblem stops 70 units above the bottom and this place is 100 high, so the two overlap by
    // 30.
    Kit::AddImage(logo, kModeLooks[mode].Logo(), At::BottomEdge(100));
    carousel.gameModeLogos[mode] = &logo;
  }
  carousel.gameModePlayedText = &AddPitch(page, "YOUR\nFAVORITE", "", "PLAY");
}

JackpotWinnerEntry& AddWinnerRow(SceneObject& column) {
  SceneObject& row = Kit::AddPanel(column, Theme::Rounded(Theme::kCard, 16), At::Size(0, 72)).Object();
  auto& entry = row.Add<JackpotWinnerEntry>();
  Kit::ButtonSkin& portrait = Kit::AddPressable(row, "winner", At::Left({10, 0}, {62, 62}));
  entry.avatar =
      &BuildUserAvatar(*portrait.OnClick(entry, &JackpotWinnerEntry::OnAvatarPressed).face, At::Size(62, 62));
  // The left inset of 86 clears the portrait, which ends at 72. The right inset of 120 clears the
  // time, which takes 100 units after an inset of 16.
  entry.playerNameText = &Kit::AddText(row, "", Theme::kBody.Sized(28), At::TopEdge(34, {86, 3, 120, 0}))
                              .Align(HorizontalAlign::Left);
  entry.playerWinningsText =
      &Kit::AddText(row, "", Theme::kHeading.Sized(28), At::BottomEdge(34, {86, 0, 120, 4}))
           .Align(HorizontalAlign::Left);
  entry.timeText = &Kit::AddText(row, "", Theme::kCaption.Sized(26), At::RightEdge(100, {.right = 16}))
                        .Align(HorizontalAlign::Right);
  return entry;
}

void AddWinnersCard(LobbyCycleModule& carousel) {
  SceneObject& page =
      AddCard(carousel, Type::JackpotWinners, "winners", Color::Hex(0x6a24c9), Color::Hex(0x200b5c), nullptr)
          .Object();
  Kit::AddText(page, "JACKPOT WINNERS", Theme::kAmount.Sized(40), At::TopEdge(52, {20, 10, 20, 0}));
  LinearLayout& rows = Kit::AddColumn(page, 6, At::Fill({18, 66, 18, kPagerHeight}));
  // Packs the rows at the top, so that the space left over is below them.
  rows.alignment = {0.5f, 1};
  rows.stretchesAcross = true;
  for (int i = 0; i < 3; ++i) carousel.jackpotWinnerEntries.push_back(&AddWinnerRow(rows.Object()));

  // Takes up the same area as the rows, so the two are not meant to be seen together. The carousel
  // gets it as the loader of the winners.
  SceneObject& teaser = page.AddChild("Teaser", At::Fill({.top = 44}));
  Kit::Bob(AddPrize(teaser, "live/trophy"), 6);
  Kit::AddParagraph(
      teaser,
      "Catch <b><color=yellow>8, 9 or 10</color></b> numbers in Live Keno, and your name goes up here!",
      Theme::kBody.Sized(34), At::Span({0.46f, 0}, {1, 1}, {0, 16, 28, kPagerHeight - 10}));
  carousel.jackpotWinnersLoader = &teaser;
}

SceneObject& BuildTickerItem(SceneObject& ticker) {
  // Held at the right edge of the ticker by its own left side, so a new item starts just outside
  // and grows away from it.
  SceneObject& object = Kit::AddRow(ticker, 14, {{1, 0}, {1, 1}, {0, 0.5f}}).Object();
  object.Add<SizeFitter>(Axis::X);
  auto& item = object.Add<JackpotWinnerTickerItem>();
  item.userAvatar = &BuildUserAvatar(object, At::Size(46, 46));
  item.winnerText = &Kit::AddText(object, "", Theme::kHeading.Sized(30), At::Size(0, 46));
  // The text starts with no width and is fitted to its words, and the row is fitted around it. A
  // text 300 wide makes an item of 360, with 46 for the avatar and 14 for the gap.
  item.winnerText->Object().Add<SizeFitter>(Axis::X);
  return object;
}

}  // namespace

LobbyCycleModule& BuildCarousel(SceneObject& parent, const LayoutRect& place) {
  SceneObject& frame =
      Kit::AddPanel(parent, Theme::Rounded(Theme::Neon(Theme::kGlass, Theme::kGold), 22), place).Object();
  auto& carousel = frame.Add<LobbyCycleModule>();
  SceneObject& view = frame.AddChild("carousel", At::Fill(Insets::All(5)));
  view.clipsChildren = true;
  // The holders and the pager must exist before the first `AddCard`, which adds to all of them.
  // The content comes last of the three rows, so it lies above the backgrounds and borders.
  carousel.backgroundHolder = &AddCardRow(view);
  carousel.innerBorderHolder = &AddCardRow(view);
  carousel.content = &AddCardRow(view);
  carousel.pagerHolder = &Kit::AddRow(frame, 0, At::BottomEdge(kPagerHeight, {.bottom = 4})).Object();

  carousel.scrollRect = &view.Add<ScrollArea>();
  carousel.scrollRect->content = carousel.content;
  carousel.scrollRect->horizontal = true;
  // Without inertia the content doesn't glide on after a drag, and so doesn't work against code
  // that moves it to a page.
  carousel.scrollRect->inertia = false;
  carousel.moduleSlider = &view.Add<CycleModuleSlider>();

  // The order of these calls is the order of the cards and of their dots, since both are added at
  // the end of their rows.
  SceneObject& offer = AddCard(carousel, Type::SpecialOffer, "offer", Color::Hex(0xd6249f),
                               Color::Hex(0x4a0d73), &CycleModuleElement::OnSpecialOfferPressed)
                           .Object();
  Kit::Bob(AddPrize(offer, "rewards/offer_3"), 6);
  carousel.specialOfferTimer = &AddPitch(offer, "SPECIAL\nOFFER", "", "SEE IT");

  SceneObject& gift = AddCard(carousel, Type::FreeCoins, "gift", Color::Hex(0x0fa3b8), Color::Hex(0x16237a),
                              &CycleModuleElement::OnFreeCoinsButtonPressed)
                          .Object();
  Kit::Bob(AddPrize(gift, "rewards/gift"), 6);
  AddPitch(gift, "FREE\nCOINS", "Your gift is ready!", "COLLECT");

  AddBucketCard(carousel);
  AddFavoriteCard(carousel);
  AddWinnersCard(carousel);
  return carousel;
}

JackpotWinnerTicker& BuildJackpotWinnerTicker(SceneObject& parent, const LayoutRect& place) {
  SceneObject& strip =
      Kit::AddPanel(parent, {.top = Theme::kNight.WithAlpha(0.55f), .bottom = Theme::kNight.WithAlpha(0.8f)},
                    place)
          .Object();
  // On an object of its own, so that it can be switched off while the strip stays visible.
  auto& ticker = strip.AddChild("Ticker", At::Fill()).Add<JackpotWinnerTicker>();
  ticker.winnerTickerItemTemplate = BuildTickerItem;
  ticker.itemDuration = 18;
  ticker.itemDistance = 90;

  Text& invitation = Kit::AddText(
      strip, "<sprite=0>  LIVE KENO: A SHARED DRAW EVERY 3 MINUTES, AND THREE JACKPOTS TO WIN  <sprite=0>",
      Theme::kLabel.Sized(28));
  // The invitation belongs to the strip, not to the ticker, or it would vanish along with it. It
  // fills the strip just while the ticker's object is off.
  Kit::ShowWhile(invitation.Object(), [&ticker] { return !ticker.Object().ActiveSelf(); });
  return ticker;
}
