/*
 * Builds the place where drawn balls appear: an emblem, a glass tray with one well for each roll,
 * and the balls themselves. Each ball is built in its final slot with all its looks hidden, and is
 * handed to the `NumberDrawHolder` together with the drop point and the flight speed. The emblem
 * is not tied to that holder; it kicks by listening to `BaseGame::OnDropNumber`.
 */
#include "scenes/keno/ball_tray.h"

#include "keno/base_game.h"
#include "keno/drawn_number.h"
#include "keno/number_draw_holder.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"

namespace {

constexpr int kColumns = 4;
// Smaller than a ball's picture, so pictures in neighbouring rows overlap by 6; the margin in the
// picture takes that up.
constexpr float kPitch = 82;
constexpr float kBallSize = 88;  // its picture has a margin for horns, wings and flames
constexpr float kTrayPadding = 14;
// The division is between integers, so the number of rolls must be a multiple of `kColumns` for
// the height to cover the last row. With 20 rolls it gives 5 * 82 + 28 = 438.
constexpr float kTrayHeight = BaseGame::computerRolls / kColumns * kPitch + 2 * kTrayPadding;
constexpr float kEmblemSize = 320;
constexpr LayoutRect kEmblemPlace = At::Top({0, -6}, {kEmblemSize, kEmblemSize});
/// Brings a ball to the farthest slot within a quarter of a second.
constexpr float kFlightSpeed = 2.6f;

/// In the order of `SpecialState`, where each is followed by its caught form.
constexpr std::array<std::string_view, kSpecialStateCount / 2> kBallPictures{
    "standard", "dizovezuz", "vidirir", "triple_trouble", "dizovezuz_max", "power", "fire_power"};

/// The tray fills from the bottom, so that no ball flies over another.
LayoutRect SlotPlace(int index, float size) {
  // Index 5 falls in column 1 and row 1: it is anchored at 1.5 / 4 = 0.375 of the width, and its
  // middle is 14 + 1.5 * 82 = 137 above the lower edge. The small sideways offset, here 0.125 * 14
  // = 1.75, draws the columns towards the middle to leave a margin at both sides.
  const float across = (static_cast<float>(index % kColumns) + 0.5f) / kColumns;
  const float height = kTrayPadding + (static_cast<float>(index / kColumns) + 0.5f) * kPitch;
  const Vec2 anchor{across, 0};
  return {.anchorMin = anchor,
          .anchorMax = anchor,
          .anchoredPosition = {(0.5f - across) * kTrayPadding, height},
          .sizeDelta = {size, size}};
}

void AddEmblem(SceneObject& parent, std::string_view picture, Color accent) {
  SceneObject& emblem = parent.AddChild("Emblem", kEmblemPlace);
  Kit::AddGlow(emblem, accent.WithAlpha(0.45f), At::Fill(Insets::All(-40)));
  SceneObject& image = Kit::AddImage(emblem, picture).Object();
  Kit::Bob(image, 8, 3.2f);

  auto& animator = emblem.Add<Animator>();
  animator.AddState("Kick", 0.2f).Scale(image, {{0, 1}, {0.05f, 1.04f}, {0.2f, 1}});
  // The event is reached through `BaseGame` itself, so the emblem needs no pointer to the running
  // game.
  BaseGame::OnDropNumber.AddListener(&animator, [&animator] { animator.Play("Kick"); });
}

SceneObject& AddLook(SceneObject& holder, std::size_t state) {
  // Even states are plain and odd ones caught: state 3 takes picture 3 / 2 = 1 and becomes
  // "balls/dizovezuz_caught". A change in the order of `SpecialState` has to be made in
  // `kBallPictures` too.
  const std::string picture = "balls/" + std::string(kBallPictures[state / 2]) + (state % 2 ? "_caught" : "");
  SceneObject& look = Kit::AddImage(holder, picture).Object();
  look.SetActive(false);
  Kit::AddText(look, "", Theme::kFigure.Sized(32).Colored(Theme::kInk));
  return look;
}

SceneObject& AddBurst(SceneObject& ball, Color accent) {
  constexpr float kSeconds = 0.3f;
  Image& ring =
      Kit::AddImage(ball, "effects/ring", At::Fill(Insets::All(-24)), Lerp(accent, Theme::kWhite, 0.4f));
  ring.additive = true;
  SceneObject& burst = ring.Object();
  // The animation runs on enabling, so the burst stays off until the ball needs it.
  burst.SetActive(false);
  Kit::PlayOnEnable(burst, kSeconds)
      .Scale(burst, {{0, 0.6f}, {kSeconds, 1.2f, Ease::OutCubic}})
      .Fade(burst, {{0, 1}, {kSeconds, 0, Ease::InQuad}});
  return burst;
}

DrawnNumber& BuildBall(SceneObject& parent, int index, Color accent) {
  SceneObject& object = parent.AddChild("Ball", SlotPlace(index, kBallSize));
  auto& ball = object.Add<DrawnNumber>();
  // Added before the holder, so the ring spreads from behind the ball.
  ball.effectBurst = &AddBurst(object, accent);
  ball.holder = &object.AddChild("Holder", At::Size(kBallSize, kBallSize));
  for (std::size_t state = 0; state < ball.allLooks.size(); ++state) {
    ball.allLooks[state] = &AddLook(*ball.holder, state);
  }
  // The pop and the spin act on the inner holder and leave the ball object's own place alone.
  // Neighbouring balls spin in opposite directions.
  Kit::PlayOnEnable(*ball.holder, 0.34f)
      .Scale(*ball.holder, {{0, 0.9f}, {0.06f, 1.6f, Ease::OutQuad}, {0.24f, 0.94f}, {0.34f, 1}})
      .Rotate(*ball.holder, {{0, index % 2 == 0 ? 70.0f : -70.0f}, {0.3f, 0, Ease::OutBack}});
  return ball;
}

}  // namespace

NumberDrawHolder& BuildBallTray(SceneObject& parent, std::string_view emblem, Color accent) {
  SceneObject& object = parent.AddChild("BallTray", At::Fill());
  AddEmblem(object, emblem, accent);
  Kit::AddPanel(object, Theme::TintedGlass(accent), At::BottomEdge(kTrayHeight));
  for (int i = 0; i < BaseGame::computerRolls; ++i) {
    Kit::AddPanel(object, Theme::Rounded(Theme::kWell, Theme::kPill), SlotPlace(i, 62));
  }

  auto& tray = object.Add<NumberDrawHolder>();
  tray._speed = kFlightSpeed;
  // The same rectangle as the emblem, so the balls come out of its middle.
  tray.numberDropPosition = &object.AddChild("DropPoint", kEmblemPlace);
  // Added in slot order after the panel and the wells, so entry i belongs to slot i and the balls
  // lie over both.
  for (int i = 0; i < BaseGame::computerRolls; ++i)
    tray.drawnNumbers.push_back(&BuildBall(object, i, accent));
  return tray;
}
