/*
 * Builds the stage of a draw: a board of numbers, a machine beside it, a ball that flies out and a
 * large ball that shows the same number. When the flying ball's catch animation starts, it passes
 * its text to the large ball, which then rises from the machine's mouth. Everything of the show is
 * a child of the board, so the board's active flag shows or hides it all, and the scenery behind
 * follows that flag as well.
 */
#include "scenes/livekeno/show_view.h"

#include "livekeno/live_keno.h"
#include "livekeno/live_number_field.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/livekeno/live_cells.h"
#include "scenes/livekeno/live_layout.h"

namespace {

// From the middle of the board.
constexpr float kMachineX = -578;
constexpr Vec2 kMachineMouth{kMachineX, -62};
// Straight above the mouth, by 84 + 62 = 146, so the ball rises without moving sideways.
constexpr Vec2 kShowcase{kMachineX, 84};
constexpr const char* kRiseState = "Rise";

/// The ball that the host points at while she reads it. Returns what brings it up with a number.
std::function<void(const std::string&)> AddShowcase(SceneObject& board) {
  SceneObject& showcase = board.AddChild("Showcase", At::Center(kShowcase, {184, 184}));
  Kit::AddRays(showcase, Theme::kGold, At::Fill(Insets::All(-70)));
  Text& number = AddLiveBall(showcase, At::Fill());
  // Relies on AddLiveBall making the text a direct child of the ball's picture. Turning that
  // picture turns the number with it but leaves the rays still.
  SceneObject& ball = *number.Object().Parent();
  auto& animator = showcase.Add<Animator>();
  animator.AddState(kRiseState, 0.55f)
      .Move(showcase, {{0, kMachineMouth}, {0.4f, kShowcase, Ease::OutBack}})
      .Scale(showcase, {{0, 0.15f}, {0.4f, 1, Ease::OutBack}})
      .Rotate(ball, {{0, 150}, {0.55f, 0, Ease::OutBack}});
  // Captures references to parts of the showcase, so it must not be called after the board is
  // gone. The text is set before the animation starts, so the ball never rises with the previous
  // number.
  return [&number, &animator](const std::string& text) {
    number.SetText(text);
    animator.Play(kRiseState);
  };
}

// Starts inactive. `onLaunch` is kept by the catch animation and runs each time that state starts.
LiveNumberField& AddFlyingBall(SceneObject& board, std::function<void(const std::string&)> onLaunch) {
  SceneObject& flyer = board.AddChild("FlyingBall", At::Size(120, 120));
  flyer.SetActive(false);
  Kit::AddGlow(flyer, Theme::kGold.WithAlpha(0.85f), At::Fill(Insets::All(-80)));
  auto& field = flyer.Add<LiveNumberField>();
  field.number = &AddLiveBall(flyer, At::Fill());
  field.animator = &flyer.Add<Animator>();
  field.animator->AddState(LiveNumberField::animDefault, 0.1f);
  // The ball of 120 grows to 1.5 times its size, 180, at 0.24 s and shrinks to 0.55, or 66, at 0.5
  // s. It stands upright from 0.45 s on.
  field.animator->AddState(LiveNumberField::animCatch, 0.5f)
      .Scale(flyer, {{0, 0.25f}, {0.24f, 1.5f, Ease::OutQuad}, {0.5f, 0.55f, Ease::InQuad}})
      .Rotate(flyer, {{0, 200}, {0.45f, 0, Ease::OutQuad}})
      .At(0, [&field, onLaunch = std::move(onLaunch)] { onLaunch(field.number->GetText()); });
  return field;
}

void AddRunningMachine(SceneObject& board) {
  // The pivot near the foot makes the machine squash towards the floor: its height of 280 dips to
  // about 276 and returns. First and last keys are equal, so the loop has no jump.
  const LayoutRect place = At::Center({kMachineX, -162}, {226, 280}).WithPivot({0.5f, 0.05f});
  SceneObject& machine = Kit::AddImage(board, "live/machine", place).Object();
  Kit::PlayOnEnable(machine, 0.36f)
      .Loop()
      .Stretch(machine, {{0, {1, 1}}, {0.18f, {1.012f, 0.985f}}, {0.36f, {1, 1}}});
}

}  // namespace

// The size of the number is worked out once from the ball's width, for example 184 * 0.42 = 77 in
// the showcase. The place must already give a real width, and a later resize does not change the
// text.
Text& AddLiveBall(SceneObject& parent, const LayoutRect& place) {
  SceneObject& ball = Kit::AddImage(parent, "balls/live", place).Object();
  return Kit::AddText(ball, "", Theme::kFigure.Sized(ball.Size().x * 0.42f).Colored(Theme::kInk));
}

void AddScenery(SceneObject& stage, const LiveKeno& liveKeno) {
  const auto addProp = [&](std::string_view picture, const LayoutRect& place, bool ofShow) {
    SceneObject& prop = Kit::AddImage(stage, picture, place).Object();
    Kit::PopIn(prop);
    // `ofShow` is copied because it ends with the call, while the condition lives on. It reads
    // numberFieldsHolder, so BuildShow must have set that before the condition is first checked.
    Kit::ShowWhile(prop, [&liveKeno, ofShow] { return liveKeno.numberFieldsHolder->ActiveSelf() == ofShow; });
  };
  addProp("live/machine", At::Center({356, -230}, {300, 371}), false);
  addProp("live/balcony", At::Center({-694, -328}, {540, 170}), true);
}

// The showcase has to come before the flying ball, which takes over its function.
void BuildShow(SceneObject& stage, LiveKeno& liveKeno) {
  SceneObject& board = stage.AddChild("Board", LiveLayout::kBoard);
  board.SetActive(false);
  Kit::PlayOnEnable(board, 0.3f)
      .Scale(board, {{0, 0.9f}, {0.3f, 1, Ease::OutBack}})
      .Fade(board, {{0, 0}, {0.15f, 1}});

  SceneObject& onAir = Kit::AddImage(board, "live/on_air", At::Center({kMachineX, 250}, {200, 80})).Object();
  Kit::PlayOnEnable(onAir, 1.6f).Loop().Fade(onAir, {{0, 1}, {0.8f, 0.7f}, {1.6f, 1}});
  AddRunningMachine(board);
  auto showNumber = AddShowcase(board);

  Kit::AddPanel(board, Theme::Neon(Theme::TintedGlass(LiveLayout::kAccent), LiveLayout::kAccent));
  liveKeno.numberFieldsHolder = &board;
  liveKeno.numberFields = BuildLiveCells(board, LiveLayout::kBoardCellSize, LiveCellKind::Show);
  // A point without size; it marks the mouth in the board's own coordinates, the same spot from
  // which the showcase rises.
  liveKeno.numberDrawOrigin = &board.AddChild("DrawOrigin", At::Center(kMachineMouth, {}));
  liveKeno.currentlyDrawnNumberField = &AddFlyingBall(board, std::move(showNumber));
  liveKeno.currentlyDrawnNumber = &liveKeno.currentlyDrawnNumberField->Object();
}
