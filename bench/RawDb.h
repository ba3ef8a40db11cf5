#pragma once
// The raw side of the benchmarks: a second sqlite3 connection on a test company's file, set
// up as SqlConnection sets up its own, and its prepared statements.
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "testing/TestCompany.h"

namespace benchraw {

inline void Check(sqlite3* db, int rc, int expected = SQLITE_OK) {
    if (rc != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

class RawDb {
public:
    explicit RawDb(const TestCompany& company) {
        const std::string path = company.GetDatabasePath().string();
        if (sqlite3_open_v2(path.c_str(), &m_pDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        sqlite3_busy_timeout(m_pDb, 30000);
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA temp_store=MEMORY;");
    }
    ~RawDb() { sqlite3_close_v2(m_pDb); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const char* sql) {
        Check(m_pDb, sqlite3_exec(m_pDb, sql, nullptr, nullptr, nullptr));
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        Check(m_pDb, sqlite3_prepare_v2(m_pDb, sql, -1, &stmt, nullptr));
        return Statement(stmt);
    }
    sqlite3* Get() const { return m_pDb; }

private:
    sqlite3* m_pDb = nullptr;
};

// The text must outlive the statement's next step.
inline void BindText(sqlite3_stmt* stmt, int i, const std::string& text) {
    sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

inline const char* Text(sqlite3_stmt* stmt, int i) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
}

}  // namespace benchraw
