/*
 * Builds the two panels that slide in from the screen's sides: the menu at the left and the
 * settings at the right. A shared template makes the dimmer, the area outside that closes the
 * panel on a tap, and the moving sheet, and hands back the popup together with the body to fill.
 * The builders then stack rows in a top-down column, where each row calls a method of the popup
 * and stores the parts that change in the popup's fields. The panels start closed, with their
 * sheets beyond the screen's edge.
 */
#include "scenes/lobby/side_panels.h"

#include "lobby/profile/tap_to_copy_button.h"
#include "lobby/side_menu.h"
#include "lobby/slide_panel.h"
#include "platform/resources.h"
#include "scenes/backend/sign_in_buttons.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/services/service_popups.h"

namespace {

/// Slides far enough for the sheet, its glow and its handle to leave the screen.
constexpr float kOvertravel = 160;
constexpr float kRowHeight = 92;
constexpr float kRowGap = 16;

/// Builds a closed slide panel with the popup on it, and returns the popup. `body` is set to where its
/// contents go.
template <class Popup>
Popup& AddSlidingPopup(SceneObject& canvas, std::string name, float width, bool rightToLeft,
                       SceneObject*& body) {
  // The root stays active while the dimmer, the outside area and the panel are switched off. The
  // panel is added after the outside area and so lies above it.
  SceneObject& root = canvas.AddChild(std::move(name), At::Fill());
  SceneObject& fader = Kit::AddPanel(root, Theme::Flat(Theme::kDimmer)).Object();
  SceneObject& outside = root.AddChild("outside", At::Fill());
  SceneObject& object = root.AddChild(
      "side-panel", (rightToLeft ? At::RightEdge(width) : At::LeftEdge(width)).WithPivot({0, 0.5f}));
  for (SceneObject* part : {&fader, &outside, &object}) part->SetActive(false);

  auto& panel = object.Add<SlidePanel>();
  panel.rightToLeft = rightToLeft;
  panel.fader = &fader;
  // Half of this is the distance the sheet travels. The content is centred on the panel's left
  // edge, or one span to the right of it for a panel at the right, and the sheet sits at the
  // content's left end. With a width of 720 the span is 1760, so the sheet rests from -880 to
  // -160. With 940 at the right the span is 2200 and the sheet starts at 1100, which is 160 past
  // the screen's edge.
  const float span = 2 * (width + kOvertravel);
  panel.contentHolder =
      &object.AddChild("Content", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {rightToLeft ? span : 0, 0}, {span, 0}});
  panel.menu = &panel.contentHolder->AddChild("Menu", At::LeftEdge(width).WithPivot({0, 0.5f}));
  // The sheet reaches 8 past the top, the bottom and the outer side, so its border there falls off
  // the screen. Its inner edge stays exactly at `width`.
  Kit::AddPanel(*panel.menu, Theme::Rounded(Theme::kSheet, 0),
                At::Fill({rightToLeft ? 0.0f : -8.0f, -8, rightToLeft ? -8.0f : 0.0f, -8}));
  body = &panel.menu->AddChild("Body", At::Fill(Insets::Sides(72, 36)));

  auto& popup = object.Add<Popup>();
  popup.slidePanel = &panel;
  popup.blocker = &outside;
  // A child of the sheet, so it moves along with it. The arrow points to the side where the panel
  // leaves.
  Kit::ButtonSkin& close =
      Kit::AddIconButton(*panel.menu, "close", rightToLeft ? "arrow-right" : "arrow-left",
                         At::Center({}, Theme::kIconButtonSize), Kit::Tone::Pink);
  panel.closeButton = &close.OnClick(popup, &Popup::OnCloseButtonPressed).Object();

  auto& sideMenu = object.Add<SideMenu>();
  sideMenu.slidePanel = &panel;
  // A tap beside the sheet closes through SideMenu, while the arrow button goes through the
  // popup's own handler.
  outside.Add<Button>().onClick.AddListener(&sideMenu, &SideMenu::CloseButtonPressed);
  return popup;
}

// Packs the rows against the top and stretches them to the column's width. That is why rows placed
// in it can give 0 as their width.
LinearLayout& AddTopDownColumn(SceneObject& parent, float spacing, const LayoutRect& place) {
  LinearLayout& column = Kit::AddColumn(parent, spacing, place);
  column.alignment = {0.5f, 1};
  column.stretchesAcross = true;
  return column;
}

// The method pointer lets one helper wire every entry. The texts aren't owned, and the callers
// pass literals.
struct MenuEntry {
  const char* name;
  std::string_view picture;
  const char* title;
  const char* caption;
  void (MenuPopup::*onPressed)();
};

Kit::ButtonSkin& AddMenuEntry(SceneObject& column, MenuPopup& menu, const MenuEntry& entry) {
  Kit::ButtonSkin& button = Kit::AddPressable(column, entry.name, At::Size(0, 164));
  SceneObject& card = Kit::AddPanel(*button.face, Theme::kCard).Object();
  // Pictures from "icons/" are tinted cyan and drawn at 92; others keep their own colours, through
  // a white tint, and are drawn at 140.
  const bool isIcon = entry.picture.starts_with("icons/");
  const float size = isIcon ? 92 : 140;
  // Both sizes are centred on x = 88: an icon starts at 42 and a picture at 18. The larger one
  // ends at 158, before the texts at 180.
  Kit::AddImage(card, entry.picture, At::Left({88 - size / 2, 0}, {size, size}),
                isIcon ? Theme::kCyan : Theme::kWhite);
  Kit::AddText(card, entry.title, Theme::kHeading.Sized(44), At::TopEdge(56, {180, 32, 20, 0}))
      .Align(HorizontalAlign::Left);
  Kit::AddText(card, entry.caption, Theme::kCaption, At::BottomEdge(44, {180, 0, 20, 32}))
      .Align(HorizontalAlign::Left);
  return button.OnClick(menu, entry.onPressed);
}

/// A card with an icon and a text that its owner writes.
Text& AddSettingRow(SceneObject& column, SettingsPopup& settings, std::string name, std::string_view icon,
                    void (SettingsPopup::*onPressed)()) {
  // The text starts empty and is returned, so that the caller can store it in the field through
  // which the popup writes the setting's state.
  SceneObject& face =
      *Kit::AddPressable(column, std::move(name), At::Size(0, kRowHeight)).OnClick(settings, onPressed).face;
  Kit::AddPanel(face, Theme::kCard);
  Kit::AddImage(face, "icons/" + std::string(icon), At::Left({24, 0}, {52, 52}), Theme::kCyan);
  return Kit::AddText(face, "", Theme::kHeading.Sized(36), At::Fill({96, 8, 20, 8}))
      .Align(HorizontalAlign::Left);
}

// A row as high as a single setting, whose children split its width evenly.
SceneObject& AddSharedRow(SceneObject& column) {
  LinearLayout& row = Kit::AddRow(column, kRowGap, At::Size(0, kRowHeight));
  row.sharesLength = row.stretchesAcross = true;
  return row.Object();
}

void AddToggles(SceneObject& column, SettingsPopup& settings) {
  SceneObject& audio = AddSharedRow(column);
  settings.soundButtonText =
      &AddSettingRow(audio, settings, "sound", "sound", &SettingsPopup::OnSoundPressed);
  settings.ambientButtonText =
      &AddSettingRow(audio, settings, "ambient", "music", &SettingsPopup::OnAmbientPressed);
  settings.hapticsButtonText =
      &AddSettingRow(column, settings, "haptics", "vibrate", &SettingsPopup::OnHapticsPressed);
  // AddSettingRow returns only the text, so the row's button is found by climbing from there.
  // Switching this object off removes the whole row and not just its label.
  settings.hapticsButton = &settings.hapticsButtonText->Object().GetInParents<Button>()->Object();
  settings.notificationsButtonText =
      &AddSettingRow(column, settings, "notifications", "bell", &SettingsPopup::OnNotificationsPressed);
  settings.performanceButtonText =
      &AddSettingRow(column, settings, "performance", "bolt", &SettingsPopup::OnHighPerformancePressed);

  // This label is fixed, so no field keeps it. The speed is shown by the icon beside it, chosen
  // from three pictures in ascending order.
  Text& speed = AddSettingRow(column, settings, "speed", "speed", &SettingsPopup::OnSpeedPressed);
  speed.SetText("GAME SPEED:");
  settings.speedIconSprites = {Resources::LoadPicture("icons/speed-1"),
                               Resources::LoadPicture("icons/speed-2"),
                               Resources::LoadPicture("icons/speed-3")};
  // A child of the text, placed 246 from its left so that it follows the words "GAME SPEED:".
  settings.speedIcon =
      &Kit::AddImage(speed.Object(), "icons/speed-1", At::Left({246, 0}, {96, 64}), Theme::kGreen);
}

void AddLink(SceneObject& row, SettingsPopup& settings, std::string name, std::string label,
             std::string_view icon, void (SettingsPopup::*onPressed)()) {
  Kit::AddButton(row, std::move(name), {.label = std::move(label), .icon = icon, .textSize = 28}, {})
      .OnClick(settings, onPressed);
}

void AddLinks(SceneObject& column, SettingsPopup& settings) {
  SceneObject& help = AddSharedRow(column);
  AddLink(help, settings, "feedback", "FEEDBACK", "icons/mail", &SettingsPopup::OnSendFeedbackPressed);
  AddLink(help, settings, "privacy", "PRIVACY", "icons/shield", &SettingsPopup::OnPrivacySettingsPressed);
  SceneObject& social = AddSharedRow(column);
  AddLink(social, settings, "rate-us", "RATE US", "icons/star", &SettingsPopup::OnRateUsPressed);
  AddLink(social, settings, "twitter", "TWITTER", "icons/link", &SettingsPopup::OnTwitterPressed);
  AddLink(social, settings, "facebook-page", "FACEBOOK", "icons/link", &SettingsPopup::OnFacebookPressed);
}

// Both sign-in buttons get the same cover, so either of them can block the screen while it is
// busy.
void AddAccount(SceneObject& column, SettingsPopup& settings, SceneObject& busyCover) {
  SceneObject& row = AddSharedRow(column);
  FacebookLoginButton& facebook = BuildFacebookButton(row.AddChild("Facebook"), At::Fill(), busyCover);
  // Lets the settings popup react to a logout as well, since the button itself is built elsewhere.
  facebook.logoutButton->Get<Button>()->onClick.AddListener(&settings, &SettingsPopup::OnLogoutPressed);
  settings.fbButton = &facebook.Object();
  settings.appleButton = &BuildAppleButton(row, {}, busyCover).Object();
}

void AddFooter(SceneObject& body, SettingsPopup& settings) {
  SceneObject& footer = body.AddChild("Footer", At::BottomEdge(52));
  // The version doubles as the developer menu's button, which leads nowhere in a player's game.
  Kit::ButtonSkin& version = Kit::AddPressable(footer, "debug", At::RightEdge(200));
  version.OnClick(settings, &SettingsPopup::OnDebugPressed);
  settings.gameVersion = &Kit::AddText(*version.face, "", Theme::kCaption).Align(HorizontalAlign::Right);
  Kit::ButtonSkin& id = Kit::AddPressable(footer, "player-id", At::LeftEdge(340));
  Kit::AddImage(*id.face, "icons/copy", At::Left({}, {36, 36}), Theme::kLavender);
  settings.playfabID =
      &Kit::AddText(*id.face, "", Theme::kCaption, At::Fill({.left = 50})).Align(HorizontalAlign::Left);

  // Sits right of the player's ID, which ends at 340, and starts hidden. Tapping the ID calls
  // PlayfabIdPressed, and tapping this button calls CopyToClipboardButtonPressed.
  Kit::ButtonSkin& hint =
      Kit::AddButton(footer, "copy-id", {.label = "Tap to copy", .tone = Kit::Tone::Cyan, .textSize = 28},
                     At::Left({350, 0}, {220, 64}));
  hint.Object().SetActive(false);
  Kit::PopIn(hint.Object());
  // The component lives on the hidden button but also handles taps on the ID, which stays visible.
  // It must exist before both are wired.
  auto& copy = hint.Object().Add<TapToCopyButton>();
  // Gives the component the button's label, so it can change the words "Tap to copy".
  copy.buttonText = hint.label;
  hint.OnClick(copy, &TapToCopyButton::CopyToClipboardButtonPressed);
  id.OnClick(copy, &TapToCopyButton::PlayfabIdPressed);
}

}  // namespace

MenuPopup& BuildMenuPopup(SceneObject& canvas) {
  // Filled in by AddSlidingPopup through its reference parameter, so it can be used only after
  // that call.
  SceneObject* body = nullptr;
  auto& menu = AddSlidingPopup<MenuPopup>(canvas, "Menu", 720, false, body);
  Kit::ButtonSkin& logo = Kit::AddPressable(*body, "logo", At::TopEdge(240));
  Kit::AddImage(*logo.OnClick(menu, &MenuPopup::OnLogoPressed).face, "brand/logo");

  SceneObject& column = AddTopDownColumn(*body, 22, At::Fill({.top = 270})).Object();
  // Entries appear from top to bottom in the order they are added here. Their objects are kept in
  // the popup's fields so that single entries can be hidden, and the column closes up.
  menu.rulesButton = &AddMenuEntry(column, menu,
                                   {"rules", "icons/book", "RULES", "How this game is played",
                                    &MenuPopup::OnModeRulesPressed})
                          .Object();
  menu.dailyBonusButton = &AddMenuEntry(column, menu,
                                        {"daily-bonus", "wheel/disc", "DAILY BONUS",
                                         "Spin the wheel once a day", &MenuPopup::OnDailyBonusPressed})
                               .Object();
  Kit::ButtonSkin& coins = AddMenuEntry(column, menu,
                                        {"more-coins", "rewards/pile_2", "GET MORE COINS",
                                         "Free gifts and coin packs", &MenuPopup::OnGetMoreCoinsPressed});
  menu.getMoreCoinsButton = &coins.Object();
  // AddBadge returns the text inside the bubble. Its parent is the bubble itself, which has to be
  // the part that is shown, hidden and pulsed.
  menu.freeGiftBubble = Kit::AddBadge(*coins.face, "!", At::TopRight({14, 14}, {52, 52})).Object().Parent();
  Kit::Pulse(*menu.freeGiftBubble, 1.15f);
  menu.backHomeButton = &AddMenuEntry(column, menu,
                                      {"back-home", "icons/home", "LOBBY", "Choose another game",
                                       &MenuPopup::OnBackHomePressed})
                             .Object();

  // The lobby's menu has only two entries.
  SceneObject& mascot = body->AddChild("Mascot", At::Fill({.top = 640}));
  Kit::AddGlow(mascot, Theme::kPink.WithAlpha(0.4f), At::Size(560, 560));
  Kit::Bob(Kit::AddImage(mascot, "modes/vidirir_emblem", At::Size(350, 350)).Object());
  // Follows the back-home entry: where that is hidden, the column is short enough to leave room.
  Kit::ShowWhile(mascot, [&menu] { return !menu.backHomeButton->ActiveSelf(); });
  return menu;
}

SettingsPopup& BuildSettingsPopup(SceneObject& canvas) {
  SceneObject* body = nullptr;
  auto& settings = AddSlidingPopup<SettingsPopup>(canvas, "Settings", 940, true, body);
  Kit::AddText(*body, "SETTINGS", Theme::kTitle, At::TopEdge(84));
  SceneObject& column = AddTopDownColumn(*body, kRowGap, At::Fill({.top = 108})).Object();
  AddToggles(column, settings);
  // An empty row of 12 between two spacings of 16 sets the groups 44 apart, where rows within a
  // group are 16 apart.
  column.AddChild("Gap", At::Size(0, 12));
  AddLinks(column, settings);
  column.AddChild("Gap", At::Size(0, 12));
  // The cover goes on the canvas and not in the body, so it can cover the whole screen and doesn't
  // slide with the sheet.
  AddAccount(column, settings, Kit::AddBusyCover(canvas));
  settings.notificationsDisabledInfoPopup = &BuildNotificationsDisabledInfoPopup(canvas);
  AddFooter(*body, settings);
  return settings;
}
