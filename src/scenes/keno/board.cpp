/*
 * Builds the Keno board: a glass pane, a strip across its middle with lamps and signs, and the
 * numbered cells above and below that strip. Each cell joins a look with a `NumberField`, which
 * takes all taps and swipes on it. The strip belongs to a `CenterGame`, which receives pointers to
 * its signs and texts. The lamps run on their own, set off by `BaseGame::OnDropNumber`.
 */
#include "scenes/keno/board.h"

#include "keno/base_game.h"
#include "keno/center_game.h"
#include "keno/number_field.h"
#include "platform/button.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

constexpr int kColumns = 10;
constexpr int kRows = BaseGame::numberRange / kColumns;
constexpr float kStripHeight = 76;

LayoutRect PlaceOf(int number) {
  const int row = (number - 1) / kColumns;
  // Distances from the board's middle, in cells; half the strip's height then pushes each half
  // outwards. Number 1 is at (-4.5, 3.5), so its middle lies at x = -504 and y = 294 + 38 = 332.
  // The rows next to the strip are at 80 and -80, which leaves exactly 76 between their edges. The
  // number of rows must be even, or a middle row would be counted to the upper half.
  const Vec2 fromMiddle{static_cast<float>((number - 1) % kColumns) - (kColumns - 1) / 2.0f,
                        (kRows - 1) / 2.0f - static_cast<float>(row)};
  return At::Center(fromMiddle * kCellSize + Vec2{0, std::copysign(kStripHeight / 2, fromMiddle.y)},
                    kCellSize);
}

NumberField& BuildCell(SceneObject& parent, int number, const CellBadges& badges) {
  SceneObject& cell = parent.AddChild("cell-" + std::to_string(number), PlaceOf(number));
  const CellLook look = AddCellLook(cell, badges);
  auto& field = cell.Add<NumberField>();
  field.number = &look.number;
  field.animator = &look.animator;

  cell.Add<Button>().onClick.AddListener(&field, &NumberField::OnButtonPressed);
  // A swipe over several cells reaches each of them through its own trigger. Entering a cell is
  // passed on without asking whether a drag is running, so that decision is left to the field.
  auto& swipe = cell.Add<PointerTrigger>();
  swipe.onBeginDrag.AddListener(&field, &NumberField::BeginDrag);
  swipe.onEnter.AddListener(&field, &NumberField::TriggerDragged);
  swipe.onEndDrag.AddListener(&field, &NumberField::EndDrag);
  swipe.onLeave.AddListener(&field, &NumberField::OnEndPointing);
  return field;
}

/// A row of lamps, along which a wave of light runs outwards with each ball.
void AddLamps(SceneObject& strip, Color accent) {
  constexpr int kLampsPerSide = 14;
  // The outermost lamps stand 14 * 37.5 = 525 from the middle, inside the strip's half width of
  // 560.
  constexpr float kPitch = 37.5f;
  constexpr float kLag = 0.012f;
  constexpr float kGlowSeconds = 0.12f;
  const Color resting = accent.WithAlpha(0.42f);
  const Color lit = Lerp(accent, Theme::kWhite, 0.5f);

  SceneObject& lamps = strip.AddChild("Lamps", At::Fill());
  auto& animator = lamps.Add<Animator>();
  // Just long enough for the last lamp: it starts at 14 * 0.012 = 0.168 and is back at rest after
  // another 0.24, at 0.408 seconds.
  Animation& wave = animator.AddState("Wave", kLampsPerSide * kLag + 2 * kGlowSeconds);
  for (int i = -kLampsPerSide; i <= kLampsPerSide; ++i) {
    const float size = i % 2 == 0 ? 24 : 14;
    // The distance from the middle sets the delay, so both sides light up alike. Each lamp
    // brightens in 0.06 seconds and fades in 0.18.
    const float start = static_cast<float>(std::abs(i)) * kLag;
    Image& lamp = Kit::AddImage(lamps, "effects/star",
                                At::Center({static_cast<float>(i) * kPitch, 0}, {size, size}), resting);
    wave.Tint(lamp, {{start, resting}, {start + kGlowSeconds / 2, lit}, {start + 2 * kGlowSeconds, resting}});
  }
  BaseGame::OnDropNumber.AddListener(&animator, [&animator] { animator.Play("Wave"); });
}

SceneObject& AddSign(SceneObject& strip, Color rim, float width) {
  PanelStyle style = Theme::NeonPlate(rim, Theme::kPill);
  style.shadowBlur = 10;
  style.rimWidth = 2;
  return Kit::AddPanel(strip, style, At::Size(width, kStripHeight - 20)).Object();
}

void BuildHint(SceneObject& parent, Color accent) {
  SceneObject& strip = parent.AddChild("Hint", At::Size(kColumns * kCellSize.x, kStripHeight));
  // Added first, so the signs cover the inner lamps. Beside the sign of 862 only the last three
  // lamps on each side stay clear.
  AddLamps(strip, accent);
  auto& hint = strip.Add<CenterGame>();

  hint.infoTextObject = &AddSign(strip, accent, 862);
  hint.infoText = &Kit::AddText(*hint.infoTextObject, "", Theme::kLabel.Sized(34).Colored(Theme::kWhite),
                                At::Fill(Insets::Sides(Theme::kGap, 0)));

  // The caption is fixed and stands left of the middle; only the figure to its right is left for
  // `CenterGame` to write.
  SceneObject& multiplier = AddSign(strip, Theme::kGold, 400);
  multiplier.SetActive(false);
  Kit::PopIn(multiplier);
  Kit::AddText(multiplier, "ALL WINS", Theme::kLabel.Sized(34).Colored(Theme::kWhite),
               At::Center({-50, 0}, {200, 50}));
  hint.bonusGameInfoTextObject = &multiplier;
  hint.bonusGameInfoText =
      &Kit::AddText(multiplier, "", Theme::kAmount.Sized(52), At::Center({96, 0}, {110, 70}));
}

}  // namespace

std::vector<NumberField*> BuildBoard(SceneObject& parent, Color accent, const CellBadges& badges) {
  PanelStyle pane = Theme::Neon(Theme::TintedGlass(accent), accent);
  pane.top.a = pane.bottom.a = 0.74f;
  SceneObject& board = Kit::AddPanel(parent, pane).Object();
  BuildHint(board, accent);

  SceneObject& cells = board.AddChild("Cells", At::Fill());
  // Filled in ascending order, so the field of a number is at index `number - 1`.
  std::vector<NumberField*> fields;
  for (int number = 1; number <= BaseGame::numberRange; ++number) {
    fields.push_back(&BuildCell(cells, number, badges));
  }
  return fields;
}
