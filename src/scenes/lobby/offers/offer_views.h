/*
 * Declares the builders for the special offer and gift popups.
 */
#pragma once

#include "lobby/offers/coin_gift_popup.h"
#include "lobby/offers/special_offer_popup.h"

SpecialOfferPopup& BuildSpecialOfferPopup(SceneObject& canvas);
CoinGiftPopup& BuildCoinGiftPopup(SceneObject& canvas);
