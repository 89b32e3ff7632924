/*
 * Puts the live keno scene together and links its parts. BuildLiveScene makes the registry and the
 * LiveKeno component first, because the later steps register views with the one and fill in
 * pointers of the other. The views are spread over canvases, each with its own sort order. The
 * order of the calls matters: the top bar needs the stage, and the result panel, the chat and the
 * ticket popup need the rack. The clock is added when these links are in place.
 */
#include "keno/bet_selection_overlay_popup.h"
#include "keno/game_handler.h"
#include "keno/not_enough_credits_message.h"
#include "keno/rules_popup.h"
#include "keno/selection_info_message.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/character_handler.h"
#include "livekeno/full_screen_loader.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_info_panel.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "scenes/keno/banners.h"
#include "scenes/keno/bet_picker.h"
#include "scenes/keno/debug_screens.h"
#include "scenes/keno/rules_sheet.h"
#include "scenes/kit/widgets.h"
#include "scenes/livekeno/add_ticket_view.h"
#include "scenes/livekeno/break_views.h"
#include "scenes/livekeno/chat_view.h"
#include "scenes/livekeno/host_view.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/livekeno/live_top_bar.h"
#include "scenes/livekeno/result_panel.h"
#include "scenes/livekeno/show_view.h"
#include "scenes/livekeno/ticket_rack.h"
#include "scenes/livekeno/winner_views.h"
#include "scenes/lobby/notice_views.h"
#include "scenes/lobby/shop/shop_notices.h"
#include "scenes/scenes.h"
#include "scenes/shared_popups.h"

namespace {

// Fills in LiveKeno's studio pointers as it goes. The backdrop and the countdown are built on the
// canvas itself, outside the stage's rectangle; the rest is built on the stage, which is returned
// for the top bar.
SceneObject& BuildStage(SceneObject& canvas, LiveKeno& liveKeno, SceneRegistry& registry) {
  Kit::AddBackdrop(canvas, LookOf(GameModeType::LiveKeno).Backdrop());
  liveKeno.bigCountdownScreen = &BuildCountdown(canvas);

  SceneObject& stage = canvas.AddChild("Stage", LiveLayout::kStage);
  AddScenery(stage, liveKeno);
  registry.Register(BuildHost(stage));
  liveKeno.loader = &BuildDrawWaitSign(stage);
  liveKeno.winnersOverlay = &BuildWinnersList(stage);
  BuildShow(stage, liveKeno);
  return stage;
}

}  // namespace

void BuildLiveScene(SceneObject& root) {
  auto& registry = root.AddChild("Registry").Add<GameInstanceHandler>();
  root.AddChild("Game").Add<GameHandler>();
  auto& liveKeno = root.AddChild("LiveKeno").Add<LiveKeno>();

  SceneObject& stage =
      BuildStage(Kit::AddCanvas(root, "Studio", LiveLayout::kStageOrder), liveKeno, registry);
  const LiveTopBar top = BuildLiveTopBar(Kit::AddCanvas(root, "Bars", LiveLayout::kTopBarOrder), stage);
  liveKeno.infoPanel = &top.infoPanel;
  // The link runs both ways, so whoever replaces the panel or LiveKeno must set both pointers.
  top.infoPanel.liveKeno = &liveKeno;
  LiveKenoTicketHolder& rack =
      BuildTicketRack(Kit::AddCanvas(root, "Tickets", LiveLayout::kRackOrder), liveKeno);
  liveKeno.liveKenoTicketHolder = &rack;
  // A second stage with the same rectangle as the studio's, so the break screen lines up with the
  // picture below while its canvas is sorted separately.
  SceneObject& overTickets = Kit::AddCanvas(root, "BreakScreen", LiveLayout::kBreakScreenOrder)
                                 .AddChild("Stage", LiveLayout::kStage);
  liveKeno.winningNumbersBreakScreen = &BuildBreakScreen(overTickets);
  BuildResultPanel(rack, Kit::AddCanvas(root, "Coins", LiveLayout::kCoinsOrder), top.balance);
  BuildChat(Kit::AddCanvas(root, "Chat", LiveLayout::kChatOrder), rack.Object());
  registry.Register(BuildFullScreenLoader(Kit::AddCanvas(root, "Loader", LiveLayout::kLoaderOrder)));

  SceneObject& popups = Kit::AddCanvas(root, "Popups", Theme::kPopupOrder);
  // Takes the registry too, because the builder itself registers the paytable inside the popup;
  // only the popup is left to register here.
  registry.Register(BuildAddTicketPopup(popups, rack, registry));
  registry.Register(BuildBetPicker(popups));
  registry.Register(BuildClaimGiftPopup(popups));
  AddSharedPopups(popups, registry);
  AddDebugChoosers(popups, registry);
  registry.Register(BuildRulesPopup(popups));
  registry.Register(BuildBannedInfoPopup(popups));
  registry.Register(BuildConnectionErrorPopup(popups));

  SceneObject& notices = Kit::AddCanvas(root, "Notices", LiveLayout::kNoticeOrder);
  registry.Register(BuildNotEnoughCreditsBanner(notices));
  registry.Register(BuildSelectionInfoBanner(notices));

  // Last, since a timetable that it finds cached can start a show at once.
  root.AddChild("DrawClock").Add<LiveKenoHandler>();
}
