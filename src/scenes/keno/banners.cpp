/*
 * Builds two one-line banners and the popup shown when too few spots are picked. The banners share
 * one template and differ in message type, icon, colour and width. All three leave their text
 * empty and give the message object a pointer to it, so the words come from the game logic.
 */
#include "scenes/keno/banners.h"

#include "keno/not_enough_catches_set_popup.h"
#include "keno/not_enough_credits_message.h"
#include "keno/selection_info_message.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

// The pointer to member lets one template serve message types whose text fields have different
// names.
template <class Message>
Message& AddBanner(SceneObject& parent, Text* Message::*text, std::string_view icon, Color color,
                   float width) {
  // On the strip between the halves of the board.
  constexpr Vec2 kOffset{0, (Theme::kBottomBarHeight - Theme::kTopBarHeight) / 2};
  // The free area between bars of unequal height has its middle half their difference away from
  // the screen's. A bottom bar of 140 and a top bar of 100 would move the banner up by 20.
  SceneObject& banner =
      Kit::AddPanel(parent, Theme::NeonPlate(color, Theme::kPill), At::Center(kOffset, {width, 104}))
          .Object();
  banner.name = "Banner";
  banner.SetActive(false);
  Kit::PlayOnEnable(banner, 0.2f).Scale(banner, {{0, 0.85f}, {0.2f, 1, Ease::OutBack}});
  Kit::AddImage(banner, icon, At::Left({30, 0}, {60, 60}), color);

  auto& message = banner.Add<Message>();
  // The icon ends at 30 + 60 = 90, so a left inset of 104 keeps the words clear of it.
  message.*text = &Kit::AddText(banner, "", Theme::kBody.Sized(44), At::Fill({104, 0, 56, 0}));
  return message;
}

}  // namespace

NotEnoughCreditsMessage& BuildNotEnoughCreditsBanner(SceneObject& parent) {
  return AddBanner(parent, &NotEnoughCreditsMessage::infoText, "icons/warning", Theme::kWarning, 1136);
}

SelectionInfoMessage& BuildSelectionInfoBanner(SceneObject& parent) {
  return AddBanner(parent, &SelectionInfoMessage::overlayText, "icons/info", Theme::kCyan, 1000);
}

NotEnoughCatchesSetPopup& BuildNotEnoughCatchesPopup(SceneObject& parent) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(parent, "NotEnoughCatches", {.title = "MORE SPOTS", .size = {1000, 480}});
  auto& popup = Kit::AddPopup<NotEnoughCatchesSetPopup>(frame);
  // Ends above the button row, so that a long text does not run under the buttons.
  popup.infoText = &Kit::AddParagraph(frame.body, "", Theme::kBody, Kit::kAboveButtons);
  SceneObject& row = Kit::AddButtonRow(frame);
  Kit::AddButton(row, "select", {.label = "I'LL PICK"}, Kit::ButtonPlace())
      .OnClick(popup, &NotEnoughCatchesSetPopup::OnSelectPressed);
  Kit::AddButton(row, "auto-pick", {.label = "QUICK PICK", .tone = Kit::Tone::Gold}, Kit::ButtonPlace())
      .OnClick(popup, &NotEnoughCatchesSetPopup::OnAutoPickPressed);
  return popup;
}
