/*
 * Builds the popup in which a player puts together tickets for a draw. Under a shared header lie
 * two pages in the same place, the checkout with its ticket list and the editor with its number
 * cells; both start switched off, as does the popup. The builders store pointers to what they make
 * in AddTicketPopup, Checkout and Editor, and connect the buttons to methods of these three. The
 * popup component has to come first, since the header and the pages write to it or keep its
 * address.
 */
#include "scenes/livekeno/add_ticket_view.h"

#include "keno/paytable.h"
#include "livekeno/add_ticket_popup.h"
#include "livekeno/checkout_tickets_overlay.h"
#include "livekeno/edit_tickets_overlay.h"
#include "livekeno/live_keno_handler.h"
#include "lobby/scene_registry.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/keno/paytable_panel.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/kit/widgets.h"
#include "scenes/livekeno/live_cells.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/livekeno/ticket_view.h"

namespace {

using Checkout = CheckoutTicketsOverlay;
using Editor = EditTicketsOverlay;
using Kit::Tone;

constexpr float kHeaderHeight = 72;
// A page starts 72 + 20 = 92 below the top of the body, clear of the header.
constexpr LayoutRect kPage = At::Fill({.top = kHeaderHeight + 20});

/// A recess with a name at its left and a figure at its right.
Text& AddReadout(SceneObject& parent, std::string name, const TextStyle& style, const LayoutRect& place) {
  SceneObject& well = Kit::AddPanel(parent, Theme::kWell, place).Object();
  Kit::AddText(well, std::move(name), Theme::kLabel.Sized(28),
               At::Span({0, 0}, {0.5f, 1}, {.left = Theme::kGap}))
      .Align(HorizontalAlign::Left);
  return Kit::AddText(well, "", style, At::Span({0.5f, 0}, {1, 1}, {.right = Theme::kGap}))
      .Align(HorizontalAlign::Right);
}

void AddHeader(SceneObject& body, AddTicketPopup& popup) {
  SceneObject& header = body.AddChild("Header", At::TopEdge(kHeaderHeight));
  const TextStyle figure = Theme::kFigure.Sized(48);
  // The columns are placed by hand with gaps of 24: 430 + 24 = 454, 454 + 560 + 24 = 1038, 1038 +
  // 320 + 24 = 1382. The rules button takes 342 at the right, so the gaps come out even in a body
  // 1382 + 342 = 1724 wide.
  popup.nextDrawTimerText = &AddReadout(header, "NEXT DRAW", figure.Colored(Theme::kCyan), At::LeftEdge(430));
  popup.totalBetText =
      &AddReadout(header, "TOTAL BET", Theme::kAmount.Sized(48), At::LeftEdge(560, {.left = 454}));
  popup.ticketsText = &AddReadout(header, "TICKETS", figure, At::LeftEdge(320, {.left = 1038}));
  Kit::AddButton(header, "rules", {.label = "RULES", .icon = "icons/info", .textSize = 34},
                 At::RightEdge(342))
      .OnClick(popup, &AddTicketPopup::OnInfoButtonPressed);
}

// The editor.

void AddBetStepper(SceneObject& column, Editor& editor, const LayoutRect& place) {
  SceneObject& card = Kit::AddPanel(column, Theme::kCard, place).Object();
  Kit::AddText(card, "BET PER TICKET", Theme::kTag, At::TopEdge(40, {.top = 4}));
  SceneObject& row = card.AddChild("Stepper", At::BottomEdge(78, Insets::All(10)));
  Kit::AddIconButton(row, "bet-down", "minus", At::LeftEdge(70))
      .OnClick(editor, &Editor::DecreaseBetButtonPressed);
  Kit::AddIconButton(row, "bet-up", "plus", At::RightEdge(70))
      .OnClick(editor, &Editor::IncreaseBetButtonPressed);
  // The bet between minus and plus is a button too, with its well and text on the pressable's
  // face. The inset of 78 clears the 70 wide buttons by 8 on each side.
  SceneObject& value = *Kit::AddPressable(row, "bet", At::Fill(Insets::Sides(78, 2)))
                            .OnClick(editor, &Editor::BetNumberButtonPressed)
                            .face;
  Kit::AddPanel(value, Theme::kWell);
  editor.currentBetAmountText =
      &Kit::AddText(value, "", Theme::kAmount.Sized(46), At::Fill(Insets::Sides(10, 0)));
}

void AddEditorControls(SceneObject& page, Editor& editor) {
  SceneObject& column = page.AddChild("Controls", At::RightEdge(342));
  // Rows are placed by top and height without a layout, so a change of one height means moving the
  // rows under it by hand: the quick pick ends at 150 + 92 = 242 and the next row starts at 256.
  const auto row = [](float top, float height) { return At::TopEdge(height, {.top = top}); };
  editor.ticketNumberText = &Kit::AddText(column, "", Theme::kHeading, row(0, 56));
  editor.markedAmountText = &AddReadout(column, "MARKED", Theme::kFigure.Sized(48), row(62, 72));
  Kit::AddButton(column, "quick-pick",
                 {.label = "QUICK PICK", .icon = "icons/dice", .tone = Tone::Pink, .textSize = 36},
                 row(150, 92))
      .OnClick(editor, &Editor::QuickPickButtonPressed);
  Kit::AddButton(column, "erase", {.label = "ERASE", .icon = "icons/erase", .textSize = 36}, row(256, 92))
      .OnClick(editor, &Editor::EraseButtonPressed);
  AddBetStepper(column, editor, row(366, 134));
  Kit::AddButton(column, "confirm", {.label = "CONFIRM", .icon = "icons/check", .tone = Tone::Green},
                 row(518, 116))
      .OnClick(editor, &Editor::ConfirmButtonPressed);
  Kit::AddButton(column, "back", {.label = "BACK", .icon = "icons/arrow-left", .textSize = 34},
                 At::BottomEdge(82))
      .OnClick(editor, &Editor::BackButtonPressed);
}

Editor& BuildEditor(SceneObject& body, AddTicketPopup& popup, SceneRegistry& registry) {
  SceneObject& page = body.AddChild("Editor", kPage);
  page.SetActive(false);
  auto& editor = page.Add<Editor>();
  editor.addTicketPopup = &popup;

  // Register hands the paytable back, so it can be set up for live keno here and given its pointer
  // to the editor.
  Paytable& paytable = registry.Register(BuildPaytablePanel(page, LiveLayout::kAccent, At::LeftEdge(430)));
  paytable.isLiveKeno = true;
  paytable.editTicketsOverlay = &editor;
  // Keeps to the header's columns: the board starts at 430 + 24 = 454 and ends at 454 + 904 =
  // 1358, just where the ticket count above it ends (1038 + 320).
  SceneObject& board =
      Kit::AddPanel(page, Theme::TintedGlass(LiveLayout::kAccent), At::LeftEdge(904, {.left = 454})).Object();
  editor.numbers = BuildLiveCells(board, {88, 88}, LiveCellKind::Editor);
  AddEditorControls(page, editor);
  return editor;
}

// The checkout.

void AddTicketList(SceneObject& well, Checkout& checkout) {
  constexpr int kColumns = 4;
  ScrollArea& list = Kit::AddScrollList(well, "pending-tickets", Axis::Y, 0, At::Fill(Insets::All(4)));
  // The grid needs no size of its own: the list stretches it to its width, and the SizeFitter
  // below makes it as high as its rows, which gives the list its length to scroll.
  GridLayout& grid =
      Kit::AddGrid(*list.content, kColumns, kTicketSize * kCheckoutTicketScale, {18, 16}, At::Size(0, 0));
  grid.padding = Insets::All(14);
  grid.alignment = {0, 1};
  grid.Object().Add<SizeFitter>(Axis::Y);
  // Makes a view for every slot up front, in order, so an index into tickets is the slot number
  // the view was built with.
  for (int slot = 0; slot < LiveKenoHandler::maxTicketAmount; ++slot) {
    checkout.tickets.push_back(&BuildCheckoutTicket(grid.Object(), slot));
  }
}

void AddEmptyNote(SceneObject& well, Checkout& checkout) {
  SceneObject& note = well.AddChild("Empty", At::Fill());
  Kit::Bob(Kit::AddImage(note, "live/tickets", At::Center({0, 90}, {450, 360})).Object());
  // The limits are plain words here, while the list takes its length from maxTicketAmount, so a
  // new limit has to be entered in both places.
  Kit::AddText(note, "Mark 2 to 10 numbers on each ticket, and play up to 30 tickets in a draw.",
               Theme::kCaption.Sized(36), At::Center({0, -206}, {1400, 52}));
  checkout.noTicketsAddedHolder = &note;
  // Hangs on the well and not on the note, so this line can be shown or hidden apart from the
  // picture and the hint.
  checkout.noTicketsText =
      &Kit::AddText(well, "No tickets added yet", Theme::kTitle, At::Center({0, -134}, {1000, 80})).Object();
}

/// A button with a count in a recess at its right end.
std::pair<Button*, Text*> AddCountingButton(SceneObject& bar, std::string name, const Kit::ButtonFace& face) {
  Kit::ButtonSkin& skin = Kit::AddButton(bar, std::move(name), face, Kit::ButtonPlace(420));
  // Narrows the first child of the face, which must exist, to make room for the count: the recess
  // takes 16 + 76 = 92 at the right, and the inset of 104 leaves 12 between them.
  skin.face->Children().front()->SetLayout(At::Fill({.left = 20, .right = 104}));
  SceneObject& well = Kit::AddPanel(*skin.face, Theme::kWell, At::Right({-16, 0}, {76, 62})).Object();
  return {skin.button, &Kit::AddText(well, "", Theme::kFigure)};
}

// Builds three bars in one place along the bottom of the page: for an empty list, for a list with
// tickets and for editing that list. The checkout gets a pointer to each, as two shown at once
// would overlap.
void AddCheckoutBars(SceneObject& page, Checkout& checkout) {
  const auto addBar = [&page]() -> SceneObject& {
    LinearLayout& row = Kit::AddRow(page, Theme::kGap, At::BottomEdge(Theme::kButtonSize.y));
    // Pushes the buttons to the right end; the trophy and the win text take the left, up to 112 +
    // 520 = 632.
    row.alignment = {1, 0.5f};
    return row.Object();
  };
  const auto addTicketButton = [&checkout](SceneObject& bar, Tone tone) {
    const Kit::ButtonFace face{.label = "ADD TICKET", .icon = "icons/plus", .tone = tone, .textSize = 40};
    // Both add buttons go into one list, so the checkout can reach them together: first the one of
    // the empty bar, then the one beside "edit".
    checkout.addTicketsButtons.push_back(Kit::AddButton(bar, "add-ticket", face, Kit::ButtonPlace(380))
                                             .OnClick(checkout, &Checkout::AddTicketButtonPressed)
                                             .button);
  };

  checkout.bottomUINoTickets = &addBar();
  std::tie(checkout.recentTicketsButton, checkout.repeatLastTicketsAmountText) =
      AddCountingButton(*checkout.bottomUINoTickets, "repeat",
                        {.label = "REPEAT LAST", .icon = "icons/repeat", .textSize = 36});
  // The tie above must run first, since it sets the button pointer used here.
  checkout.recentTicketsButton->onClick.AddListener(&checkout, &Checkout::RepeatLastTicketsButtonPressed);
  addTicketButton(*checkout.bottomUINoTickets, Tone::Gold);

  checkout.bottomUITickets = &addBar();
  Kit::AddButton(*checkout.bottomUITickets, "edit", {.label = "EDIT", .icon = "icons/edit", .textSize = 40},
                 Kit::ButtonPlace(220))
      .OnClick(checkout, &Checkout::EditButtonPressed);
  addTicketButton(*checkout.bottomUITickets, Tone::Violet);
  const auto [buy, count] =
      AddCountingButton(*checkout.bottomUITickets, "buy",
                        {.label = "BUY", .icon = "icons/cart", .tone = Tone::Green, .textSize = 54});
  buy->onClick.AddListener(&checkout, &Checkout::BuyTicketsButtonPressed);
  // Of this button the checkout keeps only the count's text; the button itself is needed here just
  // to attach the listener.
  checkout.buyTicketsAmountText = count;

  checkout.bottomUIEdit = &addBar();
  Kit::AddButton(*checkout.bottomUIEdit, "done", {.label = "DONE", .icon = "icons/check", .tone = Tone::Cyan},
                 Kit::ButtonPlace())
      .OnClick(checkout, &Checkout::CancelEditButtonPressed);
}

Checkout& BuildCheckout(SceneObject& body, AddTicketPopup& popup) {
  SceneObject& page = body.AddChild("Checkout", kPage);
  page.SetActive(false);
  auto& checkout = page.Add<Checkout>();
  checkout.addTicketPopup = &popup;

  SceneObject& well = Kit::AddPanel(page, Theme::kWell, Kit::kAboveButtons).Object();
  AddTicketList(well, checkout);
  AddEmptyNote(well, checkout);
  Kit::AddImage(page, "live/trophy", At::BottomLeft({}, {100, 100}));
  checkout.winUpToText =
      &Kit::AddText(page, "", Theme::kHeading.Sized(44), At::BottomLeft({112, 0}, {520, 100}))
           .Align(HorizontalAlign::Left);
  AddCheckoutBars(page, checkout);
  return checkout;
}

// Without a close button, WATCH is the one way out built here, and its handler belongs to the
// popup. No StandardPopup is put on this frame: its root is returned, still off, and the popup
// keeps a pointer to it.
SceneObject& BuildShowStartedNote(SceneObject& parent, AddTicketPopup& popup) {
  const Kit::PopupFrame note = Kit::AddPopupFrame(
      parent, "ShowStarted", {.title = "TIME'S UP!", .size = {1000, 560}, .closable = false});
  Kit::PopIn(note.sheet);
  Kit::AddImage(note.body, "live/on_air", At::Top({}, {360, 130}));
  // The text starts at 140, below the 130 high picture, and ends where kAboveButtons would.
  Kit::AddParagraph(note.body, "The show has started!\nThe tickets in your list will wait for the next draw.",
                    Theme::kBody, At::Fill({.top = 140, .bottom = Theme::kButtonSize.y + Theme::kGap}));
  Kit::AddButton(Kit::AddButtonRow(note), "continue", {.label = "WATCH", .tone = Tone::Gold},
                 Kit::ButtonPlace())
      .OnClick(popup, &AddTicketPopup::OnContinueFromInfoOverlayButtonPressed);
  return note.root;
}

}  // namespace

AddTicketPopup& BuildAddTicketPopup(SceneObject& parent, LiveKenoTicketHolder& rack,
                                    SceneRegistry& registry) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(parent, "AddTicketPopup", {.title = "YOUR TICKETS", .size = {1820, 960}});
  auto& popup = Kit::AddPopup<AddTicketPopup>(frame);
  popup.liveKenoTicketHolder = &rack;
  AddHeader(frame.body, popup);
  popup.editTicketsOverlay = &BuildEditor(frame.body, popup, registry);
  popup.checkoutTicketsOverlay = &BuildCheckout(frame.body, popup);
  // Put on the root and not in the body, so that the note's own dimmer spans the whole popup,
  // header and sheet included.
  popup.gameStartedInfoOverlay = &BuildShowStartedNote(frame.root, popup);
  return popup;
}
