// The library's message box with five buttons (yes to all, yes, no, no to
// all, cancel) whose captions the caller chooses.
#pragma once

#include <kernel/dialog_common.h>
#include <mfc/controls.h>

class CDlg_Kw_MessageBox : public CDialog_Common {
public:
    // The codes DoModal returns, one per button.
    enum Code { kYesToAll = 1, kYes = 2, kNo = 3, kNoToAll = 4, kCancel = 5 };

    explicit CDlg_Kw_MessageBox(CWnd* parent = nullptr);
    ~CDlg_Kw_MessageBox() override;

    // The window caption, the message and the captions of the buttons in
    // their order: yes to all, yes, no, no to all, cancel.
    void SetInfo(const CString& caption, const CString& message, const CString& yesToAll, const CString& yes,
                 const CString& no, const CString& noToAll, const CString& cancel);

    // Runs the box and returns the code of the button pressed; closing it in
    // any other way (Esc, Enter without a focused button) counts as cancel.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    afx_msg void OnButton(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    CButton m_btnCancel;
    CStatic m_staticMessage;
    CButton m_btnNoToAll;
    CButton m_btnYes;
    CButton m_btnNo;
    CButton m_btnYesToAll;
    CString m_strCaption;
    CString m_strMessage;
    CString m_strYesToAll;
    CString m_strYes;
    CString m_strNo;
    CString m_strNoToAll;
    CString m_strCancel;
    int m_nResult = kCancel;
};
