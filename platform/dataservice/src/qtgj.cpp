#include "dataservice/qtgj.h"

NDataModelDataSet* CKW_QTGJ::GetDataSet() {
    auto* set = new NDataModelDataSet;
    for (const wchar_t* field : {index, steel_name, th, gj, jt, xl, JTParms, JTFormula})
        set->AddField(field, DM_FIELD_WSTRING);
    return set;
}

CKW_TranStringDataSet* CJTParmDataSet::GetDataSet() {
    auto* set = new CKW_TranStringDataSet;
    set->AddField(L"parmname", DM_FIELD_WSTRING);
    set->AddField(L"parmvalue", DM_FIELD_WSTRING);
    return set;
}
