/*
 * Builds two popups that share one look: a glowing icon over a paragraph, with a button row at the
 * foot. Each builder makes the frame first, attaches the behaviour to it, then adds the widgets
 * and connects the buttons to the behaviour's methods. The behaviour keeps plain pointers to the
 * widgets it has to reach later, and the builder returns it.
 */
#include "scenes/backend/account_popups.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

/// A glowing icon over a paragraph, which is returned.
Text& AddWarning(const Kit::PopupFrame& frame, std::string_view icon, std::string text) {
  // The glow comes first so that it lies behind the icon. Both centre 80 below the top edge: 320 /
  // 2 - 80 for the glow, 10 + 140 / 2 for the icon.
  Kit::AddGlow(frame.body, Theme::kWarning.WithAlpha(0.8f), At::Top({0, 80}, {320, 320}));
  Kit::Pulse(Kit::AddImage(frame.body, icon, At::Top({0, -10}, {140, 140})).Object(), 1.05f, 1.6f);
  // The text starts at 160, just under the icon's lower edge at 150, and stops a gap above the
  // button row.
  return Kit::AddParagraph(frame.body, std::move(text), Theme::kBody.Sized(42),
                           At::Fill({.top = 160, .bottom = Theme::kButtonSize.y + Theme::kGap}));
}

}  // namespace

DeleteAccountPopup& BuildDeleteAccountPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(canvas, "DeleteAccount",
                                                   {.title = "DELETE ACCOUNT",
                                                    .size = {1040, 600},
                                                    .closable = false,
                                                    .sheet = Theme::Neon(Theme::kSheet, Theme::kWarning)});
  auto& popup = Kit::AddPopup<DeleteAccountPopup>(frame);
  // The paragraph starts empty; the popup holds the pointer through which the wording can be set.
  popup.popupText = &AddWarning(frame, "icons/trash", "");

  SceneObject& buttons = Kit::AddButtonRow(frame);
  popup.cancelButton = &Kit::AddButton(buttons, "cancel", {.label = "CANCEL"}, Kit::ButtonPlace())
                            .OnClick(popup, &DeleteAccountPopup::CancelButtonPressed)
                            .Object();
  popup.deleteButton =
      &Kit::AddButton(buttons, "delete", {.label = "DELETE", .tone = Kit::Tone::Red}, Kit::ButtonPlace())
           .OnClick(popup, &DeleteAccountPopup::DeleteButtonPressed)
           .Object();
  // Added to the root after the rest of the popup, so that it lies over the sheet and both
  // buttons.
  popup.loader = &Kit::AddBusyCover(frame.root);
  return popup;
}

FacebookLoginErrorPopup& BuildFacebookLoginErrorPopup(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "FacebookLoginError", {.title = "NOT LOGGED IN", .size = {1040, 600}, .closable = false});
  auto& popup = Kit::AddPopup<FacebookLoginErrorPopup>(frame);
  // The wording is fixed, so the returned text is not kept.
  AddWarning(frame, "icons/warning",
             "The Facebook login didn't go through.\nYour coins are safe, and you can try again any time.");
  Kit::AddButton(Kit::AddButtonRow(frame), "ok", {.label = "OK", .tone = Kit::Tone::Gold}, Kit::ButtonPlace())
      .OnClick(popup, &FacebookLoginErrorPopup::CloseButtonPressed);
  return popup;
}
