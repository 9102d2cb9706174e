#include "sqlite_support.h"

#include "utf.h"

namespace kwdataset {

CString lastError(sqlite3* db) { return CString(static_cast<const wchar_t*>(sqlite3_errmsg16(db))); }

std::string quoted(const CString& identifier) {
    std::string name =
        toUtf8(std::wstring_view(identifier.GetString(), size_t(identifier.GetLength()))).value_or(std::string());
    std::string out = "\"";
    for (char c : name) {
        if (c == '"') out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
    return out;
}

std::optional<std::vector<TableColumn>> tableColumns(sqlite3* db, const CString& table, CString& error) {
    Statement statement(db, "SELECT name, type, pk FROM pragma_table_info(?1)", error);
    if (!statement.ok()) return std::nullopt;
    statement.bind(1, std::variant<long long, CString>(table));
    std::vector<TableColumn> columns;
    int rc;
    while ((rc = statement.step()) == SQLITE_ROW)
        columns.push_back({toText(statement.column(0)), toText(statement.column(1)), int(statement.columnInteger(2))});
    if (rc != SQLITE_DONE) {
        error = lastError(db);
        return std::nullopt;
    }
    if (columns.empty()) {
        error = L"the database has no table " + table;
        return std::nullopt;
    }
    return columns;
}

const TableColumn* findColumn(const std::vector<TableColumn>& columns, const CString& name) {
    for (const auto& column : columns)
        if (column.name.CompareNoCase(name) == 0) return &column;
    return nullptr;
}

const TableColumn* rowidColumn(const std::vector<TableColumn>& columns) {
    const TableColumn* key = nullptr;
    for (const auto& column : columns) {
        if (column.primaryKey == 0) continue;
        if (key) return nullptr;  // a key of several columns is no rowid
        key = &column;
    }
    return key && key->declaredType.CompareNoCase(L"INTEGER") == 0 ? key : nullptr;
}

int fieldTypeOf(const CString& declaredType) {
    CString type = declaredType;
    type.MakeUpper();
    if (type.Find(L"INT") >= 0) return DM_FIELD_INTEGER;
    if (type.Find(L"CHAR") >= 0 || type.Find(L"CLOB") >= 0 || type.Find(L"TEXT") >= 0) return DM_FIELD_WSTRING;
    if (type.Find(L"BLOB") >= 0) return DM_FIELD_BINARY;
    if (type.Find(L"REAL") >= 0 || type.Find(L"FLOA") >= 0 || type.Find(L"DOUB") >= 0) return DM_FIELD_FLOAT;
    return DM_FIELD_WSTRING;
}

Statement::Statement(sqlite3* db, const std::string& sql, CString& error) {
    if (sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr) != SQLITE_OK) {
        error = lastError(db);
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
    }
}

void Statement::bind(int index, const NDataModelCell& cell) {
    switch (cell.index()) {
    case 1: sqlite3_bind_int64(m_stmt, index, std::get<long long>(cell)); break;
    case 2: sqlite3_bind_double(m_stmt, index, std::get<double>(cell)); break;
    case 3: {
        const CString& text = std::get<CString>(cell);
        sqlite3_bind_text16(m_stmt, index, text.GetString(), text.GetLength() * int(sizeof(wchar_t)), SQLITE_STATIC);
        break;
    }
    case 4: {
        const auto& bytes = std::get<NDataModelBytes>(cell).Get();
        if (bytes.empty())
            sqlite3_bind_zeroblob(m_stmt, index, 0);
        else
            sqlite3_bind_blob64(m_stmt, index, bytes.data(), bytes.size(), SQLITE_STATIC);
        break;
    }
    default: sqlite3_bind_null(m_stmt, index);
    }
}

void Statement::bind(int index, const std::variant<long long, CString>& value) {
    if (value.index() == 0) {
        sqlite3_bind_int64(m_stmt, index, std::get<long long>(value));
        return;
    }
    const CString& text = std::get<CString>(value);
    sqlite3_bind_text16(m_stmt, index, text.GetString(), text.GetLength() * int(sizeof(wchar_t)), SQLITE_TRANSIENT);
}

CString Statement::columnName(int index) const {
    return CString(static_cast<const wchar_t*>(sqlite3_column_name16(m_stmt, index)));
}

NDataModelCell Statement::column(int index) const {
    switch (sqlite3_column_type(m_stmt, index)) {
    case SQLITE_INTEGER: return sqlite3_column_int64(m_stmt, index);
    case SQLITE_FLOAT: return sqlite3_column_double(m_stmt, index);
    case SQLITE_TEXT: {
        auto text = static_cast<const wchar_t*>(sqlite3_column_text16(m_stmt, index));
        int length = sqlite3_column_bytes16(m_stmt, index) / int(sizeof(wchar_t));
        return length ? CString(text, length) : CString();
    }
    case SQLITE_BLOB: {
        auto data = static_cast<const BYTE*>(sqlite3_column_blob(m_stmt, index));
        return NDataModelBytes(std::vector<BYTE>(data, data + sqlite3_column_bytes(m_stmt, index)));
    }
    default: return NDataModelCell();
    }
}

std::optional<ResolvedSelect> resolve(const CSQLSelect& select, const std::vector<TableColumn>& columns,
                                      CString& error) {
    ResolvedSelect out;
    int parameter = 0;
    for (const auto& condition : select.GetConditions()) {
        const TableColumn* column = findColumn(columns, condition.column);
        if (!column) {
            error = L"table " + select.GetTable() + L" has no column " + condition.column;
            return std::nullopt;
        }
        out.where += parameter == 0 ? " WHERE " : " AND ";
        out.where += quoted(column->name) + " = ?" + std::to_string(++parameter);
    }
    out.orderBy = " ORDER BY ";
    for (const auto& name : select.GetOrder()) {
        const TableColumn* column = findColumn(columns, name);
        if (!column) {
            error = L"table " + select.GetTable() + L" has no column " + name;
            return std::nullopt;
        }
        out.orderBy += quoted(column->name) + ", ";
    }
    out.orderBy += "rowid";
    return out;
}

void bindConditions(Statement& statement, const CSQLSelect& select, int firstIndex) {
    for (const auto& condition : select.GetConditions()) statement.bind(firstIndex++, condition.value);
}

}  // namespace kwdataset
