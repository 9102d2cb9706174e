/*
 * Makes new datasets that hold their layout's fields but no rows; the caller gets a raw pointer.
 */
#include "dataservice/qtgj.h"

NDataModelDataSet* CKW_QTGJ::GetDataSet() {
    auto* set = new NDataModelDataSet;
    NDataModelAddLayoutFields(*set, Fields);
    return set;
}

CKW_TranStringDataSet* CJTParmDataSet::GetDataSet() {
    auto* set = new CKW_TranStringDataSet;
    NDataModelAddLayoutFields(*set, Fields);
    return set;
}
