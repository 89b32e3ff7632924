#pragma once

#include "server/call.h"

/// What a player has bought, and the segment and the offers that follow from it.
namespace server {

int64_t LifetimeCents(Database& db, const std::string& player);

/// Counts each transaction once, however often the store reports it.
JsonText ReportSale(const Call& call);

JsonText GetPurchaseSegment(const Call& call);
/// The pack one step up the price ladder from the one that the player bought last.
JsonText GetNextLiveOpsOffer(const Call& call);

}  // namespace server
