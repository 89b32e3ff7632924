/*
 * Lays out the grid of numbers, with a LiveNumberField on each cell. Both kinds share one look; an
 * editor's cell also has its pointer events wired to the field, while a show's cell has a glow
 * that starts switched off. The returned list is in number order, so entry n - 1 belongs to the
 * cell named for n.
 */
#include "scenes/livekeno/live_cells.h"

#include "livekeno/live_number_field.h"
#include "platform/button.h"
#include "protocol/live_keno_rules.h"
#include "scenes/keno/cell_look.h"
#include "scenes/kit/effects.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = protocol::kHighestNumber / kColumns;

// Counts from the grid's middle, with y upward. Index 0 is 4.5 columns left and 3.5 rows up, which
// is (-405, 238) for cells of 90 by 68; index 79 lies just as far the other way.
LayoutRect PlaceOf(int index, Vec2 cellSize) {
  const Vec2 fromMiddle{static_cast<float>(index % kColumns) - (kColumns - 1) / 2.0f,
                        (kRows - 1) / 2.0f - static_cast<float>(index / kColumns)};
  return At::Center(fromMiddle * cellSize, cellSize);
}

/// A golden frame that breathes, and a ring that spreads from it once.
SceneObject& AddGlow(SceneObject& cell) {
  constexpr float kSeconds = 0.6f;
  SceneObject& glow = cell.AddChild("Glow", At::Fill());
  glow.SetActive(false);
  Kit::Pulse(Kit::AddGlow(glow, Theme::kGold.WithAlpha(0.5f), At::Fill(Insets::All(-56))).Object(), 1.2f,
             0.7f);
  Kit::AddPanel(glow, Theme::Neon({.radius = 14}, Theme::kGold));

  // Follows the cell's width: 234 for a cell 90 wide. The ring starts at 0.3 of that, about 70,
  // and so spreads from within the cell.
  const float size = cell.Size().x * 2.6f;
  Image& ring = Kit::AddImage(glow, "effects/ring", At::Size(size, size), Theme::kGold);
  ring.additive = true;
  Kit::PlayOnEnable(ring.Object(), kSeconds)
      .Scale(ring.Object(), {{0, 0.3f}, {kSeconds, 1, Ease::OutCubic}})
      .Fade(ring.Object(), {{0, 1}, {kSeconds, 0, Ease::InQuad}});
  Kit::AddSparkles(glow, At::Fill(Insets::All(-16)), 8);
  return glow;
}

void TakeInput(LiveNumberField& field) {
  field.isEdit = true;
  field.Object().Add<Button>().onClick.AddListener(&field, &LiveNumberField::OnButtonPressed);
  // A swipe begins on one cell and runs on over others, so each cell also listens for the pointer
  // entering and leaving it.
  auto& swipe = field.Object().Add<PointerTrigger>();
  swipe.onBeginDrag.AddListener(&field, &LiveNumberField::BeginDrag);
  swipe.onEnter.AddListener(&field, &LiveNumberField::TriggerDragged);
  swipe.onEndDrag.AddListener(&field, &LiveNumberField::EndDrag);
  swipe.onLeave.AddListener(&field, &LiveNumberField::OnEndPointing);
}

}  // namespace

std::vector<LiveNumberField*> BuildLiveCells(SceneObject& parent, Vec2 cellSize, LiveCellKind kind) {
  SceneObject& cells = parent.AddChild("Cells", At::Fill());
  const std::string prefix = kind == LiveCellKind::Editor ? "cell-" : "board-";
  std::vector<LiveNumberField*> fields;
  for (int index = 0; index < protocol::kHighestNumber; ++index) {
    SceneObject& cell = cells.AddChild(prefix + std::to_string(index + 1), PlaceOf(index, cellSize));
    const CellLook look = AddCellLook(cell);
    auto& field = cell.Add<LiveNumberField>();
    field.number = &look.number;
    field.animator = &look.animator;
    if (kind == LiveCellKind::Editor) {
      TakeInput(field);
    } else {
      field.glowElements = {&AddGlow(cell)};
    }
    fields.push_back(&field);
  }
  return fields;
}
