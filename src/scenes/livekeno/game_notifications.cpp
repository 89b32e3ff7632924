/*
 * Builds two banners that share one look and movement but carry their own words. A banner rests
 * switched off; enabling it runs the drop, the stay and the retreat, and both a tap and the end of
 * the animation are reported to its GameNotification. The handler sits on the holder above them,
 * so it is not switched off with them.
 */
#include "scenes/livekeno/game_notifications.h"

#include "platform/button.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/mode_looks.h"

namespace {

constexpr LayoutRect kPlace = At::Top({0, -10}, {860, 116});
constexpr float kSeconds = 6;

struct Banner {
  GameNotification& notification;
  Text& text;
};

Banner AddBanner(SceneObject& parent, std::string name, Color accent, std::string headline,
                 std::string hint) {
  SceneObject& plate =
      parent.AddChild(std::move(name), kPlace).Add<Panel>(Theme::NeonPlate(accent, 28)).Object();
  plate.SetActive(false);
  auto& notification = plate.Add<GameNotification>();
  plate.Add<Button>().onClick.AddListener(&notification, &GameNotification::OnButtonPressed);

  Kit::AddImage(plate, LookOf(GameModeType::LiveKeno).Logo(), At::Left({12, 0}, {240, 96}));
  Text& text =
      Kit::AddText(plate, std::move(headline), Theme::kHeading.Sized(42), At::Fill({260, 14, 24, 14}));
  Text& tapHint =
      Kit::AddText(plate, std::move(hint), Theme::kCaption.Sized(24), At::BottomEdge(28, {260, 0, 24, 6}));
  Kit::ShowWhile(tapHint.Object(), [] { return GameNotificationHandler::canClickNotifications; });

  // Hidden is 170 higher, more than the banner's height of 116 and its gap of 10 together, so it
  // clears the parent's top edge. It drops in within 0.4 seconds, rests until 5.7 and is gone at
  // 6, when the notification is told.
  const Vec2 shown = kPlace.anchoredPosition;
  const Vec2 hidden = shown + Vec2{0, 170};
  Kit::PlayOnEnable(plate, kSeconds)
      .Move(plate, {{0, hidden},
                    {0.4f, shown, Ease::OutBack},
                    {kSeconds - 0.3f, shown},
                    {kSeconds, hidden, Ease::InQuad}})
      .At(kSeconds, [&notification] { notification.OnAnimationFinished(); });
  return {notification, text};
}

}  // namespace

GameNotificationHandler& BuildGameNotifications(SceneObject& parent) {
  SceneObject& holder = parent.AddChild("LiveKenoNotifications", At::Fill());
  auto& handler = holder.Add<GameNotificationHandler>();
  handler.notificationRoundStart =
      &AddBanner(holder, "live-starting", Theme::kPink, "Your draw is starting!", "Tap to watch it live")
           .notification;
  // The headline starts empty, and the handler gets this text as well as the banner, so that the
  // win can be filled in.
  const Banner won = AddBanner(holder, "live-won", Theme::kGold, "", "Tap to claim");
  handler.notificationLiveKenoWon = &won.notification;
  handler.liveKenoWonText = &won.text;
  return handler;
}
