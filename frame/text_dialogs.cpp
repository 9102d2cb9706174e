/*
 * Runs three small modal dialogs that carry text between their members and an edit control. The
 * members are filled before DoModal, and OnInitDialog copies them into the window. The first two
 * dialogs copy the edit back in OnOK, so a Cancel leaves the members as they were; the third only
 * shows its text and copies nothing back.
 */
#include "frame/text_dialogs.h"

#include "resources/resource.h"

#include <logicdata/message_box.h>

// ---------------------------------------------------------------------------
// CDlg_Common

BEGIN_MESSAGE_MAP(CDlg_Common, CDialog)
END_MESSAGE_MAP()

CDlg_Common::CDlg_Common(CWnd* parent) : CDialog(IDD_COMMON, parent) {}

CDlg_Common::~CDlg_Common() = default;

void CDlg_Common::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_COMMON_LABEL, m_staticLabel);
    DDX_Control(dx, IDC_COMMON_VALUE, m_editValue);
}

BOOL CDlg_Common::OnInitDialog() {
    // The base call runs DoDataExchange, which attaches the two control members; before it they
    // have no window to set text on.
    CDialog::OnInitDialog();
    m_staticLabel.SetWindowText(m_strLabel);
    m_editValue.SetWindowText(m_strValue);
    SetWindowText(m_strCaption);
    GotoDlgCtrl(&m_editValue);
    return FALSE;  // the focus is set
}

void CDlg_Common::OnOK() {
    // The value changes only when it is accepted, so that a Cancel after a
    // refusal still leaves the opener's value.
    CString entered = m_editValue.GetWindowText();
    if (entered.IsEmpty()) {
        UIFunction::KWMessageBox(L"收藏名称不能为空", L"", 0);
        GotoDlgCtrl(&m_editValue);
        // Returning without the base call keeps the dialog open for another try.
        return;
    }
    m_strValue = entered;
    CDialog::OnOK();
}

// ---------------------------------------------------------------------------
// CDialog_SimpleText

BEGIN_MESSAGE_MAP(CDialog_SimpleText, CDialog)
END_MESSAGE_MAP()

CDialog_SimpleText::CDialog_SimpleText(CWnd* parent) : CDialog(IDD_SIMPLE_TEXT, parent) {}

CDialog_SimpleText::~CDialog_SimpleText() = default;

void CDialog_SimpleText::SetInfo(const CString& caption, const CString& text) {
    m_strCaption = caption;
    m_strText = text;
}

BOOL CDialog_SimpleText::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    SetDlgItemText(IDC_SIMPLE_TEXT_EDIT, m_strText);
    return TRUE;
}

void CDialog_SimpleText::OnOK() {
    // Read here, while the edit still exists: the window is gone when DoModal returns. An empty
    // text is accepted, unlike in CDlg_Common.
    GetDlgItemText(IDC_SIMPLE_TEXT_EDIT, m_strText);
    CDialog::OnOK();
}

// ---------------------------------------------------------------------------
// CDialog_TextMsg

BEGIN_MESSAGE_MAP(CDialog_TextMsg, CDialog)
END_MESSAGE_MAP()

CDialog_TextMsg::CDialog_TextMsg(CWnd* parent) : CDialog(IDD_TEXT_MSG, parent) {}

CDialog_TextMsg::~CDialog_TextMsg() = default;

void CDialog_TextMsg::SetInfo(const CString& caption, const CString& text, int enableEdit) {
    m_strCaption = caption;
    m_strText = text;
    m_nEnable = enableEdit;
}

void CDialog_TextMsg::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_TEXT_MSG_EDIT, m_editText);
}

BOOL CDialog_TextMsg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_strCaption);
    m_editText.SetWindowText(m_strText);
    // A disabled edit takes no keyboard or mouse input, so an m_nEnable of 0 also rules out
    // selecting the text.
    m_editText.EnableWindow(m_nEnable != 0);
    return TRUE;
}
