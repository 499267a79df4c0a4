/*
 * Wraps a prepared SQLite statement: With binds its parameters from left to right, Step moves to
 * the next row, and Text, Int or Any read that row's columns. The results of preparing, binding
 * and stepping go through CheckedSqlite, which turns a failure into a SqliteError.
 */
#pragma once

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <variant>

namespace holdout {

// Its means_damage tells a broken file from other failures, such as a lock or a full disk. The
// second constructor leaves that judgement to the caller.
struct SqliteError : std::runtime_error {
    explicit SqliteError(int result)
        : std::runtime_error(sqlite3_errstr(result)),
          means_damage(result == SQLITE_CORRUPT || result == SQLITE_NOTADB) {}
    SqliteError(const char* what, bool means_damage) : std::runtime_error(what), means_damage(means_damage) {}

    bool means_damage;
};

inline int CheckedSqlite(int result) {
    // A step reports a row or the end with codes of their own, which are no failures.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE) throw SqliteError(result);
    return result;
}

/// One SQL statement with its parameters bound in order. A text must outlive the steps.
class SqliteStatement {
public:
    using Cell = std::variant<int, float, std::string>;

    SqliteStatement(sqlite3* database, const char* sql) {
        CheckedSqlite(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr));
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() { sqlite3_finalize(statement_); }

    template <class Value>
    SqliteStatement& With(const Value& value) {
        // SQLite counts parameters from 1, so the counter rises before it is used.
        CheckedSqlite(Bind(++bound_, value));
        return *this;
    }
    /// Runs to the next row, and tells whether there is one.
    bool Step() { return CheckedSqlite(sqlite3_step(statement_)) == SQLITE_ROW; }

    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        // The length is taken from SQLite, so zero bytes inside a text survive. A null or empty
        // value has length 0 and gives an empty string.
        return {bytes, bytes + sqlite3_column_bytes(statement_, column)};
    }
    int Int(int column) const { return sqlite3_column_int(statement_, column); }
    /// A number or a text, whichever the column holds.
    Cell Any(int column) const {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER:
                return Int(column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(statement_, column));
            // Nulls and blobs end up here too; a null reads as an empty text.
            default:
                return Text(column);
        }
    }

private:
    int Bind(int place, int value) { return sqlite3_bind_int(statement_, place, value); }
    int Bind(int place, float value) { return sqlite3_bind_double(statement_, place, value); }
    int Bind(int place, const std::string& value) {
        return sqlite3_bind_text64(statement_, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int place, const Cell& value) {
        // Picks the overload for the type the cell holds.
        return std::visit([this, place](const auto& plain) { return Bind(place, plain); }, value);
    }

    sqlite3_stmt* statement_ = nullptr;
    int bound_ = 0;
};

}  // namespace holdout
