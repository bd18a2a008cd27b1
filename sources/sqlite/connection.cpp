// The connection: opening, statements and the prepared-statement cache.
#include "sources/sqlite/connection.h"

namespace gridgadget {

namespace {

// A writer holding the database briefly (a checkpoint, another program's commit) is waited
// for this long before an edit is refused as locked.
constexpr int kBusyWaitMilliseconds = 200;
// Pages read through the file mapping rather than copied: counting and walking an index of
// 10^7 rows reads a few hundred megabytes.
constexpr int64_t kMappedBytes = int64_t{1} << 30;
// Statements differ by sort order and by which key values are NULL; beyond this many the
// cache starts again.
constexpr size_t kMostStatements = 64;

}  // namespace

KeyValue ColumnKeyValue(sqlite3_stmt* statement, int column) {
    KeyValue value;
    value.type = sqlite3_column_type(statement, column);
    switch (value.type) {
        case SQLITE_INTEGER:
            value.integer = sqlite3_column_int64(statement, column);
            break;
        case SQLITE_FLOAT:
            value.real = sqlite3_column_double(statement, column);
            break;
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* bytes =
                value.type == SQLITE_TEXT
                    ? static_cast<const void*>(sqlite3_column_text(statement, column))
                    : sqlite3_column_blob(statement, column);
            int size = sqlite3_column_bytes(statement, column);
            if (bytes) value.bytes.assign(static_cast<const char*>(bytes), size);
            break;
        }
        default:
            break;
    }
    return value;
}

int BindKeyValue(sqlite3_stmt* statement, int index, const KeyValue& value) {
    switch (value.type) {
        case SQLITE_INTEGER:
            return sqlite3_bind_int64(statement, index, value.integer);
        case SQLITE_FLOAT:
            return sqlite3_bind_double(statement, index, value.real);
        case SQLITE_TEXT:
            return sqlite3_bind_text(statement, index, value.bytes.data(),
                                     static_cast<int>(value.bytes.size()), SQLITE_TRANSIENT);
        case SQLITE_BLOB:
            return sqlite3_bind_blob(statement, index, value.bytes.data(),
                                     static_cast<int>(value.bytes.size()), SQLITE_TRANSIENT);
        default:
            return sqlite3_bind_null(statement, index);
    }
}

StatementUse::~StatementUse() {
    if (statement_) {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
}

Connection::~Connection() {
    ForgetStatements();
    if (db_) sqlite3_close(db_);
}

bool Connection::Open(const std::string& path, bool readOnly) {
    // The file must be there: a mistyped path is an error, not a new empty database.
    for (int flags : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
        if (readOnly && flags == SQLITE_OPEN_READWRITE) continue;
        sqlite3* db = nullptr;
        int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        if (code == SQLITE_OK) {
            db_ = db;
            canWrite_ = flags == SQLITE_OPEN_READWRITE;
            break;
        }
        error_ = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        sqlite3_close(db);
    }
    if (!db_) return false;
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyWaitMilliseconds);
    Execute("PRAGMA mmap_size = " + std::to_string(kMappedBytes));
    // Readers never wait for the writer and a killed writer leaves only whole transactions.
    if (canWrite_) Execute("PRAGMA journal_mode = WAL");
    error_.clear();
    return true;
}

bool Connection::Execute(const std::string& sql) {
    char* message = nullptr;
    int code = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) error_ = message ? message : sqlite3_errstr(code);
    sqlite3_free(message);
    return code == SQLITE_OK;
}

sqlite3_stmt* Connection::Prepared(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found != statements_.end()) return found->second;
    if (statements_.size() >= kMostStatements) ForgetStatements();
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) !=
        SQLITE_OK) {
        NoteError();
        sqlite3_finalize(statement);
        return nullptr;
    }
    statements_.emplace(sql, statement);
    return statement;
}

int64_t Connection::Integer(const std::string& sql, int64_t fallback) {
    StatementUse use(Prepared(sql));
    if (!use || sqlite3_step(use.get()) != SQLITE_ROW) return fallback;
    return sqlite3_column_int64(use.get(), 0);
}

int64_t Connection::DataVersion() {
    return Integer("PRAGMA data_version", -1);
}

void Connection::ForgetStatements() {
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
}

std::string QuotedName(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"') quoted += '"';
    }
    return quoted + "\"";
}

}  // namespace gridgadget
