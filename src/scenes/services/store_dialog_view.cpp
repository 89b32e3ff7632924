/*
 * Shows a product with its price and asks the player to confirm or cancel a simulated purchase.
 * Ask builds a canvas in the persistent scene, puts a Question on it and fills a sheet with
 * header, product, notice and two buttons. The buttons and the system's back action all end in
 * Question, which removes the canvas and hands true or false to the caller's callback.
 */
#include "scenes/services/store_dialog_view.h"

#include "foundation/audio_names.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/scene_manager.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/popup_frame.h"

namespace {

constexpr Color kMutedInk = Color::Hex(0x5f5683);
constexpr PanelStyle kLightSheet{.radius = 40,
                                 .shadow = Color::Black(0.6f),
                                 .shadowBlur = 48,
                                 .shadowDrop = 12,
                                 .top = Color::White(),
                                 .bottom = Color::Hex(0xece7fa)};

/// Gives the first answer and takes the dialogue away.
class Question : public Component {
 public:
  explicit Question(std::function<void(bool)> onAnswer) : onAnswer(std::move(onAnswer)) {}

  void Confirm() { Answer(true); }
  void Cancel() { Answer(false); }

 private:
  // The system's back action counts as a refusal, so leaving the dialogue that way still gives the
  // caller an answer.
  void OnEnable() override { ListenWhileEnabled(Input::OnSystemBack, &Question::Cancel); }

  void Answer(bool confirmed) {
    // Lets one answer through. If Confirm is followed by a back press before the object is gone,
    // the second call stops here and the callback gets just true.
    if (Object().IsDoomed()) return;
    // Doomed before the callback runs, so a callback that asks again finds this dialogue already
    // on its way out. The component must outlive this call, as onAnswer is read from it below.
    Object().Destroy();
    Audio::Play(AudioNames::ButtonTap);
    onAnswer(confirmed);
  }

  std::function<void(bool)> onAnswer;
};

void AddHeader(SceneObject& body) {
  Kit::AddImage(body, "icons/cart", At::TopLeft({}, {52, 52}), kMutedInk);
  Kit::AddText(body, "SIMULATED STORE", Theme::kLabel.Sized(36).Colored(kMutedInk),
               At::TopEdge(52, {.left = 72}))
      .Align(HorizontalAlign::Left);
  Kit::AddPanel(body, Theme::Flat(kMutedInk.WithAlpha(0.25f)), At::TopEdge(2, {.top = 76}));
}

void AddProduct(SceneObject& body, const StoreProduct& product) {
  constexpr TextStyle kName = Theme::kHeading.Colored(Theme::kInk).Shadowed({});
  SceneObject& row = body.AddChild("Product", At::TopEdge(150, {.top = 104}));
  Kit::AddImage(row, "brand/icon", At::Left({}, {150, 150}));
  // The product's texts are not written here, so they go through Literal, unlike the notice, whose
  // bold tag is meant as markup. The insets clear the neighbours: 150 for the icon plus 28 on the
  // left, 210 for the price plus 20 on the right.
  Kit::AddText(row, RichText::Literal(product.title), kName, At::TopEdge(60, {178, 16, 230, 0}))
      .Align(HorizontalAlign::Left);
  Kit::AddText(row, RichText::Literal(product.description), Theme::kBody.Sized(34).Colored(kMutedInk),
               At::BottomEdge(48, {178, 0, 230, 20}))
      .Align(HorizontalAlign::Left);
  Kit::AddText(row, RichText::Literal(product.priceText), kName.Sized(64), At::RightEdge(210))
      .Align(HorizontalAlign::Right);
}

void AddNotice(SceneObject& body) {
  // The product row ends at 104 + 150 = 254, and 28 more units of space give the top of 282.
  SceneObject& notice =
      Kit::AddPanel(body, Theme::Flat(Color::Hex(0xd5f4f8), 22), At::TopEdge(116, {.top = 282})).Object();
  Kit::AddImage(notice, "icons/info", At::Left({28, 0}, {56, 56}), Color::Hex(0x00839b));
  Kit::AddText(
      notice,
      "<b>This purchase is simulated and takes no money.</b>\nConfirm, and the coins are yours for free.",
      Theme::kBody.Sized(34).Colored(Theme::kInk), At::Fill({108, 12, 24, 12}))
      .Align(HorizontalAlign::Left);
}

}  // namespace

void StoreDialogView::Ask(const StoreProduct& product, std::function<void(bool)> onAnswer) {
  // The lambda captures the product and the callback by reference, so it has to run before Ask
  // returns. Question sits on the canvas itself, so destroying its object takes the whole dialogue
  // along.
  SceneManager::Persistent().Instantiate([&](SceneObject& parent) -> SceneObject& {
    SceneObject& canvas = Kit::AddCanvas(parent, "StoreDialog", Theme::kSystemOrder);
    auto& question = canvas.Add<Question>(std::move(onAnswer));

    const Kit::PopupFrame frame =
        Kit::AddPopupFrame(canvas, "Sheet", {.size = {1020, 632}, .closable = false, .sheet = kLightSheet});
    // No popup component is added to this frame, so it is switched on by hand.
    frame.root.SetActive(true);
    Kit::PlayOnEnable(frame.sheet, 0.2f).Move(frame.sheet, {{0, {0, -60}}, {0.2f, {}, Ease::OutCubic}});
    AddHeader(frame.body);
    AddProduct(frame.body, product);
    AddNotice(frame.body);

    SceneObject& buttons = Kit::AddButtonRow(frame);
    Kit::AddButton(buttons, "store-cancel", {.label = "CANCEL"}, Kit::ButtonPlace(444))
        .OnClick(question, &Question::Cancel);
    Kit::AddButton(buttons, "store-confirm", {.label = "CONFIRM", .tone = Kit::Tone::Green},
                   Kit::ButtonPlace(444))
        .OnClick(question, &Question::Confirm);
    return canvas;
  });
}
