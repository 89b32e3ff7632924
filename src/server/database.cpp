/*
 * Opens the data file and gives a new one its tables. The steps have a fixed order: the file is
 * created with private permissions before SQLite opens it, the tables are made in one transaction,
 * and the journal is configured after that. A file that holds something else is refused, not
 * altered.
 */
#include "server/database.h"

#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

#include "server/settings.h"

namespace server {
namespace {

// How long a statement waits for another connection's lock before it fails.
constexpr int kBusyTimeoutMs = 5000;
// Must equal the user_version that the end of the schema sets, or a file would be refused the next
// time it is opened.
constexpr int kSchemaVersion = 1;

// Times are milliseconds since 1970, amounts are coins, and a digest is a secret's SHA-256.
constexpr const char* kSchema = R"sql(
CREATE TABLE players(
  id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created INTEGER NOT NULL, last_login INTEGER NOT NULL,
  display_name TEXT NOT NULL DEFAULT '', avatar TEXT NOT NULL DEFAULT '', country TEXT NOT NULL DEFAULT '',
  push_token TEXT NOT NULL DEFAULT '', data_version INTEGER NOT NULL DEFAULT 0,
  banned INTEGER NOT NULL DEFAULT 0, deleted INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;

CREATE TABLE identities(
  kind INTEGER, digest TEXT, player TEXT NOT NULL, public_id TEXT NOT NULL, PRIMARY KEY(kind, digest));
CREATE INDEX identities_by_player ON identities(player, kind);

CREATE TABLE tokens(digest TEXT PRIMARY KEY, kind INTEGER NOT NULL, player TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE INDEX tokens_by_player ON tokens(player, kind);

CREATE TABLE user_data(player TEXT, key TEXT, value TEXT NOT NULL, PRIMARY KEY(player, key));
CREATE TABLE title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE statistics(player TEXT, name TEXT, value INTEGER NOT NULL, PRIMARY KEY(player, name)) WITHOUT ROWID;
CREATE INDEX statistics_by_rank ON statistics(name, value DESC, player);

CREATE TABLE sales(
  player TEXT, transaction_id TEXT, product TEXT NOT NULL, cents INTEGER NOT NULL,
  PRIMARY KEY(player, transaction_id));

CREATE TABLE group_members(player TEXT, group_id TEXT, PRIMARY KEY(player, group_id)) WITHOUT ROWID;
CREATE TABLE group_objects(group_id TEXT, name TEXT, json TEXT NOT NULL, PRIMARY KEY(group_id, name));

CREATE TABLE chat_messages(
  id INTEGER PRIMARY KEY, fingerprint TEXT NOT NULL UNIQUE, author TEXT NOT NULL, payload TEXT NOT NULL);

-- A draw has a row from its first ticket or its settlement on; numbers is null until it is settled.
CREATE TABLE draws(
  id INTEGER PRIMARY KEY, ticket_count INTEGER NOT NULL DEFAULT 0, numbers TEXT,
  minor REAL, major REAL, grand REAL);
CREATE INDEX unsettled_draws ON draws(id) WHERE numbers IS NULL;

CREATE TABLE tickets(
  draw INTEGER, player TEXT, slot INTEGER, numbers TEXT NOT NULL, bet REAL NOT NULL,
  PRIMARY KEY(draw, player, slot)) WITHOUT ROWID;

CREATE TABLE ball_winners(
  draw INTEGER, ball INTEGER, place INTEGER, player TEXT NOT NULL, win REAL NOT NULL, hits INTEGER NOT NULL,
  total REAL NOT NULL, PRIMARY KEY(draw, ball, place)) WITHOUT ROWID;

CREATE TABLE day_winners(
  day INTEGER, player TEXT, win REAL NOT NULL, hits INTEGER NOT NULL, total REAL NOT NULL,
  PRIMARY KEY(day, player)) WITHOUT ROWID;
CREATE INDEX day_winners_by_win ON day_winners(day, win DESC, player);

CREATE TABLE jackpot_wins(
  draw INTEGER, tier INTEGER, player TEXT, amount REAL NOT NULL, PRIMARY KEY(draw, tier, player)) WITHOUT ROWID;

PRAGMA user_version = 1;
)sql";

// SQLite would create a file that everybody can read; its journals take the file's mode.
const std::filesystem::path& CreatePrivately(const std::filesystem::path& file) {
  // SQLite would take an empty name for a temporary database and lose the data on closing.
  if (file.empty()) throw std::runtime_error("it has no name");
  // This name stands for no file, and creating one would leave a stray file on the disk.
  if (file == kInMemory) return file;
  // With O_EXCL an existing file makes this call fail and stays as it is. The failure is not
  // reported here: if there is still no usable file, SQLite's own opening throws.
  if (const int descriptor = open(file.c_str(), O_CREAT | O_EXCL | O_CLOEXEC, 0600); descriptor >= 0) {
    close(descriptor);
  }
  return file;
}

}  // namespace

Database::Database(const std::filesystem::path& file)
    : connection(CreatePrivately(file).string(), SQLite::OPEN_READWRITE, kBusyTimeoutMs) {
  // If two processes open a new file at once, the second waits for the lock and then finds the
  // version already set.
  Transact([this] { CreateTablesIfNew(); });
  // This has to follow the transaction, because SQLite cannot switch to WAL inside one. The
  // synchronous setting belongs to the connection, so it is made at each opening.
  connection.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
}

void Database::CreateTablesIfNew() {
  if (Int("PRAGMA user_version") == kSchemaVersion) return;
  // A new file has version 0 and an empty schema. Tables under any other version mean a foreign or
  // incompatible file.
  if (Exists("SELECT 1 FROM sqlite_schema")) throw std::runtime_error("not a data file of this version");
  // Runs in the constructor's transaction, so a failure halfway leaves no tables behind.
  connection.exec(kSchema);
}

}  // namespace server
