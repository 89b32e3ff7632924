/*
 * Builds the list of wins for the current picks as one pressable panel: a header, then a stack of
 * equally high rows. BuildPaytablePanel creates the widgets once and leaves pointers to the rows
 * in the Paytable, with their texts still empty. From then on the first row is the sign that there
 * is something to list: while it is on, the row backgrounds show, and while it is off, a note
 * takes their place.
 */
#include "scenes/keno/paytable_panel.h"

#include "keno/mode_paytables.h"
#include "keno/paytable.h"
#include "keno/paytable_item.h"
#include "platform/button.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

constexpr float kPadding = 14;
constexpr float kHeaderHeight = 112;
constexpr float kHitsWidth = 92;
constexpr LayoutRect kHitsColumn = At::LeftEdge(kHitsWidth);
constexpr LayoutRect kWinColumn = At::Fill({.left = kHitsWidth, .right = 20});

// Anchors count up from the bottom of the parent, so the index is taken off 1 to make row 0 the
// highest. With ten rows, row 2 would span 0.7 to 0.8. The 3 units cut from both edges leave 6
// between neighbours.
LayoutRect RowPlace(int index) {
  constexpr float kShare = 1.0f / Paytable::kMostRows;
  const float top = 1 - static_cast<float>(index) * kShare;
  return At::Span({0, top - kShare}, {1, top}, Insets::Sides(0, 3));
}

void AddHeader(SceneObject& panel, Color accent) {
  SceneObject& title = panel.AddChild("Title", At::TopEdge(60, {kPadding, 12, kPadding, 0}));
  Kit::AddText(title, "PAYTABLE", Theme::kHeading.Sized(38), At::Fill({.left = 18, .right = 60}))
      .Align(HorizontalAlign::Left);
  Kit::AddImage(title, "icons/info", At::Right({-14, 0}, {40, 40}), accent);

  const TextStyle style = Theme::kTag.Colored(Lerp(accent, Theme::kWhite, 0.35f));
  SceneObject& heads = panel.AddChild("Heads", At::TopEdge(36, {kPadding, kHeaderHeight - 38, kPadding, 0}));
  Kit::AddText(heads, "HITS", style, kHitsColumn);
  Kit::AddText(heads, "PAYS", style, kWinColumn).Align(HorizontalAlign::Right);
}

PaytableItem& BuildRow(SceneObject& rows, int index) {
  SceneObject& row = Kit::AddPanel(rows, Theme::Rounded(Theme::kCard, 16), RowPlace(index)).Object();
  auto& item = row.Add<PaytableItem>();
  // Added before the texts so that it lies behind them.
  item.highlight = &Kit::AddPanel(row, Theme::kGoldPlate).Object();
  item.highlight->SetActive(false);
  item.highlightColor = Theme::kInkOnGold;
  item.hitText = &Kit::AddText(row, "", Theme::kFigure.Sized(38), kHitsColumn);
  item.winText = &Kit::AddText(row, "", Theme::kFigure.Sized(38), kWinColumn).Align(HorizontalAlign::Right);
  return item;
}

SceneObject& AddEmptyNote(SceneObject& rows, Color accent) {
  SceneObject& note =
      Kit::AddPanel(rows, Theme::Rounded(Theme::kWell, 16), At::Fill(Insets::Sides(0, 3))).Object();
  Kit::AddImage(note, "icons/trophy", At::Center({0, 70}, {110, 110}), accent.WithAlpha(0.6f));
  Kit::AddParagraph(note, "Mark your spots\nto see what they pay", Theme::kCaption,
                    At::Center({0, -56}, {290, 110}));
  return note;
}

}  // namespace

Paytable& BuildPaytablePanel(SceneObject& parent, Color accent, const LayoutRect& place) {
  SceneObject& panel = Kit::AddPanel(parent, Theme::TintedGlass(accent), place).Object();
  panel.name = "paytable";
  auto& paytable = panel.Add<Paytable>();
  paytable.allPaytables = AddAllPaytables(panel);
  panel.Add<Button>().onClick.AddListener(&paytable, &Paytable::OnPaytablePressed);
  AddHeader(panel, accent);

  // Each row is already cut by 3 at its lower edge, so 11 here leaves the last one 14 above the
  // panel's edge, the same margin as at the sides.
  SceneObject& rows = panel.AddChild("Rows", At::Fill({kPadding, kHeaderHeight, kPadding, kPadding - 3}));
  SceneObject& slots = rows.AddChild("Slots", At::Fill());
  for (int i = 0; i < Paytable::kMostRows; ++i) {
    Kit::AddPanel(slots, Theme::Flat(Color::White(0.04f), 16), RowPlace(i));
    paytable.paytableItems.push_back(&BuildRow(rows, i));
  }

  // Both conditions below keep this reference, so the row has to live as long as they do.
  const SceneObject& firstRow = paytable.paytableItems.front()->Object();
  Kit::ShowWhile(slots, [&firstRow] { return firstRow.ActiveSelf(); });
  Kit::ShowWhile(AddEmptyNote(rows, accent), [&firstRow] { return !firstRow.ActiveSelf(); });
  return paytable;
}
