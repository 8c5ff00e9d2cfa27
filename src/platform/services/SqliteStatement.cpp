/*
 * Compiles a query once and then serves repeated rounds of bind calls followed by run(), which
 * takes a single step, copies out column 0 and clears the statement. A bind that fails is
 * remembered in bindError_ and comes back as the code of run(), so binds can be chained unchecked.
 */
#include "platform/services/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace lt {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement_, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)), bindError_(other.bindError_) {}

// The old statement moves into the source, whose destructor finalizes it; moving onto itself
// changes nothing.
SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    std::swap(statement_, other.statement_);
    std::swap(bindError_, other.bindError_);
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::string_view text) {
    // The caller's text must stay alive and unchanged until run() returns.
    const int code =
        sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code != SQLITE_OK) bindError_ = code;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, std::int64_t value) {
    const int code = sqlite3_bind_int64(statement_, index, value);
    if (code != SQLITE_OK) bindError_ = code;
    return *this;
}

SqliteStatement& SqliteStatement::bind(int index, double value) {
    const int code = sqlite3_bind_double(statement_, index, value);
    if (code != SQLITE_OK) bindError_ = code;
    return *this;
}

SqliteStatement::Result SqliteStatement::run() {
    Result result;
    if (!statement_) {
        result.code = SQLITE_MISUSE;
        return result;
    }
    if (bindError_ != SQLITE_OK) {
        // The step is skipped, so the query does not run with a value missing, and taking the
        // error out lets the next round start fresh.
        result.code = std::exchange(bindError_, SQLITE_OK);
    } else {
        result.code = sqlite3_step(statement_);
        result.hasRow = result.code == SQLITE_ROW;
        if (result.hasRow && sqlite3_column_count(statement_) > 0) {
            result.integer = sqlite3_column_int64(statement_, 0);
            result.real = sqlite3_column_double(statement_, 0);
        }
    }
    // Comes after the columns are read, since a reset discards the row. Its return value would
    // only repeat a failed step's error, already in result.code.
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return result;
}

} // namespace lt
