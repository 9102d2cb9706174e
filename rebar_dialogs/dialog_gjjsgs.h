// CDialog_Gjjsgs: the stirrup-count calculator. The user edits the heights
// and spacings of a member's stirrup zones in a grid beside a drawing of the
// zones, and a counting formula; the dialog shows the count (rounded up).
//
// A value must be a whole number of 0 or more, the zones must fit into H and
// no spacing may exceed its zone's height: a value that breaks a rule is
// refused with a message and the cell keeps its old value. A zone of some
// height without a spacing, a formula that does not evaluate and a count
// past an int give a message and no count, and OK stays open while they
// last. The result edit is an ordinary edit: OK hands back what it holds.
#pragma once

#include "diagrams/vector_diagram_list.h"
#include "frame/export.h"
#include "rebar_dialogs/stirrup_count_rules.h"

#include <baseclass/dialog_mgr.h>
#include <grid/dataset_grid.h>

class KWCOMMONUI_API CDialog_Gjjsgs : public CDialogMgr {
public:
    explicit CDialog_Gjjsgs(CWnd* parent = nullptr);
    ~CDialog_Gjjsgs() override;
    CDialog_Gjjsgs(const CDialog_Gjjsgs&) = delete;
    CDialog_Gjjsgs& operator=(const CDialog_Gjjsgs&) = delete;

    // Set by the launcher; not shown.
    CString m_strTitle;
    NDataModelDataSet* m_pDataSet;
    CString m_strFormula = L"A/A1+B/A2+C/A3+(H-A-B-C)/A4+1";
    // The count as decimal text.
    CString m_strResult = L"21";
    CGridCtrlForDataSet m_grid;
    CVectorDiagram m_drawing;

protected:
    DECLARE_MESSAGE_MAP()

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnFocusChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnBeforeStore(NMHDR* header, LRESULT* result);
    afx_msg void OnFormulaKillFocus();

    rebar_dialogs::StirrupZones Zones() const;
    // Counts with the current values and formula into the result; false,
    // after a message and with the result cleared, when they give no count.
    bool Evaluate();
};
