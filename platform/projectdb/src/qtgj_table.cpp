#include "projectdb/qtgj_table.h"

#include <dataservice/connect_manager.h>

#include <algorithm>
#include <memory>

namespace {

using Field = CProject_QtgjTable::CFieldInfo;
constexpr const wchar_t* kTable = CProject_QtgjTable::kTableName;

void report(const CString& error) {
    OutputDebugStringW(CString(L"project database, table ") + kTable + L": " + error + L"\n");
}

std::shared_ptr<CSQLiteDatabase> projectDataBase() {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) report(L"no project is open");
    return db;
}

std::unique_ptr<CSQLDataSet> layout() {
    auto set = std::make_unique<CSQLDataSet>(kTable);
    NDataModelAddLayoutFields(*set, CProject_QtgjTable::Fields);
    return set;
}

}  // namespace

CSQLDataSet* CAccessProject_QtgjTable::GetDataSet() {
    auto db = projectDataBase();
    if (!db) return nullptr;
    auto set = layout();
    if (!set->Query(db, CSQLSelect(kTable).OrderBy(Field::id))) {
        report(set->GetLastError());
        return nullptr;
    }
    return set.release();
}

int CAccessProject_QtgjTable::GetMaxId() {
    std::unique_ptr<CSQLDataSet> set(GetDataSet());
    int highest = 0;
    for (int row = 1; set && row <= set->GetRowCount(); ++row)
        highest = std::max(highest, set->GetAsInteger(Field::id, row));
    return highest;
}

BOOL CAccessProject_QtgjTable::Insert(NDataModelDataSet* dataSet, int id, int comType, const CString& name,
                                      const CString& xml) {
    if (!dataSet) return FALSE;
    for (int row = 1; row <= dataSet->GetRowCount(); ++row)
        if (dataSet->GetAsInteger(Field::id, row) == id) return FALSE;
    const int row = dataSet->InsertRow(0);
    return row > 0 && dataSet->SetAsInteger(Field::id, row, id) &&
           dataSet->SetAsInteger(Field::comtype, row, comType) && dataSet->SetAsString(Field::showname, row, name) &&
           dataSet->SetAsString(Field::qtgj, row, xml);
}

BOOL CAccessProject_QtgjTable::SaveDataSet(CSQLDataSet* dataSet) {
    if (!dataSet) return FALSE;
    if (dataSet->DoSqlUpdate()) return TRUE;
    report(dataSet->GetLastError());
    return FALSE;
}
