/*
 * Assembles the game scene under one root. The objects without pictures come first: the registry,
 * then the "Game" object with the cash logic and the game handler. Three canvases follow for bars,
 * notices and popups, each with its own order constant, and builders fill them. Views that other
 * code has to find are handed to the registry as they are built.
 */
#include "keno/bet_selection_overlay_popup.h"
#include "keno/cash_logic.h"
#include "keno/game_handler.h"
#include "keno/not_enough_credits_message.h"
#include "keno/rules_popup.h"
#include "keno/selection_info_message.h"
#include "scenes/keno/banners.h"
#include "scenes/keno/bet_picker.h"
#include "scenes/keno/debug_screens.h"
#include "scenes/keno/game_bars.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/keno/rules_sheet.h"
#include "scenes/kit/widgets.h"
#include "scenes/livekeno/game_notifications.h"
#include "scenes/lobby/notice_views.h"
#include "scenes/lobby/shop/shop_notices.h"
#include "scenes/scenes.h"
#include "scenes/shared_popups.h"

void BuildGameScene(SceneObject& root) {
  // Made before the canvases, because the later steps register their views with it.
  auto& registry = root.AddChild("Registry").Add<GameInstanceHandler>();
  SceneObject& host = root.AddChild("Game");
  host.Add<CashLogic>();
  // The handler is told to use its own object as the mode holder, so what goes under the holder
  // stays outside the three canvases.
  host.Add<GameHandler>().gamemodeHolder = &host;

  SceneObject& bars = Kit::AddCanvas(root, "Bars", Theme::kScreenOrder);
  SceneObject& notices = Kit::AddCanvas(root, "Notices", Theme::kNoticeOrder);
  BuildGameBars(bars, notices);
  BuildGameNotifications(notices);
  registry.Register(BuildNotEnoughCreditsBanner(notices));
  registry.Register(BuildSelectionInfoBanner(notices));

  SceneObject& popups = Kit::AddCanvas(root, "Popups", Theme::kPopupOrder);
  registry.Register(BuildBetPicker(popups));
  BuildNotEnoughCatchesPopup(popups);
  registry.Register(BuildBannedInfoPopup(popups));
  registry.Register(BuildConnectionErrorPopup(popups));
  registry.Register(BuildClaimGiftPopup(popups));
  AddSharedPopups(popups, registry);
  AddDebugChoosers(popups, registry);
  registry.Register(BuildRulesPopup(popups));  // over the side menu, which opens it
}
