#include "sqlite_support.h"

using namespace kwdataset;

struct CKWSQLTableCtrl::Cursor {
    std::shared_ptr<CSQLiteDatabase> db;
    std::unique_ptr<Statement> statement;
    std::vector<CString> names;
    bool onRow = false;
};

CKWSQLTableCtrl::CKWSQLTableCtrl(std::unique_ptr<Cursor> cursor) : m_cursor(std::move(cursor)) {}
CKWSQLTableCtrl::~CKWSQLTableCtrl() = default;

CKWSQLTableCtrl* CKWSQLTableCtrl::Open(const std::shared_ptr<CSQLiteDatabase>& db, const CSQLSelect& select,
                                       CString& error) {
    if (!db) {
        error = L"no database is connected";
        return nullptr;
    }
    auto columns = tableColumns(db->GetHandle(), select.GetTable(), error);
    if (!columns) return nullptr;
    auto resolved = resolve(select, *columns, error);
    if (!resolved) return nullptr;
    auto cursor = std::make_unique<Cursor>();
    cursor->db = db;
    cursor->statement = std::make_unique<Statement>(
        db->GetHandle(), "SELECT * FROM " + quoted(select.GetTable()) + resolved->where + resolved->orderBy, error);
    if (!cursor->statement->ok()) return nullptr;
    bindConditions(*cursor->statement, select, 1);
    for (int i = 0; i < cursor->statement->columnCount(); ++i)
        cursor->names.push_back(cursor->statement->columnName(i));
    return new CKWSQLTableCtrl(std::move(cursor));
}

BOOL CKWSQLTableCtrl::TableNextRow() {
    if (!m_cursor->statement) return FALSE;
    int rc = m_cursor->statement->step();
    m_cursor->onRow = rc == SQLITE_ROW;
    if (!m_cursor->onRow) {
        if (rc != SQLITE_DONE) m_error = lastError(m_cursor->db->GetHandle());
        m_cursor->statement.reset();
    }
    return m_cursor->onRow;
}

BOOL CKWSQLTableCtrl::GetAsString(const wchar_t* field, CString& value) const {
    if (!m_cursor->onRow || !field) return FALSE;
    for (size_t i = 0; i < m_cursor->names.size(); ++i)
        if (m_cursor->names[i].CompareNoCase(field) == 0) {
            value = toText(m_cursor->statement->column(int(i)));
            return TRUE;
        }
    return FALSE;
}
