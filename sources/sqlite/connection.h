// One SQLite connection with its prepared statements: opening, plain statements, a cache of
// prepared ones by their SQL, and the key values that statements bind and read.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace gridgadget {

// A value of a sort or identity column, copied out of a row so that it can be bound again.
struct KeyValue {
    int type = SQLITE_NULL;  // SQLITE_INTEGER, _FLOAT, _TEXT, _BLOB or _NULL
    int64_t integer = 0;
    double real = 0.0;
    std::string bytes;  // text or blob
};
using Key = std::vector<KeyValue>;

KeyValue ColumnKeyValue(sqlite3_stmt* statement, int column);
int BindKeyValue(sqlite3_stmt* statement, int index, const KeyValue& value);

// Resets its statement when it goes, so that no read stays open between calls.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse();
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

  private:
    sqlite3_stmt* statement_;
};

class Connection {
  public:
    Connection() = default;
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing file, to write when it can (unless readOnly) or else to read.
    bool Open(const std::string& path, bool readOnly);
    bool IsOpen() const { return db_ != nullptr; }
    bool CanWrite() const { return canWrite_; }
    sqlite3* handle() const { return db_; }

    // Runs statements without results; false leaves the message in error().
    bool Execute(const std::string& sql);
    // The prepared statement for sql, reset and unbound; nullptr (message in error()) when it
    // does not prepare.
    sqlite3_stmt* Prepared(const std::string& sql);
    // A single integer result of sql (a count, a pragma), or fallback.
    int64_t Integer(const std::string& sql, int64_t fallback);
    // The change counter other connections' commits move.
    int64_t DataVersion();

    const std::string& error() const { return error_; }
    void NoteError() { error_ = sqlite3_errmsg(db_); }
    void ForgetStatements();

  private:
    sqlite3* db_ = nullptr;
    bool canWrite_ = false;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::string error_;
};

// SQL text of an identifier: "name" with inner quotes doubled.
std::string QuotedName(const std::string& name);

}  // namespace gridgadget
