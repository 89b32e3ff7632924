/*
 * Builds two notices of the same size, one for a lost connection and one for a banned account.
 * Both take a popup frame, attach their controller, fill the body through AddNotice and add a
 * single button bound to that controller. The connection text starts empty and is reached through
 * the popup, while the ban text is fixed here.
 */
#include "scenes/lobby/notice_views.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

constexpr Vec2 kNoticeSize{1000, 640};

/// A glowing warning sign over a paragraph.
Text& AddNotice(const Kit::PopupFrame& frame, std::string_view icon, std::string text) {
  // The glow reaches from 70 above the body's top to 230 below it and the icon from 4 to 156, so
  // both centre on 80. The paragraph starts at 170, under the icon.
  Kit::AddGlow(frame.body, Theme::kWarning.WithAlpha(0.6f), At::Top({0, 70}, {300, 300}));
  Kit::Pulse(Kit::AddImage(frame.body, icon, At::Top({0, -4}, {152, 152})).Object());
  return Kit::AddParagraph(frame.body, std::move(text), Theme::kBody.Sized(42), At::Fill({24, 170, 24, 124}));
}

}  // namespace

ConnectionErrorPopup& BuildConnectionErrorPopup(SceneObject& canvas) {
  // This frame is not closable, so leaving the notice is left to the controller behind CONTINUE.
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "ConnectionError", {.title = "No Connection", .size = kNoticeSize, .closable = false});
  auto& popup = Kit::AddPopup<ConnectionErrorPopup>(frame);
  popup.header = frame.title;
  popup.connectionErrorText = &AddNotice(frame, "icons/offline", "");
  Kit::AddButton(Kit::AddButtonRow(frame), "continue", {.label = "CONTINUE", .tone = Kit::Tone::Gold},
                 Kit::ButtonPlace())
      .OnClick(popup, &ConnectionErrorPopup::ContinueButtonPressed);
  return popup;
}

BannedInfoPopup& BuildBannedInfoPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "BannedInfo", {.title = "ACCOUNT BANNED", .size = kNoticeSize});
  auto& popup = Kit::AddPopup<BannedInfoPopup>(frame);
  AddNotice(frame, "icons/warning",
            "You can still play, but you can't chat or win jackpots. If you think this is a mistake, please "
            "write to us.");
  Kit::AddButton(Kit::AddButtonRow(frame), "contact",
                 {.label = "CONTACT US", .icon = "icons/mail", .tone = Kit::Tone::Cyan},
                 Kit::ButtonPlace(440))
      .OnClick(popup, &BannedInfoPopup::ContactUsButtonPressed);
  return popup;
}
