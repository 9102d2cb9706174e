#include "controls/grid_ctrl_com_params.h"

#include "controls/parm_input_modes.h"
#include "controls/parms_value_rules.h"

#include <dataservice/sys_com_params_set_table.h>
#include <projectdb/kw_com_params_opr.h>

using Fields = CSysComParamsSetTable::CFieldInfo;

namespace {

// Mode 8: worked out from the settings; the cell and the editor say so and
// nothing is stored.
class CSettingsMode : public CParmNoEditorMode {
public:
    CString CellText(CParmRow&) const override { return controls::kBySettings; }
    CString EditText(CParmRow&, const CString&) const override { return controls::kBySettings; }
    void Store(CParmRow&, CString&) const override {}
};

}  // namespace

const CParmInputMode& ComParamsInputMode(int mode) {
    static const CSettingsMode settings;
    return mode == controls::kModeSettings ? settings : StandardParmInputMode(mode);
}

IMPLEMENT_DYNCREATE(CGridCtrl_ComParams, CGridCtrl_ParmsValue)

CGridCtrl_ComParams::CGridCtrl_ComParams() = default;
CGridCtrl_ComParams::~CGridCtrl_ComParams() = default;

const CParmInputMode& CGridCtrl_ComParams::InputModeOf(int mode) const { return ComParamsInputMode(mode); }

CString CGridCtrl_ComParams::ParmValueListOf(const CParmRow& row) {
    return CKwComParamsOpr::GetListData(row.ComType(), row.Name(), row.Text(Fields::SubComType));
}

CString CGridCtrl_ComParams::ParmRuleOf(const CParmRow& row) {
    // An empty "checkreg" stays empty; only a dataset without the field asks the service.
    if (m_dataSet->GetColNum(Fields::checkreg) != -1) return row.Text(Fields::checkreg);
    return CKwComParamsOpr::GetCheckReg(row.ComType(), row.Name(), row.Text(Fields::SubComType));
}
