#pragma once

#include "lobby/slide_panel.h"

/// Opens and closes a slide panel by its buttons and by the back key.
class SideMenu : public Component {
 public:
  SlidePanel* slidePanel = nullptr;

  void OpenButtonPressed() { slidePanel->Show(); }
  void CloseButtonPressed() { slidePanel->Hide(); }

 private:
  void OnLateUpdate() override;

  float closeViaEscapeTimer = 0;
};
