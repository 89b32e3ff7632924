/*
 * Builders for three popups about coins and purchases, which each return the popup's component for
 * further wiring.
 */
#pragma once

#include "lobby/popups/claim_gift_popup.h"
#include "lobby/popups/not_enough_credits_popup.h"
#include "lobby/shop/purchase_popup.h"

ClaimGiftPopup& BuildClaimGiftPopup(SceneObject& canvas);
NotEnoughCreditsPopup& BuildNotEnoughCreditsPopup(SceneObject& canvas);
PurchasePopup& BuildPurchasePopup(SceneObject& canvas);
