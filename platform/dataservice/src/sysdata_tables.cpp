/*
 * Answers single-row lookups in the system database. Both methods go through firstRow, which
 * returns a cursor already standing on the first match, and the cursor is freed when the lookup
 * ends.
 */
#include "dataservice/sysdata_tables.h"

#include "dataservice/connect_manager.h"

#include <memory>

namespace {

// The first row the select finds in the system database, or null; a database
// that cannot answer is reported on the debug output.
std::unique_ptr<CKWSQLTableCtrl> firstRow(const CSQLSelect& select) {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::SysData);
    // Taken up front so the report has a reason when db is null and Open is never called.
    CString error = manager->GetLastError();
    std::unique_ptr<CKWSQLTableCtrl> cursor(db ? CKWSQLTableCtrl::Open(db, select, error) : nullptr);
    if (!cursor) {
        OutputDebugStringW(L"system database, table " + select.GetTable() + L": " + error + L"\n");
        return nullptr;
    }
    // Zero means either no match or a read error; only the error leaves a text, so a plain miss is
    // not logged.
    if (!cursor->TableNextRow()) {
        if (!cursor->GetLastError().IsEmpty())
            OutputDebugStringW(L"system database, table " + select.GetTable() + L": " + cursor->GetLastError() + L"\n");
        return nullptr;
    }
    return cursor;
}

}  // namespace

BOOL CAccessSysData_CheckRegTable::GetCheckRegInfo(const CString& name, CString& pattern) {
    auto row = firstRow(CSQLSelect(L"SysCheckReg").Where(L"regname", name));
    return row && row->GetAsString(L"regexp", pattern);
}

// A database failure also reads as FALSE, just like a missing parameter.
BOOL CAccessSysData_ComParamsSet_GdtzTable::HasParm(int comtype, const CString& name) {
    return firstRow(CSQLSelect(L"SysComParamsSet_Gdtz").Where(L"comtype", comtype).Where(L"parmname", name)) != nullptr;
}
