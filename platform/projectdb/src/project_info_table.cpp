#include "projectdb/project_info_table.h"

#include <dataservice/connect_manager.h>

#include <cwchar>
#include <memory>

namespace {

const wchar_t kTable[] = L"ProjectInfo";

void report(const CString& error) { OutputDebugStringW(L"project database, table ProjectInfo: " + error + L"\n"); }

std::shared_ptr<CSQLiteDatabase> projectDataBase() {
    CConnectManager* manager = CConnectManager::Instance();
    auto db = manager->GetDataBase(CKwDataBase::ProjectData);
    if (!db) report(L"no project is open");
    return db;
}

}  // namespace

BOOL CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(const CString& name, CString& value) {
    auto db = projectDataBase();
    if (!db) return FALSE;
    CString error;
    std::unique_ptr<CKWSQLTableCtrl> cursor(
        CKWSQLTableCtrl::Open(db, CSQLSelect(kTable).Where(L"parmname", name), error));
    if (!cursor) {
        report(error);
        return FALSE;
    }
    return cursor->TableNextRow() && cursor->GetAsString(L"parmvalue", value);
}

BOOL CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(const CString& name, const CString& value) {
    auto db = projectDataBase();
    if (!db) return FALSE;
    CSQLDataSet info;
    if (!info.Query(db, CSQLSelect(kTable).Where(L"parmname", name))) {
        report(info.GetLastError());
        return FALSE;
    }
    int row = info.GetRowCount() > 0 ? 1 : info.InsertRow(0);
    if (!info.SetAsString(L"parmname", row, name) || !info.SetAsString(L"parmvalue", row, value) ||
        !info.DoSqlUpdate()) {
        report(info.GetLastError());
        return FALSE;
    }
    return TRUE;
}

BOOL CAccessProject_ProjectInfoTable::nonEmpty(const wchar_t* name, CString& value) {
    CString found;
    if (!GetProjectInfo_ParmValue(name, found) || found.IsEmpty()) return FALSE;
    value = found;
    return TRUE;
}

BOOL CAccessProject_ProjectInfoTable::GetProjectDERuleFileName(CString& name) {
    return nonEmpty(ProjectInfoMacro::DERuleFileName, name);
}
BOOL CAccessProject_ProjectInfoTable::GetProjectQDRuleFileName(CString& name) {
    return nonEmpty(ProjectInfoMacro::QDRuleFileName, name);
}
BOOL CAccessProject_ProjectInfoTable::GetProjectDEBaseName(CString& name) {
    return GetProjectInfo_ParmValue(ProjectInfoMacro::DEBaseName, name);
}
BOOL CAccessProject_ProjectInfoTable::GetProjectQDBaseName(CString& name) {
    return GetProjectInfo_ParmValue(ProjectInfoMacro::QDBaseName, name);
}

BOOL CAccessProject_ProjectInfoTable::GetProject_GangJinMode(int& mode) {
    mode = 0;
    CString text;
    if (!GetProjectInfo_ParmValue(ProjectInfoMacro::GangJinMode, text)) return FALSE;
    text.Trim();
    wchar_t* end = nullptr;
    long value = wcstol(text.GetString(), &end, 10);
    if (text.IsEmpty() || *end != L'\0' || value < 0) return FALSE;
    mode = int(value);
    return TRUE;
}
