/*
 * Builds the daily wheel overlay: the wheel with its spin animation on one side, the streak
 * calendar, sums and buttons on the other. The builder stores the parts that change later in
 * DailyBonusWheelOverlay, and the buttons and animation events call back into it. Two animators
 * share the work: the one on the root opens the overlay and moves it from stage to stage, the one
 * on the wheel's holder turns the face and reports pins, the winning slice and the end of the
 * spin.
 */
#include "scenes/lobby/wheel_view.h"

#include "foundation/number_format.h"
#include "lobby/wheel/daily_bonus_wheel_animation.h"
#include "lobby/wheel/login_rewards_handler.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"

using SpinningWheelData::kSliceDegrees;

namespace {

constexpr float kSpinSeconds = 5.5f;
/// Clockwise: four turns, and what brings the slice that the face was turned to under the pointer.
constexpr float kSpinDegrees = 4 * 360 + 146.25f;
constexpr float kCelebrationSeconds = 1.1f;

// The ease-out starts fast and slows to a stop: at 2.75 s, half the time, 1 - 0.5 * 0.5 * 0.5 =
// 0.875 of the 1586.25 degrees are done. AnimateSpin inverts this same curve to time the clicks,
// so the two must change together.
float TurnedBy(float seconds) { return kSpinDegrees * Evaluate(Ease::OutCubic, seconds / kSpinSeconds); }

/// Counter-clockwise round the face, ending with the top prize on its golden slice.
void AddSlices(DailyBonusWheelOverlay& overlay) {
  // Counting from 1 puts the first slice one step past the upright direction of 90 degrees. The
  // index in wheelSlices follows the order of the multipliers.
  for (std::size_t i = 1; i <= SpinningWheelData::DailyWheelSliceMultipliers.size(); ++i) {
    SceneObject& spoke = overlay.wheelBase->AddChild("Slice");
    spoke.rotation = 90 + kSliceDegrees * static_cast<float>(i);
    auto& slice = spoke.Add<WheelSlice>();
    const TextStyle style = Theme::kHeading.Sized(50).Outlined(Theme::kNight, 0.09f);
    // The text sits 272 out along the spoke's own x axis, so turning the spoke carries it round
    // the face.
    slice.coinText =
        &Kit::AddText(spoke, "", style, At::Center({272, 0}, {236, 62})).Align(HorizontalAlign::Right);
    overlay.wheelSlices.push_back(&slice);
  }
}

// Needs relay.anim to be set already. The objects are captured by reference and have to live as
// long as the animator.
void AnimateSpin(DailyBonusWheelAnimation& relay, SceneObject& holder, SceneObject& pointer,
                 SceneObject& highlight) {
  // The resting state has no length and hides the highlight, so no slice is lit before a spin.
  relay.anim->defaultState = "Rest";
  relay.anim->AddState("Rest", 0).Show(highlight, false);

  const float end = kSpinSeconds + kCelebrationSeconds;
  Animation& spin = relay.anim->AddState("DailyBonusWheelSpinAnim", end);
  // The highlight's upper bound of 7.6 s lies past the state's end at 6.6 s, so that it does not
  // go dark on the last frame, when the spin is reported as finished.
  spin.ShowBetween(highlight, kSpinSeconds, end + 1)
      .At(kSpinSeconds, &DailyBonusWheelAnimation::OnHighlightWinningSlice)
      .At(end, [&relay] { relay.OnWheelSpinningFinished(); })
      .Track([&holder, &pointer](float seconds) {
        // The angle is the same for every spin. The result therefore depends on how wheelBase is
        // turned inside the holder, not on this animation.
        holder.rotation = -TurnedBy(seconds);
        // Each pin knocks the pointer aside, and it swings back over the next third of a slice.
        const float pastPin = std::fmod(TurnedBy(seconds), kSliceDegrees) / kSliceDegrees;
        // The pointer stands at 22 degrees on a pin, at 11 after a sixth of a slice, and at 0 from
        // a third onwards. The max keeps it from swinging to the other side.
        pointer.rotation = 22 * std::max(1 - 3 * pastPin, 0.0f);
      });

  // Starting at -1 lets the click at 0 s through, as its gap is then a whole second.
  float lastClick = -1;
  for (float degrees = 0; degrees < kSpinDegrees; degrees += kSliceDegrees) {
    // Solves TurnedBy for the time at which a pin passes: half of the degrees gives 5.5 * (1 -
    // cbrt(0.5)), about 1.13 s. The loop stops short of kSpinDegrees, so the root's argument stays
    // above 0.
    const float seconds = kSpinSeconds * (1 - std::cbrt(1 - degrees / kSpinDegrees));
    // The gap is measured from the last click kept, not from the last pin. The spin starts at
    // about 865 degrees a second, so pins closer than some 43 degrees are thinned out there, and
    // as the wheel slows each pin is heard.
    if (seconds - lastClick < 0.05f) continue;  // any faster, and the clicks blur into a buzz
    spin.At(lastClick = seconds, &DailyBonusWheelAnimation::OnSlicePinTriggered);
  }
}

// The disc and its slices hang on the holder and turn with it. The highlight, bulbs, hub and
// pointer hang on the wheel itself and stay put, while scaling the wheel resizes them all. The
// disc must exist before AddSlices, and the relay's animator before AnimateSpin.
SceneObject& AddWheel(SceneObject& content, DailyBonusWheelOverlay& overlay) {
  SceneObject& wheel = content.AddChild("Wheel", At::Center({-450, -22}, {1000, 1000}));
  Kit::AddGlow(wheel, Theme::kPink.WithAlpha(0.55f), At::Size(1400, 1400));
  overlay.wheelHolder = &wheel.AddChild("Holder");
  overlay.wheelBase = &Kit::AddImage(*overlay.wheelHolder, "wheel/disc", At::Size(900, 900)).Object();
  AddSlices(overlay);

  SceneObject& highlight = Kit::AddImage(wheel, "wheel/highlight", At::Size(900, 900)).Object();
  Kit::PlayOnEnable(highlight, 0.5f).Loop().Fade(highlight, {{0, 1}, {0.25f, 0.25f}, {0.5f, 1}});
  SceneObject& allBulbs = Kit::AddImage(wheel, "wheel/frame").Object();
  SceneObject& halfTheBulbs = Kit::AddImage(wheel, "wheel/lights").Object();
  // Two pictures take turns to make the bulbs blink, changing at half of the 0.9 s loop. The bound
  // of 1 lies past the loop's end, so there is no dark gap before it restarts.
  Kit::PlayOnEnable(wheel, 0.9f).Loop().ShowBetween(allBulbs, 0, 0.45f).ShowBetween(halfTheBulbs, 0.45f, 1);
  Kit::AddImage(wheel, "wheel/hub", At::Size(240, 240));
  // The pivot is the point that the pointer swings about when a pin knocks it.
  SceneObject& pointer =
      Kit::AddImage(wheel, "wheel/pointer", At::Center({0, 465}, {130, 170}).WithPivot({0.5f, 0.68f}))
          .Object();

  auto& relay = overlay.wheelHolder->Add<DailyBonusWheelAnimation>();
  relay.overlay = &overlay;
  relay.anim = &overlay.wheelHolder->Add<Animator>();
  AnimateSpin(relay, *overlay.wheelHolder, pointer, highlight);
  overlay.wheelAnimation = &relay;
  return wheel;
}

// Builds all three looks of a day up front and lets conditions pick between them. Exactly one of
// less, equal and greater holds, so the looks never overlap, and the tile follows the streak
// without being rebuilt.
void AddStreakDay(SceneObject& grid, const DailyBonusWheelOverlay& overlay, int day) {
  const auto addLook = [&](SceneObject& tile, const PanelStyle& style, Color dayColor,
                           Color coinColor) -> SceneObject& {
    SceneObject& look = Kit::AddPanel(tile, Theme::Rounded(style, 16)).Object();
    const std::string name = "DAY " + std::to_string(day) + (day == LoginRewardsHandler::MaxDay ? "+" : "");
    Kit::AddText(look, name, Theme::kLabel.Sized(21).Colored(dayColor), At::TopEdge(28, {4, 10, 4, 0}));
    Kit::AddText(look, NumberFormat::Grouped(SpinningWheelData::GetDailyWheelStreakReward(day)),
                 Theme::kFigure.Sized(28).Colored(coinColor), At::BottomEdge(36, {6, 0, 6, 10}));
    return look;
  };
  // A streak beyond MaxDay is held at MaxDay, so the last tile, marked with a plus, stays today's.
  // The overlay is held by reference because the conditions ask it again after this function has
  // returned.
  const auto today = [&overlay] { return std::min(overlay.ShownStreakDay(), LoginRewardsHandler::MaxDay); };
  SceneObject& tile = grid.AddChild("Day");
  Kit::ShowWhile(addLook(tile, Theme::kWell, Theme::kGreen, Theme::kGreen.WithAlpha(0.6f)),
                 [=] { return day < today(); });
  Kit::ShowWhile(addLook(tile, Theme::kGoldPlate, Theme::kInkOnGold, Theme::kInkOnGold),
                 [=] { return day == today(); });
  Kit::ShowWhile(addLook(tile, Theme::kCard, Theme::kLavender, Theme::kWhite), [=] { return day > today(); });
}

Text& AddSumLine(SceneObject& sums, float top, std::string label, float size) {
  SceneObject& line = sums.AddChild("Line", At::TopEdge(size * 1.3f, {32, top, 32, 0}));
  Kit::AddText(line, std::move(label), Theme::kLabel.Sized(size * 0.7f)).Align(HorizontalAlign::Left);
  return Kit::AddText(line, "", Theme::kAmount.Sized(size)).Align(HorizontalAlign::Right);
}

SceneObject& AddSums(SceneObject& well, DailyBonusWheelOverlay& overlay) {
  SceneObject& sums = well.AddChild("Sums", At::Fill());
  overlay.wheelBonusText = &AddSumLine(sums, 16, "WHEEL", 48);
  overlay.streakBonusText = &AddSumLine(sums, 82, "STREAK, DAY", 48);
  // The day number is a child of the streak amount, so it is hidden and shown along with it.
  overlay.streakDayText =
      &Kit::AddText(overlay.streakBonusText->Object(), "", Theme::kHeading.Sized(40).Colored(Theme::kCyan),
                    At::Left({236, 0}, {100, 56}))
           .Align(HorizontalAlign::Left);
  Kit::AddPanel(sums, Theme::Flat(Theme::kLavender.WithAlpha(0.3f)), At::TopEdge(2, {32, 156, 32, 0}));
  overlay.totalDailyBonusText = &AddSumLine(sums, 168, "TOTAL", 64);
  return sums;
}

// Fills the same well as the sums, so only one of the two may show at a time. Its two notes also
// share a place, and the connection decides between them even while the overlay is open.
SceneObject& AddOverview(SceneObject& well) {
  SceneObject& overview = well.AddChild("Overview", At::Fill());
  const auto addNote = [&](std::string_view icon, std::string text, bool whenOnline) {
    SceneObject& note = overview.AddChild("Note", At::Fill());
    Kit::AddImage(note, icon, At::Left({48, 0}, {120, 120}), Theme::kCyan);
    Kit::AddParagraph(note, std::move(text), Theme::kBody.Sized(40), At::Fill({200, 16, 32, 16}))
        .Align(HorizontalAlign::Left);
    Kit::ShowWhile(note, [whenOnline] { return LoginRewardsHandler::InternetReachable() == whenOnline; });
  };
  addNote("icons/calendar", "You have had today's spin. <b>Come back tomorrow</b> to keep your streak going!",
          true);
  addNote("icons/offline", "The wheel needs a connection. <b>Go online</b> to take your spin.", false);
  return overview;
}

}  // namespace

DailyBonusWheelOverlay& BuildDailyBonusWheel(SceneObject& canvas) {
  SceneObject& root = canvas.AddChild("DailyBonusWheel", At::Fill());
  // Stays hidden until something activates it.
  root.SetActive(false);
  root.blocksTaps = true;
  auto& overlay = root.Add<DailyBonusWheelOverlay>();
  Kit::AddBackdrop(root, "backdrops/night");
  SceneObject& wheel = AddWheel(root, overlay);

  SceneObject& side = root.AddChild("Side", At::Center({500, 0}, {800, 1000}));
  Kit::AddText(side, "Daily Bonus", Theme::kScript.Sized(120), At::TopEdge(150));
  Kit::AddText(side, "Spin every day, and your streak bonus grows", Theme::kBody,
               At::TopEdge(52, {.top = 160}));
  SceneObject& days = Kit::AddGrid(side, 7, {106, 88}, {9, 10}, At::TopEdge(290, {.top = 236})).Object();
  for (int day = 1; day <= LoginRewardsHandler::MaxDay; ++day) AddStreakDay(days, overlay, day);
  SceneObject& well = Kit::AddPanel(side, Theme::kGlass, At::TopEdge(270, {.top = 552})).Object();
  SceneObject& sums = AddSums(well, overlay);
  SceneObject& overview = AddOverview(well);

  // All four buttons made here share one place, so at most one of them should be active at any
  // time.
  const auto addButton = [&](std::string name, std::string label, Kit::Tone tone,
                             void (DailyBonusWheelOverlay::*onPressed)()) -> Kit::ButtonSkin& {
    return Kit::AddButton(side, std::move(name), {.label = std::move(label), .tone = tone, .textSize = 60},
                          At::Bottom({0, 16}, {480, 124}))
        .OnClick(overlay, onPressed);
  };
  overlay.spinButton =
      addButton("spin", "SPIN", Kit::Tone::Gold, &DailyBonusWheelOverlay::SpinButtonPressed).button;
  overlay.skipper =
      &addButton("skip", "SKIP", Kit::Tone::Violet, &DailyBonusWheelOverlay::SkipTicking).Object();
  // No animator state below touches the skip button, so it has to start hidden here.
  overlay.skipper->SetActive(false);
  SceneObject& spin = overlay.spinButton->Object();
  SceneObject& claim =
      addButton("claim", "CLAIM", Kit::Tone::Green, &DailyBonusWheelOverlay::ClaimButtonPressed).Object();
  SceneObject& ok =
      addButton("ok", "OK", Kit::Tone::Gold, &DailyBonusWheelOverlay::CloseButtonPressed).Object();
  SceneObject& close = Kit::AddIconButton(root, "close", "close",
                                          At::TopRight({-32, -28}, Theme::kIconButtonSize), Kit::Tone::Red)
                           .OnClick(overlay, &DailyBonusWheelOverlay::CloseButtonPressed)
                           .Object();
  ParticleEmitter& confetti = Kit::AddConfetti(wheel, At::Center({0, 200}, {200, 0}));
  // Without this the confetti would burst as the overlay opens. The state after the spin plays it
  // instead.
  confetti.settings.playsOnEnable = false;

  overlay.animator = &root.Add<Animator>();
  // Both openings set each switchable part explicitly, so whatever the last visit left behind is
  // reset. With a spin on offer the sums and spin button show, otherwise the note and the OK
  // button.
  const auto addOpening = [&](std::string state, bool offersSpin) {
    overlay.animator->AddState(std::move(state), 0.5f)
        .Fade(root, {{0, 0}, {0.2f, 1}})
        .Scale(wheel, {{0, 0.6f}, {0.5f, 0.96f, Ease::OutBack}})
        .Show(sums, offersSpin)
        .Show(spin, offersSpin)
        .Show(overview, !offersSpin)
        .Show(ok, !offersSpin)
        .Show(close)
        .Show(claim, false);
  };
  addOpening("DailyBonusOverlayFadeIn", true);
  addOpening("DailyBonusOverlayFadeInOverview", false);
  // Wheel scales are handed on from state to state: the opening ends at 0.96, this one goes from
  // there to 1, and the next returns to 0.96. Changing one end alone makes the wheel jump. The
  // single fade key keeps the overlay opaque even if the spin begins during the opening's fade.
  overlay.animator->AddState("DailyBonusOverlaySpinPrepare", 0.3f)
      .Fade(root, {{0, 1}})
      .Show(close, false)
      .Scale(wheel, {{0, 0.96f}, {0.15f, 0.93f}, {0.3f, 1, Ease::OutBack}})
      .At(0.3f, [&overlay] { overlay.OnStartWheelSpinTrigger(); });
  overlay.animator->AddState("DailyBonusOverlayAfterSpin", 0.3f)
      .Scale(wheel, {{0, 1}, {0.3f, 0.96f}})
      .At(0, [&confetti] { confetti.Play(); })
      .At(0.3f, [&overlay, &spin] {
        spin.SetActive(false);
        overlay.OnStartTickingRewardsRoutine();
      });
  overlay.animator->AddState("DailyBonusOverlayClaimButtonFadeIn", 0.3f)
      .Show(claim)
      .Scale(claim, {{0, 0}, {0.3f, 1, Ease::OutBack}});
  return overlay;
}
