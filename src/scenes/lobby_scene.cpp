/*
 * Puts the lobby together from builders defined elsewhere: first the handlers that have no
 * picture, then the screen with its tiles and bars, then the popups on a canvas of their own. The
 * registry is made first because popups are registered with it as they are built. Within a canvas,
 * later objects stand in front of earlier ones.
 */
#include "livekeno/jackpot_handler.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/application_initialize_handler.h"
#include "lobby/lobby_initializer.h"
#include "scenes/backend/merge_view.h"
#include "scenes/kit/widgets.h"
#include "scenes/livekeno/lobby_tile.h"
#include "scenes/lobby/carousel_view.h"
#include "scenes/lobby/lobby_bars.h"
#include "scenes/lobby/mode_cards.h"
#include "scenes/lobby/shop/shop_notices.h"
#include "scenes/lobby/welcome_bonus_view.h"
#include "scenes/scenes.h"
#include "scenes/shared_popups.h"

namespace {

// Used both to size the ticker and to keep the tiles clear of it.
constexpr float kTickerHeight = 60;

/// The room for the tiles between the bars. Of a taller screen's extra height it takes only half.
SceneObject& AddTileGrid(SceneObject& screen) {
  constexpr float kQuarter = 1080 / 4.0f;
  constexpr float kSide = 36 - Theme::kGap / 2;
  // The anchors sit at a quarter and three quarters of the height, and kQuarter takes back what
  // they add at 1080. At 1280 a quarter is 320, so each edge moves 50 further in and the grid
  // gains 100 of the extra 200.
  return screen.AddChild("Tiles",
                         At::Span({0, 0.25f}, {1, 0.75f},
                                  {kSide, Theme::kTopBarHeight + Theme::kSmallGap - kQuarter, kSide,
                                   Theme::kBottomBarHeight + kTickerHeight + Theme::kSmallGap - kQuarter}));
}

}  // namespace

void BuildLobbyScene(SceneObject& root) {
  auto& registry = root.AddChild("Registry").Add<LobbyInstanceHandler>();
  root.AddChild("ApplicationInitializeHandler").Add<ApplicationInitializeHandler>();
  root.AddChild("LobbyInitializer").Add<LobbyInitializer>();
  root.AddChild("DrawClock").Add<LiveKenoHandler>();
  root.AddChild("Jackpots").Add<JackpotHandler>();

  SceneObject& screen = Kit::AddCanvas(root, "Screen", Theme::kScreenOrder);
  Kit::AddBackdrop(screen, "backdrops/night");
  SceneObject& tiles = AddTileGrid(screen);
  BuildCarousel(tiles, LobbyTilePlace(0, 0, 2));
  // The mode cards are built first, as their result is an argument of the live tile.
  BuildLiveKenoLobbyTile(tiles, BuildModeCards(tiles), LobbyTilePlace(0, 1, 2));
  BuildJackpotWinnerTicker(screen, At::BottomEdge(kTickerHeight, {.bottom = Theme::kBottomBarHeight}));
  BuildLobbyTopBar(screen);
  BuildLobbyBottomBar(screen);

  SceneObject& popups = Kit::AddCanvas(root, "Popups", Theme::kPopupOrder);
  registry.Register(BuildNotEnoughCreditsPopup(popups));
  BuildPurchasePopup(popups);
  AddSharedPopups(popups, registry);
  registry.Register(BuildWelcomeBonusPopup(popups));
  registry.Register(BuildMergeDialogue(popups));  // in front of all: nothing is uploaded until it is answered
}
