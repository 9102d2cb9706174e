#include "dataset_xml.h"
#include "sqlite_support.h"

#include <utility>

using namespace kwdataset;

namespace {

// Rolls back an open transaction unless it was committed.
class Transaction {
public:
    explicit Transaction(sqlite3* db) : m_db(db) {}
    ~Transaction() {
        if (m_open && !sqlite3_get_autocommit(m_db)) sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool begin() { return m_open = sqlite3_exec(m_db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool commit() { return sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* m_db;
    bool m_open = false;
};

const char* columnTypeOf(const NDataModelField& field) {
    switch (kindOf(field)) {
    case Kind::Integer: return " INTEGER";
    case Kind::Float: return " REAL";
    case Kind::Binary: return " BLOB";
    default: return " TEXT";
    }
}

}  // namespace

CSQLDataSet::CSQLDataSet() = default;
CSQLDataSet::CSQLDataSet(const CString& table) : m_table(table) {}
CSQLDataSet::~CSQLDataSet() = default;

BOOL CSQLDataSet::fail(const CString& error) {
    m_error = error;
    return FALSE;
}

BOOL CSQLDataSet::Query(const std::shared_ptr<CSQLiteDatabase>& db, const CSQLSelect& select) {
    if (!db) return fail(L"no database is connected");
    sqlite3* handle = db->GetHandle();
    CString error;
    auto columns = tableColumns(handle, select.GetTable(), error);
    if (!columns) return fail(error);
    auto resolved = resolve(select, *columns, error);
    if (!resolved) return fail(error);

    std::vector<NDataModelField> fields = m_fields;
    if (fields.empty())
        for (const auto& column : *columns) {
            if (!isXmlSafe(std::wstring_view(column.name.GetString(), size_t(column.name.GetLength()))))
                return fail(L"table " + select.GetTable() + L" has a column name with control characters");
            fields.push_back({column.name, fieldTypeOf(column.declaredType)});
        }
    std::vector<CString> bound(fields.size());
    std::vector<size_t> read;
    std::string list = "rowid";
    for (size_t i = 0; i < fields.size(); ++i)
        if (const TableColumn* column = findColumn(*columns, fields[i].name)) {
            bound[i] = column->name;
            read.push_back(i);
            list += ", " + quoted(column->name);
        }
    if (read.empty()) return fail(L"no field of the dataset is a column of table " + select.GetTable());

    Statement statement(
        handle, "SELECT " + list + " FROM " + quoted(select.GetTable()) + resolved->where + resolved->orderBy, error);
    if (!statement.ok()) return fail(error);
    bindConditions(statement, select, 1);
    Columns rows(fields.size());
    std::vector<long long> rowids;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW) {
        const long long rowid = statement.columnInteger(0);
        for (size_t k = 0; k < read.size(); ++k) {
            auto value = convert(statement.column(int(k) + 1), kindOf(fields[read[k]]));
            if (!value) {
                CString at;
                at.Format(L"table %s, row %lld: the value of column %s is no value of field type %d",
                          select.GetTable().GetString(), rowid, bound[read[k]].GetString(), fields[read[k]].type);
                return fail(at);
            }
            rows[read[k]].push_back(std::move(*value));
        }
        rowids.push_back(rowid);
    }
    if (rc != SQLITE_DONE) return fail(lastError(handle));

    m_fields = std::move(fields);
    m_tableColumns = std::move(bound);
    m_table = select.GetTable();
    m_db = db;
    replaceStoredRows(std::move(rows), std::move(rowids));
    m_error.Empty();
    return TRUE;
}

BOOL CSQLDataSet::CreateTable(const std::shared_ptr<CSQLiteDatabase>& db) {
    if (!db) return fail(L"no database is connected");
    if (m_table.IsEmpty() || m_fields.empty()) return fail(L"the dataset has no table name or no fields");
    if (db->HasTable(m_table)) return TRUE;
    std::string sql = "CREATE TABLE " + quoted(m_table) + " (";
    for (size_t i = 0; i < m_fields.size(); ++i)
        sql += (i ? ", " : "") + quoted(m_fields[i].name) + columnTypeOf(m_fields[i]);
    sql += ")";
    CString error;
    Statement statement(db->GetHandle(), sql, error);
    if (!statement.ok()) return fail(error);
    if (statement.step() != SQLITE_DONE) return fail(lastError(db->GetHandle()));
    m_error.Empty();
    return TRUE;
}

BOOL CSQLDataSet::DoSqlUpdate() {
    if (m_tableColumns.empty()) return fail(L"the dataset was not read from a table");
    auto db = m_db.lock();
    if (!db) return fail(L"the database of table " + m_table + L" is no longer connected");
    sqlite3* handle = db->GetHandle();

    std::vector<Slot> changed, added;
    for (Slot slot : m_order) {
        if (m_states[slot] == DM_ROW_NEW || (m_states[slot] == DM_ROW_CHANGED && !m_rowids[slot]))
            added.push_back(slot);
        else if (m_states[slot] == DM_ROW_CHANGED)
            changed.push_back(slot);
    }
    if (changed.empty() && added.empty() && m_deletedRowids.empty()) {
        m_error.Empty();
        return TRUE;
    }
    if (!sqlite3_get_autocommit(handle)) return fail(L"a transaction is already open on the database");

    auto failWrite = [&](const CString& why) { return fail(L"writing table " + m_table + L" failed: " + why); };
    Transaction transaction(handle);
    if (!transaction.begin()) return failWrite(lastError(handle));
    CString error;
    auto columns = tableColumns(handle, m_table, error);
    if (!columns) return failWrite(error);

    // The fields read from the table, which are the ones written back.
    std::vector<size_t> written;
    std::string names, placeholders, assignments;
    for (size_t i = 0; i < m_tableColumns.size(); ++i) {
        if (m_tableColumns[i].IsEmpty()) continue;
        if (!findColumn(*columns, m_tableColumns[i]))
            return failWrite(L"the table has no column " + m_tableColumns[i] + L" any more");
        std::string name = quoted(m_tableColumns[i]), index = "?" + std::to_string(written.size() + 1);
        names += (written.empty() ? "" : ", ") + name;
        placeholders += (written.empty() ? "" : ", ") + index;
        assignments += (written.empty() ? "" : ", ") + name + " = " + index;
        written.push_back(i);
    }
    const TableColumn* rowid = rowidColumn(*columns);
    int rowidField = -1;
    for (size_t i = 0; rowid && i < m_tableColumns.size(); ++i)
        if (m_tableColumns[i].CompareNoCase(rowid->name) == 0) rowidField = int(i);

    std::string table = quoted(m_table);
    auto bindRow = [&](Statement& statement, Slot slot) {
        for (size_t k = 0; k < written.size(); ++k) statement.bind(int(k) + 1, m_columns[written[k]][slot]);
    };
    // Keys the rows have once the transaction is committed.
    std::vector<std::pair<Slot, long long>> keys;

    if (!m_deletedRowids.empty()) {
        Statement remove(handle, "DELETE FROM " + table + " WHERE rowid = ?1", error);
        if (!remove.ok()) return failWrite(error);
        for (long long key : m_deletedRowids) {
            remove.bind(1, NDataModelCell(key));
            if (remove.step() != SQLITE_DONE) return failWrite(lastError(handle));
            remove.reset();
        }
    }
    if (!changed.empty()) {
        Statement update(
            handle, "UPDATE " + table + " SET " + assignments + " WHERE rowid = ?" + std::to_string(written.size() + 1),
            error);
        if (!update.ok()) return failWrite(error);
        for (Slot slot : changed) {
            bindRow(update, slot);
            update.bind(int(written.size()) + 1, NDataModelCell(*m_rowids[slot]));
            if (update.step() != SQLITE_DONE) return failWrite(lastError(handle));
            if (sqlite3_changes(handle) == 0) {
                CString gone;
                gone.Format(L"the row with rowid %lld is no longer in the table", *m_rowids[slot]);
                return failWrite(gone);
            }
            update.reset();
            long long key = *m_rowids[slot];
            if (rowidField >= 0) {
                auto value = convert(m_columns[size_t(rowidField)][slot], Kind::Integer);
                if (value && value->index() == 1) key = std::get<long long>(*value);
            }
            keys.emplace_back(slot, key);
        }
    }
    if (!added.empty()) {
        Statement insert(handle, "INSERT INTO " + table + " (" + names + ") VALUES (" + placeholders + ")", error);
        if (!insert.ok()) return failWrite(error);
        for (Slot slot : added) {
            bindRow(insert, slot);
            if (insert.step() != SQLITE_DONE) return failWrite(lastError(handle));
            insert.reset();
            keys.emplace_back(slot, sqlite3_last_insert_rowid(handle));
        }
    }
    if (!transaction.commit()) return failWrite(lastError(handle));

    for (auto& [slot, key] : keys) {
        m_rowids[slot] = key;
        m_states[slot] = DM_ROW_UNCHANGED;
        NDataModelCell* keyCell = rowidField >= 0 ? &m_columns[size_t(rowidField)][slot] : nullptr;
        if (keyCell && keyCell->index() == 0)
            if (auto value = convert(NDataModelCell(key), kindOf(m_fields[size_t(rowidField)]))) *keyCell = *value;
    }
    m_deletedRowids.clear();
    m_error.Empty();
    return TRUE;
}
