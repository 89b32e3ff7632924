/*
 * Lays out the lobby's mode cards from a table. BuildModeCards walks kSlots, and AddCard turns
 * each entry into a pressable tile with its artwork, tagline and a floating emblem, bound to the
 * entry's handler on the shared GamemodeSelection. LobbyTilePlace converts grid cells to anchors,
 * so cards and other tiles can share one grid.
 */
#include "scenes/lobby/mode_cards.h"

#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/mode_looks.h"

namespace {

// One tile: the mode that supplies its look, the handler a press calls, and its cells on the grid.
// A span above one also selects the wide card design.
struct CardSlot {
  GameModeType mode;
  void (GamemodeSelection::*onPressed)();
  int column;
  int row;
  int columnSpan = 1;
};

// The seven cards fill the eight cells of columns 2 to 5, since Classic takes two. Cells must not
// overlap, as nothing checks for it. The order here is also the order of moduleAnimators.
constexpr std::array<CardSlot, 7> kSlots{{
    {GameModeType::Classic, &GamemodeSelection::OnKenoClassicButtonPressed, 2, 0, 2},
    {GameModeType::Vidirir, &GamemodeSelection::OnKenoVidirirButtonPressed, 4, 0},
    {GameModeType::TripleTrouble, &GamemodeSelection::OnKenoTripleTroubleButtonPressed, 5, 0},
    {GameModeType::Dizovezuz, &GamemodeSelection::OnKenoDizovezuzButtonPressed, 2, 1},
    {GameModeType::DizovezuzMax, &GamemodeSelection::OnKenoDizovezuzMaxButtonPressed, 3, 1},
    {GameModeType::Power, &GamemodeSelection::OnKenoPowerButtonPressed, 4, 1},
    {GameModeType::FirePower, &GamemodeSelection::OnKenoFirePowerButtonPressed, 5, 1},
}};

struct CardLayout {
  LayoutRect emblem;
  LayoutRect logo;
  LayoutRect tagline;
  float taglineSize;
};

constexpr CardLayout kUpright{At::Fill({10, 12, 10, 112}), At::BottomEdge(112, {10, 0, 10, 46}),
                              At::BottomEdge(32, {14, 0, 14, 14}), 25};
// The emblem takes the left half and the logo starts at 46 percent, so their anchor areas overlap
// slightly.
constexpr CardLayout kWide{At::Span({0, 0}, {0.5f, 1}, {10, 20, 0, 46}),
                           At::Span({0.46f, 0}, {1, 1}, {0, 20, 10, 46}), At::BottomEdge(36, {14, 0, 14, 14}),
                           30};

Animator& AddCard(SceneObject& grid, const CardSlot& slot, GamemodeSelection& selection) {
  const ModeLook& look = LookOf(slot.mode);
  const bool wide = slot.columnSpan > 1;
  const CardLayout& layout = wide ? kWide : kUpright;

  const std::string name = "mode-" + std::string(ToString(slot.mode));
  Kit::ButtonSkin& button =
      Kit::AddPressable(grid, name, LobbyTilePlace(slot.column, slot.row, slot.columnSpan));
  button.OnClick(selection, slot.onPressed);

  SceneObject& card = *button.face;
  Kit::AddPanel(card, {.radius = 22, .shadow = look.accent.WithAlpha(0.4f), .shadowBlur = 18},
                At::Fill(Insets::All(1)));
  // Wide cards need a picture of their own, named like the upright one with "_wide" at the end.
  Kit::AddImage(card, look.Card() + (wide ? "_wide" : "")).fit = Image::Fit::Stretch;
  SceneObject& emblem = Kit::AddImage(card, look.Emblem(), layout.emblem).Object();
  Kit::AddSparkles(emblem, At::Fill(Insets::All(24)), 0.8f);
  Kit::AddImage(card, look.Logo(), layout.logo);
  Kit::AddText(card, std::string(look.tagline), Theme::kBody.Sized(layout.taglineSize).Shadowed(),
               layout.tagline);

  // The float is keyed around the emblem's laid out position, so this is read after the emblem is
  // placed. It sinks by 9 and is back at 3.2 seconds, where the loop joins without a jump.
  const Vec2 rest = emblem.AnchoredPosition();
  auto& animator = card.Add<Animator>();
  animator.AddState("LobbyModuleHolderAnim", 3.2f)
      .Loop()
      .Move(emblem, {{0, rest}, {1.6f, rest - Vec2{0, 9}}, {3.2f, rest}});
  return animator;
}

}  // namespace

// Rows count from the top but anchors from the bottom, hence 1 - row. Column 2, row 0, span 2
// covers x from 2/6 to 4/6 and y from 1/2 to 1. Half a gap on each side adds up to a full gap
// between neighbours.
LayoutRect LobbyTilePlace(int column, int row, int columnSpan) {
  constexpr Vec2 kCell{1.0f / 6, 1.0f / 2};
  const Vec2 lowerLeft = kCell * Vec2{static_cast<float>(column), static_cast<float>(1 - row)};
  return At::Span(lowerLeft, lowerLeft + kCell * Vec2{static_cast<float>(columnSpan), 1},
                  Insets::All(Theme::kGap / 2));
}

GamemodeSelection& BuildModeCards(SceneObject& grid) {
  auto& selection = grid.Add<GamemodeSelection>();
  for (const CardSlot& slot : kSlots) selection.moduleAnimators.push_back(&AddCard(grid, slot, selection));
  return selection;
}
