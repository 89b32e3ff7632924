/*
 * Keeps settings in one SQLite table of keys and values. Opening checks the file first: a damaged
 * one is renamed out of the way and a fresh one begun, while other failures throw. After that,
 * ReadAll loads the whole table and Write applies a batch of changes, both over the connection
 * that TryOpen left open.
 */
#include "host/sqlite_settings_file.h"

#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/log.h"

namespace {

constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kReplace = "INSERT OR REPLACE INTO settings(key, value) VALUES(?, ?)";

/// SQLite would make it readable by all. Its journal takes the file's mode.
void CreatePrivately(const std::filesystem::path& file) {
  // O_EXCL makes this fail on an existing file, which keeps its mode and contents. The failure is
  // ignored, since opening the database reports any real trouble.
  const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor >= 0) close(descriptor);
}

/// A plain error, from statements that are known to be right, means that the table is not ours.
bool MeansDamage(int errorCode) {
  return errorCode == SQLITE_CORRUPT || errorCode == SQLITE_NOTADB || errorCode == SQLITE_ERROR;
}

void KeepJournalOnClose(SQLite::Database& database, bool keep) {
  // Closing the last connection normally moves the write-ahead log into the database and deletes
  // it. With this flag set, both stay as they are.
  sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, static_cast<int>(keep), nullptr);
}

}  // namespace

SqliteSettingsFile::SqliteSettingsFile(std::filesystem::path file) : path(std::move(file)) {
  if (TryOpen()) return;
  SetAside();
  // The old file is gone from this path by now, so false here means that even a new one fails.
  if (!TryOpen()) throw std::runtime_error(fmt::format("can't create {}", path.string()));
}

SqliteSettingsFile::~SqliteSettingsFile() = default;

bool SqliteSettingsFile::TryOpen() {
  CreatePrivately(path);
  try {
    database =
        std::make_unique<SQLite::Database>(path.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // SQLite quietly falls back to reading alone when it may not write, so this has to be asked.
    // The handler below catches only SQLite's own exceptions, so this error goes to the caller and
    // the file isn't set aside.
    if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
      throw std::runtime_error(fmt::format("can't write to {}", path.string()));
    }
    KeepJournalOnClose(*database, true);  // a damaged file is set aside as it was found
    if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") return false;
    database->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value)");
    // CREATE TABLE IF NOT EXISTS accepts any table of that name. Preparing and stepping a query
    // shows whether this one has the right columns.
    SQLite::Statement(*database, kSelectAll).executeStep();
    KeepJournalOnClose(*database, false);
    return true;
  } catch (const SQLite::Exception& error) {
    if (MeansDamage(error.getErrorCode())) return false;
    throw std::runtime_error(fmt::format("can't open {}: {}", path.string(), error.what()));
  }
}

void SqliteSettingsFile::SetAside() {
  // Closes the connection before its files are renamed. TryOpen has left the journal flag on, so
  // closing doesn't alter them.
  database.reset();
  std::string aside;
  // Takes the first free number: if "damaged-1" exists, the second pass settles on "damaged-2".
  for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  }
  // SQLite finds the log by its name, so one left behind would be taken for the new database's.
  // The main file goes last and is still in place if an earlier rename throws.
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string part = path.string() + suffix;
    if (std::filesystem::exists(part)) std::filesystem::rename(part, aside + suffix);
  }
  Log::Warning(fmt::format("{} is damaged; it was set aside as {}", path.string(), aside));
}

std::map<std::string, SettingValue> SqliteSettingsFile::ReadAll() {
  std::map<std::string, SettingValue> values;
  SQLite::Statement select(*database, kSelectAll);
  while (select.executeStep()) {
    const std::string key = select.getColumn(0).getString();
    const SQLite::Column value = select.getColumn(1);
    // The column has no declared type, so SQLite hands back each value in the type it was stored
    // with. A null yields no entry.
    if (value.isInteger()) {
      values[key] = value.getInt();
    } else if (value.isFloat()) {
      values[key] = static_cast<float>(value.getDouble());
    } else if (!value.isNull()) {
      values[key] = value.getString();
    }
  }
  return values;
}

void SqliteSettingsFile::Write(const Changes& changes) {
  SQLite::Transaction transaction(*database);
  SQLite::Statement replace(*database, kReplace);
  SQLite::Statement remove(*database, "DELETE FROM settings WHERE key = ?");
  for (const auto& [key, value] : changes) {
    // A change without a value deletes its key.
    SQLite::Statement& statement = value ? replace : remove;
    statement.bind(1, key);
    if (value) std::visit([&](const auto& typed) { statement.bind(2, typed); }, *value);
    statement.exec();
    // A statement that has run must be reset before it can be bound again.
    statement.reset();
  }
  // When something above throws, the transaction's destructor rolls back, so a batch is stored
  // whole or not at all.
  transaction.commit();
}
