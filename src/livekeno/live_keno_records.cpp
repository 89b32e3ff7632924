/*
 * Small helpers on the records: picking a jackpot by type, listing the balls in draw order, and
 * turning times and tickets into text.
 */
#include "livekeno/live_keno_records.h"

#include "foundation/number_format.h"

double JackpotValues::Of(JackpotType type) const {
  if (type == JackpotType::Grand) return grandJackpot;
  return type == JackpotType::Major ? majorJackpot : minorJackpot;
}

std::vector<int> LiveKenoDrawOutcome::Numbers() const {
  std::vector<int> numbers;
  numbers.reserve(roundsList.size());
  for (const LiveKenoDrawRound& round : roundsList) numbers.push_back(round.roundNumber);
  return numbers;
}

std::string JackpotWinnerData::GetTimeSpanString() const {
  // Only the largest unit is shown: 26 hours give "1d ago". Less than a minute gives "now", and so
  // does a win dated ahead of the device's clock.
  const TimeSpan span = DateTime::UtcNow() - windate;
  if (span.Days() > 0) return std::to_string(span.Days()) + "d ago";
  if (span.Hours() > 0) return std::to_string(span.Hours()) + "h ago";
  if (span.Minutes() > 0) return std::to_string(span.Minutes()) + "m ago";
  return "now";
}

std::string TicketEntry::DebugOutput() const {
  std::string text = ticketID + "/" + NumberFormat::General(bet) + "/";
  for (const int number : ticketNumbers) text += std::to_string(number) + "_";
  return text;
}
