/*
 * Builds the profile popup and the avatar picker. The profile shows an identity block, with
 * portrait, editable name and origin, above a row of three statistics; the builders store the
 * changing parts in ProfilePopup and EditName. The picker receives a factory for its choices and a
 * grid that grows sideways inside a clipped scroll area. Both popups bind their close button
 * explicitly to their own controller.
 */
#include "scenes/lobby/profile_view.h"

#include "lobby/profile/edit_name.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/lobby/user_avatar_view.h"

namespace {

constexpr float kAvatarSize = 250;
constexpr Vec2 kEditButtonSize{72, 80};
constexpr float kChoiceSize = 170;
constexpr int kChoiceRows = 2;

// Returns the empty value text for the caller to store. The label takes 16 to 56 from the card's
// bottom and the value sits right on top of it, from 56 to 128.
Text& AddStat(SceneObject& row, std::string_view picture, std::string label) {
  SceneObject& card = Kit::AddPanel(row, Theme::kCard).Object();
  Kit::AddImage(card, picture, At::Top({0, -12}, {150, 130}));
  Kit::AddText(card, std::move(label), Theme::kLabel.Sized(28), At::BottomEdge(40, {16, 0, 16, 16}));
  return Kit::AddText(card, "", Theme::kAmount.Sized(60), At::BottomEdge(72, {16, 0, 16, 56}));
}

// Needs popup.playerName to be set already, because the editor keeps that pointer as its name
// holder. The EditName component lives on the edit button's own object.
void AddNameEditor(const Kit::PopupFrame& frame, SceneObject& plate, ProfilePopup& popup) {
  Kit::ButtonSkin& edit =
      Kit::AddIconButton(plate, "edit-name", "edit", At::Right({-14, 0}, kEditButtonSize), Kit::Tone::Cyan);
  auto& editor = edit.Object().Add<EditName>();
  edit.OnClick(editor, &EditName::EditButtonPressed);
  popup.editNameButton = &edit.Object();

  editor.nameHolder = popup.playerName;
  // The edit button ends 86 in from the plate's right edge, so a spinner at 100 stays clear of it.
  editor.spinner = &Kit::AddSpinner(plate, At::Right({-100, 0}, {52, 52}));
  editor.spinner->SetActive(false);
  // Hangs under the popup's root and not the plate, so that while active it blocks taps across the
  // whole popup. It starts inactive, like the spinner, so the popup is usable at first.
  editor.touchblocker = &frame.root.AddChild("TouchBlocker", At::Fill());
  editor.touchblocker->blocksTaps = true;
  editor.touchblocker->SetActive(false);
}

void AddIdentity(const Kit::PopupFrame& frame, SceneObject& content, ProfilePopup& popup) {
  SceneObject& portrait = content.AddChild("Portrait", At::TopLeft({24, 0}, {kAvatarSize, kAvatarSize}));
  Kit::AddGlow(portrait, Theme::kPink.WithAlpha(0.6f), At::Fill(Insets::All(-80)));
  popup.userAvatar = &BuildUserAvatar(portrait, At::Size(kAvatarSize, kAvatarSize));
  popup.userAvatar->isPlayerAvatar = true;
  popup.editAvatarButton = &Kit::AddIconButton(portrait, "edit-avatar", "edit",
                                               At::BottomRight({4, -4}, kEditButtonSize), Kit::Tone::Cyan)
                                .OnClick(popup, &ProfilePopup::EditAvatarPressed)
                                .Object();

  // The portrait ends at 24 + 250 = 274, so the plate begins 56 to the right of it.
  constexpr float kLeft = kAvatarSize + 80;
  SceneObject& plate =
      Kit::AddPanel(content, Theme::Rounded(Theme::kWell, Theme::kPill), At::TopEdge(112, {kLeft, 26, 0, 0}))
          .Object();
  popup.playerName = &Kit::AddText(plate, "", Theme::kHeading.Sized(60), At::Fill({44, 10, 110, 10}));
  popup.playerName->Align(HorizontalAlign::Left);
  // Has to follow the assignment of playerName above, which the editor copies.
  AddNameEditor(frame, plate, popup);

  // The extra 44 matches the name's left inset, so the flag lines up with the start of the name at
  // 374. The plate ends 138 down, which leaves 20 above this row.
  LinearLayout& origin = Kit::AddRow(content, 18, At::TopEdge(70, {kLeft + 44, 158, 0, 0}));
  origin.alignment = {0, 0.5f};
  popup.flag = &origin.Object().AddChild("Flag", At::Size(68, 64)).Add<Image>();
  popup.joinedDaysAgo = &Kit::AddText(origin.Object(), "", Theme::kCaption.Sized(40), At::Size(560, 60));
  popup.joinedDaysAgo->Align(HorizontalAlign::Left);
}

// Builds one choice for the picker, which gets this function as its factory. The picture is an
// ordinary user avatar with a tick in its corner.
SceneObject& BuildAvatarChoice(SceneObject& grid) {
  Kit::ButtonSkin& choice = Kit::AddPressable(grid, "avatar", At::Size(kChoiceSize, kChoiceSize));
  UserAvatar& avatar = BuildUserAvatar(*choice.face, At::Size(kChoiceSize, kChoiceSize));
  SceneObject& tick =
      Kit::AddPanel(avatar.Object(), Theme::Flat(Theme::kGreen, Theme::kPill), At::BottomRight({}, {56, 56}))
          .Object();
  Kit::AddImage(tick, "icons/check", At::Fill(Insets::All(10)), Theme::kInk);
  // The tick has no state of its own: it follows the border colour. BuildAvatarSelection sets
  // activeBorderColor to the same green, and if one of the two changes alone, the tick no longer
  // marks the choice.
  Kit::ShowWhile(tick, [&avatar] { return avatar.border->color == Theme::kGreen; });
  return choice.Object();
}

/// Keeps a grid at two rows, however many children it has.
class TwoRows : public LayoutRule {
 public:
  explicit TwoRows(GridLayout& grid) : grid(grid) {}

 private:
  void Fit(Axis axis) override {
    // Divides by the row count and rounds up: 7 children give (7 + 1) / 2 = 4 columns. An empty
    // grid still gets one column.
    grid.columns =
        std::max((static_cast<int>(Object().Children().size()) + kChoiceRows - 1) / kChoiceRows, 1);
    // Widens the object to fit its columns, which gives the scroll area its content width. The
    // columns are set first so that the preferred width is asked for with the new count. The
    // height is left alone.
    if (axis == Axis::X) Object().SetSize(axis, grid.PreferredSize(axis));
  }

  // A reference, so the grid must live as long as this rule. BuildAvatarSelection puts both on the
  // same object.
  GridLayout& grid;
};

}  // namespace

ProfilePopup& BuildProfilePopup(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "Profile", {.title = "PROFILE", .size = {1200, 720}});
  auto& popup = frame.root.Add<ProfilePopup>();
  frame.close->OnClick(popup, &ProfilePopup::CloseButtonPressed);
  Kit::PopIn(frame.sheet);
  // The spinner and the content are siblings, so either can be shown without the other.
  popup.activityIndicator = &Kit::AddSpinner(frame.body, At::Size(128, 128));
  popup.contentHolder = &frame.body.AddChild("Content", At::Fill());
  AddIdentity(frame, *popup.contentHolder, popup);

  LinearLayout& stats = Kit::AddRow(*popup.contentHolder, Theme::kGap, At::BottomEdge(280));
  // The cards split the row's width between them and take its full height.
  stats.sharesLength = stats.stretchesAcross = true;
  popup.biggestWinStat = &AddStat(stats.Object(), "rewards/pile_3", "BIGGEST WIN");
  popup.gamesPlayedStat = &AddStat(stats.Object(), "modes/classic_emblem", "GAMES PLAYED");
  popup.liveJackpotsWonStat = &AddStat(stats.Object(), "live/trophy", "JACKPOTS WON");
  return popup;
}

AvatarSelection& BuildAvatarSelection(SceneObject& canvas) {
  const Kit::PopupFrame frame =
      Kit::AddPopupFrame(canvas, "AvatarSelection", {.title = "CHOOSE YOUR AVATAR", .size = {1600, 740}});
  auto& picker = frame.root.Add<AvatarSelection>();
  picker.overlay = &frame.root;
  picker.avatarPlayerPref = BuildAvatarChoice;
  picker.activeBorderColor = Theme::kGreen;
  Kit::PopIn(frame.sheet);

  SceneObject& well = Kit::AddPanel(frame.body, Theme::kWell, At::Fill({.bottom = 160})).Object();
  picker.viewport = &well.AddChild("avatars", At::Fill(Insets::All(3)));
  picker.viewport->clipsChildren = true;
  // The grid starts with no width at the viewport's left edge. Its pivot is on that edge too, so
  // it grows to the right when TwoRows widens it. The single column given here is replaced by the
  // same rule.
  GridLayout& grid = Kit::AddGrid(*picker.viewport, 1, {kChoiceSize, kChoiceSize}, {26, 26},
                                  At::LeftEdge(0).WithPivot({0, 0.5f}));
  grid.padding = Insets::Sides(32, 0);
  picker.grid = &grid.Object().Add<TwoRows>(grid).Object();
  auto& area = picker.viewport->Add<ScrollArea>();
  area.content = picker.grid;
  area.horizontal = true;

  Kit::AddText(frame.body, "Swipe for more", Theme::kCaption, At::Bottom({0, 112}, {600, 40}));
  // The close button and DONE call the same handler, so DONE does nothing beyond closing.
  frame.close->OnClick(picker, &AvatarSelection::CloseButtonPressed);
  Kit::AddButton(Kit::AddButtonRow(frame), "ok", {.label = "DONE", .tone = Kit::Tone::Gold},
                 Kit::ButtonPlace())
      .OnClick(picker, &AvatarSelection::CloseButtonPressed);
  return picker;
}
