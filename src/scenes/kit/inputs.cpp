/*
 * Builds the controls that take input: scrolling lists, text fields, choosers, switches and the
 * bar that shows what is being typed. The functions assemble scene objects and hand pointers to
 * the components that run them. Typing goes through the one current Keyboard session: InputBar
 * redraws itself when the Keyboard reports a change, and the bar's buttons end the session with a
 * status that tells how. A chooser gets functions to build its list and entries, and its list is
 * trimmed to size once opened.
 */
#include "scenes/kit/inputs.h"

#include "scenes/kit/effects.h"

namespace Kit {
namespace {

/// Shows how much of a vertical list is in view, and where.
class ScrollBar : public Component {
 public:
  ScrollArea* area = nullptr;
  SceneObject* thumb = nullptr;

 private:
  void OnLateUpdate() override {
    const float track = Object().Size().y;
    // The floor of 1 avoids a division by zero while the list is empty.
    const float inView = area->Object().Size().y / std::max(area->content->Size().y, 1.0f);
    // Hidden by opacity, because a bar that switched itself off would get no more updates and
    // could not come back when the list grows.
    Object().opacity = inView < 1 ? 1 : 0;
    if (inView >= 1) return;
    // A view of 600 over a content of 1500 shows 0.4 of it, so a track of 592 gets a thumb of 237.
    // The minimum of 48 keeps the thumb visible in very long lists.
    const float length = std::max(std::round(track * inView), 48.0f);
    const float position = std::clamp(area->NormalizedPosition().y, 0.0f, 1.0f);
    thumb->SetSize(Axis::Y, length);
    // The thumb can travel track - length, measured from the middle: in the example above,
    // position 1 puts it 177.5 up and position 0 puts it 177.5 down.
    thumb->SetAnchoredPosition({0, (position - 0.5f) * (track - length)});
  }
};

// Sits on the canvas and not on the view it switches, so it goes on listening while the view is
// off.
class InputBar : public Component {
 public:
  SceneObject* view = nullptr;
  Text* typed = nullptr;
  Text* placeholder = nullptr;

 private:
  void OnEnable() override { ListenWhileEnabled(Keyboard::OnChanged, &InputBar::Show); }

  void Show() {
    const KeyboardSession* session = Keyboard::Current();
    view->SetActive(session != nullptr);
    if (!session) return;
    typed->SetText(KeyboardSession::Shown(session->text, session->options.secret));
    placeholder->SetText(session->text.empty() ? RichText::Literal(session->options.placeholder) : "");
  }
};

constexpr float kScrollBarWidth = 8;
constexpr Vec2 kChooserSheetSize{560, 760};  // at its tallest
constexpr float kChooserMargin = Theme::kGap + Theme::kSmallGap;
constexpr Insets kFieldMargin = Insets::Sides(Theme::kGap, 8);

// The track is a child of the view, not of the content, so it stays put while the list scrolls.
// The thumb has no height until the first update.
void AddScrollBar(ScrollArea& area) {
  const LayoutRect place = At::RightEdge(kScrollBarWidth, Insets::Sides(2, 4));
  SceneObject& track = AddPanel(area.Object(), Theme::Flat(Color::White(0.1f), Theme::kPill), place).Object();
  auto& bar = track.Add<ScrollBar>();
  bar.area = &area;
  bar.thumb =
      &AddPanel(track, Theme::Flat(Theme::kLavender, Theme::kPill), At::Size(kScrollBarWidth, 0)).Object();
}

SceneObject& AddField(SceneObject& parent, std::string name, const LayoutRect& place) {
  return parent.AddChild(std::move(name), place).Add<Panel>(Theme::kWell).Object();
}

Text& AddFieldText(SceneObject& field, std::string markup, Color color, Insets margin = kFieldMargin) {
  return AddText(field, std::move(markup), Theme::kBody.Colored(color), At::Fill(margin))
      .Align(HorizontalAlign::Left);
}

// The sheet starts at its tallest, as the number of entries is not known yet. FinishChooserList
// expects the scroll list to be a direct child of the sheet.
SceneObject& BuildChooserList(SceneObject& canvas) {
  SceneObject& dimmer = AddDimmer(canvas);
  dimmer.Add<Button>();
  SceneObject& sheet =
      AddPanel(dimmer, Theme::kSheet, At::Size(kChooserSheetSize.x, kChooserSheetSize.y)).Object();
  PopIn(sheet);
  AddScrollList(sheet, "options", Axis::Y, Theme::kSmallGap, At::Fill(Insets::All(kChooserMargin)));
  return dimmer;
}

SceneObject& BuildChooserEntry(SceneObject& list) {
  // The list adds kSmallGap between entries, so taking it off here makes them repeat every 100
  // units.
  ButtonSkin& entry = AddPressable(list, "option", At::Size(0, 100 - Theme::kSmallGap));
  AddPanel(*entry.face, Theme::kCard);
  AddText(*entry.face, "", Theme::kHeading.Sized(42), At::Fill(kFieldMargin));
  return entry.Object();
}

/// Draws the sheet in around a list that needs no scrolling, and marks the chosen entry.
void FinishChooserList(ScrollArea& area, int chosen) {
  SceneObject& content = *area.content;
  // Reads the content's size, so the entries must be in place and laid out by now.
  const float height = content.Size().y + 2 * kChooserMargin;
  if (height <= kChooserSheetSize.y) {
    // Without its margins the sheet is now as high as the content, so everything is in view and
    // the scroll bar turns transparent.
    area.Object().Parent()->SetSize(Axis::Y, height);
    content.SetLayout(At::TopEdge(content.Size().y).WithPivot({0.5f, 1}));  // no room for the scroll bar
  }
  // An index past the end, as in an empty list, marks nothing. It must not be negative.
  if (chosen < std::ssize(content.Children())) {
    content.Children()[chosen]->GetInChildren<Text>()->color = Theme::kGold;
  }
}

SceneObject& AddSwitchLook(SceneObject& face, bool on) {
  constexpr PanelStyle kOnTrack = Theme::Neon(
      {.radius = Theme::kPill, .top = Color::Hex(0x00b84a), .bottom = Color::Hex(0x2bf085)}, Theme::kGreen);
  constexpr PanelStyle kKnob{.radius = Theme::kPill,
                             .shadow = Color::Black(0.45f),
                             .shadowBlur = 8,
                             .shadowDrop = 3,
                             .top = Theme::kWhite,
                             .bottom = Theme::kLavender};
  SceneObject& track = AddPanel(face, on ? kOnTrack : Theme::Rounded(Theme::kWell, Theme::kPill)).Object();
  // Leaves 7 units around the knob. A face of 120 by 60 gets a knob of 46, and the text keeps 56
  // clear on the knob's side. The sizes are read here once, so the face must already have its own.
  const float side = face.Size().y - 14;
  AddText(track, on ? "ON" : "OFF", Theme::kLabel.Sized(28).Colored(on ? Theme::kInk : Theme::kLavender),
          At::Fill(on ? Insets{14, 0, side + 10, 0} : Insets{side + 10, 0, 14, 0}));

  const LayoutRect place = on ? At::Right({-7, 0}, {side, side}) : At::Left({7, 0}, {side, side});
  SceneObject& knob = AddPanel(track, kKnob, place).Object();
  // The distance between the knob's two resting places is the width less the height, 60 for a face
  // of 120 by 60. The knob starts at the other look's place and slides to its own, so swapping the
  // looks appears as one knob moving.
  const Vec2 travel{(face.Size().x - face.Size().y) * (on ? 1.0f : -1.0f), 0};
  PlayOnEnable(knob, 0.15f)
      .Move(knob, {{0, place.anchoredPosition - travel}, {0.15f, place.anchoredPosition, Ease::OutQuad}});
  return track;
}

/// The typed text with a blinking caret behind it, shrunk together when they outgrow the field.
Text& AddTypedLine(SceneObject& field) {
  SceneObject& room = field.AddChild("Room", At::Fill(kFieldMargin));
  // The pivot at the left edge makes the line grow to the right and keeps its start in place when
  // it shrinks.
  SceneObject& line = AddRow(room, 3, At::Left({}, {0, 56}).WithPivot({0, 0.5f})).Object();
  line.Add<SizeFitter>(Axis::X);
  line.Add<ScaleToFit>();
  Text& typed = AddText(line, "", Theme::kBody.Sized(44), At::Size(0, 72));
  // The text's width follows what is typed, and the row thereby carries the caret along at its
  // end.
  typed.Object().Add<SizeFitter>(Axis::X);
  SceneObject& caret = AddPanel(line, Theme::Flat(Theme::kCyan), At::Size(4, 52)).Object();
  PlayOnEnable(caret, 1).Loop().Fade(caret, {{0.45f, 1}, {0.55f, 0}, {0.9f, 0}, {1, 1}});
  return typed;
}

}  // namespace

ScrollArea& AddScrollList(SceneObject& parent, std::string name, Axis axis, float spacing,
                          const LayoutRect& place) {
  SceneObject& view = parent.AddChild(std::move(name), place);
  view.clipsChildren = true;
  auto& area = view.Add<ScrollArea>();
  area.vertical = axis == Axis::Y;
  area.horizontal = axis == Axis::X;

  // The content starts with no length, and the fitter below extends it from the pivot: downward
  // from the top, or rightward from the left edge. A vertical list also keeps a strip free for the
  // scroll bar.
  const LayoutRect start =
      area.vertical ? At::TopEdge(0, {.right = kScrollBarWidth + Theme::kSmallGap}).WithPivot({0.5f, 1})
                    : At::LeftEdge(0).WithPivot({0, 0.5f});
  area.content = &view.AddChild("Content", start);
  area.content->Add<LinearLayout>(axis, spacing).stretchesAcross = area.vertical;
  area.content->Add<SizeFitter>(axis);
  if (area.vertical) AddScrollBar(area);
  return area;
}

TextInput& AddTextInput(SceneObject& parent, std::string name, std::string placeholder,
                        const LayoutRect& place) {
  SceneObject& field = AddField(parent, std::move(name), place);
  auto& input = field.Add<TextInput>();
  // The placeholder and the typed text share one place, with the typed text on top.
  input.placeholder = &AddFieldText(field, std::move(placeholder), Theme::kLavender.WithAlpha(0.65f));
  input.label = &AddFieldText(field, "", Theme::kWhite);
  return input;
}

Chooser& AddChooser(SceneObject& parent, std::string name, const LayoutRect& place) {
  SceneObject& field = AddField(parent, std::move(name), place);
  AddImage(field, "icons/arrow-down", At::Right({-16, 0}, {32, 32}), Theme::kCyan);
  auto& chooser = field.Add<Chooser>();
  // The arrow takes up 16 + 32 = 48 units on the right, so a margin of 56 ends the caption 8
  // before it.
  chooser.caption = &AddFieldText(field, "", Theme::kWhite, {Theme::kGap, 8, 56, 8});
  chooser.listTemplate = BuildChooserList;
  chooser.entryTemplate = BuildChooserEntry;
  // The list is built on opening, so it can be fitted only then. The listener belongs to the
  // chooser, whose reference it holds.
  chooser.onOpened.AddListener(&chooser,
                               [&chooser](ScrollArea* area) { FinishChooserList(*area, chooser.Value()); });
  return chooser;
}

Switch AddSwitch(SceneObject& parent, std::string name, const LayoutRect& place) {
  ButtonSkin& skin = AddPressable(parent, std::move(name), place);
  // Both looks lie on the same face, so whoever flips the switch has to turn one on and the other
  // off. It starts out showing OFF.
  const Switch looks{skin, AddSwitchLook(*skin.face, true), AddSwitchLook(*skin.face, false)};
  looks.on.SetActive(false);
  return looks;
}

SceneObject& AddInputBar(SceneObject& root) {
  using Status = KeyboardSession::Status;
  SceneObject& canvas = AddCanvas(root, "Keyboard", Theme::kKeyboardOrder);
  canvas.Add<RunsInRealTime>();
  auto& input = canvas.Add<InputBar>();
  input.view = &canvas.AddChild("View", At::Fill());
  input.view->SetActive(false);

  SceneObject& outside = AddDimmer(*input.view, Theme::kNight.WithAlpha(0.35f));
  outside.name = "keyboard-outside";
  // A tap beside the bar ends the typing.
  outside.Add<Button>().onClick.AddListener([] { Keyboard::Close(Status::LostFocus); });

  SceneObject& bar = AddBottomBar(*input.view);
  // Otherwise a tap between the bar's buttons could reach the cover behind it and end the session.
  bar.blocksTaps = true;
  // The resting place is read before the animation is made: the bar rises to it from one bar
  // height below each time the view is switched on.
  const Vec2 rest = bar.AnchoredPosition();
  PlayOnEnable(bar, 0.15f)
      .Move(bar, {{0, rest - Vec2{0, Theme::kBottomBarHeight}}, {0.15f, rest, Ease::OutQuad}});

  // The DONE button reaches 156 + 240 = 396 units in from the right, so an inset of 420 leaves 24
  // between it and the field.
  SceneObject& field =
      AddPanel(bar, Theme::Neon(Theme::kWell, Theme::kCyan), At::Fill({Theme::kMargin, 28, 420, 28}))
          .Object();
  // Begins 14 units further in than the typed line, which leaves room for the caret while nothing
  // is typed.
  input.placeholder =
      &AddFieldText(field, "", Theme::kLavender.WithAlpha(0.65f), {Theme::kGap + 14, 8, Theme::kGap, 8});
  input.typed = &AddTypedLine(field);
  AddButton(bar, "keyboard-done", {.label = "DONE", .tone = Tone::Green}, At::Right({-156, 0}, {240, 96}))
      .OnClick(input, [] { Keyboard::Close(Status::Done); });
  AddIconButton(bar, "keyboard-cancel", "close", At::Right({-Theme::kMargin, 0}, Theme::kIconButtonSize),
                Tone::Red)
      .OnClick(input, [] { Keyboard::Close(Status::Canceled); });
  return canvas;
}

}  // namespace Kit
