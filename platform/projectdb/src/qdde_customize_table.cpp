#include "projectdb/qdde_customize_table.h"

#include <dataservice/connect_manager.h>

#include <algorithm>
#include <memory>

namespace {

using Table = CProject_QddeCustomizeTable;
using Field = Table::CFieldInfo;
const wchar_t kTable[] = L"QddeCustomize";

std::shared_ptr<CSQLiteDatabase> projectDataBase() {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) OutputDebugStringW(L"project database, table QddeCustomize: no project is open\n");
    return db;
}

template <class Set>
std::unique_ptr<Set> layout() {
    auto set = std::make_unique<Set>();
    NDataModelAddLayoutFields(*set, Table::Fields);
    return set;
}

}  // namespace

CSQLDataSet* CAccessProject_QddeCustomizeTable::GetDataSet(const CString& nodeCode) {
    auto db = projectDataBase();
    if (!db) return nullptr;
    auto set = layout<CSQLDataSet>();
    if (!set->Query(db, CSQLSelect(kTable).Where(Field::qdde_node, nodeCode))) {
        OutputDebugStringW(L"project database, table QddeCustomize: " + set->GetLastError() + L"\n");
        return nullptr;
    }
    return set.release();
}

int CAccessProject_QddeCustomizeTable::GetMaxID() {
    auto db = projectDataBase();
    if (!db) return 0;
    CSQLDataSet ids;
    const NDataModelFieldDef& id = Table::Fields[Table::qdde_id_Index];
    ids.AddField(id.name, id.type);
    if (!ids.Query(db, CSQLSelect(kTable))) return 0;
    int highest = 0;
    for (int row = 1; row <= ids.GetRowCount(); ++row)
        highest = std::max(highest, ids.GetAsInteger(Field::qdde_id, row));
    return highest;
}

NDataModelDataSet* CAccessProject_QddeCustomizeTable::GetEmptyDataSet() {
    return layout<NDataModelDataSet>().release();
}
