/*
 * Builds the player's rack of tickets: a scaled strip of tickets, shadows, a note for a missed
 * draw and two groups of buttons, one for the expanded and one for the minimized rack. The parts
 * go into a LiveKenoTicketHolder, which also receives the presses for adding tickets and for
 * resizing. Autoplay presses go to LiveKeno, which gets the matching icons and hints. Buttons that
 * exist in both groups are stored in lists, so both copies can be kept in step.
 */
#include "scenes/livekeno/ticket_rack.h"

#include "livekeno/draw_finished_bottom_ui.h"
#include "livekeno/flexible_horizontal_layout_group.h"
#include "livekeno/live_keno.h"
#include "livekeno/live_keno_handler.h"
#include "livekeno/live_keno_ticket_holder.h"
#include "platform/scroll_area.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/widgets.h"
#include "scenes/livekeno/live_layout.h"
#include "scenes/livekeno/ticket_view.h"

namespace {

using Rack = LiveKenoTicketHolder;

// Shared by the buttons of both groups, so they stay in line when the groups change places.
constexpr float kButtonHeight = 88;
constexpr float kRowY = 10;

SceneObject& AddShadow(SceneObject& rack, float height) {
  constexpr PanelStyle kShade{.top = Theme::kNight.WithAlpha(0), .bottom = Theme::kNight.WithAlpha(0.9f)};
  return Kit::AddPanel(rack, kShade, At::BottomEdge(height)).Object();
}

// Builds the scrolling places, the tickets and the fanned positions of the minimized rack.
void AddStrip(SceneObject& parent, Rack& rack) {
  // Scaled down as a whole, and wider by as much, so that it still spans the screen.
  constexpr float kOverhang = (1 / kRackTicketScale - 1) / 2;
  // The strip shrinks towards its middle, so half of the scaled height is used here. That puts its
  // lower edge 4 above the row of buttons.
  constexpr float kMiddle = LiveLayout::kButtonRowHeight + 4 + kTicketSize.y * kRackTicketScale / 2;
  SceneObject& strip = parent.AddChild(
      "ticket-strip",
      LayoutRect{{-kOverhang, 0}, {1 + kOverhang, 0}, {0.5f, 0.5f}, {0, kMiddle}, {0, kTicketSize.y}});
  strip.SetScale(kRackTicketScale);

  // kTicketY has to be negative for this height to be positive. The middle of the content then
  // lies exactly that far below its top.
  rack.content = &strip.AddChild("Places", At::Size(0, -2 * FlexibleHorizontalLayoutGroup::kTicketY));
  rack.flexibleHorizontalLayoutGroup = &rack.content->Add<FlexibleHorizontalLayoutGroup>();
  rack.flexibleHorizontalLayoutGroup->ticketWidth = Rack::kTicketWidth;
  rack.flexibleHorizontalLayoutGroup->spacing = 20;
  rack.scrollRect = &strip.Add<ScrollArea>();
  rack.scrollRect->content = rack.content;
  rack.scrollRect->horizontal = true;

  // Place and ticket of a slot get the same index in their lists. The places are children of the
  // scrolled content but the tickets are children of the strip, so scrolling moves the places and
  // does not carry the tickets along by itself.
  for (int slot = 0; slot < LiveKenoHandler::maxTicketAmount; ++slot) {
    rack.ticketPositions.push_back(&rack.content->AddChild("Place", At::TopLeft({}, {})));
    rack.fullViewTickets.push_back(&BuildRackTicket(strip, slot));
  }

  constexpr int kFannedTickets = 6;
  // Each step goes 16 left, 7 down and 3 degrees back. The first ticket is at (410, -232) turned
  // by 7, the sixth at (330, -267) turned by -8. Both lists are filled together and must keep the
  // same length.
  for (int i = 0; i < kFannedTickets; ++i) {
    const auto step = static_cast<float>(i);
    rack.minimizedPositions.push_back({410 - 16 * step, -232 - 7 * step});
    rack.minimizedRotations.push_back(7 - 3 * step);
  }
}

// Called once for each group, so autoPlayButtons, autoplayIcons and autoPlayTooltips end up with
// two entries each. A change of the autoplay state has to reach both.
void AddAutoplayButton(SceneObject& group, const LayoutRect& place, Rack& rack, LiveKeno& liveKeno) {
  Kit::ButtonSkin& button =
      Kit::AddButton(group, "autoplay", {.label = "AUTO", .icon = "icons/repeat", .textSize = 36}, place)
          .OnClick(liveKeno, &LiveKeno::AutoPlayButtonPressed);
  rack.autoPlayButtons.push_back(button.button);

  // Put on the button's face, unlike the hint, which hangs on the button itself.
  SceneObject& lit = button.face->AddChild("On", At::Fill());
  Kit::AddPanel(lit, Theme::Neon({.radius = 26}, Theme::kGreen));
  SceneObject& badge =
      Kit::AddPanel(lit, Theme::Flat(Theme::kGreen, Theme::kPill), At::TopRight({12, 14}, {58, 32})).Object();
  Kit::AddText(badge, "ON", Theme::kLabel.Sized(23).Colored(Theme::kNight));
  Kit::Pulse(badge, 1.12f);
  liveKeno.autoplayIcons.push_back(&lit);

  // The hint is 108 high and its top is 128 above the button's, so it floats 20 clear of it.
  SceneObject& hint =
      Kit::AddPanel(button.Object(), Theme::NeonPlate(Theme::kGreen, 22), At::TopRight({0, 128}, {440, 108}))
          .Object();
  Kit::AddParagraph(hint, "Autoplay buys your last tickets again after every draw.", Theme::kBody.Sized(32),
                    At::Fill(Insets::Sides(20, 10)));
  Kit::PopIn(hint);
  liveKeno.autoPlayTooltips.push_back(&hint);
}

void AddTicketButton(SceneObject& group, const LayoutRect& place, Rack& rack) {
  const Kit::ButtonFace face{
      .label = "ADD TICKET", .icon = "icons/plus", .tone = Kit::Tone::Green, .textSize = 38};
  rack.addTicketButtons.push_back(
      Kit::AddButton(group, "add-ticket", face, place).OnClick(rack, &Rack::AddTicketsButtonPressed).button);
}

// Both groups place this button at the same spot with the same handler, so pressing there again
// reverses the last change.
void AddExpandButton(SceneObject& group, std::string name, std::string_view icon, Rack& rack) {
  const LayoutRect place = At::Bottom({250, kRowY}, {80, kButtonHeight});
  rack.expandButtons.push_back(Kit::AddIconButton(group, std::move(name), icon, place)
                                   .OnClick(rack, &Rack::ExpandMinimizeButtonPressed)
                                   .button);
}

// In the minimized group the gaps are 20: "add-ticket" spans -190 to 190, "expand" 210 to 290 and
// "autoplay" -430 to -210. Changing one width means moving its neighbours.
void AddButtons(SceneObject& parent, Rack& rack, LiveKeno& liveKeno) {
  constexpr LayoutRect kAddPlace = At::Bottom({0, kRowY}, {380, kButtonHeight});
  constexpr Vec2 kAutoplaySize{220, kButtonHeight};

  // The result panel takes the middle while this group is raised, so its autoplay button keeps to the side.
  rack.expandedButtons = &parent.AddChild("ExpandedButtons", At::Fill());
  AddTicketButton(*rack.expandedButtons, kAddPlace, rack);
  AddExpandButton(*rack.expandedButtons, "minimize", "collapse", rack);
  AddAutoplayButton(*rack.expandedButtons, At::BottomRight({-Theme::kGap, kRowY}, kAutoplaySize), rack,
                    liveKeno);

  rack.minimizedButtons = &parent.AddChild("MinimizedButtons", At::Fill());
  AddTicketButton(*rack.minimizedButtons, kAddPlace, rack);
  AddExpandButton(*rack.minimizedButtons, "expand", "expand", rack);
  AddAutoplayButton(*rack.minimizedButtons, At::Bottom({-320, kRowY}, kAutoplaySize), rack, liveKeno);
}

// Calls the same handler as "add-ticket" and covers that button's place at the bottom centre, so
// there is room for only one of them at a time.
Button& AddPlayNow(SceneObject& parent, Rack& rack) {
  Kit::ButtonSkin& button =
      Kit::AddCaptionedButton(parent, "play-now",
                              {.label = "PLAY NOW", .tone = Kit::Tone::Gold, .textSize = 64, .radius = 34},
                              "JOIN THE NEXT DRAW", At::Bottom({0, kRowY}, {392, 132}))
          .OnClick(rack, &Rack::AddTicketsButtonPressed);
  Kit::Bob(Kit::AddImage(button.Object(), "live/tickets", At::Right({176, 14}, {210, 168})).Object(), 6);
  Kit::AddSparkles(button.Object(), At::Fill(Insets::All(-20)), 3);
  Kit::PopIn(button.Object());
  return *button.button;
}

// Its lower edge at 150 clears "play-now", which reaches up to 10 + 132 = 142. The two lines, 54
// and 42 high, fill exactly the 96 left between the insets.
SceneObject& AddMissedNote(SceneObject& parent) {
  SceneObject& note = Kit::AddPanel(parent, Theme::kGlass, At::Bottom({0, 150}, {860, 124})).Object();
  Kit::AddImage(note, "live/tickets", At::Left({10, 6}, {170, 136}));
  SceneObject& words = note.AddChild("Words", At::Fill({190, 14, 30, 14}));
  Kit::AddText(words, "You have no ticket in this draw", Theme::kHeading.Sized(42), At::TopEdge(54));
  Kit::AddText(words, "Add tickets now to play in the next one!", Theme::kCaption, At::BottomEdge(42));
  Kit::PopIn(note);
  return note;
}

}  // namespace

// The two stored shadows are left to the rack to switch. The third is not stored, as it follows
// the static flag of the result panel and needs no object to ask.
LiveKenoTicketHolder& BuildTicketRack(SceneObject& canvas, LiveKeno& liveKeno) {
  SceneObject& root = canvas.AddChild("Rack", LiveLayout::kRack);
  auto& rack = root.Add<Rack>();
  rack.smallShadow = &AddShadow(root, 220);
  rack.bigShadow = &AddShadow(root, LiveLayout::kRackHeight);
  // Sets the risen tickets of a result off from the stage.
  Kit::ShowWhile(AddShadow(root, 760), [] { return DrawFinishedBottomUI::isActive; });
  AddStrip(root, rack);
  rack.missedRoundText = &AddMissedNote(root);
  rack.playNowButton = &AddPlayNow(root, rack);
  AddButtons(root, rack, liveKeno);
  return rack;
}
