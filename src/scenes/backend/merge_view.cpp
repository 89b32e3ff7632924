/*
 * Builds the dialogue in which the player keeps either the device's progress or the cloud's. Both
 * choices are drawn by the same card builder, which takes a description of the look and hands back
 * references to the parts that vary. The dialogue builder copies those into the popup's pointers,
 * one set per side, and connects each card's button to its own handler. Dates and amounts start
 * out empty.
 */
#include "scenes/backend/merge_view.h"

#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

// Two cards take 1120 of the sheet's width of 1320, and the space left between them has to hold
// the "OR", which is 90 wide.
constexpr Vec2 kCardSize{560, 570};

// What differs between the two cards. The button name must differ as well, since both buttons
// carry the same label.
struct SaveLook {
  const char* heading;
  const char* icon;
  Color accent;
  const char* buttonName;
  Kit::ButtonFace button;
};

// Handles to widgets that live in the scene. The struct itself can go once they are copied,
// because the address of a reference member is the address of the widget and not of a part of the
// struct.
struct SaveCard {
  Text& date;
  Text& cash;
  SceneObject& mostRecent;
  Kit::ButtonSkin& keep;
};

// Sits across the card's top edge, 24 above it and 26 below. Both cards get one, and the popup
// receives the two objects separately, so it can switch either.
SceneObject& AddMostRecentTag(SceneObject& card) {
  SceneObject& tag = Kit::AddPanel(card, Theme::Neon(Theme::Flat(Theme::kGreen, Theme::kPill), Theme::kGreen),
                                   At::Top({0, 24}, {280, 50}))
                         .Object();
  Kit::AddText(tag, "MOST RECENT", Theme::kLabel.Sized(30).Colored(Theme::kInk));
  Kit::PopIn(tag, 0.2f);
  return tag;
}

// The offsets run down from the card's top edge: icon from 48 to 168, heading from 178 to 238,
// amount from 252 to 352, date from 366 to 416. The button's top is at 570 - 32 - 100 = 438, so a
// shorter card would push it into the date.
SaveCard AddSaveCard(SceneObject& body, const SaveLook& look, const LayoutRect& place) {
  SceneObject& card = Kit::AddPanel(body, Theme::kCard, place).Object();
  Kit::AddGlow(card, look.accent.WithAlpha(0.5f), At::Top({0, 16}, {250, 250}));
  Kit::AddImage(card, look.icon, At::Top({0, -48}, {120, 120}));
  Kit::AddText(card, look.heading, Theme::kHeading, At::Top({0, -178}, {500, 60}));

  SceneObject& well = Kit::AddPanel(card, Theme::kWell, At::Top({0, -252}, {496, 100})).Object();
  Text& cash = Kit::AddText(well, "", Theme::kAmount.Sized(64), At::Fill(Insets::Sides(Theme::kGap, 8)));
  Kit::AddText(card, "Saved", Theme::kCaption, At::TopLeft({44, -366}, {100, 50}))
      .Align(HorizontalAlign::Left);
  Text& date = Kit::AddText(card, "", Theme::kBody.Sized(34), At::TopRight({-44, -366}, {360, 50}))
                   .Align(HorizontalAlign::Right);
  // A braced list is evaluated from left to right, so the tag is created before the button.
  return {date, cash, AddMostRecentTag(card),
          Kit::AddButton(card, look.buttonName, look.button, At::Bottom({0, 32}, {496, 100}))};
}

}  // namespace

PlayfabMergeUI& BuildMergeDialogue(SceneObject& canvas) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "Merge", {.title = "CHOOSE YOUR SAVE", .size = {1320, 860}, .closable = false});
  auto& popup = Kit::AddPopup<PlayfabMergeUI>(frame);
  Kit::AddParagraph(frame.body,
                    "This device and the cloud hold different progress.\n"
                    "Keep one of them: <color=#ffd23f>the other is replaced for good.</color>",
                    Theme::kBody, At::TopEdge(104));
  // Centred on the height of the cards: it starts at 570 / 2 - 30 = 255 from the bottom and is 60
  // high, so its middle is at 285.
  Kit::AddText(frame.body, "OR", Theme::kLabel.Sized(40), At::Bottom({0, kCardSize.y / 2 - 30}, {90, 60}));

  const SaveCard local = AddSaveCard(frame.body,
                                     {"THIS DEVICE",
                                      "icons/phone",
                                      Theme::kPink,
                                      "use-local",
                                      {.label = "KEEP THIS", .tone = Kit::Tone::Pink}},
                                     At::BottomLeft({}, kCardSize));
  popup.LocalDate = &local.date;
  popup.LocalCash = &local.cash;
  popup.localMostRecent = &local.mostRecent;
  local.keep.OnClick(popup, &PlayfabMergeUI::UseLocalSaveButtonPressed);

  const SaveCard cloud = AddSaveCard(frame.body,
                                     {"CLOUD SAVE",
                                      "icons/cloud",
                                      Theme::kCyan,
                                      "use-cloud",
                                      {.label = "KEEP THIS", .tone = Kit::Tone::Cyan}},
                                     At::BottomRight({}, kCardSize));
  popup.CloudDate = &cloud.date;
  popup.CloudCash = &cloud.cash;
  popup.cloudMostRecent = &cloud.mostRecent;
  cloud.keep.OnClick(popup, &PlayfabMergeUI::UseCloudButtonPressed);
  return popup;
}
