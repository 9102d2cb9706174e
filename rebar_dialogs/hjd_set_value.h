// CDlg_Hjd_SetValue: three labelled values edited and checked at once (a
// post-pour-strip scheme's name and ranges, a rebar row's notation, quantity
// and length, or a host's three values). Beside each edit a read-only box
// shows the example of rows 2 and 3, or, with a parameter dataset, the typed
// text with the parameter names replaced by their meanings; a "?" button per
// row toggles the hint window (CDlg_ShowHintInfo) with that row's hint.
//
// Row 1 is turned to upper case when its edit loses the focus and on OK.
// A value that fails its check shows "输入不合法!"; OK stays open on the
// first refused row. "" and "0" mean no value and pass every check.
#pragma once

#include "frame/export.h"

#include <kernel/dialog_common.h>
#include <mfc/array.h>
#include <mfc/controls.h>

class NDataModelDataSet;

class KWCOMMONUI_API CDlg_ShowHintInfo : public CDialog {
public:
    explicit CDlg_ShowHintInfo(CWnd* parent = nullptr);
    ~CDlg_ShowHintInfo() override;

    void SetHintText(const CString& text) { m_strText = text; }
    // Puts the stored text into the rich edit.
    void RefreshText();

    CRichEditCtrl m_edit;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // Enter and Esc in the hint window leave it as it is.
    void OnOK() override {}
    void OnCancel() override {}

    CString m_strText;
};

class KWCOMMONUI_API CDlg_Hjd_SetValue : public CDialog_Common {
public:
    explicit CDlg_Hjd_SetValue(CWnd* parent = nullptr);
    ~CDlg_Hjd_SetValue() override;
    CDlg_Hjd_SetValue(const CDlg_Hjd_SetValue&) = delete;
    CDlg_Hjd_SetValue& operator=(const CDlg_Hjd_SetValue&) = delete;

    // Each setter replaces the whole list.
    void SetValueInfo(const CStringArray& names, const CStringArray& values, const CStringArray& checks);
    void SetConstList(const CStringArray& constLists);
    void SetExampleInfo(const CStringArray& examples);
    void SetHintInfo(const CStringArray& hints);
    void SetTitle(const CString& title) { m_strTitle = title; }
    // Rows of "parmname" and "parmvalue", not owned.
    void SetParmDataSet(NDataModelDataSet* dataSet) { m_pParmDataSet = dataSet; }
    // The accepted values (three after OK).
    void GetValues(CStringArray& values) const;

protected:
    DECLARE_MESSAGE_MAP()

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnLeaveValue1();
    afx_msg void OnLeaveValue2();
    afx_msg void OnLeaveValue3();
    afx_msg void OnHint1();
    afx_msg void OnHint2();
    afx_msg void OnHint3();

    // Row 1 to 3: checks the text with the row's check, telling the user of a refusal.
    bool CheckRow(int row, const CString& text);
    void LeaveRow(int row);
    // The example box text of row 2 or 3 for the text typed.
    CString ExampleText(int row, const CString& text) const;
    void ToggleHint(int row);

    CStringArray m_arrNames;
    CStringArray m_arrValues;
    CStringArray m_arrChecks;
    CStringArray m_arrExamples;
    CStringArray m_arrConstLists;
    CStringArray m_arrHints;
    CString m_strTitle;
    NDataModelDataSet* m_pParmDataSet = nullptr;
    CDlg_ShowHintInfo* m_pHintDlg = nullptr;
    int m_bHintShown = 0;
};
