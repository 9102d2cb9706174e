// Prepared statements, table columns and identifier quoting for the
// database-bound datasets.
#pragma once

#include "cell.h"
#include "dataset/sql_dataset.h"

#include <sqlite3.h>

#include <optional>
#include <string>

namespace kwdataset {

// The database's message for its last error.
CString lastError(sqlite3* db);

// A column name or table name as a quoted SQL identifier, in UTF-8.
std::string quoted(const CString& identifier);

struct TableColumn {
    CString name;
    CString declaredType;
    int primaryKey;  // position in the primary key from 1, or 0
};

// The table's columns; nothing, with the reason in error, when the table is missing.
std::optional<std::vector<TableColumn>> tableColumns(sqlite3* db, const CString& table, CString& error);
// The column named like name (ASCII case ignored), or null.
const TableColumn* findColumn(const std::vector<TableColumn>& columns, const CString& name);
// The column that is the table's rowid (an INTEGER PRIMARY KEY), or null.
const TableColumn* rowidColumn(const std::vector<TableColumn>& columns);
// The field type for a column's declared type.
int fieldTypeOf(const CString& declaredType);

class Statement {
public:
    // error gets the reason when preparing fails; then ok() is false.
    Statement(sqlite3* db, const std::string& sql, CString& error);
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return m_stmt != nullptr; }
    // Binds parameter index (from 1). The cell must outlive the next step.
    void bind(int index, const NDataModelCell& cell);
    // Binds a copy of the value.
    void bind(int index, const std::variant<long long, CString>& value);
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return sqlite3_step(m_stmt); }
    void reset() {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
    }
    int columnCount() const { return sqlite3_column_count(m_stmt); }
    CString columnName(int index) const;
    long long columnInteger(int index) const { return sqlite3_column_int64(m_stmt, index); }
    // The stored value as it is kept (null, integer, real, text or blob).
    NDataModelCell column(int index) const;

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// Conditions and order of a select, checked against the table's columns.
struct ResolvedSelect {
    std::string where;    // " WHERE ..." or ""
    std::string orderBy;  // " ORDER BY ..., rowid"
};
std::optional<ResolvedSelect> resolve(const CSQLSelect& select, const std::vector<TableColumn>& columns,
                                      CString& error);
void bindConditions(Statement& statement, const CSQLSelect& select, int firstIndex);

}  // namespace kwdataset
