// CDialog_ChooseWP: the user chooses the form of a welded wire mesh from a
// list ("W-1", "W-2", ...) and fills in its dimensions on the form's
// parametric drawing.
//
// The mode picks the family of forms (see diagrams::MeshFormsOf). The input
// parameter string ("name$value;" items) is handed to every drawing shown;
// OK rebuilds it from the shown drawing's parameters. When the selected
// form has no drawing the view stays empty and OK hands the input string
// back unchanged; when no item is selected OK keeps the form last selected.
#pragma once

#include "diagrams/vector_view_parm_parms.h"
#include "frame/export.h"

#include <kernel/dialog_common.h>
#include <mfc/controls.h>

class KWCOMMONUI_API CDialog_ChooseWP : public CDialog_Common {
public:
    explicit CDialog_ChooseWP(CWnd* parent = nullptr);
    ~CDialog_ChooseWP() override;

    void SetInitInfo(int mode, const CString& form, const CString& parameters);
    void GetResultInfo(CString& form, CString& parameters) const;

    CListCtrl m_list;
    CVectorViewParm_Parms m_view;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);

    // Shows the drawing of the first selected form with the input parameters.
    void ShowSelected();

    CString m_strForm;
    CString m_strParameters;
    // The drawing id of the shown form; 0 while no drawing is shown.
    int m_nGraphId = 0;
    int m_nMode = 0;
};
