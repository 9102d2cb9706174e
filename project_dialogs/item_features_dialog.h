// The item-feature dialog: the user edits the feature lines of one bill item
// (name, value, merge condition, output switch) and fills them from the
// variables of the calculation rules. It edits the datasets it is given in
// place; OK or Cancel only tells the opener what the user chose.
#pragma once

#include "controls/grid_ctrl_parms_value.h"
#include "controls/grid_ctrl_xmtz.h"

#include <kernel/dialog_common.h>

class CDialog_QDDE_XMTZ : public CDialog_Common {
public:
    explicit CDialog_QDDE_XMTZ(CWnd* parent = nullptr);
    ~CDialog_QDDE_XMTZ() override;

    // Set by the opener before the dialog runs; the datasets stay the opener's.
    CString m_strQDNumber;                            // the QDNumber of new lines
    NDataModelDataSet* m_pXMTZDataSet = nullptr;      // the feature lines
    NDataModelDataSet* m_pVariableDataSet = nullptr;  // "name" and "value" rows

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    afx_msg void OnAddLine();
    afx_msg void OnDeleteLine();
    DECLARE_MESSAGE_MAP()

private:
    void fillFromVariable();

    CGridCtrl_XMTZ m_gridFeatures;
    CGridCtrl_ParmsValue m_gridVariables;
};
