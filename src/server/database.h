#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include <SQLiteCpp/SQLiteCpp.h>

#include "server/clock.h"

namespace server {

/// The text of a statement. Only a constant converts to it, so outside input can only ever be bound.
struct Sql {
  consteval Sql(const char* text) : text(text) {}

  const char* text;
};

/// The data file. Statements are prepared once, and take their arguments in the order of their `?`.
class Database {
 public:
  /// Opens or creates the file; throws when it is unreadable or is not a data file of this version.
  explicit Database(const std::filesystem::path& file);

  /// Runs `work` in one transaction, which an exception rolls back. The write lock is taken at the start, so
  /// another process on the same file makes the transaction wait but never fail halfway.
  template <class Work>
  auto Transact(Work work) {
    SQLite::Transaction transaction(connection, SQLite::TransactionBehavior::IMMEDIATE);
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      transaction.commit();
    } else {
      auto result = work();
      transaction.commit();
      return result;
    }
  }

  /// Returns the number of rows changed.
  int Execute(Sql sql, const auto&... arguments) { return Prepare(sql, arguments...).exec(); }

  template <class... Columns>
  std::vector<std::tuple<Columns...>> Rows(Sql sql, const auto&... arguments) {
    SQLite::Statement& statement = Prepare(sql, arguments...);
    std::vector<std::tuple<Columns...>> rows;
    while (statement.executeStep()) {
      rows.push_back(ReadRow<Columns...>(statement, std::make_integer_sequence<int, sizeof...(Columns)>()));
    }
    return rows;
  }

  template <class... Columns>
  std::optional<std::tuple<Columns...>> Row(Sql sql, const auto&... arguments) {
    auto rows = Rows<Columns...>(sql, arguments...);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
  }

  template <class Column>
  std::optional<Column> Value(Sql sql, const auto&... arguments) {
    auto row = Row<Column>(sql, arguments...);
    if (!row) return std::nullopt;
    return std::get<0>(std::move(*row));
  }

  /// The value of a query that always has one, such as a count.
  int Int(Sql sql, const auto&... arguments) { return Value<int>(sql, arguments...).value(); }

  bool Exists(Sql sql, const auto&... arguments) { return Value<int>(sql, arguments...).has_value(); }

 private:
  template <class... Columns, int... kIndices>
  static std::tuple<Columns...> ReadRow(SQLite::Statement& statement,
                                        std::integer_sequence<int, kIndices...>) {
    return {Read<Columns>(statement.getColumn(kIndices))...};
  }

  template <class T>
  static T Read(const SQLite::Column& column) {
    if constexpr (std::is_same_v<T, std::string>) {
      return column.getString();
    } else if constexpr (std::is_same_v<T, double>) {
      return column.getDouble();
    } else if constexpr (std::is_same_v<T, Time>) {
      return Time(Time::duration(column.getInt64()));
    } else {
      return static_cast<T>(column.getInt64());
    }
  }

  template <class T>
  static void Bind(SQLite::Statement& statement, int index, const T& value) {
    if constexpr (std::is_same_v<T, Time>) {
      statement.bind(index, int64_t{value.time_since_epoch().count()});
    } else if constexpr (std::is_enum_v<T>) {
      statement.bind(index, static_cast<int>(value));
    } else {
      statement.bind(index, value);
    }
  }

  SQLite::Statement& Prepare(Sql sql, const auto&... arguments) {
    SQLite::Statement& statement = statements.try_emplace(sql.text, connection, sql.text).first->second;
    statement.tryReset();
    [[maybe_unused]] int index = 0;
    (Bind(statement, ++index, arguments), ...);
    return statement;
  }

  void CreateTablesIfNew();

  SQLite::Database connection;
  std::unordered_map<const char*, SQLite::Statement> statements;
};

}  // namespace server
