#pragma once

#include <string>

#include "foundation/standard_popup.h"

class Text;

/// Names a product as the store does.
class PurchasePopup : public StandardPopup {
 public:
  Text* titleText = nullptr;

  /// The store must be ready.
  void Init(const std::string& productId);
};
