#pragma once

#include <string>

#include "platform/component.h"

class Text;

/// One cell of the rules popup's grid. It never shows `borderTop` itself: that is built shown in the top row.
class PaytableCell : public Component {
 public:
  enum class JackpotType { minor, major, grand };

  Text* cellText = nullptr;                ///< Its object fills the cell.
  SceneObject* centerLineBig = nullptr;    ///< For more catches than picks; spans the cell's width.
  SceneObject* centerLineSmall = nullptr;  ///< For catches that pay nothing.
  SceneObject* borderLeft = nullptr;
  SceneObject* borderRight = nullptr;
  SceneObject* borderBottom = nullptr;
  SceneObject* borderTop = nullptr;

  void SetCellText(std::string text, bool mostBottom);
  void SetLastCellText(std::string text);
  void SetCellStrikeThrough(bool mostBottom);
  void OutOfRangeStrikeThrough();
  /// Live Keno only: names the jackpot that the cell to its right wins on top.
  void SetJackpotCell(JackpotType type);
  /// Live Keno only: shortens the stroke, to make room for the grand jackpot's name.
  void SetGrandJackpotCellNeigbour();

 private:
  void SetContent(std::string text, const SceneObject* line);
  void ShowBorders(bool mostBottom);
  void HideBorders();
};
