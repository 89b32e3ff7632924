#pragma once

#include <string>

#include "backend/playfab_login.h"
#include "platform/component.h"

class Button;

/// What the Facebook and Apple buttons share: after the sign-in they take the account and download its save,
/// and when the account has changed the player chooses between the two saves. The steps go on to their end
/// even if the button's scene does not.
class IdentityButton : public Component {
 public:
  Button* button = nullptr;
  SceneObject* loader = nullptr;  ///< Shown from the press to any of its ends.

 protected:
  struct Provider {
    const char* name;
    void (*login)(PlayFabLogin::Outcomes);
    const char* loggedInLog;
    const char* linkedLog;
    const char* conflictLog;
    /// Each may be left out, and none may rely on the button still being there.
    Action onLinked;
    Action onFinished;  ///< Not after a conflict or a failed download.
    Action onFailure;
    /// Whether the loader waits for the save after a switch of accounts; without it, it does not.
    bool (*keepsLoaderAfterSwitch)() = nullptr;
  };

  void SignIn(Provider provider);

 private:
  static void DownloadPlayerPrefs(const Provider& provider, bool forceMerge, Action hideLoader);
};
