#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One ticket for one draw of Live Keno.
struct LiveKenoTicketData {
  int drawNumber = 0;
  int ticketIndex = 0;       ///< Its slot in the rack, from 0.
  std::vector<int> numbers;  ///< In the order in which they were picked.
  double betAmount = 0;

  /// The JSON array in which tickets are stored, and in which the server returns them.
  static std::string ListToJson(const std::vector<LiveKenoTicketData>& tickets);
  /// Nothing when the text is no such array.
  static std::optional<std::vector<LiveKenoTicketData>> ListFromJson(std::string_view json);

  /// "<player>-<draw>-<slot>", for whoever is logged in now.
  std::string GetTicketID() const;
  std::string DebugOutput() const;

  bool operator==(const LiveKenoTicketData&) const = default;
};
