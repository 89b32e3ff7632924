/*
 * Turns each analytics or attribution event into one JSON object and appends it as a line to a
 * local file. The public methods shape the fields; `Write` adds the time and opens or rotates the
 * file when needed. `size` follows the file's length, so the limit is checked without asking the
 * disk.
 */
#include "standins/analytics/analytics_journal.h"

#include <nlohmann/json.hpp>

#include "platform/date_time.h"

using Json = nlohmann::ordered_json;

void AnalyticsJournal::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Write({{"event", name}, {"parameters", values}});
}

void AnalyticsJournal::LogForCrashReport(const std::string& line) { Write({{"crashLog", line}}); }

void AnalyticsJournal::Start(AttributionConfig config) {
  isAttributing = true;
  if (config.verbose && config.log) config.log("Attribution events go to " + path.filename().string());
}

void AnalyticsJournal::TrackEvent(const AttributionEvent& event) {
  // Attribution events before `Start` are dropped, not queued; `LogEvent` has no such condition.
  if (!isAttributing) return;
  Json fields{{"token", event.token}, {"parameters", Json::object()}};
  for (const auto& [name, value] : event.callbackParameters) fields["parameters"][name] = value;
  if (event.revenue)
    fields.update({{"revenue", event.revenue->amount}, {"currency", event.revenue->currency}});
  Write(fields);
}

void AnalyticsJournal::Write(const Json& fields) {
  if (!isCollecting) return;
  Json entry{{"time", DateTime::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ")}};
  entry.update(fields);
  const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  if (!file.is_open()) Open();
  if (size + line.size() > maxBytes) {
    std::error_code ignored;  // the game goes on without its analytics
    std::filesystem::rename(path, path.string() + ".old", ignored);
    Open();
    // Still too full when the rename failed or when the line alone exceeds the limit; the line is
    // then dropped.
    if (size + line.size() > maxBytes) return;
  }
  file << line << std::flush;
  size += line.size();
}

void AnalyticsJournal::Open() {
  // `ate` puts the position at the end, so `tellp` counts what earlier runs left. A failed open
  // counts as 0, and the next `Write` tries again.
  file = std::ofstream(path, std::ios::app | std::ios::ate);
  size = file ? static_cast<std::uintmax_t>(file.tellp()) : 0;
}
