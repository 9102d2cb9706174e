#include "projectdb/rebar_tables.h"

#include "projectdb/project_info_table.h"

#include <dataservice/connect_manager.h>

#include <memory>
#include <set>

namespace {

void report(const wchar_t* table, const CString& error) {
    OutputDebugStringW(CString(L"project database, table ") + table + L": " + error + L"\n");
}

std::shared_ptr<CSQLiteDatabase> projectDataBase(const wchar_t* table) {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) report(table, L"no project is open");
    return db;
}

// The shared unit-weight dataset and the project it was read from.
struct SharedWeights {
    std::unique_ptr<CSQLDataSet> set;
    std::weak_ptr<CSQLiteDatabase> db;
};
SharedWeights& sharedWeights() {
    static SharedWeights shared;
    return shared;
}

const wchar_t* const kWeights = CProject_SpecificGravityTable::TableName;

// The distinct diameters of the stored table, in tenths of a millimetre.
std::set<int> storedDiameters() {
    std::set<int> diameters;
    auto db = projectDataBase(kWeights);
    if (!db) return diameters;
    CSQLDataSet rows;
    if (!rows.Query(db, CSQLSelect(kWeights))) {
        report(kWeights, rows.GetLastError());
        return diameters;
    }
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        diameters.insert(rows.GetAsInteger(CProject_SpecificGravityTable::CFieldInfo::diameter, row));
    return diameters;
}

// A stored diameter in millimetres, compared with the number a text holds as
// it is, not rounded to tenths (6.52 is not 6.5).
double millimetresOf(int tenths) { return tenths / 10.0; }

CString millimetreText(int tenths) { return CAccessProject_SpecificGravityTable::DiameterText(tenths); }

}  // namespace

CString CAccessProject_SpecificGravityTable::DiameterText(int tenths) {
    CString text;
    if (tenths % 10 == 0)
        text.Format(L"%.f", tenths / 10.0);
    else
        text.Format(L"%.1f", tenths / 10.0);
    return text;
}

CSQLDataSet* CAccessProject_SpecificGravityTable::GetDataSet() {
    SharedWeights& shared = sharedWeights();
    auto db = projectDataBase(kWeights);
    if (!db) return nullptr;
    if (shared.set && shared.db.lock() == db) return shared.set.get();
    auto set = std::make_unique<CSQLDataSet>();
    if (!set->Query(db, CSQLSelect(kWeights))) {
        report(kWeights, set->GetLastError());
        return nullptr;
    }
    shared.set = std::move(set);
    shared.db = db;
    return shared.set.get();
}

BOOL CAccessProject_SpecificGravityTable::ReloadDataSet() {
    SharedWeights& shared = sharedWeights();
    auto db = projectDataBase(kWeights);
    if (!db) return FALSE;
    if (!shared.set || shared.db.lock() != db) return GetDataSet() != nullptr;
    shared.set->ResetFilter(1);
    shared.set->ResetSortField();
    if (!shared.set->Query(db, CSQLSelect(kWeights))) {
        report(kWeights, shared.set->GetLastError());
        return FALSE;
    }
    return TRUE;
}

BOOL CAccessProject_SpecificGravityTable::JugeDiameter(const CString& diameter) {
    const double millimetres = _wtof(diameter);
    for (int tenths : storedDiameters())
        if (millimetresOf(tenths) == millimetres) return TRUE;
    return FALSE;
}

CString CAccessProject_SpecificGravityTable::GetAfterDiameter(const CString& diameter) {
    const double millimetres = _wtof(diameter);
    for (int tenths : storedDiameters())
        if (millimetresOf(tenths) > millimetres) return millimetreText(tenths);
    return diameter;
}

CString CAccessProject_SpecificGravityTable::GetBeforDiameter(const CString& diameter) {
    const double millimetres = _wtof(diameter);
    const std::set<int> diameters = storedDiameters();
    for (auto it = diameters.rbegin(); it != diameters.rend(); ++it)
        if (millimetresOf(*it) < millimetres) return millimetreText(*it);
    return diameter;
}

namespace {
const wchar_t kInvisibleColumns[] = L"InvisibleColumns";
}

CString CProjectInfoOpr::GetInvisibleColumns() {
    CString columns;
    CAccessProject_ProjectInfoTable().GetProjectInfo_ParmValue(kInvisibleColumns, columns);
    return columns;
}

BOOL CProjectInfoOpr::SetInvisibleColumns(const CString& columns) {
    return CAccessProject_ProjectInfoTable().SetProjectInfo_ParmValue(kInvisibleColumns, columns);
}
