/*
 * Builds the rules popup: two tabs above a page area that holds scrolling prose and a grid of
 * picks against catches. The builders create the widgets and store pointers to them in the
 * RulesPopup, whose methods the tabs call when pressed. Both pages fill the same place, so they
 * are meant to be shown in turn. The prose and the grid cells start out with empty texts, and the
 * grid takes its size from the popup's own array.
 */
#include "scenes/keno/rules_sheet.h"

#include "keno/paytable_cell.h"
#include "keno/rules_popup.h"
#include "scenes/keno/keno_styles.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"

namespace {

constexpr Vec2 kTabSize{440, 72};
constexpr LayoutRect kPagePlace = At::Fill({.top = kTabSize.y + 18});
constexpr Vec2 kGridCell{138, 52};
constexpr Vec2 kGridOrigin{136, 92};  // from the page's upper left corner, past the two scales
constexpr Color kGridLine = Color::Hex(0x4b3596);

// The two looks of a tab lie on one face. Each text is the label inside its look, so its parent is
// the panel to switch on or off.
struct Tab {
  Kit::ButtonSkin& skin;
  Text& on;
  Text& off;
};

// A side of -1 or 1 puts the tab left or right of the middle. Its centre moves by half a tab plus
// half a gap, which leaves exactly one gap between the two.
Tab AddTab(SceneObject& body, std::string name, const std::string& label, float side) {
  constexpr PanelStyle kSelected{.radius = Theme::kPill,
                                 .shadow = Theme::kCyan.WithAlpha(0.5f),
                                 .shadowBlur = 14,
                                 .top = Color::Hex(0x6ff8ff),
                                 .bottom = Color::Hex(0x00b4e6),
                                 .gloss = 0.25f};
  Kit::ButtonSkin& skin =
      Kit::AddPressable(body, std::move(name), At::Top({side * (kTabSize.x + Theme::kGap) / 2, 0}, kTabSize));
  const auto addLook = [&](const PanelStyle& style, Color ink) -> Text& {
    return Kit::AddText(Kit::AddPanel(*skin.face, style).Object(), label,
                        Theme::kLabel.Sized(38).Colored(ink));
  };
  return {skin, addLook(kSelected, Theme::kInk),
          addLook(Theme::Rounded(Theme::kWell, Theme::kPill), Theme::kLavender)};
}

void AddTabs(SceneObject& body, RulesPopup& popup) {
  const Tab rules = AddTab(body, "tab-rules", "RULES", -1);
  rules.skin.OnClick(popup, &RulesPopup::OnModeRulesTabPressed);
  // Keeping the panel instead of the text lets the background and the label switch together.
  popup.tabRulesOn = rules.on.Object().Parent();
  popup.tabRulesOff = rules.off.Object().Parent();

  const Tab paytable = AddTab(body, "tab-paytable", "PAYTABLE", 1);
  paytable.skin.OnClick(popup, &RulesPopup::OnPaytableTabPressed);
  popup.tabPaytableOn = paytable.on.Object().Parent();
  popup.tabPaytableOff = paytable.off.Object().Parent();
  // Each look has its own copy of the label, so new wording has to go into both.
  popup.paytableTabTexts = {&paytable.on, &paytable.off};
}

// The list stretches the text to its width, and the fitter then sets the height from the wrapped
// lines, so the prose can be filled in later at any length.
Text& AddProse(SceneObject& content) {
  Text& text = Kit::AddParagraph(content, "", Theme::kBody.Sized(36), {})
                   .Align(HorizontalAlign::Left, VerticalAlign::Top);
  text.Object().Add<SizeFitter>(Axis::Y);
  return text;
}

void AddRulesPage(SceneObject& body, RulesPopup& popup) {
  popup.modeRules = &Kit::AddPanel(body, Theme::kWell, kPagePlace).Object();
  SceneObject& content =
      *Kit::AddScrollList(*popup.modeRules, "rules-text", Axis::Y, Theme::kGap, At::Fill({0, 4, 14, 4}))
           .content;
  // Relies on AddScrollList having put a LinearLayout on the content.
  content.Get<LinearLayout>()->padding = Insets::Sides(Theme::kMargin, 32);

  // The list stacks its children in the order they are added: the rules, a line, the heading, the
  // second rules.
  popup.ruleSetText = &AddProse(content);
  popup.line = &Kit::AddPanel(content, Theme::Flat(kGridLine), At::Size(0, 3)).Object();
  popup.refresher =
      &Kit::AddText(content, "A REFRESHER", Theme::kLabel.Colored(Theme::kCyan), At::Size(0, 44))
           .Align(HorizontalAlign::Left)
           .Object();
  popup.secondRuleSetText = &AddProse(content);
}

/// The scales lie at 0 picks and at -1 catches.
LayoutRect GridPlace(int picks, int catches) {
  // Picks run to the right and catches run down. For 3 picks and 2 catches the corner is 136 + 2 *
  // 138 = 412 across and 92 + 2 * 52 = 196 down; the layout counts upward, hence the minus sign
  // below.
  const Vec2 corner =
      kGridOrigin + Vec2{static_cast<float>(picks - 1), static_cast<float>(catches)} * kGridCell;
  return At::TopLeft({corner.x, -corner.y}, kGridCell);
}

PaytableCell& BuildGridCell(SceneObject& page, int picks, int catches) {
  SceneObject& object = page.AddChild("Cell", GridPlace(picks, catches));
  const auto addLine = [&object](Color color, const LayoutRect& place, bool shown) {
    SceneObject& line = Kit::AddPanel(object, Theme::Flat(color), place).Object();
    line.SetActive(shown);
    return &line;
  };
  // Nobody can catch more than they picked, so those cells get no fill and no top line. They are
  // still built, which leaves no gaps in the popup's array.
  if (catches <= picks) {
    Kit::AddPanel(object, Theme::Flat(Theme::kViolet.WithAlpha(catches % 2 == 0 ? 0.42f : 0.26f)));
  }

  auto& cell = object.Add<PaytableCell>();
  cell.borderLeft = addLine(kGridLine, At::LeftEdge(2, {.left = -1}), false);
  cell.borderRight = addLine(kGridLine, At::RightEdge(2, {.right = -1}), false);
  cell.borderTop = addLine(kGridLine, At::TopEdge(2, {.top = -1}), catches <= picks);
  cell.borderBottom = addLine(kGridLine, At::BottomEdge(2, {.bottom = -1}), false);
  // Both anchors sit at half height, so the insets of -2 alone give the bar its height of 4.
  cell.centerLineBig =
      addLine(Color::White(0.05f), At::Span({0, 0.5f}, {1, 0.5f}, Insets::Sides(0, -2)), false);
  cell.centerLineSmall = addLine(Theme::kLavender.WithAlpha(0.4f), At::Size(22, 3), false);
  // Gold marks the diagonal, where all the picks are hit.
  const Color ink = catches == picks ? Theme::kGold : Theme::kWhite;
  cell.cellText = &Kit::AddText(object, "", Theme::kFigure.Sized(31).Colored(ink), At::Fill(Insets::All(5)));
  return cell;
}

void AddPaytablePage(SceneObject& body, RulesPopup& popup) {
  constexpr TextStyle kScale = Theme::kFigure.Sized(32).Colored(Theme::kCyan);
  SceneObject& page = Kit::AddPanel(body, Theme::kWell, kPagePlace).Object();
  popup.paytable = &page;
  Kit::AddText(page, "SPOTS MARKED", Theme::kLabel.Sized(26),
               At::TopEdge(34, {.left = kGridOrigin.x, .top = 12}));
  Kit::AddText(page, "HITS", Theme::kLabel.Sized(26), GridPlace(0, -1));

  // Columns are stored from 0 but picks start at 1, hence picks - 1 below. Catches include 0, so
  // each column needs mostPicks + 1 entries: 10 picks would make 10 columns of 11 cells.
  const auto mostPicks = static_cast<int>(popup.paytableItems.size());
  for (int catches = 0; catches <= mostPicks; ++catches) {
    Kit::AddText(page, std::to_string(catches), kScale, GridPlace(0, catches));
  }
  for (int picks = 1; picks <= mostPicks; ++picks) {
    Kit::AddText(page, std::to_string(picks), kScale, GridPlace(picks, -1));
    for (int catches = 0; catches <= mostPicks; ++catches) {
      popup.paytableItems[picks - 1][catches] = &BuildGridCell(page, picks, catches);
    }
  }
}

}  // namespace

RulesPopup& BuildRulesPopup(SceneObject& parent) {
  const Kit::PopupFrame frame = Kit::AddPopupFrame(parent, "Rules", {.title = "RULES", .size = {1640, 920}});
  // Has to exist before the tabs and pages, which write into its fields and read the grid's size
  // from it.
  auto& popup = Kit::AddPopup<RulesPopup>(frame);
  popup.headlineText = frame.title;
  AddTabs(frame.body, popup);
  AddRulesPage(frame.body, popup);
  AddPaytablePage(frame.body, popup);
  return popup;
}
