/*
 * Holds a shared handle to one open SQLite file and passes table creation and whole-table reads on
 * to the dataset given. A failed open, creation or read leaves its reason in m_error, and a
 * successful one clears it.
 */
#include "dataservice/connect_sqlite.h"

CConnect_sqlite::CConnect_sqlite() = default;
CConnect_sqlite::~CConnect_sqlite() = default;

BOOL CConnect_sqlite::fail(const CString& error) {
    m_error = error;
    return FALSE;
}

BOOL CConnect_sqlite::ConnectBase(const CString& path, CSQLiteDatabase::OpenMode mode) {
    CString error;
    auto db = CSQLiteDatabase::Open(path, mode, error);
    if (!db) return fail(error);
    m_db = std::move(db);
    m_error.Empty();
    return TRUE;
}

// Drops only this object's share; the database object lives on while others hold the handle.
void CConnect_sqlite::DisconnectBase() { m_db.reset(); }

CString CConnect_sqlite::GetFilePath() const { return m_db ? m_db->GetPath() : CString(); }

BOOL CConnect_sqlite::DoCreateSQLTable(CSQLDataSet* dataset) {
    if (!dataset) return fail(L"no dataset given");
    if (!dataset->CreateTable(m_db)) return fail(dataset->GetLastError());
    m_error.Empty();
    return TRUE;
}

BOOL CConnect_sqlite::GetDataSet(CSQLDataSet* dataset) {
    if (!dataset) return fail(L"no dataset given");
    if (!dataset->Query(m_db, CSQLSelect(dataset->GetTableName()))) return fail(dataset->GetLastError());
    m_error.Empty();
    return TRUE;
}
