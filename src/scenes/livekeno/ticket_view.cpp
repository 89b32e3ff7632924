/*
 * Builds one ticket for either the rack or the checkout from a shared base. The root has the size
 * the ticket takes up on screen, a holder inside it carries the scale, and a card inside that
 * carries the contents and the turning animation. All contents are laid out in unscaled units, so
 * one layout serves both sizes. The two public functions then add what differs: a press on the
 * whole ticket, or buttons to edit and delete it.
 */
#include "scenes/livekeno/ticket_view.h"

#include "livekeno/live_keno_ticket.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"

namespace {

/// The ticket's pictures hold its shadow or glow too.
constexpr LayoutRect kWithShadow = At::Fill(Insets::All(-16));
// Shared by the header, which stops short of the stub, and by the figures in it, so both follow a
// change of this width.
constexpr float kStubWidth = 120;

void AddHeader(SceneObject& card, LiveKenoTicket& ticket) {
  SceneObject& band = card.AddChild("Header", At::TopEdge(62, {22, 2, kStubWidth + 24, 0}));
  ticket.ticketIndexNumberText =
      &Kit::AddText(band, "", Theme::kHeading.Sized(40), At::LeftEdge(190)).Align(HorizontalAlign::Left);
  ticket.drawNumberText =
      &Kit::AddText(band, "", Theme::kLabel.Sized(28).Colored(Theme::kPaleGold), At::RightEdge(160))
           .Align(HorizontalAlign::Right);
}

// Places the cells in rows of five. Index 7, for example, is column 2 of row 1: x = 12 + 150 = 162
// and y = -77 - 78 = -155. The ring for a hit starts hidden.
LiveKenoTicketNumber& BuildNumber(SceneObject& card, int index) {
  constexpr int kColumns = 5;
  const Vec2 corner{12 + 75 * static_cast<float>(index % kColumns),
                    -77 - 78 * static_cast<float>(index / kColumns)};
  SceneObject& cell = card.AddChild("Number", At::TopLeft(corner, {76, 76}));
  auto& number = cell.Add<LiveKenoTicketNumber>();
  number.circle = &Kit::AddImage(cell, "live/ticket_hit").Object();
  number.circle->SetActive(false);
  Kit::PopIn(*number.circle);
  number.numberText = &Kit::AddText(cell, "", Theme::kFigure.Sized(40));
  return number;
}

// Rows are 76 apart and 68 high, which leaves 8 between them: they start at 12, 88 and 164 below
// the top. Only the figure is returned, as the caption does not change.
Text& AddStubFigure(SceneObject& card, int row, std::string name, Color color) {
  SceneObject& box =
      card.AddChild("Figure", At::TopRight({-8, -12 - 76 * static_cast<float>(row)}, {kStubWidth - 20, 68}));
  Kit::AddText(box, std::move(name), Theme::kLabel.Sized(20).Colored(Color::White(0.8f)), At::TopEdge(26));
  return Kit::AddText(box, "", Theme::kFigure.Sized(38).Colored(color), At::BottomEdge(44));
}

// The banner stands on the card's upper edge: it is 84 high and raised by 78, so 6 of it overlap
// the card. It starts inactive.
void AddWinBanner(SceneObject& card, LiveKenoTicket& ticket) {
  SceneObject& banner =
      Kit::AddPanel(card, Theme::NeonPlate(Theme::kGold, Theme::kPill), At::Top({0, 78}, {460, 84})).Object();
  banner.SetActive(false);
  Kit::PopIn(banner);
  ticket.winningTextHolder = &banner;
  ticket.winHitsText = &Kit::AddText(banner, "", Theme::kHeading.Sized(42), At::LeftEdge(180, {.left = 26}));
  ticket.winEarningsText = &Kit::AddText(banner, "", Theme::kAmount, At::RightEdge(216, {.right = 26}));
  Kit::AddSparkles(banner, At::Fill(Insets::All(-12)), 4);
}

// Imitates a turn by squeezing the width to 2 % and opening it again. While the card is that
// narrow, a change of its picture or numbers goes unseen.
void AddTurn(SceneObject& card, LiveKenoTicket& ticket) {
  constexpr float kEdgeOn = LiveKenoTicket::kHalfTurnSeconds;
  ticket.animator = &card.Add<Animator>();
  ticket.animator->defaultState = LiveKenoTicket::kRestState;
  // Sets the scale back to 1 at once, so a turn that was cut short cannot leave the card narrow.
  ticket.animator->AddState(LiveKenoTicket::kRestState, 0).Scale(card, {{0, 1}});
  // The keys must stay in order of time, so kHalfTurnSeconds * 2.2 has to be below 0.45, which
  // means a half turn of less than about 0.2 s.
  ticket.animator->AddState(LiveKenoTicket::kTurnState, 0.45f)
      .Stretch(card, {{0, {1, 1}},
                      {kEdgeOn, {0.02f, 1.12f}, Ease::InQuad},
                      {kEdgeOn * 2.2f, {1.07f, 1.07f}, Ease::OutQuad},
                      {0.45f, {1, 1}}});
}

// The ticket starts inactive and without figures.
LiveKenoTicket& BuildTicket(SceneObject& parent, std::string name, float scale) {
  SceneObject& root = parent.AddChild(std::move(name), At::Center({}, kTicketSize * scale));
  root.SetActive(false);
  auto& ticket = root.Add<LiveKenoTicket>();
  // Full size, then scaled, so it fills the root exactly: at a scale of 0.5 the root is half of
  // kTicketSize and so is the scaled holder. The turn plays on the card below, since setting the
  // scale on the holder would wipe out this value.
  ticket.transformHolder = &root.AddChild("Holder", At::Center({}, kTicketSize));
  ticket.transformHolder->SetScale(scale);
  ticket.defaultTicketSprite = "live/ticket";
  ticket.wonTicketSprite = "live/ticket_won";
  ticket.defaultTextColor = Theme::kInk;
  ticket.highlightTextColor = Theme::kWhite;

  SceneObject& card = ticket.transformHolder->AddChild("Card", At::Fill());
  ticket.background = &Kit::AddImage(card, ticket.defaultTicketSprite, kWithShadow);
  AddHeader(card, ticket);
  // The index in numberFields is also the position on the card, from left to right and then down.
  for (int i = 0; i < protocol::kMaxPicks; ++i) ticket.numberFields.push_back(&BuildNumber(card, i));
  ticket.betAmountText = &AddStubFigure(card, 0, "BET", Theme::kGold);
  ticket.markedAmountText = &AddStubFigure(card, 1, "MARKED", Theme::kWhite);
  ticket.hitAmountText = &AddStubFigure(card, 2, "HITS", Theme::kWhite);
  ticket.inactiveMask = &Kit::AddImage(card, "live/ticket_mask", kWithShadow).Object();
  ticket.spinner = &Kit::AddSpinner(card, At::Size(110, 110));
  AddWinBanner(card, ticket);
  AddTurn(card, ticket);
  return ticket;
}

}  // namespace

// The slot counts from 0 and the name from 1, so slot 0 gives "ticket-1". The button sits on the
// holder and not on the root, so the area to press follows the holder when it is moved.
LiveKenoTicket& BuildRackTicket(SceneObject& parent, int slot) {
  LiveKenoTicket& ticket = BuildTicket(parent, "Ticket", 1);
  ticket.transformHolder->name = "ticket-" + std::to_string(slot + 1);
  ticket.transformHolder->Add<Button>().onClick.AddListener(&ticket, &LiveKenoTicket::TicketPressed);
  return ticket;
}

// Has no press on the ticket as a whole; only its two buttons react.
LiveKenoTicket& BuildCheckoutTicket(SceneObject& parent, int slot) {
  LiveKenoTicket& ticket = BuildTicket(parent, "Ticket", kCheckoutTicketScale);
  ticket.inCheckout = true;

  // Over the stub, which leaves the numbers in view.
  const std::string number = std::to_string(slot + 1);
  // A child of the root and not of the scaled holder, so the buttons keep their full size whatever
  // the scale of the ticket. Each is 82 high and set 45 from the middle, which leaves 8 between
  // them.
  SceneObject& buttons =
      Kit::AddPanel(ticket.Object(), Theme::Flat(Theme::kIndigo, 16), At::RightEdge(92, {0, 3, 3, 3}))
          .Object();
  Kit::PopIn(buttons);
  Kit::AddIconButton(buttons, "edit-" + number, "edit", At::Center({0, 45}, {74, 82}), Kit::Tone::Cyan)
      .OnClick(ticket, &LiveKenoTicket::EditButtonPressed);
  Kit::AddIconButton(buttons, "delete-" + number, "trash", At::Center({0, -45}, {74, 82}), Kit::Tone::Red)
      .OnClick(ticket, &LiveKenoTicket::DeleteButtonPressed);
  // Set for checkout tickets only; BuildRackTicket leaves it as it was.
  ticket.buttonHolder = &buttons;
  return ticket;
}
