#include "diagrams/cs_shape_exchange.h"

#include <dataservice/connect_sqlite.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <memory>
#include <set>

namespace diagrams {

namespace {
using Table = CProject_CustomizeSteelDiagramTable;
using Fields = Table::CFieldInfo;

bool validRow(const Table& rows, int row, std::set<CString>& ids, std::set<int>& logIds) {
    const CString id = rows.GetAsString(Fields::id, row);
    const int logId = rows.GetAsInteger(Fields::log_id, row);
    if (id.FindOneOf(L"Zz") < 0 || !CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(logId)) return false;
    return ids.insert(id).second && logIds.insert(logId).second;
}
}  // namespace

bool IsCsShapeFileExtension(const CString& extension) {
    return extension.CompareNoCase(L"kwjt") == 0 || extension.CompareNoCase(L"kwdb") == 0;
}

int ImportCsShapeFile(const CString& path, CString& error) {
    CConnect_sqlite file;
    if (!file.ConnectBase(path, CSQLiteDatabase::ReadOnly)) {
        error = file.GetLastError();
        return -1;
    }
    if (!file.GetDataBase()->HasTable(Table::kTableName)) {
        error = L"the file holds no customised shapes";
        return -1;
    }
    Table rows;
    if (!file.GetDataSet(&rows)) {
        error = file.GetLastError();
        return -1;
    }
    file.DisconnectBase();
    Table valid;
    std::set<CString> ids;
    std::set<int> logIds;
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        if (validRow(rows, row, ids, logIds)) rows.RowsCopy(row, row, 0, &valid);
    if (valid.GetRowCount() == 0) {
        error = L"the file holds no valid customised shape";
        return -1;
    }
    return CAccessProject_CustomizeSteelDiagramTable().ReplaceAll(valid, error);
}

int ExportCsShapeFile(const CString& path, CString& error) {
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    if (!shapes) {
        error = L"the project's customised shapes cannot be read";
        return -1;
    }
    CConnect_sqlite file;
    Table rows;
    if (!file.ConnectBase(path, CSQLiteDatabase::Create) || !file.DoCreateSQLTable(&rows) || !file.GetDataSet(&rows)) {
        error = file.GetLastError();
        return -1;
    }
    rows.Reset();
    const int count = shapes->GetRowCount();
    if (count > 0 && shapes->RowsCopy(1, count, 0, &rows) != count) {
        error = L"the rows do not fit the exchange table";
        return -1;
    }
    // One transaction: the file keeps its earlier rows when the write fails.
    if (!rows.DoSqlUpdate()) {
        error = rows.GetLastError();
        return -1;
    }
    return count;
}

}  // namespace diagrams
