#include "projectdb/kw_com_params_opr.h"

#include <dataservice/connect_manager.h>

#include <memory>

namespace {

// The column of the row of the keys; empty without a project or a row.
CString comParamsColumn(int comType, const CString& parmName, const CString& subComType, const wchar_t* column) {
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) return CString();
    CString error;
    std::unique_ptr<CKWSQLTableCtrl> cursor(CKWSQLTableCtrl::Open(db,
                                                                  CSQLSelect(L"ComParams")
                                                                      .Where(L"comtype", comType)
                                                                      .Where(L"parmname", parmName)
                                                                      .Where(L"subcomtype", subComType),
                                                                  error));
    if (!cursor) {
        OutputDebugStringW(L"project database, table ComParams: " + error + L"\n");
        return CString();
    }
    CString value;
    if (cursor->TableNextRow()) cursor->GetAsString(column, value);
    return value;
}

}  // namespace

CString CKwComParamsOpr::GetListData(int comType, CString parmName, CString subComType) {
    return comParamsColumn(comType, parmName, subComType, L"listdata");
}

CString CKwComParamsOpr::GetListDataInt(int comType, CString parmName, int subComType) {
    CString sub;
    sub.Format(L"%d", subComType);
    return comParamsColumn(comType, parmName, sub, L"listdata");
}

CString CKwComParamsOpr::GetCheckReg(int comType, CString parmName, CString subComType) {
    return comParamsColumn(comType, parmName, subComType, L"checkreg");
}

CString CKwComParamsOpr::GetDjxs() {
    CString list;
    auto db = CConnectManager::Instance()->GetDataBase(CKwDataBase::ProjectData);
    if (!db) return list;
    CSQLDataSet rows;
    if (!rows.Query(db, CSQLSelect(L"JointType").OrderBy(L"sortid"))) {
        OutputDebugStringW(L"project database, table JointType: " + rows.GetLastError() + L"\n");
        return list;
    }
    for (int row = 1; row <= rows.GetRowCount(); ++row)
        list += rows.GetAsString(L"name", row) + L"\\" + rows.GetAsString(L"code", row) + L";";
    return list;
}
