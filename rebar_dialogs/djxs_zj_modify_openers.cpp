// The facade's members of the diameter-range keeper: one keeper for the process.
#include "frame/kw_common_ui_interface.h"
#include "rebar_dialogs/djxs_zj_modify.h"

namespace {
CDjxsZjModify& keeper() {
    static CDjxsZjModify instance;
    return instance;
}
}  // namespace

int CKwCommonUIInterface::JugeDjxsZj(CString range) { return keeper().JugeDjxsZj(range); }

int CKwCommonUIInterface::ChangeWithZj(NDataModelDataSet* dataSet, const int& row, const CString& range) {
    return keeper().ChangeWithZj(dataSet, row, range);
}
