#pragma once

#include <array>
#include <string>

#include "foundation/events.h"
#include "foundation/standard_popup.h"
#include "platform/picture.h"

class Image;
class Text;
struct LiveOpsPack;

/// Shows and sells a live-ops pack.
class SpecialOfferPopup : public StandardPopup {
 public:
  static inline Ref<SpecialOfferPopup> instance;
  static inline Event<> OnOpen;
  /// Raised with true when it opens.
  static inline EventBool OnToggleSpecialOffer;

  Text* timerText = nullptr;
  Text* coinsBaseText = nullptr;
  Text* bonusText = nullptr;
  Text* coinsNewText = nullptr;
  Text* buyButtonText = nullptr;
  Image* coinIcon = nullptr;
  std::array<PictureRef, 4> coinIcons;
  SceneObject* buttonBuy = nullptr;
  SceneObject* spinner = nullptr;

  /// Stays closed for a text that is no pack.
  static void Show(const std::string& packText) { instance->Open(packText); }
  void OnBuyButtonPressed();

 private:
  void OnActivated() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void Open(const std::string& packText);
  void Fill(const LiveOpsPack& pack);

  std::string offerString;
};
