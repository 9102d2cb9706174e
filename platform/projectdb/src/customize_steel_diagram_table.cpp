#include "projectdb/customize_steel_diagram_table.h"

#include <dataservice/connect_manager.h>

#include <algorithm>

namespace {

using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;
constexpr const wchar_t* kTable = CProject_CustomizeSteelDiagramTable::kTableName;

long g_drawingReads = 0;

void report(const CString& error) {
    OutputDebugStringW(CString(L"project database, table ") + kTable + L": " + error + L"\n");
}

std::shared_ptr<CSQLiteDatabase> projectDataBase() {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) report(L"no project is open");
    return db;
}

// The rows of one shape (or of all, for an empty id) read into a table dataset.
bool query(CProject_CustomizeSteelDiagramTable& rows, const CString* id) {
    auto db = projectDataBase();
    if (!db) return false;
    CSQLSelect select(kTable);
    if (id) select.Where(Fields::id, *id);
    select.OrderBy(Fields::log_id);
    if (rows.Query(db, select)) return true;
    report(rows.GetLastError());
    return false;
}

}  // namespace

CProject_CustomizeSteelDiagramTable::CProject_CustomizeSteelDiagramTable() : CSQLDataSet(kTableName) { InitFieldStr(); }
CProject_CustomizeSteelDiagramTable::~CProject_CustomizeSteelDiagramTable() = default;

void CProject_CustomizeSteelDiagramTable::InitFieldStr() {
    if (GetFieldCount() > 0) return;
    AddField(CFieldInfo::log_id, DM_FIELD_INTEGER);
    AddField(CFieldInfo::id, DM_FIELD_WSTRING);
    AddField(CFieldInfo::height, DM_FIELD_INTEGER);
    AddField(CFieldInfo::formula, DM_FIELD_WSTRING);
    AddField(CFieldInfo::formulaparams, DM_FIELD_WSTRING);
    AddField(CFieldInfo::steeldata, DM_FIELD_BINARY);
}

BOOL CProject_CustomizeSteelDiagramTable::DoCreateSQLTable(const std::shared_ptr<CSQLiteDatabase>& db) {
    SetTableName(kTableName);
    return CreateTable(db);
}

CSQLDataSet* CAccessProject_CustomizeSteelDiagramTable::GetDataSet() {
    auto rows = std::make_unique<CProject_CustomizeSteelDiagramTable>();
    if (!query(*rows, nullptr)) return nullptr;
    return rows.release();
}

BOOL CAccessProject_CustomizeSteelDiagramTable::GetSteelData(const CString& id, BYTE*& buffer, int& length) {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    ++g_drawingReads;
    const std::vector<BYTE> drawing = rows.GetAsBinary(Fields::steeldata, 1);
    if (drawing.empty()) return FALSE;
    buffer = new BYTE[drawing.size()];
    std::copy(drawing.begin(), drawing.end(), buffer);
    length = int(drawing.size());
    return TRUE;
}

CString CAccessProject_CustomizeSteelDiagramTable::GetFormula(const CString& id) {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, &id) || rows.GetRowCount() == 0) return CString();
    return rows.GetAsString(Fields::formula, 1);
}

BOOL CAccessProject_CustomizeSteelDiagramTable::GetFormulaParams(const CString& id, CKW_TranStringDataSet*& params) {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    const CString text = rows.GetAsString(Fields::formulaparams, 1);
    if (text.IsEmpty()) return FALSE;
    auto set = std::make_unique<CKW_TranStringDataSet>();
    if (!set->LoadDataSetInfo(text)) {
        report(L"the formula parameters of " + id + L" are not a dataset");
        return FALSE;
    }
    params = set.release();
    return TRUE;
}

BOOL CAccessProject_CustomizeSteelDiagramTable::DeleteSteelById(const CString& id) {
    if (id.IsEmpty()) return FALSE;
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    while (rows.GetRowCount() > 0) rows.DeleteRow(1);
    if (rows.DoSqlUpdate()) return TRUE;
    report(rows.GetLastError());
    return FALSE;
}

int CAccessProject_CustomizeSteelDiagramTable::ReplaceAll(const CProject_CustomizeSteelDiagramTable& source,
                                                          CString& error) {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, nullptr)) {
        error = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData) ? rows.GetLastError()
                                                                                   : CString(L"no project is open");
        return -1;
    }
    rows.Reset();
    const int count = source.GetRowCount();
    if (count > 0 && source.RowsCopy(1, count, 0, &rows) != count) {
        error = L"the rows do not fit the table";
        return -1;
    }
    // One transaction: the deletions and the new rows are written together or not at all.
    if (!rows.DoSqlUpdate()) {
        error = rows.GetLastError();
        return -1;
    }
    return count;
}

long CAccessProject_CustomizeSteelDiagramTable::GetDrawingReads() { return g_drawingReads; }
