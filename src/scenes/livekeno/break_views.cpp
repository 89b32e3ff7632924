/*
 * Builds what stands on the live screen between draws, and the cover shown while the show loads.
 * Each builder makes a tree of scene objects, hangs a component on it and fills that component's
 * pointers with the texts and objects it has just made; the wait sign has no component and is
 * returned bare. Texts that change start out empty and are left to whoever holds those pointers.
 * Countdown and wait sign use the same places for dial and heading, so one can follow the other
 * without a jump.
 */
#include "scenes/livekeno/break_views.h"

#include "livekeno/big_countdown_screen.h"
#include "livekeno/full_screen_loader.h"
#include "livekeno/live_keno_drawn_number.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/winning_numbers_break_screen.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/livekeno/show_view.h"

namespace {

constexpr int kBallColumns = 5;
constexpr int kBallRows = protocol::kBallsPerDraw / kBallColumns;
constexpr float kTimerHeight = 104;
constexpr float kDialSize = 400;
constexpr LayoutRect kDial = At::Center({0, -36}, {kDialSize, kDialSize});
constexpr LayoutRect kAboveDial = At::Center({0, 226}, {560, 64});
constexpr TextStyle kDialHeading = Theme::kTitle.Sized(48);

// Anchors a ball at the middle of its grid cell, as a share of the parent, so the grid stretches
// with the tray while the balls keep their size. Anchors count upward, hence the `1 -` that puts
// row 0 on top. With 4 rows, index 7 is column 2, row 1: x = 2.5 / 5 = 0.5 and y = 1 - 1.5 / 4 =
// 0.625.
LayoutRect BallPlace(int index, float size) {
  const Vec2 anchor{(static_cast<float>(index % kBallColumns) + 0.5f) / kBallColumns,
                    1 - (static_cast<float>(index / kBallColumns) + 0.5f) / kBallRows};
  return {.anchorMin = anchor, .anchorMax = anchor, .sizeDelta = {size, size}};
}

LiveKenoDrawnNumber& AddDrawnNumber(SceneObject& holder, int index) {
  Text& number = AddLiveBall(holder, BallPlace(index, 94));
  // The ball is the text's parent, and it is the ball that gets hidden, scaled and turned, so that
  // picture and number move as one.
  SceneObject& ball = *number.Object().Parent();
  ball.SetActive(false);
  auto& view = ball.Add<LiveKenoDrawnNumber>();
  view.numberText = &number;
  view.anim = &ball.Add<Animator>();
  view.anim->AddState(LiveKenoDrawnNumber::kIdleState, 0.1f).Scale(ball, {{0, 1}}).Rotate(ball, {{0, 0}});
  view.anim->AddState(LiveKenoDrawnNumber::kInState, 0.35f)
      .Scale(ball, {{0, 0}, {0.35f, 1, Ease::OutBack}})
      .Rotate(ball, {{0, 90}, {0.35f, 0, Ease::OutBack}});
  return view;
}

Text& AddTimer(SceneObject& panel) {
  SceneObject& well =
      Kit::AddPanel(panel, Theme::kWell, At::BottomEdge(kTimerHeight, Insets::All(18))).Object();
  Kit::AddImage(well, "icons/clock", At::Left({20, 0}, {52, 52}), Theme::kCyan);
  Kit::AddText(well, "NEXT\nDRAW IN", Theme::kLabel.Sized(28), At::Left({86, 0}, {150, 80}))
      .Align(HorizontalAlign::Left);
  // From the left, so that it stays in place as its digits change.
  return Kit::AddText(well, "", Theme::kHeading.Sized(84), At::Fill({.left = 272, .right = 12}))
      .Align(HorizontalAlign::Left);
}

SceneObject& AddDial(SceneObject& parent) {
  PanelStyle style = Theme::NeonPlate(LiveLayout::kAccent, Theme::kPill);
  style.rimWidth = 8;
  style.shadowBlur = 40;
  SceneObject& dial = Kit::AddPanel(parent, style, kDial).Object();
  Kit::PopIn(dial);
  return dial;
}

/// Ten stars around the dial, which go out with the seconds.
void AddSecondLamps(SceneObject& dial) {
  // Second 1 sits at the top (90 degrees) and the next ones follow clockwise, 36 degrees apart, so
  // second 10 ends just left of the top. A star is lit while at least its number of seconds
  // remains: at 7.4 seconds 1 to 7 are lit and 8 to 10 are dark, so they go out from 10 back to 1.
  for (int second = 1; second <= 10; ++second) {
    const Vec2 position = Vec2::FromAngle(90 - 36 * static_cast<float>(second - 1)) * (kDialSize / 2 - 38);
    SceneObject& socket =
        Kit::AddImage(dial, "effects/star", At::Center(position, {40, 40}), Color::White(0.14f)).Object();
    Kit::ShowWhile(Kit::AddImage(socket, "effects/star", At::Fill(), Theme::kGold).Object(),
                   [second] { return LiveKenoHandler::RemainingTimeDouble() >= second; });
  }
}

}  // namespace

WinningNumbersBreakScreen& BuildBreakScreen(SceneObject& stage) {
  SceneObject& panel =
      Kit::AddPanel(stage, Theme::TintedGlass(LiveLayout::kAccent), LiveLayout::kBreakScreen).Object();
  panel.name = "BreakScreen";
  panel.SetActive(false);
  panel.blocksTaps = true;  // the tickets that a result raises behind it are out of reach
  Kit::PlayOnEnable(panel, 0.3f)
      .Scale(panel, {{0, 0.9f}, {0.3f, 1, Ease::OutBack}})
      .Fade(panel, {{0, 0}, {0.2f, 1}});

  auto& screen = panel.Add<WinningNumbersBreakScreen>();
  screen.lastWinningNumbersHeader =
      &Kit::AddText(panel, "", Theme::kHeading.Sized(36), At::TopEdge(56, {24, 12, 24, 0}));
  // The header ends at 12 + 56 = 68, where the tray begins. Below, the timer reaches up to 18 +
  // 104 = 122 and the tray stops at 130.
  SceneObject& tray = panel.AddChild("Tray", At::Fill({18, 68, 18, kTimerHeight + 26}));
  for (int i = 0; i < protocol::kBallsPerDraw; ++i) {
    Kit::AddPanel(tray, Theme::Rounded(Theme::kWell, Theme::kPill), BallPlace(i, 76));
  }
  // Fills the tray, so that ball i lands on socket i, and is added after the sockets to be drawn
  // over them.
  screen.numberHolder = &tray.AddChild("Numbers", At::Fill());
  for (int i = 0; i < protocol::kBallsPerDraw; ++i) {
    screen.lastWinningNumbers.push_back(&AddDrawnNumber(*screen.numberHolder, i));
  }
  screen.nextDrawTimerText = &AddTimer(panel);
  return screen;
}

BigCountdownScreen& BuildCountdown(SceneObject& canvas) {
  constexpr const char* kTick = "Tick";
  SceneObject& root = canvas.AddChild("Countdown", At::Fill());
  root.SetActive(false);
  SceneObject& dusk = Kit::AddPanel(root, Theme::Flat(Theme::kNight.WithAlpha(0.6f))).Object();
  Kit::PlayOnEnable(dusk, 0.5f).Fade(dusk, {{0, 0}, {0.5f, 1}});

  // Repeats the frames of the stage and its column on this canvas, so that the dial stands where
  // the break screen does although it is no child of the real stage.
  SceneObject& column =
      root.AddChild("Stage", LiveLayout::kStage).AddChild("Column", LiveLayout::kBreakScreen);
  Kit::AddRays(column, LiveLayout::kAccent, At::Center({0, -36}, {860, 860}));
  Image& wave = Kit::AddImage(column, "effects/ring", kDial, Theme::kCyan);
  wave.additive = true;
  SceneObject& dial = AddDial(column);
  AddSecondLamps(dial);

  auto& countdown = root.Add<BigCountdownScreen>();
  countdown.drawIDDescription = &Kit::AddText(column, "", kDialHeading, kAboveDial);
  countdown.remainingSecondsText = &Kit::AddText(dial, "", Theme::kAmount.Sized(230));
  auto& animator = root.Add<Animator>();
  animator.defaultState = kTick;
  // The digits land from 1.5 times their size within 0.3 seconds, while the ring starts at the
  // dial's 400 and spreads to 960 as it fades.
  animator.AddState(kTick, 0.7f)
      .Scale(countdown.remainingSecondsText->Object(), {{0, 1.5f}, {0.3f, 1, Ease::OutBack}})
      .Scale(wave.Object(), {{0, 1}, {0.7f, 2.4f, Ease::OutCubic}})
      .Fade(wave.Object(), {{0, 0.9f}, {0.7f, 0}});
  countdown.onTick.AddListener(&animator, [&animator] { animator.Play(kTick); });
  return countdown;
}

SceneObject& BuildDrawWaitSign(SceneObject& stage) {
  SceneObject& sign = stage.AddChild("WaitSign", LiveLayout::kBreakScreen);
  sign.SetActive(false);
  Kit::AddText(sign, "Mixing the balls…", kDialHeading, kAboveDial);
  SceneObject& dial = AddDial(sign);
  Kit::AddSpinner(dial, At::Fill(Insets::All(8)), Theme::kGold);
  Text& unknown = AddLiveBall(dial, At::Center({0, -7}, {190, 190}));
  unknown.SetText("?");
  Kit::Bob(*unknown.Object().Parent(), 14, 0.6f);
  return sign;
}

FullScreenLoader& BuildFullScreenLoader(SceneObject& canvas) {
  // The component sits on the canvas and not on the cover, so that switching the cover off does
  // not switch the component off with it.
  auto& loader = canvas.Add<FullScreenLoader>();
  SceneObject& cover = Kit::AddDimmer(canvas, Theme::kNight.WithAlpha(0.94f));
  loader.loader = &cover;
  Kit::AddGlow(cover, Theme::kViolet, At::Center({0, 80}, {1100, 900}));
  Kit::AddImage(cover, "modes/live_logo", At::Center({0, 130}, {676, 260}));
  Kit::AddSpinner(cover, At::Center({0, -100}, {112, 112}));
  Kit::AddText(cover, "Tuning in to the show…", Theme::kBody.Colored(Theme::kLavender),
               At::Center({0, -210}, {800, 60}));
  return loader;
}
