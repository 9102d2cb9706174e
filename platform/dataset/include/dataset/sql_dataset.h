// Datasets bound to SQLite tables, and the forward cursor over a table.
//
// Every value reaches SQL as a bound parameter. Table and column names are
// checked against the table's real columns and quoted as identifiers; callers
// never pass SQL text.
#pragma once

#include "dataset.h"

#include <memory>
#include <variant>
#include <vector>

struct sqlite3;

// An open SQLite database file. Datasets keep a weak hold on it: once every
// owner let it go, they can no longer write to it.
class KWDATASET_API CSQLiteDatabase {
public:
    enum OpenMode {
        ReadOnly,
        ReadWrite,  // the file must exist
        Create,     // a missing file is created
    };
    // Nothing, with the reason in error, when the file cannot be opened that
    // way or is no database. ":memory:" opens a new database in memory.
    static std::shared_ptr<CSQLiteDatabase> Open(const CString& path, OpenMode mode, CString& error);
    ~CSQLiteDatabase();
    CSQLiteDatabase(const CSQLiteDatabase&) = delete;
    CSQLiteDatabase& operator=(const CSQLiteDatabase&) = delete;

    const CString& GetPath() const { return m_path; }
    BOOL IsReadOnly() const;
    // Runs SQL statements written by the project (a schema file, say); 0 with
    // the reason in error.
    BOOL ExecuteScript(const CString& sql, CString& error);
    BOOL HasTable(const CString& table) const;
    sqlite3* GetHandle() const { return m_db; }

private:
    CSQLiteDatabase(sqlite3* db, const CString& path);
    sqlite3* m_db;
    CString m_path;
};

// Which rows of a table to read: equality conditions joined by AND, and the
// columns to order by (ascending, then by the table's own row order).
class KWDATASET_API CSQLSelect {
public:
    struct Condition {
        CString column;
        std::variant<long long, CString> value;
    };

    explicit CSQLSelect(const CString& table);
    CSQLSelect& Where(const CString& column, const CString& value);
    CSQLSelect& Where(const CString& column, long long value);
    CSQLSelect& OrderBy(const CString& column);

    const CString& GetTable() const { return m_table; }
    const std::vector<Condition>& GetConditions() const { return m_conditions; }
    const std::vector<CString>& GetOrder() const { return m_order; }

private:
    CString m_table;
    std::vector<Condition> m_conditions;
    std::vector<CString> m_order;
};

// A dataset bound to a database table. It remembers every row's key (the
// table's rowid), so DoSqlUpdate can write what changed.
class KWDATASET_API CSQLDataSet : public NDataModelDataSet {
public:
    CSQLDataSet();
    explicit CSQLDataSet(const CString& table);
    ~CSQLDataSet() override;

    // The table that CreateTable makes; Query binds to the select's table.
    void SetTableName(const CString& table) { m_table = table; }
    const CString& GetTableName() const { return m_table; }

    // Replaces the rows by those the select finds and binds the dataset to the
    // table; the rows are then unchanged and no deletion is pending. A dataset
    // without fields takes the table's columns (INTEGER columns integer, REAL,
    // FLOAT and DOUBLE floating-point, BLOB binary, others text); otherwise
    // the fields named like columns are read and the others stay empty.
    // 0 (dataset unchanged, reason in GetLastError) when the table or a
    // column is missing or a stored value does not fit its field.
    BOOL Query(const std::shared_ptr<CSQLiteDatabase>& db, const CSQLSelect& select);

    // Creates the dataset's table from its fields when the file has no such table.
    BOOL CreateTable(const std::shared_ptr<CSQLiteDatabase>& db);

    // Writes the deletions, changed rows and new rows, hidden ones included,
    // in one transaction. New rows whose integer key field is empty get the
    // key the table gave them. On failure (not bound, database closed or read
    // only, a constraint violated, the table or a bound column gone) nothing
    // is written, every edit is kept for another try, and the reason is in
    // GetLastError.
    BOOL DoSqlUpdate();

    const CString& GetLastError() const { return m_error; }

private:
    BOOL fail(const CString& error);

    CString m_table;
    CString m_error;
    std::weak_ptr<CSQLiteDatabase> m_db;
    // Per field, the table column it was read from, or "" when it has none.
    std::vector<CString> m_tableColumns;
};

// A forward cursor over the rows a select finds. The cursor keeps its
// database open until it is deleted; its caller deletes it.
class KWDATASET_API CKWSQLTableCtrl {
public:
    // Nothing, with the reason in error, when the table or a column is missing.
    static CKWSQLTableCtrl* Open(const std::shared_ptr<CSQLiteDatabase>& db, const CSQLSelect& select, CString& error);
    ~CKWSQLTableCtrl();
    CKWSQLTableCtrl(const CKWSQLTableCtrl&) = delete;
    CKWSQLTableCtrl& operator=(const CKWSQLTableCtrl&) = delete;

    // Moves to the next row; non-zero while a row is current.
    BOOL TableNextRow();
    // The text form of a column of the current row (names compared without
    // ASCII case); 0, value unchanged, when there is no row or no such column.
    BOOL GetAsString(const wchar_t* field, CString& value) const;
    // Why TableNextRow stopped early, or "".
    const CString& GetLastError() const { return m_error; }

private:
    struct Cursor;
    explicit CKWSQLTableCtrl(std::unique_ptr<Cursor> cursor);
    std::unique_ptr<Cursor> m_cursor;
    CString m_error;
};
