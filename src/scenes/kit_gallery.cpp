/*
 * Lays out samples of the kit's widgets on one screen: three glass shelves with texts and effects,
 * buttons, and inputs, under a bar with the coin display. BuildKitGallery makes one canvas for the
 * screen and one for the sample popup, which is built switched off and turned on by a button on
 * the second shelf. The popup, the switch and the coin button get their handlers here. The coin
 * button reaches beyond the gallery, as it adds cash through GlobalsAccessor.
 */
#include "foundation/globals_accessor.h"
#include "scenes/foundation/coin_widgets.h"
#include "scenes/kit/effects.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/popup_frame.h"
#include "scenes/scenes.h"

using namespace Kit;

namespace {

// The panel's object also carries the column layout, so samples added to it are stacked. Samples
// 520 wide leave 30 on each side of the 580.
SceneObject& AddShelf(SceneObject& row) {
  LinearLayout& shelf =
      AddPanel(row, Theme::kGlass, At::Size(580, 780)).Object().Add<LinearLayout>(Axis::Y, 18);
  return shelf.Object();
}

void AddTextSamples(SceneObject& shelf) {
  AddText(shelf, "Starnolia", Theme::kScript, At::Size(520, 110));
  AddText(shelf, "A TITLE", Theme::kTitle, At::Size(520, 70));
  AddText(shelf, "<s>5,000</s> 12,500<sprite=0>", Theme::kAmount, At::Size(520, 64));
  AddText(
      shelf,
      "$<mspace=.6em>1</mspace>,<mspace=.6em>118</mspace> <size=70%><color=#00f3ff>a heading</color></size>",
      Theme::kHeading, At::Size(520, 56));
  AddText(shelf, "A LABEL THAT IS MUCH TOO LONG FOR ITS PLACE SHRINKS", Theme::kLabel, At::Size(520, 40));
  // RichText::Literal guards the inserted part: without it the b tags would turn the word bold, as
  // they do earlier in the same text.
  AddParagraph(shelf,
               "Reading text <b>wraps</b>, takes <color=yellow>colours</color> and emoji 🍀, and shows a "
               "player's " +
                   RichText::Literal("<b>tags</b>") + " literally.",
               Theme::kBody, At::Size(520, 150));
  SceneObject& effects = shelf.AddChild("Effects", At::Size(520, 130));
  AddRays(effects, Theme::kGold, At::Center({-170, 0}, {220, 220}));
  Pulse(AddImage(effects, "coins/coin", At::Center({-170, 0}, {96, 96})).Object());
  AddSpinner(effects, At::Center({-30, 0}, {80, 80}));
  AddImage(effects, "Flags/DE", At::Center({90, 0}, {90, 90}));
  AddBadge(effects, "30", At::Center({200, 0}, {56, 56}));
  AddSparkles(effects, At::Fill());
}

void AddButtonSamples(SceneObject& shelf, SceneObject& popup) {
  AddButton(shelf, "open-popup", {.label = "POPUP", .icon = "icons/play", .tone = Tone::Gold}, ButtonPlace())
      .OnClick(popup, [&popup] { popup.SetActive(true); });
  AddButton(shelf, "green", {.label = "$4.99", .tone = Tone::Green}, ButtonPlace());
  AddButton(shelf, "violet", {.label = "QUICK PICK"}, ButtonPlace());
  AddButton(shelf, "cyan", {.label = "RULES", .icon = "icons/book", .tone = Tone::Cyan}, ButtonPlace());
  AddButton(shelf, "disabled", {.label = "DISABLED"}, ButtonPlace()).button->SetInteractable(false);
  SceneObject& icons = AddRow(shelf, Theme::kGap, ButtonPlace()).Object();
  const LayoutRect place = At::Center({}, Theme::kIconButtonSize);
  AddIconButton(icons, "home", "home", place);
  AddIconButton(icons, "gift", "gift", place, Tone::Pink);
  AddIconButton(icons, "stop", "stop", place, Tone::Red);
}

void AddInputSamples(SceneObject& shelf) {
  AddTextInput(shelf, "field", "Type here", At::Size(500, 84));
  AddChooser(shelf, "chooser", At::Size(500, 84)).SetOptions({"Slow", "Normal", "Fast"});

  const Switch toggle = AddSwitch(shelf, "switch", At::Size(160, 72));
  // With off showing, the first line turns on to true and the second turns off to false; the next
  // click reverses that. The second line reads the state just set, so exactly one look is switched
  // on after a click, even if both started hidden.
  toggle.skin.OnClick(shelf, [toggle] {
    toggle.on.SetActive(toggle.off.ActiveSelf());
    toggle.off.SetActive(!toggle.on.ActiveSelf());
  });

  ScrollArea& list = AddScrollList(shelf, "list", Axis::Y, Theme::kSmallGap, At::Size(500, 400));
  for (int row = 1; row <= 12; ++row) {
    // Width 0 will do, since a vertical list stretches its children. Twelve cards of 76 make 912
    // before the gaps, more than the 400 in view, so there is something to scroll.
    SceneObject& card = AddPanel(*list.content, Theme::kCard, At::Size(0, 76)).Object();
    AddText(card, "Row " + std::to_string(row), Theme::kBody);
  }
}

SceneObject& AddPopupSample(SceneObject& canvas) {
  const PopupFrame frame = AddPopupFrame(canvas, "Sample", {.title = "A POPUP", .size = {1000, 460}});
  AddParagraph(frame.body, "Every popup is a sheet like this one, over a dimmed screen.", Theme::kBody,
               kAboveButtons);
  SceneObject& buttons = AddButtonRow(frame);
  // Binds to the scene object behind frame.root and not to the local frame, so the handlers do not
  // depend on this function's variables.
  const auto hide = [&root = frame.root] { root.SetActive(false); };
  AddButton(buttons, "cancel", {.label = "CANCEL"}, ButtonPlace()).OnClick(frame.root, hide);
  AddButton(buttons, "ok", {.label = "OK", .tone = Tone::Gold}, ButtonPlace()).OnClick(frame.root, hide);
  // No StandardPopup sits on this frame to handle closing, so the button is wired by hand. It is
  // not null, because a PopupLook is closable by default.
  frame.close->OnClick(frame.root, hide);
  AddConfetti(frame.root, At::Size(400, 0));
  return frame.root;
}

void AddCoinSamples(SceneObject& screen, SceneObject& topBar) {
  constexpr double kGift = 10'000;
  CoinBalance& balance = BuildCoinBalance(topBar, At::Right({-Theme::kMargin, 0}, kCoinBalanceSize));
  CoinsExplosionTarget& burst = BuildCoinBurst(screen, balance);
  burst.OnAllCoinsArrived.AddListener(&balance,
                                      [&balance] { balance.anim->Play(CoinBalance::kCompletedState); });
  AddButton(topBar, "credit", {.label = "COINS", .icon = "icons/plus", .tone = Tone::Green},
            At::Left({Theme::kMargin, 0}, {280, 88}))
      .OnClick(burst, [&burst] {
        // The ticking is prepared before the cash is added, and the burst starts last with the
        // same amount. Once its coins have arrived, the listener above plays the balance's
        // completed state.
        GlobalsAccessor::PrepareForGotCoinTicking();
        GlobalsAccessor::AddCashWithEvent(kGift, CashEarnedType::None);
        burst.Init(kGift);
      });
}

}  // namespace

void BuildKitGallery(SceneObject& root) {
  SceneObject& screen = AddCanvas(root, "Screen", Theme::kScreenOrder);
  SceneObject& popups = AddCanvas(root, "Popups", Theme::kPopupOrder);
  AddBackdrop(screen, "backdrops/night");
  SceneObject& shelves = AddRow(screen, Theme::kGap, At::Fill({.top = Theme::kTopBarHeight})).Object();
  AddTextSamples(AddShelf(shelves));
  // Built as an argument, the popup exists before the button that opens it, and it goes on the
  // popup canvas instead of the shelf.
  AddButtonSamples(AddShelf(shelves), AddPopupSample(popups));
  AddInputSamples(AddShelf(shelves));
  SceneObject& topBar = AddTopBar(screen);
  AddImage(topBar, "brand/wordmark", At::Size(380, 108));
  AddCoinSamples(screen, topBar);
}
