/*
 * Answers lookups in the bill library and the norm library, neither of which is opened on demand.
 * Lookups of several rows go through rowsInto, which fills a dataset whose fields are already laid
 * out; GetQdInfo reads one row through a cursor, and GetTableCtrl_DeNumber hands its cursor to the
 * caller. A failure writes a debug line, while a lookup that merely finds nothing stays silent.
 */
#include "dataservice/qdde_library_tables.h"

#include "dataservice/connect_manager.h"

#include <memory>

namespace {

std::shared_ptr<CSQLiteDatabase> library(int id, const CString& table) {
    auto db = CConnectManager::Instance()->GetDataBase(id);
    if (!db)
        OutputDebugStringW((id == CKwDataBase::QDData ? L"bill library, table " : L"norm library, table ") + table +
                           L": the library is not connected\n");
    return db;
}

// The rows of the select read into the dataset's own fields; null when they
// cannot be read or there are none.
NDataModelDataSet* rowsInto(std::unique_ptr<CSQLDataSet> set, int id, const CSQLSelect& select) {
    auto db = library(id, select.GetTable());
    if (!db) return nullptr;
    if (!set->Query(db, select)) {
        OutputDebugStringW(L"library table " + select.GetTable() + L": " + set->GetLastError() + L"\n");
        return nullptr;
    }
    // Ownership passes to the caller only when there are rows. On each null path the unique_ptr
    // deletes the set, so an empty result is null and not a dataset without rows.
    return set->GetRowCount() > 0 ? set.release() : nullptr;
}

// Set is CSQLDataSet where a query is to fill the rows, and the plain NDataModelDataSet where the
// set stays empty.
template <class Set>
std::unique_ptr<Set> featuresLayout() {
    auto set = std::make_unique<Set>();
    NDataModelAddLayoutFields(*set, CQDDE_FeatureRows::Fields);
    return set;
}

}  // namespace

BOOL CAccessQDData_RuleIndex_mTable::GetQdInfo(const CString& nodeCode, CString& number, CString& name, CString& unit) {
    auto db = library(CKwDataBase::QDData, L"QDRuleIndex_m");
    if (!db) return FALSE;
    CString error;
    std::unique_ptr<CKWSQLTableCtrl> cursor(
        CKWSQLTableCtrl::Open(db, CSQLSelect(L"QDRuleIndex_m").Where(L"nodecode", nodeCode), error));
    if (!cursor) {
        OutputDebugStringW(L"bill library, table QDRuleIndex_m: " + error + L"\n");
        return FALSE;
    }
    // The cursor starts before the first row. Should several rows share the node code, only the
    // first one is used.
    if (!cursor->TableNextRow()) return FALSE;
    // These start empty, so a column that delivers nothing gives an empty text and not the
    // caller's old one.
    CString foundNumber, foundName, foundUnit;
    cursor->GetAsString(L"qdnumber", foundNumber);
    cursor->GetAsString(L"name", foundName);
    cursor->GetAsString(L"unit", foundUnit);
    number = foundNumber;
    name = foundName;
    unit = foundUnit;
    return TRUE;
}

NDataModelDataSet* CAccessQDData_RuleIndex_mTable::GetVariableDataSet(const CString& nodeCode) {
    auto set = std::make_unique<CSQLDataSet>();
    // Only name and value are laid out; nodecode and sortid serve just to select and order the
    // rows.
    NDataModelAddLayoutFields(*set, CQDDE_VariableRows::Fields);
    return rowsInto(std::move(set), CKwDataBase::QDData,
                    CSQLSelect(L"QDRuleVariable").Where(L"nodecode", nodeCode).OrderBy(L"sortid"));
}

NDataModelDataSet* CAccessQDData_QDAttTable::GetDataSet_QDNumber(const CString& number) {
    return rowsInto(featuresLayout<CSQLDataSet>(), CKwDataBase::QDData,
                    CSQLSelect(L"QDAtt").Where(CQDDE_FeatureRows::CFieldInfo::QDNumber, number).OrderBy(L"sortid"));
}

NDataModelDataSet* CAccessQDData_QDAttTable::GetEmptyDataSet() { return featuresLayout<NDataModelDataSet>().release(); }

CKWSQLTableCtrl* CAccessDEData_RationTable::GetTableCtrl_DeNumber(const CString& number) {
    auto db = library(CKwDataBase::DEData, L"DERation");
    if (!db) return nullptr;
    CString error;
    CKWSQLTableCtrl* cursor = CKWSQLTableCtrl::Open(
        db, CSQLSelect(L"DERation").Where(CDERationTable::CFieldInfo::denumber, number), error);
    // Null stands for a failed open as well as a library that is not connected; a number without
    // items still gives a cursor, one without rows.
    if (!cursor) OutputDebugStringW(L"norm library, table DERation: " + error + L"\n");
    return cursor;
}
