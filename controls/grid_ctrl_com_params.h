// CGridCtrl_ComParams: the component-parameter grid whose rows take their
// value lists from the project's parameter service (CKwComParamsOpr, keyed
// by comtype, parmname and SubComType) instead of their "listdata"; a
// dataset without a "checkreg" field takes its rule names from the service
// too. Mode 8 is computed from the settings: shown and edited as
// "按设置计算", never typed into, never stored. Everything else is the
// component-parameter grid's.
#pragma once

#include "controls/grid_ctrl_parms_value.h"

class KWCOMMONUI_API CGridCtrl_ComParams : public CGridCtrl_ParmsValue {
    DECLARE_DYNCREATE(CGridCtrl_ComParams)
public:
    CGridCtrl_ComParams();
    ~CGridCtrl_ComParams() override;

protected:
    const CParmInputMode& InputModeOf(int mode) const override;
    CString ParmValueListOf(const CParmRow& row) override;
    CString ParmRuleOf(const CParmRow& row) override;
};

// The common-parameter grid's description of a mode number (its InputModeOf),
// for the grids built on it that show or store a mode as it does.
const CParmInputMode& ComParamsInputMode(int mode);
