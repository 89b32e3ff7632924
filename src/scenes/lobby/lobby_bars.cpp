/*
 * Assembles the lobby's top and bottom bars from kit widgets and connects them to their
 * controllers. Helpers create the widgets, bind presses to controller methods and store pointers
 * to the parts that the controllers need later. In the bottom bar one LobbyBottomUI is shared by
 * the menu, offer and settings buttons, so it is added before them.
 */
#include "scenes/lobby/lobby_bars.h"

#include "lobby/lobby_bottom_ui.h"
#include "lobby/lobby_player_info.h"
#include "lobby/lobby_top_ui.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/lobby/bucket/bucket_views.h"
#include "scenes/lobby/user_avatar_view.h"

namespace {

constexpr float kSideMargin = 36;
constexpr Vec2 kBarButtonSize{300, 100};

// The well starts 40 in from the left, so the 104 wide avatar overlaps its rounded end. The name
// starts at 122, which leaves 18 beside the avatar.
void AddNamePlate(SceneObject& bar) {
  Kit::ButtonSkin& plate = Kit::AddPressable(bar, "profile", At::Left({kSideMargin, 0}, {460, 104}));
  auto& info = plate.Object().Add<LobbyPlayerInfo>();
  plate.OnClick(info, &LobbyPlayerInfo::OnPlayerInfoPressed);
  Kit::AddPanel(*plate.face, Theme::Rounded(Theme::kWell, Theme::kPill), At::Fill({40, 14, 0, 14}));
  info.userAvatar = &BuildUserAvatar(*plate.face, At::Left({}, {104, 104}));
  info.userName =
      &Kit::AddText(*plate.face, "Player", Theme::kHeading.Sized(40), At::Fill({122, 20, 28, 20}));
  info.userName->Align(HorizontalAlign::Left);
}

// Adds LobbyTopUI to the bar itself and lays a plain button over the same rectangle that the coin
// balance gets, so both must keep using `place`.
void AddBalance(SceneObject& bar) {
  const LayoutRect place = At::Right({-kSideMargin, 0}, kCoinBalanceSize);
  // All of the box leads to the shop, and not just its own button.
  bar.AddChild("balance", place)
      .Add<Button>()
      .onClick.AddListener(&bar.Add<LobbyTopUI>(), &LobbyTopUI::OnShopPlusPressed);
  BuildCoinBalance(bar, place);
}

void AddSpecialOffer(SceneObject& bar, LobbyBottomUI& ui) {
  // Steps left past the settings button, 36 of margin plus 300 of width, and then one more gap. A
  // change to the settings button's size or place must be carried over here.
  const LayoutRect place = At::Right({-kSideMargin - kBarButtonSize.x - Theme::kGap, 0}, {330, 100});
  Kit::ButtonSkin& offer = Kit::AddPressable(bar, "special-offer", place);
  offer.OnClick(ui, &LobbyBottomUI::OnSpecialOfferPressed);
  Kit::AddPanel(*offer.face, Theme::Neon(Theme::kGlass, Theme::kPink), At::Fill({30, 4, 0, 4}));
  Kit::Bob(Kit::AddImage(*offer.face, "rewards/offer_3", At::Left({-14, 4}, {136, 136})).Object(), 6);
  Kit::AddText(*offer.face, "SPECIAL OFFER", Theme::kLabel.Sized(26).Colored(Theme::kGold),
               At::TopEdge(34, {122, 14, 16, 0}));
  ui.specialOfferTimerText =
      &Kit::AddText(*offer.face, "", Theme::kHeading.Sized(34), At::BottomEdge(40, {122, 0, 16, 12}));
  // The holder is the whole pressable, so switching it takes the picture, texts and tap area
  // along.
  ui.specialOfferHolder = &offer.Object();
}

}  // namespace

SceneObject& BuildLobbyTopBar(SceneObject& screen) {
  SceneObject& bar = Kit::AddTopBar(screen);
  AddNamePlate(bar);
  Kit::AddImage(bar, "brand/wordmark", At::Size(420, 120));
  AddBalance(bar);
  return bar;
}

SceneObject& BuildLobbyBottomBar(SceneObject& screen) {
  SceneObject& bar = Kit::AddBottomBar(screen);
  auto& ui = bar.Add<LobbyBottomUI>();

  Kit::ButtonSkin& menu = Kit::AddButton(bar, "menu", {.label = "MENU", .icon = "icons/menu", .textSize = 38},
                                         At::Left({kSideMargin, 0}, kBarButtonSize));
  menu.OnClick(ui, &LobbyBottomUI::OnMenuPressed);
  // Stores the parent of the object AddBadge hands back, so that hiding and pulsing act on the
  // badge as a whole and not just on the inner part. It starts hidden.
  ui.menuBubble = Kit::AddBadge(*menu.face, "!", At::TopRight({14, 14}, {48, 48})).Object().Parent();
  ui.menuBubble->SetActive(false);
  Kit::Pulse(*ui.menuBubble, 1.15f);

  BuildLobbyBucket(bar);
  AddSpecialOffer(bar, ui);
  Kit::AddButton(bar, "settings", {.label = "SETTINGS", .icon = "icons/settings", .textSize = 38},
                 At::Right({-kSideMargin, 0}, kBarButtonSize))
      .OnClick(ui, &LobbyBottomUI::OnSettingsPressed);
  return bar;
}
