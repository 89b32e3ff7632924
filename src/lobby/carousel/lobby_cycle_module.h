#pragma once

#include <array>
#include <vector>

#include "keno/game_mode_type.h"
#include "lobby/carousel/cycle_module_element.h"

class JackpotWinnerEntry;
class ScrollArea;
class Text;
enum class LerpEasing;

/// The lobby's carousel: shows the cards that apply, and slides on by itself, by a swipe or by a dot.
class LobbyCycleModule : public Component {
 public:
  using Type = CycleModuleElement::Type;

  /// The bucket's card has come into view, or left it.
  static inline Event<bool> OnBucketViewChanged;

  CycleModuleSlider* moduleSlider = nullptr;
  ScrollArea* scrollRect = nullptr;
  /// The row of cards, and the two rows of their decorations, which move with it.
  SceneObject* content = nullptr;
  SceneObject* backgroundHolder = nullptr;
  SceneObject* innerBorderHolder = nullptr;
  SceneObject* pagerHolder = nullptr;
  std::array<CycleModuleElement*, 5> elementHolders{};  ///< By type.

  Text* specialOfferTimer = nullptr;
  std::array<SceneObject*, kGameModeNames.size()> gameModeLogos{};
  Text* gameModePlayedText = nullptr;
  std::vector<JackpotWinnerEntry*> jackpotWinnerEntries;
  SceneObject* jackpotWinnersLoader = nullptr;  ///< Shown while there are no winners.
  float autoSlideTime = 6;

  /// Shows the cards that apply now, and returns the view to one of them.
  void UpdateElements();
  void PagerDotPressed(Type type);

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;

  SceneObject& Card(Type type) const { return elementHolders[static_cast<std::size_t>(type)]->Object(); }
  std::vector<Type> ActiveCards() const;
  void ShowFavoriteGame() const;
  void ShowJackpotWinners(std::size_t count) const;
  Routine ResetViewAtEndOfFrame();
  void BringIntoView(Type type, LerpEasing easing);
  void CheckSlideUpdate();
  void SlideOn();

  // The view outlives the lobby, so that a player comes back to the same card.
  static inline Type oldActiveElementType = Type::SpecialOffer;
  static inline Vec2 oldPosition;

  RoutineHandle moveRoutine;
  float autoSlideCounter = 0;
  bool pauseAutoSlide = false;
};
