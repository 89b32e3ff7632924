#pragma once

#include <optional>
#include <string>

#include "foundation/standard_popup.h"
#include "platform/backend_records.h"

class Text;

enum class MergeDialogueResult { UseLocal, UseCloud };
using MergeDialogueEvent = Event<MergeDialogueResult>;

/// Sets the device's save beside the cloud's, and keeps the one that the player picks. The question stays
/// until it is answered: it follows a change of scene, and from a game scene it leads to the lobby.
class PlayfabMergeUI : public StandardPopup {
 public:
  static inline Ref<PlayfabMergeUI> instance;
  /// Raised when the choice has been carried out.
  static inline MergeDialogueEvent OnDialogueChoiceMade;

  Text* LocalDate = nullptr;
  Text* LocalCash = nullptr;
  SceneObject* localMostRecent = nullptr;
  Text* CloudDate = nullptr;
  Text* CloudCash = nullptr;
  SceneObject* cloudMostRecent = nullptr;

  /// When the cloud holds no save to choose, the local one is chosen at once and nothing is shown.
  static void Show(const GetUserDataResult& remoteData);
  static bool IsAsking() { return question.has_value(); }

  void UseCloudButtonPressed();
  void UseLocalSaveButtonPressed();

 private:
  static Routine KeepAsking();
  static void Choose(MergeDialogueResult choice);
  void Init(const GetUserDataResult& remoteData);
  void ShowInternal(const std::string& remoteTime, double remoteCash);

  static inline std::optional<GetUserDataResult> question;
  static inline RoutineHandle asking;
};
