#include "sqlite_support.h"
#include "utf.h"

using namespace kwdataset;

CSQLiteDatabase::CSQLiteDatabase(sqlite3* db, const CString& path) : m_db(db), m_path(path) {}

CSQLiteDatabase::~CSQLiteDatabase() { sqlite3_close_v2(m_db); }

std::shared_ptr<CSQLiteDatabase> CSQLiteDatabase::Open(const CString& path, OpenMode mode, CString& error) {
    auto utf8 = toUtf8(std::wstring_view(path.GetString(), size_t(path.GetLength())));
    if (path.IsEmpty() || !utf8) {
        error = L"no database file name given";
        return nullptr;
    }
    int flags = mode == ReadOnly    ? SQLITE_OPEN_READONLY
                : mode == ReadWrite ? SQLITE_OPEN_READWRITE
                                    : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(utf8->c_str(), &db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 1000);
        // Reading the schema tells a database from any other file.
        rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        error = L"cannot open the database " + path + L": " + (db ? lastError(db) : CString(L"out of memory"));
        sqlite3_close_v2(db);
        return nullptr;
    }
    return std::shared_ptr<CSQLiteDatabase>(new CSQLiteDatabase(db, path));
}

BOOL CSQLiteDatabase::IsReadOnly() const { return sqlite3_db_readonly(m_db, "main") == 1; }

BOOL CSQLiteDatabase::ExecuteScript(const CString& sql, CString& error) {
    auto utf8 = toUtf8(std::wstring_view(sql.GetString(), size_t(sql.GetLength())));
    if (!utf8) {
        error = L"the SQL text is not valid UTF-16";
        return FALSE;
    }
    if (sqlite3_exec(m_db, utf8->c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        error = lastError(m_db);
        return FALSE;
    }
    return TRUE;
}

BOOL CSQLiteDatabase::HasTable(const CString& table) const {
    CString error;
    return tableColumns(m_db, table, error).has_value();
}

CSQLSelect::CSQLSelect(const CString& table) : m_table(table) {}

CSQLSelect& CSQLSelect::Where(const CString& column, const CString& value) {
    m_conditions.push_back({column, value});
    return *this;
}

CSQLSelect& CSQLSelect::Where(const CString& column, long long value) {
    m_conditions.push_back({column, value});
    return *this;
}

CSQLSelect& CSQLSelect::OrderBy(const CString& column) {
    m_order.push_back(column);
    return *this;
}
