#pragma once

#include <map>
#include <vector>

#include "keno/standard_paytable.h"

class EditTicketsOverlay;
class PaytableItem;

/// The paytable panel: a row for each paying catch count of the current picks, lit as the balls land. Its
/// static side looks up the tables, and works without a panel too.
class Paytable : public Component {
 public:
  static constexpr int kMostRows = 7;

  static inline Ref<Paytable> instance;

  /// At least `kMostRows`. The first shows the fewest catches; those not needed are hidden.
  std::vector<PaytableItem*> paytableItems;
  std::vector<StandardPaytable*> allPaytables;  ///< See `AddAllPaytables`.
  bool isLiveKeno = false;
  EditTicketsOverlay* editTicketsOverlay = nullptr;  ///< Only when `isLiveKeno`.

  /// The current panel's table of that mode, if there is one.
  static const IPaytable* GetPaytable(GameModeType type);
  /// Of Live Keno, or of the running video game.
  static const CatchMap& GetActivePaytable(int currPick, bool liveKeno);
  /// Whether a Live Keno ticket with that many picks can be played.
  static bool IsValidPick(int currPick);
  static double GetSpecialWinMultiplier(int matches);
  /// The fewest catches above 0 that pay; the largest int when none do.
  static int GetLowestNeededHitCount(int currPick);

  /// For the panel's button.
  void OnPaytablePressed();

 private:
  void OnCreate() override { instance = this; }
  void OnEnable() override;
  void OnStart() override { PaytableUpdate(); }
  void PaytableUpdate();
  void ShowRows(const CatchMap& wins, double factor);
  void HighlightWinBracket(int matches);
  void ResetPaytableColor();

  std::map<int, std::size_t> matchesToIndex;
};
