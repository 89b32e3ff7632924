/*
 * Handles the taps on a carousel card and its dot. A dot raises its own event, which the card
 * passes on as a static one with its type added, so that a single listener can serve the whole
 * carousel. The card also carries its decorations along when it is enabled or disabled, and the
 * bucket's card animates according to whether it is in view.
 */
#include "lobby/carousel/cycle_module_element.h"

#include "foundation/audio_names.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "lobby/carousel/lobby_cycle_module.h"
#include "lobby/favorite_game_mode_parser.h"
#include "lobby/gamemode_selection.h"
#include "lobby/offers/live_ops_pack_data.h"
#include "lobby/offers/special_offer_popup.h"
#include "lobby/shop/shop.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/button.h"
#include "platform/particle_emitter.h"

void PagerDot::OnDotPressed() {
  Audio::Play(AudioNames::ButtonTap);
  OnPagerDotPressed.Invoke();
}

void PagerDot::SetIsActive(bool isActive) const {
  // An inactive dot stays faintly visible, at an alpha of 20/255, about 0.08.
  image->color = Color::White(isActive ? 1 : 20.0f / 255);
  button->SetInteractable(!isActive);
}

void CycleModuleElement::OnEnable() {
  ShowCompanions(true);
  ListenWhileEnabled(dot->OnPagerDotPressed, [this] { OnPagerDotPressed.Invoke(type); });
  if (type == Type::Bucket) {
    ListenWhileEnabled(LobbyCycleModule::OnBucketViewChanged, &CycleModuleElement::OnBucketViewChanged);
  }
}

void CycleModuleElement::ShowCompanions(bool shown) const {
  // These objects do not follow the card's active state by themselves, so OnEnable and OnDisable
  // switch them here.
  for (SceneObject* companion : {background, innerBorder, &dot->Object()}) companion->SetActive(shown);
}

void CycleModuleElement::OnBucketViewChanged(bool inView) const {
  if (goldenBucketAnim) goldenBucketAnim->Play(inView ? "GoldenBucketShakeAnim" : "GoldenBucketIdleAnim");
  // The animator and the emitter are optional independently of each other, hence the separate
  // checks.
  if (!coinEmitter) return;
  if (inView) {
    coinEmitter->Play();
  } else {
    coinEmitter->Stop();
    coinEmitter->Clear();
  }
}

void CycleModuleElement::OnSpecialOfferPressed() {
  Audio::Play(AudioNames::ButtonTap);
  SpecialOfferPopup::Show(LiveOpsPackData::CurrentLiveOpsPack());
}

void CycleModuleElement::OnFreeCoinsButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  Shop::Show();
}

void CycleModuleElement::OnBucketButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GoldenBucketMaxedOutPopup::Show();
}

void CycleModuleElement::OnFavoriteGameButtonPressed() {
  Audio::Play(AudioNames::ButtonTap);
  // The pair holds the mode first and the number of games played second.
  GamemodeSelection::Enter(FavoriteGameModeParser::FavoriteModeTuple().first);
}
