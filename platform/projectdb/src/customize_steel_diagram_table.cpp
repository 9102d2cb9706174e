/*
 * Reads and writes the customised rebar shapes of the open project through short-lived table
 * datasets. A read loads rows with query and copies the values out; a write changes the loaded
 * rows in memory and sends them back with DoSqlUpdate. The single-field setters share updateShape,
 * while InsertRow and InsertRows share appendShapes, which numbers the new shapes. Rows and fields
 * are addressed by position, rows counting from 1. The one state kept between calls is the counter
 * of drawing reads.
 */
#include "projectdb/customize_steel_diagram_table.h"

#include <dataservice/connect_manager.h>

#include <algorithm>

namespace {

using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;
constexpr const wchar_t* kTable = CProject_CustomizeSteelDiagramTable::kTableName;

// Raised in GetSteelData and nowhere else; the datasets that GetDataSet hands out carry drawings
// without being counted.
long g_drawingReads = 0;

// Failures reach the debug output here, since most callers get just FALSE, null or an empty text.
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
    // A null pointer selects all rows, while an empty text is still a filter and matches only rows
    // whose id is empty.
    if (id) select.Where(Fields::id, *id);
    select.OrderBy(Fields::log_id);
    if (rows.Query(db, select)) return true;
    report(rows.GetLastError());
    return false;
}

// The number of a "Z" id ("Z12" is 12); 0 for another text.
int zNumber(const CString& id) {
    // A lone "Z" has no number and gives 0; a small "z" is accepted as well.
    if (id.GetLength() < 2 || (id[0] != L'Z' && id[0] != L'z')) return 0;
    for (int i = 1; i < id.GetLength(); ++i)
        if (id[i] < L'0' || id[i] > L'9') return 0;
    // Skips the letter, so "Z007" gives 7. A 0 from the checks above never raises the maximum in
    // appendShapes.
    return _wtoi(id.GetString() + 1);
}

// Appends count new shapes without drawing to the table's rows and puts their ids in ids.
void appendShapes(CProject_CustomizeSteelDiagramTable& rows, int count, CStringArray& ids) {
    int lastNumber = 0;
    // Starts one below the first custom log id, so an empty table hands out exactly 10000000
    // first.
    int lastLogId = CAccessProject_CustomizeSteelDiagramTable::kFirstLogId - 1;
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        // Needs all stored rows loaded, or an id in use could be given again. With Z1, Z12 and Zx
        // stored the maximum is 12 and the next id is Z13; gaps are not refilled.
        lastNumber = std::max(lastNumber, zNumber(rows.GetAsString(Fields::id, row)));
        lastLogId = std::max(lastLogId, rows.GetAsInteger(Fields::log_id, row));
    }
    for (int i = 0; i < count; ++i) {
        CString id;
        id.Format(L"Z%d", ++lastNumber);
        // InsertRows relies on new rows landing behind the loaded ones, in the order of their ids.
        const int row = rows.InsertRow(0);
        rows.SetAsInteger(Fields::log_id, row, ++lastLogId);
        rows.SetAsString(Fields::id, row, id);
        rows.SetAsInteger(Fields::height, row, 0);
        ids.Add(id);
    }
}

// Reads one shape, lets change write into its row and stores it.
template <class Change>
BOOL updateShape(const CString& id, Change&& change) {
    CProject_CustomizeSteelDiagramTable rows;
    // A setter never creates a shape: an empty or unknown id ends here with nothing written.
    if (id.IsEmpty() || !query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    // When the field cannot be set, the changed dataset is dropped before it reaches the database.
    if (!change(rows)) return FALSE;
    if (rows.DoSqlUpdate()) return TRUE;
    report(rows.GetLastError());
    return FALSE;
}

CString paramsText(NDataModelDataSet* params) {
    CString text;
    // Null, an empty set and a failed save all end as the empty text, which GetFormulaParams
    // answers with FALSE.
    if (params && params->GetRowCount() > 0 && !params->SaveDataSetXMLBuf_NoDelete(text)) text.Empty();
    return text;
}

}  // namespace

CProject_CustomizeSteelDiagramTable::CProject_CustomizeSteelDiagramTable() : CSQLDataSet(kTableName) { InitFieldStr(); }
CProject_CustomizeSteelDiagramTable::~CProject_CustomizeSteelDiagramTable() = default;

void CProject_CustomizeSteelDiagramTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }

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
    // Counted once the row is found, so a shape without a drawing counts too, but an unknown id
    // does not.
    ++g_drawingReads;
    const std::vector<BYTE> drawing = rows.GetAsBinary(Fields::steeldata, 1);
    if (drawing.empty()) return FALSE;
    // Allocated only after all checks have passed, so on FALSE the caller has nothing to free.
    buffer = new BYTE[drawing.size()];
    std::copy(drawing.begin(), drawing.end(), buffer);
    length = int(drawing.size());
    return TRUE;
}

CString CAccessProject_CustomizeSteelDiagramTable::GetFormula(const CString& id) {
    CProject_CustomizeSteelDiagramTable rows;
    // An unknown shape and one without a formula look the same to the caller.
    if (!query(rows, &id) || rows.GetRowCount() == 0) return CString();
    return rows.GetAsString(Fields::formula, 1);
}

BOOL CAccessProject_CustomizeSteelDiagramTable::GetFormulaParams(const CString& id, CKW_TranStringDataSet*& params) {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    const CString text = rows.GetAsString(Fields::formulaparams, 1);
    if (text.IsEmpty()) return FALSE;
    // The smart pointer frees the set if the text cannot be parsed; params is assigned only on
    // success.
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
    // An id without rows returns FALSE, so the caller can tell that nothing was deleted.
    if (!query(rows, &id) || rows.GetRowCount() == 0) return FALSE;
    while (rows.GetRowCount() > 0) rows.DeleteRow(1);
    if (rows.DoSqlUpdate()) return TRUE;
    report(rows.GetLastError());
    return FALSE;
}

int CAccessProject_CustomizeSteelDiagramTable::ReplaceAll(const CProject_CustomizeSteelDiagramTable& source,
                                                          CString& error) {
    CProject_CustomizeSteelDiagramTable rows;
    // The stored rows are loaded first because one dataset carries both their deletion and the new
    // rows.
    if (!query(rows, nullptr)) {
        // query returns no reason, so the database is asked for again: if it is there, the read
        // failed and the dataset holds the error.
        error = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData) ? rows.GetLastError()
                                                                                   : CString(L"no project is open");
        return -1;
    }
    rows.Reset();
    const int count = source.GetRowCount();
    // A partial copy stops before the update, leaving the table untouched. An empty source skips
    // the copy and returns 0 after emptying the table, distinct from -1.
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

CSQLDataSet* CAccessProject_CustomizeSteelDiagramTable::GetDataSet(const CString& id) {
    auto rows = std::make_unique<CProject_CustomizeSteelDiagramTable>();
    if (!query(*rows, &id)) return nullptr;
    return rows.release();
}

CString CAccessProject_CustomizeSteelDiagramTable::InsertRow() {
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, nullptr)) return CString();
    CStringArray ids;
    appendShapes(rows, 1, ids);
    if (rows.DoSqlUpdate()) return ids[0];
    report(rows.GetLastError());
    return CString();
}

BOOL CAccessProject_CustomizeSteelDiagramTable::SetSteelData(const CString& id, const BYTE* buffer, int length) {
    // Length 0 passes even with a null buffer. A negative length must stop here, as the cast to
    // size_t would make it huge.
    if (length < 0 || (length > 0 && !buffer)) return FALSE;
    return updateShape(id, [&](CProject_CustomizeSteelDiagramTable& rows) {
        return rows.SetAsBinary(Fields::steeldata, 1, buffer, size_t(length));
    });
}

BOOL CAccessProject_CustomizeSteelDiagramTable::SetFormula(const CString& id, const CString& formula) {
    return updateShape(
        id, [&](CProject_CustomizeSteelDiagramTable& rows) { return rows.SetAsString(Fields::formula, 1, formula); });
}

BOOL CAccessProject_CustomizeSteelDiagramTable::SetFormulaParams(const CString& id, NDataModelDataSet* params) {
    const CString text = paramsText(params);
    return updateShape(id, [&](CProject_CustomizeSteelDiagramTable& rows) {
        return rows.SetAsString(Fields::formulaparams, 1, text);
    });
}

BOOL CAccessProject_CustomizeSteelDiagramTable::SetSteelHeight(const CString& id, int height) {
    return updateShape(
        id, [&](CProject_CustomizeSteelDiagramTable& rows) { return rows.SetAsInteger(Fields::height, 1, height); });
}

int CAccessProject_CustomizeSteelDiagramTable::InsertRows(const CArray<CMemFile*, CMemFile*>& drawings,
                                                          const CStringArray& formulas,
                                                          const CArray<NDataModelDataSet*, NDataModelDataSet*>& params,
                                                          CStringArray& ids) {
    // Three drawings, two formulas and three parameter sets store two shapes; the surplus entries
    // are ignored.
    const int count = int(std::min({drawings.GetSize(), formulas.GetSize(), params.GetSize()}));
    if (count == 0) return 0;
    CProject_CustomizeSteelDiagramTable rows;
    if (!query(rows, nullptr)) return 0;
    // Must be taken before appendShapes adds rows: with 5 stored shapes the new ones begin at row
    // 6.
    const int first = rows.GetRowCount() + 1;
    CStringArray newIds;
    appendShapes(rows, count, newIds);
    for (int i = 0; i < count; ++i) {
        const int row = first + i;
        // A null or empty drawing leaves the field unset, and the shape is still stored with its
        // formula and parameters.
        if (CMemFile* drawing = drawings[i]; drawing && drawing->GetLength() > 0)
            rows.SetAsBinary(Fields::steeldata, row, drawing->GetBufferPtr(), size_t(drawing->GetLength()));
        rows.SetAsString(Fields::formula, row, formulas[i]);
        rows.SetAsString(Fields::formulaparams, row, paramsText(params[i]));
    }
    if (!rows.DoSqlUpdate()) {
        report(rows.GetLastError());
        return 0;
    }
    // The new ids are gathered apart and handed over only after the write, so a failure leaves the
    // caller's list unchanged.
    ids.Append(newIds);
    return count;
}

long CAccessProject_CustomizeSteelDiagramTable::GetDrawingReads() { return g_drawingReads; }
