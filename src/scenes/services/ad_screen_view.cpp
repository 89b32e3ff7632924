/*
 * Shows a simulated ad on a canvas above the scenes and reports back through the callbacks in
 * Showing. Show picks an advert, draws it, and adds an AdPlayback that counts down and drives the
 * bars. Playing to the end and closing are reported separately, so a rewarded ad can be closed
 * early without its reward.
 */
#include "scenes/services/ad_screen_view.h"

#include <fmt/format.h>

#include "platform/frame_clock.h"
#include "platform/input.h"
#include "platform/scene_manager.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/mode_looks.h"

namespace {

struct Advert {
  GameModeType mode;
  const char* headline;
};

// Only the headline is written here. The pictures, accent and tagline come from the mode's look.
constexpr Advert kAdverts[] = {
    {GameModeType::Power, "Feel the power!"},
    {GameModeType::Dizovezuz, "Treasure awaits!"},
    {GameModeType::Vidirir, "Crack a big win!"},
};

/// Counts an ad down, and closes it when the player may and does.
class AdPlayback : public Component {
 public:
  // Reads the length from the member, as the parameter has been moved from by then. This relies on
  // showing being declared before secondsLeft.
  explicit AdPlayback(AdScreen::Showing adShowing)
      : showing(std::move(adShowing)), secondsLeft(showing.seconds) {}

  // AddBars fills these three pointers, which must happen before the component is enabled or
  // updated.
  Text* status = nullptr;
  SceneObject* progress = nullptr;
  Kit::ButtonSkin* close = nullptr;

  void Close() {
    // The system's back button comes here too, past the button's own lock, so the lock is checked
    // again. The second test keeps a repeated press from reporting the close twice.
    if (!close->button->Interactable() || Object().IsDoomed()) return;
    Object().Destroy();
    showing.onClosed();
  }

 private:
  void OnEnable() override {
    ListenWhileEnabled(Input::OnSystemBack, &AdPlayback::Close);
    // A rewarded ad may be closed from the start, at the cost of the reward. Any other stays
    // locked until the countdown ends.
    close->button->SetInteractable(showing.isRewarded);
  }

  void OnUpdate() override {
    // Once the time is up this returns early, so the steps at the end run just once. The length
    // must be above 0, as it is also the divisor for the progress.
    if (secondsLeft <= 0 || Object().IsDoomed()) return;
    secondsLeft = std::max(0.0f, secondsLeft - FrameClock::DeltaTime());
    // With 7.5 of 30 seconds left, the bar is at 1 - 0.25 = 0.75 of its width.
    progress->scale.x = 1 - secondsLeft / showing.seconds;
    status->SetText(Status());
    if (secondsLeft > 0) return;

    close->button->SetInteractable(true);
    close->SetTone(Kit::Tone::Green);
    Kit::Pulse(close->Object(), 1.12f);
    // The reward is reported here, while the ad is still open, and so ahead of onClosed.
    if (showing.onPlayedToEnd) showing.onPlayedToEnd();
  }

  std::string Status() const {
    if (secondsLeft <= 0)
      return showing.isRewarded ? "<color=#00ff67>Reward earned!</color>" : "Thanks for watching";
    // Rounding up shows 1 throughout the last second, where rounding down would show 0 too soon.
    return fmt::format("{} in {}", showing.isRewarded ? "Reward" : "Close", std::ceil(secondsLeft));
  }

  AdScreen::Showing showing;
  float secondsLeft;
};

void AddAdvert(SceneObject& canvas, const Advert& advert) {
  const ModeLook& look = LookOf(advert.mode);
  Kit::AddBackdrop(canvas, look.Backdrop());
  Kit::AddDimmer(canvas, Theme::kNight.WithAlpha(0.35f));
  Kit::AddRays(canvas, look.accent, At::Center({-460, 0}, {1000, 1000}));
  SceneObject& emblem = Kit::AddImage(canvas, look.Emblem(), At::Center({-460, 0}, {620, 620})).Object();
  Kit::Bob(emblem, 18);
  // The sparkles are children of the emblem, so they bob with it.
  Kit::AddSparkles(emblem, At::Fill(), 8);

  SceneObject& card =
      Kit::AddPanel(canvas, Theme::Neon(Theme::kGlass, look.accent), At::Center({400, 0}, {880, 620}))
          .Object();
  Kit::PopIn(card);
  Kit::AddImage(card, look.Logo(), At::TopEdge(270, Insets::All(Theme::kMargin)));
  Kit::AddText(card, advert.headline, Theme::kScript.Sized(84), At::BottomEdge(120, {48, 0, 48, 144}));
  Kit::AddText(card, std::string(look.tagline), Theme::kBody.Sized(42), At::BottomEdge(60, {48, 0, 48, 68}));
}

void AddBars(SceneObject& canvas, AdPlayback& playback, bool isRewarded) {
  SceneObject& top = Kit::AddTopBar(canvas);
  SceneObject& tag =
      Kit::AddPanel(top, Theme::Flat(Theme::kGold, 14), At::Left({Theme::kMargin, 0}, {92, 60})).Object();
  Kit::AddText(tag, "AD", Theme::kLabel.Sized(38).Colored(Theme::kInk));
  Kit::AddText(top, "Simulated advertisement", Theme::kCaption.Sized(36), At::Left({164, 0}, {700, 60}))
      .Align(HorizontalAlign::Left);
  playback.status =
      &Kit::AddText(top, "", Theme::kHeading, At::Right({-160, 0}, {600, 70})).Align(HorizontalAlign::Right);
  playback.close =
      &Kit::AddIconButton(top, "ad-close", "close", At::Right({-Theme::kMargin, 0}, Theme::kIconButtonSize));
  playback.close->OnClick(playback, &AdPlayback::Close);

  SceneObject& bottom = Kit::AddBottomBar(canvas, Theme::kTopBarHeight);
  Kit::AddText(bottom,
               isRewarded ? "Watch to the end for your reward. Closing early earns nothing."
                          : "Your game goes on in a moment.",
               Theme::kCaption.Sized(34), At::TopEdge(48, {.top = 18}));
  SceneObject& track =
      Kit::AddPanel(bottom, Theme::kWell, At::BottomEdge(22, {Theme::kMargin, 0, Theme::kMargin, 24}))
          .Object();
  // The pivot on the left edge makes the bar grow to the right when its x scale rises.
  playback.progress =
      &Kit::AddPanel(track, Theme::Flat(Theme::kGold, 7), At::Fill(Insets::All(4)).WithPivot({0, 0.5f}))
           .Object();
}

}  // namespace

void AdScreenView::Show(Showing showing) {
  // The builder captures by reference, so it has to run before Show returns. The playback keeps
  // its own copy of showing, as the ad stays up after that.
  SceneManager::Persistent().Instantiate([&](SceneObject& parent) -> SceneObject& {
    SceneObject& canvas = Kit::AddCanvas(parent, "AdScreen", Theme::kSystemOrder);
    // Adverts take turns by number: 4 % 3 = 1 picks the Dizovezuz one.
    AddAdvert(canvas, kAdverts[showing.number % std::size(kAdverts)]);
    AddBars(canvas, canvas.Add<AdPlayback>(showing), showing.isRewarded);
    return canvas;
  });
}
