#pragma once

#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lt {

// One prepared statement, kept for the life of its connection so a query is compiled once.
// Values are always bound, never spliced into the text. Text is bound without a copy, so
// run() resets the statement and drops its bindings before the caller's strings can go away.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool prepared() const { return statement_ != nullptr; }

    SqliteStatement& bind(int index, std::string_view text);
    SqliteStatement& bind(int index, std::int64_t value);
    SqliteStatement& bind(int index, double value);

    // Steps once and reads the first column of the row, if there is one. Returns the result code
    // of the step (SQLITE_ROW, SQLITE_DONE or an error); the statement is ready for reuse after.
    struct Result {
        int code = 0;
        bool hasRow = false;
        std::int64_t integer = 0;
        double real = 0;
    };
    Result run();

private:
    sqlite3_stmt* statement_ = nullptr;
    int bindError_ = 0;
};

} // namespace lt
