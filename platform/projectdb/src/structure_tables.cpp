#include "projectdb/structure_tables.h"

#include <dataservice/connect_manager.h>

#include <set>

namespace {

void report(const CString& table, const CString& error) {
    OutputDebugStringW(L"project database, table " + table + L": " + error + L"\n");
}

std::shared_ptr<CSQLiteDatabase> dataBase(int id, const wchar_t* table) {
    auto db = CConnectManager::Instance()->GetDataBase(id);
    if (!db) report(table, id == CKwDataBase::ProjectData ? L"no project is open" : L"no other project file is open");
    return db;
}

// The rows the select finds, as a new dataset; null when they cannot be read.
NDataModelDataSet* query(const std::shared_ptr<CSQLiteDatabase>& db, const CSQLSelect& select) {
    if (!db) return nullptr;
    auto set = std::make_unique<CSQLDataSet>();
    if (!set->Query(db, select)) {
        report(select.GetTable(), set->GetLastError());
        return nullptr;
    }
    return set.release();
}

NDataModelDataSet* floors(int id) {
    return query(dataBase(id, L"Floor"), CSQLSelect(L"Floor").OrderBy(CProject_FloorTable::CFieldInfo::sortid));
}

NDataModelDataSet* components(const std::shared_ptr<CSQLiteDatabase>& db, const wchar_t* table, int floorId,
                              int comType) {
    using Field = CProject_ComponentsTable::CFieldInfo;
    return query(db, CSQLSelect(table).Where(Field::floorid, floorId).Where(Field::comtype, comType));
}

}  // namespace

NDataModelDataSet* CAccessProject_FloorTable::GetSortDataSet() { return floors(CKwDataBase::ProjectData); }

NDataModelDataSet* CAccessProject_ComponentsTable::GetDataSet_FloorComType(int floorId, int comType) {
    return components(dataBase(CKwDataBase::ProjectData, L"Components"), L"Components", floorId, comType);
}

NDataModelDataSet* CAccessProject_Components_GJTable::GetDataSet_FloorComType(int floorId, int comType) {
    return components(dataBase(CKwDataBase::ProjectData, L"Components_GJ"), L"Components_GJ", floorId, comType);
}

void CComponentsContainer::TransComType2Arr(int comType, CUIntArray& types) {
    std::unique_ptr<NDataModelDataSet> map(
        query(dataBase(CKwDataBase::ProjectData, L"ComTypeMap"), CSQLSelect(L"ComTypeMap").Where(L"comtype", comType)));
    if (!map || map->GetRowCount() == 0) {
        types.Add(UINT(comType));
        return;
    }
    for (int row = 1; row <= map->GetRowCount(); ++row) types.Add(UINT(map->GetAsInteger(L"subtype", row)));
}

NDataModelDataSet* CExternFloorTable::GetDataSet() { return floors(CKwDataBase::ExternProjectData); }

CExternComponentsTable::CExternComponentsTable(const CString& dataBaseName) {
    if (dataBaseName.IsEmpty() || dataBaseName == L":memory:") {
        m_db = dataBase(CKwDataBase::ExternProjectData, L"Components");
        return;
    }
    CString error;
    m_db = CSQLiteDatabase::Open(dataBaseName, CSQLiteDatabase::ReadOnly, error);
    if (!m_db) report(L"Components", error);
}

CExternComponentsTable::~CExternComponentsTable() = default;

NDataModelDataSet* CExternComponentsTable::GetDataSet_FloorComType(int floorId, int comType) {
    return components(m_db, L"Components", floorId, comType);
}

NDataModelDataSet* CExternComponentsGJTable::GetDataSet_FloorComType(int floorId, int comType) {
    return components(dataBase(CKwDataBase::ExternProjectData, L"Components_GJ"), L"Components_GJ", floorId, comType);
}

NDataModelDataSet* CExternComFolderTable::GetNotRepeatComFolder() {
    using Field = CProject_ComFolderTable::CFieldInfo;
    std::unique_ptr<NDataModelDataSet> folders(
        query(dataBase(CKwDataBase::ExternProjectData, L"ComFolder"), CSQLSelect(L"ComFolder")));
    if (!folders) return nullptr;
    std::set<int> seen;
    for (int row = 1; row <= folders->GetRowCount();) {
        if (seen.insert(folders->GetAsInteger(Field::comfolderid, row)).second)
            ++row;
        else
            folders->DeleteRow(row);
    }
    return folders.release();
}

CProjectReadBatch::CProjectReadBatch(int dataBaseId) {
    auto db = CConnectManager::Instance()->GetDataBase(dataBaseId);
    CString error;
    // BEGIN fails when a transaction is open already: that one stays in charge.
    if (db && db->ExecuteScript(L"BEGIN", error)) m_db = db;
}

CProjectReadBatch::~CProjectReadBatch() {
    CString error;
    if (m_db && !m_db->ExecuteScript(L"COMMIT", error)) report(L"(read batch)", error);
}
