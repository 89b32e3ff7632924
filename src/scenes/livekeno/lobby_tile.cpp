/*
 * Builds the lobby's Live Keno tile and wires its parts into the LiveKenoLobbyModule on the tile's
 * pressable face. The left part has the emblem, the logo and a status plate; the right part has
 * the jackpots and today's winners. Both parts put an online and an offline version into the
 * module's onlineContent and offlineContent, so the two halves can be switched together. Figures
 * start as empty texts, to be filled later through the pointers stored here.
 */
#include "scenes/livekeno/lobby_tile.h"

#include "livekeno/jackpot_value_ticker.h"
#include "livekeno/winner_entry_module.h"
#include "lobby/gamemode_selection.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/lobby/user_avatar_view.h"
#include "scenes/mode_looks.h"

namespace {

// A constexpr reference can only bind to an object with static storage, so LookOf must be
// constexpr and return a reference to such an object, not to a temporary.
constexpr const ModeLook& kLook = LookOf(GameModeType::LiveKeno);
constexpr float kSplit = 0.42f;
constexpr float kJackpotsHeight = 124;
constexpr float kRowHeight = 46;

// Every plate made here takes the same strip, 116 high, at the bottom of `side`. They lie on one
// another, so one at a time can be read.
SceneObject& AddStatus(SceneObject& side, const PanelStyle& style) {
  return Kit::AddPanel(side, style, At::BottomEdge(116)).Object();
}

// Stacks the countdown, the running draw and the prize to claim under one "Online" child.
void AddFaces(SceneObject& side, LiveKenoLobbyModule& tile) {
  SceneObject& online = side.AddChild("Online", At::Fill());
  tile.onlineContent.push_back(&online);

  tile.nextDrawHolder = &AddStatus(online, Theme::NeonPlate(Theme::kCyan, 20));
  Kit::AddText(*tile.nextDrawHolder, "NEXT DRAW", Theme::kLabel.Sized(25), At::TopEdge(34, {.top = 10}));
  tile.nextDrawTimerText =
      &Kit::AddText(*tile.nextDrawHolder, "", Theme::kFigure.Sized(62).Colored(Theme::kCyan),
                    At::BottomEdge(72, {.bottom = 4}));

  tile.drawInProgressHolder = &AddStatus(online, Theme::NeonPlate(Theme::kWarning, 20));
  // The countdown is the plate that starts active. This one lies in the same strip and would cover
  // it or be covered by it.
  tile.drawInProgressHolder->SetActive(false);
  Kit::Pulse(Kit::AddText(*tile.drawInProgressHolder, "DRAW IN\nPROGRESS", Theme::kHeading.Sized(38),
                          At::Fill(Insets::All(10)))
                 .Object());

  tile.winnerIcon = &AddStatus(online, Theme::kGoldPlate);
  Kit::AddText(*tile.winnerIcon, "YOU WON!\n<size=62%>TAP TO CLAIM</size>",
               Theme::kFigure.Colored(Theme::kInkOnGold), At::Fill(Insets::All(10)));
  Kit::Pulse(*tile.winnerIcon, 1.05f, 0.9f);
  Kit::AddSparkles(*tile.winnerIcon, At::Fill());

  tile.ticketsEnteredIcon = &Kit::AddImage(online, "live/tickets", At::TopLeft({-14, 2}, {84, 67})).Object();
  Kit::PopIn(*tile.ticketsEnteredIcon);

  // A child of `side` and not of `online`, so that it can show while the online content is
  // switched off.
  SceneObject& offline = AddStatus(side, Theme::kGlass);
  Kit::AddText(offline, "OFFLINE", Theme::kLabel.Sized(40));
  tile.offlineContent.push_back(&offline);
}

// The spinner and the column share one place. The column starts inactive, so the spinner stands
// alone until the objects in jackpotContent are switched on.
void AddJackpots(SceneObject& pane, LiveKenoLobbyModule& tile) {
  SceneObject& place = pane.AddChild("Jackpots", At::TopEdge(kJackpotsHeight, {14, 8, 14, 0}));
  tile.jackpotSpinner = &Kit::AddSpinner(place, At::Size(56, 56));
  LinearLayout& column = Kit::AddColumn(place, 0);
  column.sharesLength = column.stretchesAcross = true;
  column.Object().SetActive(false);
  tile.jackpotContent.push_back(&column.Object());
  for (const JackpotType type : {JackpotType::Grand, JackpotType::Major, JackpotType::Minor}) {
    // The ticker is added to the text's own object, and its type must be set for each line, since
    // the three lines differ only in that and in the size of the figure: 31 for Grand, 27 for the
    // others.
    auto& ticker =
        Kit::AddText(column.Object(), "", Theme::kFigure.Sized(type == JackpotType::Grand ? 31 : 27))
            .Object()
            .Add<JackpotValueTicker>();
    ticker.jackpotType = type;
    ticker.tickerType = TickerType::StepByStep;
  }
}

// Makes one line of the winners list and stores its empty texts in the entry. Across the row come
// the placement (0 to 30), the avatar (30 to 70), then name and hits from 78, with the winnings at
// the right edge.
SceneObject& BuildWinnerRow(SceneObject& list) {
  SceneObject& row = list.AddChild("Winner", At::Size(0, kRowHeight));
  auto& entry = row.Add<WinnerEntryModule>();
  entry.highlighter = &Kit::AddPanel(row, Theme::Flat(Color::White(0.07f), 10)).Object();
  entry.placementText = &Kit::AddText(row, "", Theme::kTag, At::LeftEdge(30));
  entry.avatar = &BuildUserAvatar(row, At::Left({30, 0}, {40, 40}));
  // The name and the hits share the row's 46 units of height: the name ends at 46 - 20 = 26 and
  // the hits begin at 25. Both stop 92 short of the right edge, which clears the winnings at 86 +
  // 4 = 90.
  entry.playerNameText =
      &Kit::AddText(row, "", Theme::kBody.Sized(22), At::Fill({78, 0, 92, 20})).Align(HorizontalAlign::Left);
  entry.hitsText =
      &Kit::AddText(row, "", Theme::kTag.Sized(17), At::Fill({78, 25, 92, 1})).Align(HorizontalAlign::Left);
  entry.playerWinningsText =
      &Kit::AddText(row, "", Theme::kFigure.Sized(25).Colored(Theme::kGold), At::RightEdge(86, {.right = 4}))
           .Align(HorizontalAlign::Right);
  return row;
}

void AddWinners(SceneObject& pane, LiveKenoLobbyModule& tile) {
  // The jackpots end at 8 + 124 = 132 from the top, so an inset of 124 + 14 = 138 leaves a gap of
  // 6.
  SceneObject& place = pane.AddChild("Winners", At::Fill({10, kJackpotsHeight + 14, 6, 8}));
  Kit::AddPanel(place, Theme::Flat(Theme::kLavender.WithAlpha(0.3f)), At::TopEdge(2, Insets::Sides(8, 0)));
  Kit::AddText(place, "TODAY'S WINNERS", Theme::kTag, At::TopEdge(30, {.top = 8}));
  const LayoutRect listPlace = At::Fill({.top = 40});
  tile.winnerEntriesHolder = Kit::AddScrollList(place, "todays-winners", Axis::Y, 0, listPlace).content;
  // The template is the function itself, not a built row: each call with a list adds a fresh row
  // to it.
  tile.winnerEntryTemplate = BuildWinnerRow;
  // The list begins 40 below the top of `place`, so its middle lies 20 below the middle of
  // `place`. The offset of -20 centres the spinner on the list.
  tile.leaderboardSpinner = &Kit::AddSpinner(place, At::Center({0, -20}, {56, 56}));

  // Takes the same rectangle as the list, so the message stands where the rows would be.
  tile.noWinnersText = &place.AddChild("NoWinners", listPlace);
  Kit::AddImage(*tile.noWinnersText, "live/crown", At::Left({12, 0}, {104, 84}));
  Kit::AddParagraph(*tile.noWinnersText, "The crown is still up for grabs!", Theme::kBody.Sized(28),
                    At::Fill({122, 4, 12, 4}));
}

}  // namespace

// The module is added before the two parts are built, because the helpers write their pointers
// into it. The returned reference is to that component on the face, so it is valid only as long as
// the face exists.
LiveKenoLobbyModule& BuildLiveKenoLobbyTile(SceneObject& parent, GamemodeSelection& selection,
                                            const LayoutRect& place) {
  SceneObject& face = *Kit::AddPressable(parent, "mode-LiveKeno", place)
                           .OnClick(selection, &GamemodeSelection::OnLiveKenoButtonPressed)
                           .face;
  auto& tile = face.Add<LiveKenoLobbyModule>();
  Kit::AddPanel(
      face,
      Theme::Neon({.radius = 22, .top = Color::Hex(0xb3167f), .bottom = Color::Hex(0x35095e), .gloss = 0.1f},
                  kLook.accent));

  SceneObject& side = face.AddChild("Side", At::Span({0, 0}, {kSplit, 1}, {18, 10, 6, 18}));
  Kit::AddGlow(side, Theme::kGold.WithAlpha(0.35f), At::Fill({-14, -8, -14, 100}));
  Kit::Bob(Kit::AddImage(side, kLook.Emblem(), At::Fill({0, 6, 0, 192})).Object(), 5);
  // The logo's lower edge at 118 clears the status plate, which is 116 high. Its upper edge is at
  // 118 + 92 = 210, so it overlaps the emblem, which reaches down to 192, by 18.
  Kit::AddImage(side, kLook.Logo(), At::BottomEdge(92, {.bottom = 118}));
  AddFaces(side, tile);

  SceneObject& pane =
      Kit::AddPanel(face, Theme::kWell, At::Span({kSplit, 0}, {1, 1}, {10, 18, 18, 18})).Object();
  SceneObject& online = pane.AddChild("Online", At::Fill());
  AddJackpots(online, tile);
  AddWinners(online, tile);
  // Second entry of the list, after the one from AddFaces; `offline` below joins its own list in
  // the same way. A new part that depends on the connection must be added to one of them too.
  tile.onlineContent.push_back(&online);

  SceneObject& offline = pane.AddChild("Offline", At::Fill());
  Kit::AddImage(offline, "icons/offline", At::Center({0, 70}, {96, 96}), Theme::kLavender);
  Kit::AddParagraph(offline, "Go online to join the shared draws and play for three jackpots.",
                    Theme::kBody.Sized(28), At::Center({0, -54}, {290, 130}));
  tile.offlineContent.push_back(&offline);
  return tile;
}
