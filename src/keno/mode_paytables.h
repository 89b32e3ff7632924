#pragma once

#include <vector>

#include "keno/standard_paytable.h"

class Text;

class PaytableClassic : public StandardPaytable {
 public:
  PaytableClassic();
};

class PaytableLiveKeno : public StandardPaytable {
 public:
  PaytableLiveKeno();
};

class PaytableVidirir : public StandardPaytable {
 public:
  PaytableVidirir();
  double GetSpecialWinMultiplier(int matches) const override;
};

class PaytableDizovezuz : public StandardPaytable {
 public:
  PaytableDizovezuz();
  double GetBonusGameMultiplier() const override { return 2; }
};

class PaytableDizovezuzMax : public StandardPaytable {
 public:
  PaytableDizovezuzMax();
};

class PaytableTripleTrouble : public StandardPaytable {
 public:
  PaytableTripleTrouble();
  double GetBonusGameMultiplier() const override { return 3; }
};

/// A table with the power ball's display. The template of a power mode adds one, on an object that stays
/// active, and sets `bonusUI` and the fields below, which lie inside it. Without `bonusUI` it shows nothing.
class PowerBallPaytable : public StandardPaytable {
 public:
  SceneObject* bonusUISpecial = nullptr;       ///< Shown when the power ball is a pick.
  SceneObject* bonusUISpecialSmall = nullptr;  ///< Shown while it is awaited, and when it has missed.
  SceneObject* bonusUISpecialSpark = nullptr;  ///< Shown while it is awaited.
  std::vector<Text*> bonusUINumbers;           ///< Show its number, once it is known.

 protected:
  using StandardPaytable::StandardPaytable;

 private:
  void ToggleBonusUI(BonusUIState state, int number) override;
};

class PaytablePower : public PowerBallPaytable {
 public:
  PaytablePower();
};

class PaytableFirePower : public PowerBallPaytable {
 public:
  PaytableFirePower();
};

/// The mode's table, outside any scene.
const StandardPaytable& PaytableOf(GameModeType mode);

/// Adds all eight tables to the object, for `Paytable::allPaytables`.
std::vector<StandardPaytable*> AddAllPaytables(SceneObject& object);
