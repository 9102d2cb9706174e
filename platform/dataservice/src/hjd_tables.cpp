/*
 * Builds strip scheme datasets and their rebar rows from the system database. GetDataSet reads the
 * schemes of one section kind and stores the main-face rows as XML in each; AddQtgjInfo appends
 * the other-rebar rows to a main-face dataset. Both sorts of row come from SysHjdface_Info, told
 * apart by isqtgj. When the database cannot answer, the result simply has no added rows.
 */
#include "dataservice/hjd_tables.h"

#include "dataservice/connect_manager.h"

#include <dataset/sql_dataset.h>

namespace {

using Scheme = CHjdDataSetOpr::constdata;
using Face = CSysHjdface_InfoTable::CFieldInfo;

// The rows the select finds in the system database; false, with the reason
// on the debug output, when the database cannot answer.
bool query(CSQLDataSet& rows, const CSQLSelect& select) {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::SysData);
    if (db && rows.Query(db, select)) return true;
    // Without a handle the connection itself failed and the manager has the reason; otherwise the
    // dataset has it.
    OutputDebugStringW(L"system database, table " + select.GetTable() + L": " +
                       (db ? rows.GetLastError() : manager->GetLastError()) + L"\n");
    return false;
}

// Appends the main-face rows of the table whose isqtgj is the flag, in their order.
void appendFaceRows(NDataModelDataSet* target, int isQtgj) {
    CSQLDataSet rows;
    // The fields are laid out before the query, so the rows arrive with the columns of a main-face
    // dataset.
    NDataModelAddLayoutFields(rows, CSysHjdface_InfoTable::Fields);
    if (!query(rows, CSQLSelect(L"SysHjdface_Info").Where(Face::isqtgj, isQtgj).OrderBy(L"sortid"))) return;
    rows.RowsCopy(1, rows.GetRowCount(), 0, target);
}

}  // namespace

CSysHjdface_InfoTable::CSysHjdface_InfoTable() = default;
CSysHjdface_InfoTable::~CSysHjdface_InfoTable() = default;
void CSysHjdface_InfoTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }

NDataModelDataSet* CHjdDataSetOpr::GetTotalDataSet() {
    auto* set = new NDataModelDataSet;
    NDataModelAddLayoutFields(*set, Scheme::Fields);
    return set;
}

NDataModelDataSet* CHjdDataSetOpr::GetMainFaceDataSet() {
    auto* set = new CSysHjdface_InfoTable;
    set->InitFieldStr();
    return set;
}

NDataModelDataSet* CHjdDataSetOpr::GetDataSet(CType kind) {
    NDataModelDataSet* set = GetTotalDataSet();
    CSQLDataSet rows;
    if (!query(rows, CSQLSelect(L"SysHjdScheme").Where(L"kind", int(kind)).OrderBy(L"sortid"))) return set;
    CString faces;
    // Each scheme gets the same rebar rows, so they are read and turned into XML once, and not at
    // all for a kind without schemes.
    if (rows.GetRowCount() > 0) {
        NDataModelDataSet* face = GetMainFaceDataSet();
        appendFaceRows(face, 0);
        face->SaveDataSetXMLBuf(faces);
        delete face;
    }
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const int r = set->InsertRow(0);
        for (const wchar_t* field : {Scheme::FAName, Scheme::FAContent, Scheme::VectorParm, Scheme::VectorID})
            set->SetAsString(field, r, rows.GetAsString(field, row));
        set->SetAsString(Scheme::MainFace, r, faces);
    }
    return set;
}

int CHjdDataSetOpr::AddQtgjInfo(NDataModelDataSet* dataSet, CType) {
    if (!dataSet || dataSet->GetColNum(Face::isqtgj) < 0) return 0;
    // One flagged row is enough to stop, which makes repeated calls harmless: with 8 main rows and
    // 3 other-rebar rows in the table, the first call leaves 11 rows and returns 1, the second
    // returns 0.
    for (int row = 1; row <= dataSet->GetRowCount(); ++row)
        if (dataSet->GetAsInteger(Face::isqtgj, row) == 1) return 0;
    const int before = dataSet->GetRowCount();
    appendFaceRows(dataSet, 1);
    // appendFaceRows reports nothing, so the row count tells an append from a failed or empty
    // query.
    return dataSet->GetRowCount() > before ? 1 : 0;
}
