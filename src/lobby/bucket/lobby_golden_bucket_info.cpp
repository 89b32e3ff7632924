/*
 * Keeps the lobby's bucket in step with BucketHandler. Init redraws everything from the current
 * values and keeps no state of its own, so OnEnable and both events can share it, and a tap opens
 * the popup that sells the bucket.
 */
#include "lobby/bucket/lobby_golden_bucket_info.h"

#include "backend/playfab_segments.h"
#include "foundation/audio_names.h"
#include "foundation/number_converter.h"
#include "lobby/bucket/bucket_handler.h"
#include "lobby/bucket/golden_bucket.h"
#include "lobby/bucket/golden_bucket_maxed_out_popup.h"
#include "platform/animator.h"
#include "platform/audio.h"
#include "platform/scene_object.h"
#include "platform/text.h"

void LobbyGoldenBucketInfo::OnEnable() {
  ListenWhileEnabled(BucketHandler::OnBucketValueChanged, &LobbyGoldenBucketInfo::Init);
  ListenWhileEnabled(PlayFabSegments::OnPurchaseSegmentChanged, &LobbyGoldenBucketInfo::Init);
  // Changes made while the component was disabled raised no call here, so it catches up now.
  Init();
}

void LobbyGoldenBucketInfo::Init() {
  const bool full = BucketHandler::BucketMaxedOut();
  bucket->Init();
  bucketValue->SetText(NumberConverter::NumberToCoinString(BucketHandler::BucketCoinValue()));
  maxBadge->SetActive(full);
  anim->Play(full ? kFullState : kFillingState);
}

void LobbyGoldenBucketInfo::OnBucketPressed() {
  Audio::Play(AudioNames::ButtonTap);
  GoldenBucketMaxedOutPopup::Show();
}
