/*
 * Builds the daily rewards popup and a small scene from which it can be opened. One helper makes
 * every tile, both for the days in the scrolling list and for the three sizes on the claim panel,
 * and connects the texts and pictures to the tile's module. The popup keeps the day tiles and the
 * claim tiles in separate lists. The scene then registers the popup and the coins overlay.
 */
#include "scenes/lobby/calendar_view.h"

#include "lobby/calendar/daily_reward_data.h"
#include "lobby/scene_registry.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/lobby/got_coins_overlay_view.h"
#include "scenes/scenes.h"

using DailyRewardData::ModuleSize;

namespace {

DailyRewardModule& AddDayTile(SceneObject& parent, ModuleSize size, const LayoutRect& place, float textSize) {
  // Indexed by the value of the size, so the order here must match `ModuleSize`. A further size
  // needs a picture too, or the lookup would run past the end.
  constexpr std::array kPictures{"rewards/pile_1", "rewards/bag", "rewards/chest"};
  const PanelStyle style = size == ModuleSize::Small ? Theme::kCard : Theme::Neon(Theme::kCard, Theme::kGold);
  SceneObject& tile = Kit::AddPanel(parent, style, place).Object();
  auto& module = tile.Add<DailyRewardModule>();
  const float line = textSize * 1.5f;
  module.dayTexts = {
      &Kit::AddText(tile, "", Theme::kLabel.Sized(textSize), At::TopEdge(line, Insets::All(8)))};
  module.coinTexts = {
      &Kit::AddText(tile, "", Theme::kAmount.Sized(textSize * 1.2f), At::BottomEdge(line, Insets::All(8)))};
  const LayoutRect middle = At::Fill(Insets::Sides(8, line));
  module.baseState = &Kit::AddImage(tile, kPictures[static_cast<std::size_t>(size)], middle).Object();
  module.claimedState =
      &Kit::AddImage(tile, "icons/check", At::Fill(Insets::Sides(8, line + 20)), Theme::kGreen).Object();
  return module;
}

void AddClaimPanel(const Kit::PopupFrame& frame, DailyRewardPopup& popup) {
  popup.claimContent = &Kit::AddDimmer(frame.root);
  SceneObject& panel = popup.claimContent->AddChild("Panel");
  Kit::PopIn(panel);
  Kit::AddRays(panel, Theme::kGold, At::Center({0, 60}, {1000, 1000}));
  Kit::AddPanel(panel, Theme::Rounded(Theme::kSheet, 22), At::Center({0, 60}, {440, 500}));
  // The three tiles lie on the same spot, so they are meant to be seen one at a time. The module
  // goes into the list, and its object is returned for the pointer of that size.
  const auto addTile = [&](ModuleSize size) {
    return &popup.claimModules.emplace_back(&AddDayTile(panel, size, At::Center({0, 60}, {440, 500}), 56))
                ->Object();
  };
  popup.smallModule = addTile(ModuleSize::Small);
  popup.mediumModule = addTile(ModuleSize::Medium);
  popup.largeModule = addTile(ModuleSize::Large);
  Kit::AddButton(panel, "claim", {.label = "CLAIM", .tone = Kit::Tone::Gold},
                 At::Center({0, -280}, {440, 100}))
      .OnClick(popup, &DailyRewardPopup::ClaimPressed);
}

}  // namespace

DailyRewardPopup& BuildDailyRewardPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "DailyReward", {.title = "DAILY REWARDS", .size = {1640, 900}});
  auto& popup = Kit::AddPopup<DailyRewardPopup>(frame);
  popup.contentPanel = Kit::AddScrollList(frame.body, "days", Axis::Y, 16, At::Fill()).content;
  popup.contentPanel->Get<LinearLayout>()->padding = Insets::All(16);

  SceneObject* week = nullptr;  // each ends with its big reward
  for (int day = 1; day <= DailyRewardData::kLastDay; ++day) {
    // A new row begins on day 1 and after a day for which `doDay` is false, so the length of a
    // week isn't fixed here. Day 1 has to be tested first: it gives `week` its first row, and
    // keeps `doDay` from being asked about day 0.
    if (day == 1 || !DailyRewardModule::doDay(day - 1)) {
      LinearLayout& row = Kit::AddRow(*popup.contentPanel, 16, At::Size(0, 210));
      row.sharesLength = row.stretchesAcross = true;
      week = &row.Object();
    }
    // Days are added in order, so day 1 is at index 0 and day 8 at index 7. The empty place will
    // do, since the row sizes its tiles.
    popup.modules.push_back(&AddDayTile(*week, DailyRewardData::GetDaySize(day), {}, 30));
  }
  AddClaimPanel(frame, popup);
  return popup;
}

void BuildCalendarScene(SceneObject& root) {
  auto& registry = root.AddChild("Registry").Add<LobbyInstanceHandler>();
  SceneObject& screen = Kit::AddCanvas(root, "Screen", Theme::kScreenOrder);
  Kit::AddBackdrop(screen, "backdrops/night");
  // `Show` is passed without an object, so the popup need not exist yet at this point.
  Kit::AddButton(screen, "open", {.label = "CALENDAR", .icon = "icons/calendar"}, Kit::ButtonPlace())
      .button->onClick.AddListener(&DailyRewardPopup::Show);
  registry.Register(BuildDailyRewardPopup(screen));
  // Built after the popup on the same canvas, so that it lies on top.
  registry.Register(BuildGotCoinsOverlay(screen));
}
