/*
 * Reads shape drawings, names, formulas and level lists from the system database. Each read
 * describes its rows with a CSQLSelect and passes it to query, which asks the connect manager for
 * the database every time. Drawings leave as raw buffers, whole row sets as heap datasets made by
 * queried. Two things outlive a call: the count of drawing reads and the parameter sets kept per
 * figure.
 */
#include "dataservice/shape_tables.h"

#include "dataservice/connect_manager.h"

#include <dataset/sql_dataset.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

// Counts drawings asked for, not drawings found: it is raised before the database is queried.
long g_drawingReads = 0;

using Shape = CSysSteelDiagramTable::CFieldInfo;
using Level = CSysSteelDiagram_LibTable::CFieldInfo;
using Parameter = CSysSteelDiagram_ParamsTable::CFieldInfo;

// A diagram's number and drawing, as both shape tables hold them: the rows
// that GetSteeldiagrams reads.
#define KW_SHAPE_DRAWING_FIELDS(FIELD) \
    FIELD(id, L"id", DM_FIELD_INTEGER) \
    FIELD(drawing, L"drawing", DM_FIELD_BINARY)
// Naming only these two fields keeps Query from loading the table's other columns.
struct ShapeDrawing {
    KW_TABLE_LAYOUT(KW_SHAPE_DRAWING_FIELDS);
};

// The rows the select finds in the system database; false, with the reason
// on the debug output, when the database cannot answer.
bool query(CSQLDataSet& rows, const CSQLSelect& select) {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::SysData);
    // Without a database Query is skipped, so the reason below must then come from the manager,
    // not from rows.
    if (db && rows.Query(db, select)) return true;
    OutputDebugStringW(L"system database, table " + select.GetTable() + L": " +
                       (db ? rows.GetLastError() : manager->GetLastError()) + L"\n");
    return false;
}

// The drawing of the first row as a new buffer (null for an empty one).
void copyDrawing(const CSQLDataSet& rows, BYTE*& buffer, int& length) {
    // A missing row reads as no bytes, so it ends like an empty drawing: null buffer, length 0.
    const std::vector<BYTE> drawing = rows.GetAsBinary(ShapeDrawing::CFieldInfo::drawing, 1);
    // Allocated with new[], so whoever ends up with the buffer must release it with delete[].
    buffer = drawing.empty() ? nullptr : new BYTE[drawing.size()];
    std::copy(drawing.begin(), drawing.end(), buffer);
    length = int(drawing.size());
}

}  // namespace

long CAccessSysData_SteelDiagramTable::GetDrawingReads() { return g_drawingReads; }

BOOL CAccessSysData_SteelDiagramTable::GetSteeldiagram(int id, BYTE*& buffer, int& length) {
    ++g_drawingReads;
    CSQLDataSet rows;
    if (!query(rows, CSQLSelect(L"SysSteelDiagram").Where(Shape::id, id)) || rows.GetRowCount() == 0) return FALSE;
    // Checked before copyDrawing so that on FALSE the caller's buffer and length stay untouched.
    if (rows.GetAsBinary(ShapeDrawing::CFieldInfo::drawing, 1).empty()) return FALSE;
    copyDrawing(rows, buffer, length);
    return TRUE;
}

// The select leaves comtype open, so several rows may match; the first one with a non-empty name
// wins. On FALSE name is unchanged.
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

// Unlike GetSteeldiagram, a row with an empty drawing still gives TRUE, with a null buffer and
// length 0, so callers must check the length as well.
BOOL CAccessSysData_CsfvectordiagramTable::GetVectorGraph(int id, int comType, int gangJinMode, BYTE*& buffer,
                                                          int& length) {
    CSQLDataSet rows;
    const CSQLSelect select = CSQLSelect(L"SysCsfVectorDiagram")
                                  .Where(L"id", id)
                                  .Where(L"comtype", comType)
                                  .Where(L"gangjinmode", gangJinMode);
    if (!query(rows, select) || rows.GetRowCount() == 0) return FALSE;
    copyDrawing(rows, buffer, length);
    return TRUE;
}

// Fields are added before any Query, which then keeps this layout and order instead of taking the
// table's columns; the index constants rely on that.
CSysSteelDiagramTable::CSysSteelDiagramTable() : CSQLDataSet(L"SysSteelDiagram") { InitFieldStr(); }
CSysSteelDiagramTable::~CSysSteelDiagramTable() = default;
void CSysSteelDiagramTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }

CSysSteelDiagram_LibTable::CSysSteelDiagram_LibTable() : CSQLDataSet(L"SysSteelDiagram_Lib") { InitFieldStr(); }
CSysSteelDiagram_LibTable::~CSysSteelDiagram_LibTable() = default;
void CSysSteelDiagram_LibTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }

CSysSteelDiagram_ParamsTable::CSysSteelDiagram_ParamsTable() : CSQLDataSet(L"SysSteelDiagram_Params") {
    InitFieldStr();
}
CSysSteelDiagram_ParamsTable::~CSysSteelDiagram_ParamsTable() = default;
void CSysSteelDiagram_ParamsTable::InitFieldStr() { NDataModelAddLayoutFields(*this, Fields); }

namespace {
// Null means the database could not answer; a select that matches nothing gives a dataset without
// rows. The caller owns the result, while a failed query frees it here.
template <class Table>
Table* queried(const CSQLSelect& select) {
    auto rows = std::make_unique<Table>();
    if (!query(*rows, select)) return nullptr;
    return rows.release();
}
}  // namespace

// Scans the whole table once and picks the wanted rows in memory, instead of one query per id.
// Results are appended in id order, not in the order of ids, and ids that are missing or have an
// empty drawing are left out with TRUE still returned. For ids {7, 3, 7} the counter rises by 3,
// wanted becomes {3, 7, 7}, and the row with id 7 is added once.
BOOL CAccessSysData_SteelDiagramTable::GetSteeldiagrams(const std::vector<int>& ids, std::vector<Drawing>& drawings) {
    g_drawingReads += long(ids.size());
    if (ids.empty()) return TRUE;
    CSQLDataSet rows(L"SysSteelDiagram");
    NDataModelAddLayoutFields(rows, ShapeDrawing::Fields);
    if (!query(rows, CSQLSelect(L"SysSteelDiagram").OrderBy(Shape::id))) return FALSE;
    // binary_search needs sorted input, and ids is const, hence the copy.
    std::vector<int> wanted(ids);
    std::sort(wanted.begin(), wanted.end());
    for (int row = 1; row <= rows.GetRowCount(); ++row) {
        const int id = rows.GetAsInteger(ShapeDrawing::id_Index, row);
        if (!std::binary_search(wanted.begin(), wanted.end(), id)) continue;
        const std::vector<BYTE> drawing = rows.GetAsBinary(ShapeDrawing::drawing_Index, row);
        if (drawing.empty()) continue;
        auto* buffer = new BYTE[drawing.size()];
        std::copy(drawing.begin(), drawing.end(), buffer);
        drawings.push_back({id, buffer, int(drawing.size())});
    }
    return TRUE;
}

CSysSteelDiagramTable* CAccessSysData_SteelDiagramTable::GetDataSet() {
    return queried<CSysSteelDiagramTable>(CSQLSelect(L"SysSteelDiagram").OrderBy(Shape::id));
}

CSysSteelDiagramTable* CAccessSysData_SteelDiagramTable::GetSteeldiagramDataSet(int libId) {
    return queried<CSysSteelDiagramTable>(CSQLSelect(L"SysSteelDiagram").Where(Shape::libid, libId).OrderBy(Shape::id));
}

// An empty result can mean a failed query, an unknown figure or a formula that is itself empty.
CString CAccessSysData_SteelDiagramTable::GetFormula(int figure) {
    CSysSteelDiagramTable rows;
    if (!query(rows, CSQLSelect(L"SysSteelDiagram").Where(Shape::id, figure)) || rows.GetRowCount() == 0)
        return CString();
    return rows.GetAsString(Shape::formula, 1);
}

// Top-level entries are those whose parentid is 0.
CSysSteelDiagram_LibTable* CAccessSysData_SteelDiagram_LibTable::GetLibDataSetFirstLevel() {
    return queried<CSysSteelDiagram_LibTable>(
        CSQLSelect(L"SysSteelDiagram_Lib").Where(Level::parentid, 0).OrderBy(Level::sortid));
}

CSysSteelDiagram_LibTable* CAccessSysData_SteelDiagram_LibTable::GetLibDataSetChildLevel(int parentId) {
    return queried<CSysSteelDiagram_LibTable>(
        CSQLSelect(L"SysSteelDiagram_Lib").Where(Level::parentid, parentId).OrderBy(Level::sortid));
}

// The first successful query for a figure is kept until the program ends, even when it found no
// rows, so later changes in the table are not seen. Callers must not delete the set, and edits
// they make to it show up for the next caller.
NDataModelDataSet* CAccessSysData_SteelDiagram_ParamsTable::Get_SteelJTParms_DataSet(int figure) {
    // Handed out and kept here: callers borrow the sets.
    static std::map<int, std::unique_ptr<CSysSteelDiagram_ParamsTable>> kept;
    // Creates a null entry for a new figure. If the query fails it stays null, so the next call
    // tries again.
    auto& set = kept[figure];
    if (!set) {
        auto rows = std::make_unique<CSysSteelDiagram_ParamsTable>();
        const CSQLSelect select =
            CSQLSelect(L"SysSteelDiagram_Params").Where(Parameter::diagramid, figure).OrderBy(Parameter::sortid);
        if (!query(*rows, select)) return nullptr;
        set = std::move(rows);
    }
    return set.get();
}
