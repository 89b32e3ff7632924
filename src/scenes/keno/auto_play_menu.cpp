/*
 * Builds the menu from which the player picks how many games run by themselves. A hidden root
 * holds a dimmer and a column like those of the bottom bar, with two sheets of choices above the
 * back button. Every choice, the dimmer and the back button call the same `GameBottomUI`, which
 * also receives pointers to the root and to both sheets.
 */
#include "scenes/keno/auto_play_menu.h"

#include "keno/game_bottom_ui.h"
#include "scenes/keno/columns.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

namespace {

constexpr std::array kRoundCounts{100, 50, 25, 10};

SceneObject& AddChoices(SceneObject& column, GameBottomUI& controls, bool hasFreeGames) {
  // Both anchors lie on the column's top edge and the pivot on the sheet's lower edge, so the
  // sheet starts 14 above the column and its fitted height extends upwards.
  constexpr LayoutRect kPlace{
      .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 0}, .anchoredPosition = {0, 14}};
  SceneObject& sheet = Kit::AddPanel(column, Theme::Rounded(Theme::kSheet, 30), kPlace).Object();
  auto& list = sheet.Add<LinearLayout>(Axis::Y, Theme::kSmallGap);
  list.padding = Insets::All(20);
  list.stretchesAcross = true;
  sheet.Add<SizeFitter>(Axis::Y);
  Kit::PlayOnEnable(sheet, 0.2f).Scale(sheet, {{0, 0.6f}, {0.2f, 1, Ease::OutBack}});

  Kit::AddText(sheet, "AUTO PLAY", Theme::kTitle.Sized(44), At::Size(0, 60));
  if (hasFreeGames) {
    Kit::AddCaptionedButton(sheet, "auto-bonus", {.label = "UNTIL", .tone = Kit::Tone::Pink}, "BONUS GAME",
                            At::Size(0, 108))
        .OnClick(controls, &GameBottomUI::OnPickAutoModeUntilBonusGamePressed);
  }
  for (const int rounds : kRoundCounts) {
    const std::string count = std::to_string(rounds);
    // `rounds` is captured by value, since the loop variable is gone when the button is pressed.
    Kit::AddButton(sheet, "auto-" + count,
                   {.label = count + " <size=60%>GAMES</size>", .tone = Kit::Tone::Gold, .textSize = 52},
                   At::Size(0, 96))
        .OnClick(controls, [&controls, rounds] { controls.OnPickAutoModePressed(rounds); });
  }
  return sheet;
}

}  // namespace

void BuildAutoPlayMenu(SceneObject& parent, GameBottomUI& controls) {
  SceneObject& menu = parent.AddChild("AutoPlayMenu", At::Fill());
  menu.SetActive(false);
  controls.autoMenuButtonHolder = &menu;
  // Added before the bar, so that the sheets and buttons lie over it and only taps beside them
  // dismiss the menu.
  SceneObject& dimmer = Kit::AddDimmer(menu, Theme::kNight.WithAlpha(0.55f));
  dimmer.name = "auto-dismiss";
  dimmer.Add<Button>().onClick.AddListener(&controls, &GameBottomUI::OnReturnFromAutoModeMenuPressed);

  SceneObject& bar = menu.AddChild("Bar", At::BottomEdge(Theme::kBottomBarHeight));
  SceneObject& column = AddColumns(bar, kControlHeight).right;
  // Both sheets take the same place and differ only in the bonus choice; which of them shows is
  // left to the controls.
  controls.autoMenuBase = &AddChoices(column, controls, false);
  controls.autoMenuBonus = &AddChoices(column, controls, true);
  Kit::AddButton(column, "auto-back", {.label = "BACK", .icon = "icons/arrow-down"}, At::Fill())
      .OnClick(controls, &GameBottomUI::OnReturnFromAutoModeMenuPressed);
}
