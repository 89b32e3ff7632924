/*
 * Shows the title from the store's product record as literal text.
 */
#include "lobby/shop/purchase_popup.h"

#include "platform/text.h"
#include "services/zoz.h"

void PurchasePopup::Init(const std::string& productId) {
  titleText->SetText(RichText::Literal(ZOZ::purchase.GetPurchaseProduct(productId).title));
}
