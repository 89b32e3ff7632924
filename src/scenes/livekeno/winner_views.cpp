/*
 * Builds the winners list and the jackpot banner as trees of scene objects, and hands their texts,
 * avatars and holders to the components that fill them. The list is given a function that makes a
 * row, so it starts with none, and an empty note watches the same holder that the rows go into.
 * The banner is built switched off. Enabling it plays its motion, whose last step tells the
 * overlay that it has finished.
 */
#include "scenes/livekeno/winner_views.h"

#include "livekeno/jackpot_winner_overlay.h"
#include "livekeno/winner_entry_module.h"
#include "livekeno/winners_overlay.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/lobby/user_avatar_view.h"

namespace {

// The empty note, the divider and the rows are all placed from this. The divider takes 74 to 76,
// and the rows begin at 84.
constexpr float kHeadingHeight = 76;

void AddEmptyNote(SceneObject& panel, const SceneObject& rows) {
  SceneObject& note = panel.AddChild("NoWinners", At::Fill({.top = kHeadingHeight}));
  Kit::AddImage(note, "live/trophy", At::Center({0, 64}, {250, 250}));
  Kit::AddText(note, "No winners yet.\nYour name could be here!", Theme::kCaption,
               At::Center({0, -120}, {370, 90}));
  // Looks for active rows instead of counting children, so rows that are kept but switched off
  // still leave the note showing. With no rows at all the test is true as well. The lambda keeps a
  // reference, so `rows` has to live as long as the note.
  Kit::ShowWhile(note, [&rows] { return std::ranges::none_of(rows.Children(), &SceneObject::ActiveSelf); });
}

}  // namespace

SceneObject& BuildWinnerEntry(SceneObject& list) {
  constexpr float kTextLeft = 128;
  SceneObject& row = list.AddChild("Winner", At::Size(380, 78));
  auto& entry = row.Add<WinnerEntryModule>();
  entry.highlighter = &Kit::AddPanel(row, Theme::Flat(Color::Hex(0x8f6bff, 0.2f), 16)).Object();
  entry.placementText = &Kit::AddText(row, "", Theme::kLabel.Sized(30), At::Left({6, 0}, {44, 50}));

  Kit::ButtonSkin& button = Kit::AddPressable(row, "winner", At::Left({52, 0}, {66, 66}));
  button.OnClick(entry, &WinnerEntryModule::OnAvatarPressed);
  entry.avatar = &BuildUserAvatar(*button.face, At::Fill());

  entry.playerNameText =
      &Kit::AddText(row, "", Theme::kBody.Sized(29), At::TopEdge(36, {kTextLeft, 4, 14, 0}))
           .Align(HorizontalAlign::Left);
  entry.hitsText =
      &Kit::AddText(row, "", Theme::kTag.Colored(Theme::kCyan), At::BottomLeft({kTextLeft, 5}, {80, 32}))
           .Align(HorizontalAlign::Left);
  // The hits take 80 units from `kTextLeft`, so the winnings start 84 units in, at 212. In a row
  // of 380 that leaves them 154 before the right inset of 14.
  entry.playerWinningsText =
      &Kit::AddText(row, "", Theme::kAmount.Sized(31), At::BottomEdge(36, {kTextLeft + 84, 0, 14, 4}))
           .Align(HorizontalAlign::Right);
  return row;
}

WinnersOverlay& BuildWinnersList(SceneObject& stage) {
  SceneObject& panel =
      Kit::AddPanel(stage, Theme::TintedGlass(LiveLayout::kAccent), LiveLayout::kWinners).Object();
  panel.name = "Winners";
  auto& winners = panel.Add<WinnersOverlay>();
  Kit::AddImage(panel, "live/crown", At::TopLeft({16, -8}, {75, 60}));
  winners.currentHeaderDescription =
      &Kit::AddText(panel, "", Theme::kAmount.Sized(40), At::TopEdge(56, {98, 12, 20, 0}))
           .Align(HorizontalAlign::Left);
  Kit::AddPanel(panel, Theme::Flat(Theme::kGold.WithAlpha(0.3f)),
                At::TopEdge(2, {20, kHeadingHeight - 2, 20, 0}));

  winners.contentHolder =
      Kit::AddScrollList(panel, "winners", Axis::Y, 0, At::Fill({12, kHeadingHeight + 8, 10, 14})).content;
  // This is the function itself, not a finished row, so a new row can be made in whatever list is
  // passed to it.
  winners.winnerEntryTemplate = BuildWinnerEntry;
  AddEmptyNote(panel, *winners.contentHolder);
  return winners;
}

JackpotWinnerOverlay& BuildJackpotWinnerBanner(SceneObject& canvas) {
  constexpr float kSeconds = 6;
  SceneObject& banner = Kit::AddPanel(canvas, Theme::NeonPlate(Theme::kGold, Theme::kPill),
                                      At::Top({0, -Theme::kTopBarHeight - Theme::kGap}, {1320, 112}))
                            .Object();
  banner.name = "JackpotWinnerBanner";
  // The animation below plays whenever the banner is enabled, so a banner left on would drop in
  // with no winner to show.
  banner.SetActive(false);
  auto& overlay = banner.Add<JackpotWinnerOverlay>();
  overlay.userAvatar = &BuildUserAvatar(banner, At::Left({12, 0}, {88, 88}));
  overlay.jackpotMessageText = &Kit::AddText(banner, "", Theme::kBody, At::Fill(Insets::Sides(128, 0)));
  Kit::AddImage(banner, "live/crown", At::Right({-22, 2}, {100, 80}));
  Kit::AddSparkles(banner, At::Fill());

  // Read back from the layout, so that a change to the banner's place carries over to its motion.
  const Vec2 shown = banner.AnchoredPosition();
  const Vec2 hidden{0, 100};
  // It drops in during the first 0.5 seconds, rests between two equal keys until 5.6, and has left
  // at 6, when the overlay is told.
  Kit::PlayOnEnable(banner, kSeconds)
      .Move(banner, {{0, hidden},
                     {0.5f, shown, Ease::OutBack},
                     {kSeconds - 0.4f, shown},
                     {kSeconds, hidden, Ease::InBack}})
      .At(kSeconds, [&overlay] { overlay.OnAnimationFinished(); });
  return overlay;
}
