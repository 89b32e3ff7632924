/*
 * Builds the developer menu and the two popups for choosing the next draw. Each popup object is
 * made at once and registered, but its screen is only described: a stored function builds the
 * frame when it is called, and the `Fill` overload for that popup type adds the controls. `Fill`
 * also stores the pointers through which the popup later reads choosers and writes labels, so
 * these are not set until the screen has been built.
 */
#include "scenes/keno/debug_screens.h"

#include "keno/debug/debug_game_rolls.h"
#include "keno/debug/debug_menu.h"
#include "keno/debug/debug_special_rolls.h"
#include "keno/debug/dropdown_pick.h"
#include "keno/keno_vidirir.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"

namespace {

using Kit::Tone;

constexpr Vec2 kSpacing{Theme::kGap, Theme::kGap};
constexpr float kChooserHeight = 80;
constexpr float kNamedChooserHeight = 124;

// One button of the menu: its name, the method it sets off, and either a fixed label or the field
// through which the menu writes a changing one.
struct MenuButton {
  const char* name;
  void (DebugMenu::*effect)();
  const char* label = "";
  Text* DebugMenu::*stateText = nullptr;  // for a label that the menu writes
};

// The buttons fill the grid in this order. An entry with a state text leaves its label empty,
// since the menu supplies it.
constexpr MenuButton kMenuButtons[] = {
    {"debug-draw", &DebugMenu::ToggleGameRoll, "", &DebugMenu::gameRollText},
    {"debug-ads", &DebugMenu::ToggleAdsRemoved, "", &DebugMenu::adsRemovedText},
    {"debug-live-buttons", &DebugMenu::ToggleLiveKenoButtons, "", &DebugMenu::liveKenoButtonsText},
    {"debug-stamp-event", &DebugMenu::ToggleTwoStampEvent, "", &DebugMenu::twoStampEventText},
    {"debug-free-games", &DebugMenu::StartBonusGames, "Start Free Games"},
    {"debug-new-bonus", &DebugMenu::ShowNewDailyBonus, "New Daily Bonus"},
    {"debug-missed-bonus", &DebugMenu::ShowMissedDailyBonus, "Missed Daily Bonus"},
    {"debug-welcome", &DebugMenu::ShowWelcomePopup, "Welcome Popup"},
    {"debug-reset-gift", &DebugMenu::ResetFreeGiftTime, "Reset Free Gift"},
    {"debug-reset-rate", &DebugMenu::ResetRatePrompt, "Reset Rate Prompt"},
    {"debug-reset-win", &DebugMenu::ResetArrangedWin, "Reset Arranged Win"},
    {"debug-reset-stamps", &DebugMenu::ResetStamps, "Reset Stamps"},
    {"debug-reset-login", &DebugMenu::ResetLastLoginReward, "Reset Login Reward"},
    {"debug-login-day", &DebugMenu::AddLoginRewardDay, "", &DebugMenu::loginRewardText},
    {"debug-tracking", &DebugMenu::Hide, "App Tracking Prompt"},
    {"debug-specials", &DebugMenu::ToggleSpecialRolls, "", &DebugMenu::specialRollsText},
};

/// A chooser below its caption, in an object of their own.
Chooser& AddNamedChooser(SceneObject& parent, std::string name, std::string caption,
                         const LayoutRect& place) {
  // The shared holder lets the caption and the chooser be hidden as one, by way of the chooser's
  // parent.
  SceneObject& holder = parent.AddChild("NamedChooser", place);
  Kit::AddText(holder, std::move(caption), Theme::kLabel.Sized(28), At::TopEdge(40));
  return Kit::AddChooser(holder, std::move(name), At::BottomEdge(kChooserHeight));
}

Chooser& AddCountChooser(SceneObject& row, std::string name, std::string caption, int most) {
  Chooser& chooser =
      AddNamedChooser(row, std::move(name), std::move(caption), At::Size(360, kNamedChooserHeight));
  // "Any" comes before the counts, so an option's index is one more than its count. With `most` at
  // 3 the options are Any, 0, 1, 2, 3, and index 4 means three.
  std::vector<std::string> options = {"Any"};
  for (int count = 0; count <= most; ++count) options.push_back(std::to_string(count));
  chooser.SetOptions(std::move(options));
  return chooser;
}

std::vector<DropdownPick*> AddNumberChoosers(SceneObject& parent, int count, const LayoutRect& place) {
  SceneObject& grid =
      Kit::AddGrid(parent, std::min(count, 5), {200, kChooserHeight}, kSpacing, place).Object();
  std::vector<DropdownPick*> dropdowns;
  for (int number = 1; number <= count; ++number) {
    Chooser& chooser = Kit::AddChooser(grid, "number-" + std::to_string(number), {});
    // The chooser's name and its `DropdownPick` carry the same number, counted from 1, while the
    // list returned counts from 0.
    dropdowns.push_back(&chooser.Object().Add<DropdownPick>(chooser, number));
  }
  return dropdowns;
}

void Fill(const Kit::PopupFrame& frame, DebugMenu& menu) {
  // The bottom inset keeps the grid clear of the segment chooser, which is added below it.
  SceneObject& grid = Kit::AddGrid(frame.body, 4, {350, 124}, kSpacing,
                                   At::Fill({.bottom = kNamedChooserHeight + Theme::kGap}))
                          .Object();
  for (const MenuButton& button : kMenuButtons) {
    // Cyan marks the buttons whose label shows a state, violet those with a fixed label.
    const Tone tone = button.stateText ? Tone::Cyan : Tone::Violet;
    Kit::ButtonSkin& skin =
        Kit::AddButton(grid, button.name, {.label = button.label, .tone = tone, .textSize = 32}, {});
    // The reference to `button` stays valid after the loop, because it points into the constant
    // table and not to a copy. All effects go through `Press`, which receives the method to run.
    skin.OnClick(menu, [&menu, &button] { menu.Press(button.effect); });
    if (button.stateText) menu.*button.stateText = skin.label;
    // Recognised by its effect, so the entry can be renamed or moved in the table without losing
    // this pointer.
    if (button.effect == &DebugMenu::ToggleSpecialRolls) menu.specialRollsRow = &skin.Object();
  }
  menu.purchaseSegmentChooser = &AddNamedChooser(frame.body, "debug-segment", "PURCHASE SEGMENT",
                                                 At::Bottom({}, {480, kNamedChooserHeight}));
}

void Fill(const Kit::PopupFrame& frame, DebugGameRolls& rolls) {
  // One chooser for each ball of the draw, in an area 400 high; the wishes below start at 424.
  rolls.dropdowns = AddNumberChoosers(frame.body, BaseGame::computerRolls, At::TopEdge(400));

  SceneObject& wishes =
      Kit::AddRow(frame.body, Theme::kMargin, At::TopEdge(kNamedChooserHeight, {.top = 424})).Object();
  rolls.dropDownPlayerMatches =
      &AddCountChooser(wishes, "catches", "CATCHES OF RANDOM", BaseGame::maxPickAmount);
  rolls.dropDownEggMatches = &AddCountChooser(wishes, "eggs", "EGGS DRAWN", KenoVidirir::eggAmount);
  // The holder and not the chooser itself, so that the caption comes and goes with it.
  rolls.debugEggObjects = {rolls.dropDownEggMatches->Object().Parent()};

  SceneObject& buttons = Kit::AddButtonRow(frame);
  Kit::AddButton(buttons, "random", {.label = "RANDOM"}, Kit::ButtonPlace())
      .OnClick(rolls, &DebugGameRolls::OnRandomPressed);
  Kit::AddButton(buttons, "confirm", {.label = "START", .tone = Tone::Gold}, Kit::ButtonPlace())
      .OnClick(rolls, &DebugGameRolls::OnStartPressed);
}

void Fill(const Kit::PopupFrame& frame, DebugSpecialRolls& rolls) {
  // As many choosers as there are eggs, above the row with the save button.
  rolls.dropdowns = AddNumberChoosers(frame.body, KenoVidirir::eggAmount, Kit::kAboveButtons);
  Kit::AddButton(Kit::AddButtonRow(frame), "save", {.label = "SAVE", .tone = Tone::Gold}, Kit::ButtonPlace())
      .OnClick(rolls, &DebugSpecialRolls::OnSavePressed);
}

// A popup type used here needs a `screenTemplate`, a `contentHolder`, an `OnCloseButtonPressed`
// and a `Fill` overload of its own.
template <class Popup>
Popup& BuildDebugPopup(SceneObject& canvas, std::string name, Kit::PopupLook look) {
  SceneObject& root = canvas.AddChild(std::move(name), At::Fill());
  // The popup starts hidden, and with it any screen that is later built beneath it.
  root.SetActive(false);
  auto& popup = root.Add<Popup>();
  // `look` is copied because the parameter is gone by the time the function runs. The popup is
  // held by reference, which works because the function is stored in the popup itself.
  popup.screenTemplate = [&popup, look](SceneObject& parent) -> SceneObject& {
    const Kit::PopupFrame frame = Kit::AddPopupFrame(parent, "Screen", look);
    popup.contentHolder = &frame.sheet;
    frame.close->OnClick(popup, &Popup::OnCloseButtonPressed);
    // The popup's type selects the overload. It comes before the frame is switched on, so the
    // controls are in place when the screen first shows.
    Fill(frame, popup);
    // Showing and hiding is left to the popup's own root, so the frame inside it is simply kept
    // on.
    frame.root.SetActive(true);
    return frame.root;
  };
  return popup;
}

}  // namespace

void AddDebugMenu(SceneObject& canvas, SceneRegistry& registry) {
  // Registered before its screen exists, so the menu can be found without the cost of building its
  // controls.
  registry.Register(BuildDebugPopup<DebugMenu>(canvas, "DebugMenu", {"DEVELOPER MENU", {1580, 880}}));
}

void AddDebugChoosers(SceneObject& canvas, SceneRegistry& registry) {
  // Both choosers are separate popups on the same canvas, each with a title and size to suit its
  // number of controls.
  registry.Register(BuildDebugPopup<DebugGameRolls>(canvas, "DebugGameRolls", {"NEXT DRAW", {1200, 830}}));
  registry.Register(
      BuildDebugPopup<DebugSpecialRolls>(canvas, "DebugSpecialRolls", {"SPECIAL NUMBERS", {900, 420}}));
}
