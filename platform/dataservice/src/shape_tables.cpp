#include "dataservice/shape_tables.h"

#include "dataservice/connect_manager.h"

#include <dataset/sql_dataset.h>

#include <algorithm>

namespace {

long g_drawingReads = 0;

// The rows the select finds in the system database; false, with the reason
// on the debug output, when the database cannot answer.
bool query(CSQLDataSet& rows, const CSQLSelect& select) {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::SysData);
    if (db && rows.Query(db, select)) return true;
    OutputDebugStringW(L"system database, table " + select.GetTable() + L": " +
                       (db ? rows.GetLastError() : manager->GetLastError()) + L"\n");
    return false;
}

// The drawing of the first row as a new buffer (null for an empty one).
void copyDrawing(const CSQLDataSet& rows, BYTE*& buffer, int& length) {
    const std::vector<BYTE> drawing = rows.GetAsBinary(L"drawing", 1);
    buffer = drawing.empty() ? nullptr : new BYTE[drawing.size()];
    std::copy(drawing.begin(), drawing.end(), buffer);
    length = int(drawing.size());
}

}  // namespace

long CAccessSysData_SteelDiagramTable::GetDrawingReads() { return g_drawingReads; }

BOOL CAccessSysData_SteelDiagramTable::GetSteeldiagram(int id, BYTE*& buffer, int& length) {
    ++g_drawingReads;
    CSQLDataSet rows;
    if (!query(rows, CSQLSelect(L"SysSteelDiagram").Where(L"id", id)) || rows.GetRowCount() == 0) return FALSE;
    if (rows.GetAsBinary(L"drawing", 1).empty()) return FALSE;
    copyDrawing(rows, buffer, length);
    return TRUE;
}

BOOL CAccessSysData_CsfvectordiagramTable::GetVectorName(int gangJinMode, int id, CString& name) {
    CSQLDataSet rows;
    if (!query(rows, CSQLSelect(L"SysCsfVectorDiagram").Where(L"id", id).Where(L"gangjinmode", gangJinMode)))
        return FALSE;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const CString stored = rows.GetAsString(L"name", row);
        if (stored.IsEmpty()) continue;
        name = stored;
        return TRUE;
    }
    return FALSE;
}

BOOL CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int id, int comType, int gangJinMode, BYTE*& buffer,
                                                          int& length) {
    CSQLDataSet rows;
    const CSQLSelect select =
        CSQLSelect(L"SysCsfVectorDiagram").Where(L"id", id).Where(L"comtype", comType).Where(L"gangjinmode", gangJinMode);
    if (!query(rows, select) || rows.GetRowCount() == 0) return FALSE;
    copyDrawing(rows, buffer, length);
    return TRUE;
}
