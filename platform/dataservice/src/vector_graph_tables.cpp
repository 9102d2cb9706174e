#include "dataservice/vector_graph_tables.h"

#include "dataservice/connect_manager.h"

#include <dataset/sql_dataset.h>

namespace {

// The drawing of the first row the select finds, kept in buffer; false when
// there is no row or the database cannot answer (the reason on the debug output).
bool readDrawing(const CSQLSelect& select, std::vector<BYTE>& kept, BYTE*& buffer, int& length) {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::SysData);
    CSQLDataSet rows;
    if (!db || !rows.Query(db, select)) {
        OutputDebugStringW(L"system database, table " + select.GetTable() + L": " +
                           (db ? rows.GetLastError() : manager->GetLastError()) + L"\n");
        return false;
    }
    if (rows.GetRowCount() == 0) return false;
    kept = rows.GetAsBinary(L"drawing", 1);
    buffer = kept.empty() ? nullptr : kept.data();
    length = int(kept.size());
    return true;
}

}  // namespace

BOOL CAccessSysData_VectorGraph_GjTable::GetVectorGraph(int kind, int index, BYTE*& buffer, int& length) {
    return readDrawing(CSQLSelect(L"SysVectorGraph_Gj").Where(L"kind", kind).Where(L"idx", index), m_buffer, buffer,
                       length);
}

BOOL CSysDataVectorGraphGjOpr::GetVectorGraph(int id, int index, BYTE*& buffer, int& length) {
    return m_table.GetVectorGraph(id, index, buffer, length);
}

BOOL CAccessSysData_VectorGraph_GraphicsTable::GetVectorGraph_VectorID(int id, BYTE*& buffer, int& length) {
    return readDrawing(CSQLSelect(L"SysVectorGraph_Graphics").Where(L"vectorid", id), m_buffer, buffer, length);
}
