/*
 * Asks the player which save to keep, the device's or the cloud's, and has PlayFabDataSync carry
 * out the answer. Show puts the download into the shared question and starts one global routine,
 * which brings up the popup in whatever scene has one. Choose empties the question, and that is
 * also what ends the routine.
 */
#include "backend/playfab_merge_ui.h"

#include "backend/cloud_save_record.h"
#include "backend/lobby_return.h"
#include "backend/login_handler.h"
#include "backend/playfab_data_sync.h"
#include "backend/playfab_dictionary_serializer.h"
#include "foundation/audio_names.h"
#include "foundation/globals_accessor.h"
#include "foundation/number_converter.h"
#include "foundation/number_format.h"
#include "foundation/qb_time.h"
#include "foundation/routine_helper.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/rich_text.h"
#include "platform/scene_object.h"
#include "platform/text.h"

namespace {

std::string SaveTimeOf(const GetUserDataResult& remoteData) {
  return CloudSaveRecord::ValueOf(remoteData, CloudSaveRecord::lastTimeSavedKey);
}

}  // namespace

void PlayfabMergeUI::Show(const GetUserDataResult& remoteData) {
  // Set before the check for an empty save, because Choose takes the download from here.
  question = remoteData;
  if (instance && instance->SceneObjectActive()) instance->Hide();  // it shows an older download
  if (SaveTimeOf(remoteData).empty() || PlayFabDataSync::DeserializeActualSaveData(remoteData).empty()) {
    Log::Info("REMOTE DATA IS EMPTY");
    return Choose(MergeDialogueResult::UseLocal);
  }
  // A routine that is already running picks up the new question by itself, so a second one is
  // never started beside it.
  if (!asking.IsRunning()) asking = RoutineHelper::StartGlobalRoutine(KeepAsking());
}

// Looks again every frame, since a change of scene can take the popup away while the question is
// open.
Routine PlayfabMergeUI::KeepAsking() {
  while (question) {
    if (!instance) {
      ReturnToLobbyBetweenRounds();
    } else if (!instance->SceneObjectActive()) {
      instance->InternalShow();
      instance->Init(*question);
    }
    co_await NextFrame{};
  }
}

void PlayfabMergeUI::Init(const GetUserDataResult& remoteData) {
  const auto cash = FindInSave(PlayFabDataSync::DeserializeActualSaveData(remoteData), PlayerPrefKeys::CASH);
  // A save without cash, or with cash that is not a number, is shown as 0.
  ShowInternal(SaveTimeOf(remoteData), NumberFormat::TryParse<double>(cash.value_or("")).value_or(0));
}

void PlayfabMergeUI::ShowInternal(const std::string& remoteTime, double remoteCash) {
  const DateTime localTime = GlobalsAccessor::LastTimeUploaded();
  LocalDate->SetText(localTime == DateTime::MinValue() ? "Never" : localTime.ToString());
  LocalCash->SetText(NumberConverter::ShowTotalCurrency(GlobalsAccessor::Cash()));
  CloudDate->SetText(RichText::Literal(remoteTime));
  CloudCash->SetText(NumberConverter::ShowTotalCurrency(remoteCash));

  // Equal times count as local, and exactly one of the two marks is shown.
  const bool localIsNewer = QBTime::Parse(remoteTime) <= localTime;
  localMostRecent->SetActive(localIsNewer);
  cloudMostRecent->SetActive(!localIsNewer);
}

void PlayfabMergeUI::Choose(MergeDialogueResult choice) {
  // The question is emptied before the choice is carried out, so IsAsking is already false for
  // listeners of OnDialogueChoiceMade. Without an open question, value() throws.
  const GetUserDataResult remoteData = std::exchange(question, std::nullopt).value();
  if (choice == MergeDialogueResult::UseCloud) {
    PlayFabDataSync::SolveConflictWithCloudSave(remoteData);
  } else {
    PlayFabDataSync::SolveConflictWithLocalSave(remoteData);
  }
  OnDialogueChoiceMade.Invoke(choice);
}

void PlayfabMergeUI::UseCloudButtonPressed() {
  Log::Info("MergeUI - UseCloudButtonPressed");
  Audio::Play(AudioNames::ButtonTap);
  // With the question answered first, KeepAsking does not bring the hidden popup back.
  Choose(MergeDialogueResult::UseCloud);
  Hide();
}

void PlayfabMergeUI::UseLocalSaveButtonPressed() {
  Log::Info("MergeUI - UseLocalSaveButtonPressed");
  Audio::Play(AudioNames::ButtonTap);
  Choose(MergeDialogueResult::UseLocal);
  Hide();
  // This upload and the event below follow only a pressed button, not the automatic choice made in
  // Show.
  PlayFabDataSync::UploadPlayerPrefKeys(true);
  LoginHandler::OnApplicationFocusHandled.Invoke(-1);
}
