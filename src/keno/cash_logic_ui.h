#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/picture.h"

class Image;
class Text;
class WinSoundLoopHandler;

/// Shows the balance, the bet and the win. A round is over when its win has been counted up, so this also
/// sets the pace of auto-play. Its object stays active, and also carries a `WinSoundLoopHandler`.
class CashLogicUI : public Component {
 public:
  static inline Event<> OnCashlogicUIInit;
  /// Around the balance's count-up after a payout, in this order; all at once when nothing was won.
  static inline Event<> OnBeforeTicking;
  static inline Event<> OnAfterTicking;
  static inline Event<> OnFinishedTickingCoinBalance;
  /// The win's own count-up has ended or was cut short.
  static inline Event<> AfterWinTicking;
  static inline Event<> OnCurrentBonusGameWinTickingFinished;

  /// The balance is counting up after a payout.
  static inline bool isTickingWins = false;

  Text* availableCreditAmountText = nullptr;  ///< The balance. Its object is hidden during free games.
  Text* currBetValueText = nullptr;           ///< The value of one credit, such as "25c".

  SceneObject* winAmountTextHolder = nullptr;   ///< The win row, shown while there is a win.
  Text* winAmountText = nullptr;                ///< "WIN 40", or with eggs "WIN 10 X 4".
  SceneObject* vidirirRewardBonusUI = nullptr;  ///< The egg row beside such a win. Only Vidirir needs it.
  std::vector<SceneObject*> vidirirEggs;        ///< Its three eggs; as many show as were drawn.

  /// The credits of a round, "BET 3". The second holder replaces the first at the highest increment.
  SceneObject* betAmountHolder = nullptr;
  Text* betAmountText = nullptr;
  SceneObject* bet10AmountHolder = nullptr;
  Text* bet10AmountText = nullptr;

  /// The labels of the increment and the max-bet button: "BET 1" and "BET 10".
  Text* bet1ButtonText = nullptr;
  Text* bet10ButtonText = nullptr;
  /// Their backgrounds. In Davezavor Evu both take `cleoMaxSprite`, and the labels turn red.
  Image* bet1Button = nullptr;
  Image* bet10Button = nullptr;
  PictureRef cleoMaxSprite;

  /// For a button over the balance: switches it between credits and money.
  void OnCreditTextPressed();

 private:
  void OnStart() override;
  void OnDisable() override;
  void Listen();

  void InitBetButtons();
  void UpdateBetAmount();
  void UpdateCurrBetValue();

  static double GetCurrCredit();
  static double GetCustomCurrCredit(double customCash);
  void UpdateAvailableCreditAmount();
  void UpdateAvailableCreditAmountText(double oldValue, double newValue);
  void UpdateAvailableCreditAmountTextWin(double oldValue, double newValue);
  void CountBalance(double oldValue, double newValue, float seconds, Action onFinished,
                    std::string_view name);
  void EndBalanceCount();

  static float CreditWinTickerTime();
  void ShowWinAmount(double credits);
  void ShowWinAmountBonus(double credits);
  void ShowEggs(int count);
  void CountWin(double credits, std::string suffix, const Event<>& finished);
  void HideWinAmount();
  void StopTicking();
  void ToggleTextUIs(bool state);

  WinSoundLoopHandler* winSoundLoopHandler = nullptr;
  double winAmount = 0;
  std::string postWinString;
};
