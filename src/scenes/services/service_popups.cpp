/*
 * Builds the popups for ads, privacy, consent, tracking and notifications on a canvas that the
 * caller gives. A popup starts as a frame from the kit, gets its component, then a message in the
 * frame's body and a row of buttons whose presses go to that component. The component has to exist
 * before the buttons, because they are bound to it. The functions return a reference to the
 * component, so that the caller can register it or keep it. The ad handler goes without a frame:
 * it is a bare object with a busy cover.
 */
#include "scenes/services/service_popups.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"
#include "services/privacy/ios_app_tracking_tool.h"

namespace {

constexpr float kMedalSize = 220;
// The text starts after a margin, the medal and another margin: 48 + 220 + 48 = 316 units from the
// left.
constexpr float kTextLeft = kMedalSize + 2 * Theme::kMargin;

/// An icon in a glowing disc, with a headline and a paragraph beside it.
void AddMessage(const Kit::PopupFrame& frame, std::string_view icon, Color accent, std::string headline,
                std::string text) {
  SceneObject& message = frame.body.AddChild("Message", Kit::kAboveButtons);
  // The pill radius of 1000 is far more than half of 220, so the square panel comes out as a disc.
  // Neon keeps the well's dark fill and replaces its shadow and rim with the accent.
  SceneObject& medal = Kit::AddPanel(message, Theme::Neon(Theme::Rounded(Theme::kWell, Theme::kPill), accent),
                                     At::Left({Theme::kMargin, 0}, {kMedalSize, kMedalSize}))
                           .Object();
  Kit::AddGlow(medal, accent.WithAlpha(0.5f), At::Fill());
  // Insets of 46 on both sides leave 220 - 92 = 128 units for the icon. Its tint lies 40% of the
  // way from the accent to white, so it stands out from the glow of the same accent.
  Kit::Pulse(
      Kit::AddImage(medal, icon, At::Fill(Insets::All(46)), Lerp(accent, Theme::kWhite, 0.4f)).Object(),
      1.06f, 2);

  auto& column =
      Kit::AddColumn(message, Theme::kSmallGap, At::Fill({.left = kTextLeft, .right = Theme::kGap}));
  // Both texts below ask for a width of 0, so their width has to come from the column.
  column.stretchesAcross = true;
  Kit::AddText(column.Object(), std::move(headline), Theme::kHeading, At::Size(0, 60))
      .Align(HorizontalAlign::Left);
  // The height is 0 here because the number of lines depends on the text; the fitter on the Y axis
  // sets it.
  Kit::AddParagraph(column.Object(), std::move(text), Theme::kBody.Colored(Theme::kLavender), At::Size(0, 0))
      .Align(HorizontalAlign::Left, VerticalAlign::Top)
      .Object()
      .Add<SizeFitter>(Axis::Y);
}

}  // namespace

AdHandler& BuildAdHandler(SceneObject& canvas) {
  SceneObject& object = canvas.AddChild("AdHandler", At::Fill());
  // Switched off before the handler and its cover are added, and left off on return, so the cover
  // does not show until something activates this object.
  object.SetActive(false);
  auto& handler = object.Add<AdHandler>();
  handler.loader = &Kit::AddBusyCover(object);
  return handler;
}

PrivacyPopup& BuildPrivacyPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "Privacy", {.title = "PRIVACY", .size = {1120, 580}});
  auto& popup = Kit::AddPopup<PrivacyPopup>(frame);
  AddMessage(frame, "icons/shield", Theme::kCyan, "Your data, your say",
             "Our privacy policy tells you what Starnolia keeps about you, and what it is used for.");

  SceneObject& buttons = Kit::AddButtonRow(frame);
  // Returns the button's object, so that the popup can keep a pointer to it. The parameter is a
  // plain function pointer, so it accepts static member functions and no others.
  const auto addButton = [&](std::string name, const Kit::ButtonFace& face, void (*onClick)()) {
    return &Kit::AddButton(buttons, std::move(name), face, Kit::ButtonPlace(480))
                .OnClick(popup, onClick)
                .Object();
  };
  addButton("privacy-policy", {.label = "PRIVACY POLICY", .tone = Kit::Tone::Cyan, .textSize = 40},
            PrivacyPopup::PrivacyPolicyPressed);
  // The popup keeps pointers to this button and the next, which belong to the scene tree. The
  // policy button's pointer is dropped, as nothing here needs it later.
  popup.privacySettingButton = addButton("consent-settings", {.label = "CONSENT SETTINGS", .textSize = 40},
                                         PrivacyPopup::ConsentSettingsPressed);
  popup.deleteButton =
      addButton("delete-account", {.label = "DELETE ACCOUNT", .tone = Kit::Tone::Red, .textSize = 40},
                PrivacyPopup::DeleteAccountPressed);
  return popup;
}

GDPRPopup& BuildGDPRPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "Consent", {.title = "YOUR CONSENT", .size = {1320, 640}});
  auto& popup = Kit::AddPopup<GDPRPopup>(frame);
  AddMessage(
      frame, "icons/lock", Theme::kCyan, "May we use your data?",
      "If you allow it, ads may be personalised, and statistics of your play help us improve the game. "
      "If you decline, you can still play everything. You can change your mind in the settings at any time.");

  // Allowing and declining look alike, so that neither is pressed on the player.
  SceneObject& buttons = Kit::AddButtonRow(frame);
  // Named without an ampersand, which the language allows for a static member function; the two
  // answers below are passed with one.
  Kit::AddButton(buttons, "privacy-policy", {.label = "PRIVACY POLICY", .textSize = 38},
                 Kit::ButtonPlace(400))
      .OnClick(popup, GDPRPopup::PrivacyPolicyURLButtonPressed);
  Kit::AddButton(buttons, "decline", {.label = "DECLINE", .tone = Kit::Tone::Cyan}, Kit::ButtonPlace())
      .OnClick(popup, &GDPRPopup::DeclineButtonPressed);
  Kit::AddButton(buttons, "allow", {.label = "ALLOW", .tone = Kit::Tone::Cyan}, Kit::ButtonPlace())
      .OnClick(popup, &GDPRPopup::AllowButtonPressed);
  return popup;
}

// The frame is not closable and has a single button, so NEXT is the one way on that is built here.
AppTrackingPopup& BuildAppTrackingPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "AppTracking", {.title = "TRACKING", .size = {1120, 580}, .closable = false});
  auto& popup = Kit::AddPopup<AppTrackingPopup>(frame);
  // The wording comes from the tracking tool instead of being written out again here. It becomes a
  // std::string because AddMessage takes its text by value and moves it into the paragraph.
  AddMessage(frame, "icons/phone", Theme::kPink, "Your device will ask you",
             std::string(IOSAppTrackingTool::TrackingDescription));
  Kit::AddButton(Kit::AddButtonRow(frame), "next", {.label = "NEXT", .tone = Kit::Tone::Gold},
                 Kit::ButtonPlace())
      .OnClick(popup, &AppTrackingPopup::OnNextPressed);
  return popup;
}

// Not closable either, so the player is given a choice between LATER and TURN ON, with a handler
// for both.
NotificationsPopup& BuildNotificationsPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "Notifications", {.title = "NOTIFICATIONS", .size = {1120, 580}, .closable = false});
  auto& popup = Kit::AddPopup<NotificationsPopup>(frame);
  AddMessage(frame, "icons/bell", Theme::kGold, "Never miss free coins!",
             "We'll tell you when your free gift is ready, your Golden Bucket is full or your Live Keno draw "
             "begins.");
  SceneObject& buttons = Kit::AddButtonRow(frame);
  Kit::AddButton(buttons, "later", {.label = "LATER"}, Kit::ButtonPlace())
      .OnClick(popup, &NotificationsPopup::OnLaterPressed);
  Kit::AddButton(buttons, "next", {.label = "TURN ON", .tone = Kit::Tone::Green}, Kit::ButtonPlace())
      .OnClick(popup, &NotificationsPopup::OnNextPressed);
  return popup;
}

// Unlike the popup that asks, this one leaves the frame's closable setting at its default, and OK
// runs the popup's own close handler.
NotificationsDisabledInfoPopup& BuildNotificationsDisabledInfoPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(canvas, "NotificationsDisabled",
                                                   {.title = "NOTIFICATIONS OFF", .size = {1120, 580}});
  auto& popup = Kit::AddPopup<NotificationsDisabledInfoPopup>(frame);
  AddMessage(frame, "icons/bell", Theme::kWarning, "We'll keep quiet",
             "You won't be reminded of free gifts or Live Keno draws. You can turn notifications on again at "
             "any time.");
  Kit::AddButton(Kit::AddButtonRow(frame), "ok", {.label = "OK", .tone = Kit::Tone::Gold}, Kit::ButtonPlace())
      .OnClick(popup, &NotificationsDisabledInfoPopup::OnCloseButtonPressed);
  return popup;
}
