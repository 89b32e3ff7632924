#pragma once

#include <array>
#include <vector>

#include "foundation/standard_popup.h"

class PaytableCell;
class Text;

/// The current mode's rules on one tab, and its whole paytable on the other.
class RulesPopup : public StandardPopup {
 public:
  enum class TabModes { ModeRules, Paytables };

  static inline Ref<RulesPopup> instance;

  Text* headlineText = nullptr;
  /// The selected and the unselected look of each tab.
  SceneObject* tabRulesOn = nullptr;
  SceneObject* tabRulesOff = nullptr;
  SceneObject* tabPaytableOn = nullptr;
  SceneObject* tabPaytableOff = nullptr;
  std::vector<Text*> paytableTabTexts;  ///< The label of each of that tab's looks.

  SceneObject* modeRules = nullptr;  ///< The rules page. Its texts wrap, and are long enough to scroll.
  Text* ruleSetText = nullptr;
  /// Shown only below a variant's own rules: a divider, a caption, and the Classic rules.
  SceneObject* line = nullptr;
  SceneObject* refresher = nullptr;
  Text* secondRuleSetText = nullptr;

  SceneObject* paytable = nullptr;  ///< The paytable page.
  /// As `[picks - 1][catches]`. The cells' borders expect the picks to run across and the catches down.
  std::array<std::array<PaytableCell*, 11>, 10> paytableItems{};

  static void Show(TabModes tab);
  void OnPaytableTabPressed();
  void OnModeRulesTabPressed();

 private:
  void OnLateUpdate() override;
  void Init();
  void SwitchTabs(TabModes mode);
  void SetTabs(TabModes mode);
  void InitModeRules();
  void InitPaytables();
};
