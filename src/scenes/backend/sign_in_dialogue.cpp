/*
 * Shows a dialogue that asks for a name and a phrase and hands them to a callback. Ask stores the
 * callback and opens the view; confirming, cancelling, the system's back action or another Ask all
 * end in Close, which hides the view and answers. While a question is pending, the confirm button
 * is refreshed each frame from what has been typed. The builder must fill in the widget pointers
 * before the first Ask, since they are used unchecked.
 */
#include "scenes/backend/sign_in_dialogue.h"

#include <fmt/format.h>

#include "foundation/audio_names.h"
#include "foundation/singleton.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"

namespace {

// Both limits apply to the raw input, so spaces that are trimmed later count towards them.
constexpr int kLongestName = 30;
constexpr int kLongestPhrase = 100;

// Strips spaces at both ends but no tabs or line breaks. In "  Ann Lee " the first letter is at 2
// and the last at 8, which gives 7 characters. Text of nothing but spaces has no first letter and
// becomes empty.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class SignInDialogue : public SignInPrompt {
 public:
  SceneObject* view = nullptr;
  Text* title = nullptr;
  Text* notice = nullptr;
  TextInput* name = nullptr;
  TextInput* phrase = nullptr;
  Button* confirm = nullptr;

  void Ask(std::string_view provider, Callback onAnswer) override {
    // A question still open is answered with nothing before its callback is replaced, so no caller
    // is left waiting. This also drops the old back listener, so that listeners don't pile up.
    Close(std::nullopt);
    pending = std::move(onAnswer);
    title->SetText(fmt::format("Simulated {} sign-in", provider));
    notice->SetText(fmt::format(
        "This is not {0}, and nothing goes to {0}. <color=#ffd23f>Don't enter a real password.</color>\n"
        "Make up a name and a long phrase. The same two bring your account to any other device.",
        provider));
    Input::OnSystemBack.AddListener(this, &SignInDialogue::Cancel);
    view->SetActive(true);
  }

  void Confirm() {
    Audio::Play(AudioNames::ButtonTap);
    // Typed copies the fields before Close clears them. If either is blank the answer is empty,
    // the same as for Cancel.
    Close(Typed());
  }

  void Cancel() {
    Audio::Play(AudioNames::ButtonTap);
    Close(std::nullopt);
  }

 private:
  // Registered under the base type, so that callers can reach the dialogue without knowing this
  // class.
  void OnCreate() override { BecomeSingleton<SignInPrompt>(instance, this); }

  void OnLateUpdate() override {
    // Polled rather than driven by input events; with no question open there is nothing to
    // refresh.
    if (pending) confirm->SetInteractable(Typed().has_value());
  }

  std::optional<Answer> Typed() const {
    Answer answer{Trimmed(name->GetText()), Trimmed(phrase->GetText())};
    if (answer.name.empty() || answer.phrase.empty()) return std::nullopt;
    return answer;
  }

  // Also runs when nothing is pending; then it just resets the view and the fields.
  void Close(const std::optional<Answer>& answer) {
    Input::OnSystemBack.RemoveListenersOf(this);
    view->SetActive(false);
    name->SetText("");
    phrase->SetText("");
    // The callback is moved out before it is called. It may thus call Ask again: the new question
    // finds nothing pending, and its own callback is not wiped afterwards.
    if (const Callback onAnswer = std::exchange(pending, {})) onAnswer(answer);
  }

  // Empty when no question is open.
  Callback pending;
};

// The label's 200 and the input's 984 add up to 1184, the width of the notice card above the
// fields.
TextInput& AddField(SceneObject& body, std::string name, std::string label, std::string placeholder,
                    float y) {
  Kit::AddText(body, std::move(label), Theme::kLabel, At::TopLeft({0, y}, {200, 92}))
      .Align(HorizontalAlign::Left);
  return Kit::AddTextInput(body, std::move(name), std::move(placeholder), At::TopRight({0, y}, {984, 92}));
}

}  // namespace

SignInPrompt& BuildSignInDialogue(SceneObject& root) {
  SceneObject& canvas = Kit::AddCanvas(root, "SignIn", Theme::kSystemOrder);
  canvas.Add<RunsInRealTime>();  // the game stands still behind it
  // On the canvas rather than on the view, because Close switches the view off and the behaviour
  // has to outlast that.
  auto& dialogue = canvas.Add<SignInDialogue>();

  const Kit::PopupFrame frame = Kit::AddPopupFrame(
      canvas, "View",
      {.size = {1280, 700}, .closable = false, .sheet = Theme::Neon(Theme::kSheet, Theme::kCyan)});
  dialogue.view = &frame.root;
  Kit::PopIn(frame.sheet);
  Kit::AddImage(frame.body, "icons/shield", At::TopLeft({}, {72, 72}), Theme::kCyan);
  dialogue.title = &Kit::AddText(frame.body, "", Theme::kTitle.Sized(56), At::TopLeft({96, 0}, {1080, 72}))
                        .Align(HorizontalAlign::Left);
  SceneObject& card = Kit::AddPanel(frame.body, Theme::kCard, At::Top({0, -96}, {1184, 132})).Object();
  dialogue.notice =
      &Kit::AddParagraph(card, "", Theme::kBody.Sized(32), At::Fill(Insets::Sides(Theme::kGap, 12)));

  // The first field spans 256 to 348 below the top and the second starts at 368, a gap of 20.
  dialogue.name = &AddField(frame.body, "sign-in-name", "NAME", "First and last name", -256);
  dialogue.name->characterLimit = kLongestName;
  dialogue.phrase = &AddField(frame.body, "sign-in-phrase", "PHRASE", "A few words that only you know", -368);
  dialogue.phrase->characterLimit = kLongestPhrase;
  dialogue.phrase->secret = true;

  SceneObject& buttons = Kit::AddButtonRow(frame);
  Kit::AddButton(buttons, "sign-in-cancel", {.label = "CANCEL"}, Kit::ButtonPlace())
      .OnClick(dialogue, &SignInDialogue::Cancel);
  // The button itself is kept, not just its handler, because OnLateUpdate switches whether it can
  // be pressed.
  dialogue.confirm = Kit::AddButton(buttons, "sign-in-confirm",
                                    {.label = "SIGN IN", .tone = Kit::Tone::Green}, Kit::ButtonPlace())
                         .OnClick(dialogue, &SignInDialogue::Confirm)
                         .button;
  return dialogue;
}
