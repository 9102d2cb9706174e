/*
 * Shows a message with five buttons and turns the one clicked into a code. SetInfo only stores the
 * texts and has to come before DoModal, because OnInitDialog copies them into the controls. A
 * click reaches OnButton, which stores the code and ends the dialog, and DoModal returns that
 * stored code.
 */
#include "frame/kw_message_box_dialog.h"

#include "resources/resource.h"

namespace {

struct ButtonCode {
    UINT id;
    int code;
};
// Must cover the id range of the message map: an id in the range without a row here would leave
// the box open.
constexpr ButtonCode kButtonCodes[] = {
    {IDC_KWMSG_YESTOALL, CDlg_Kw_MessageBox::kYesToAll},
    {IDC_KWMSG_YES, CDlg_Kw_MessageBox::kYes},
    {IDC_KWMSG_NO, CDlg_Kw_MessageBox::kNo},
    {IDC_KWMSG_NOTOALL, CDlg_Kw_MessageBox::kNoToAll},
    {IDC_KWMSG_CANCEL, CDlg_Kw_MessageBox::kCancel},
};

}  // namespace

BEGIN_MESSAGE_MAP(CDlg_Kw_MessageBox, CDialog_Common)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_KWMSG_YESTOALL, IDC_KWMSG_CANCEL, &CDlg_Kw_MessageBox::OnButton)
END_MESSAGE_MAP()

CDlg_Kw_MessageBox::CDlg_Kw_MessageBox(CWnd* parent) : CDialog_Common(IDD_KW_MESSAGEBOX, parent) {}

CDlg_Kw_MessageBox::~CDlg_Kw_MessageBox() = default;

void CDlg_Kw_MessageBox::SetInfo(const CString& caption, const CString& message, const CString& yesToAll,
                                 const CString& yes, const CString& no, const CString& noToAll, const CString& cancel) {
    m_strCaption = caption;
    m_strMessage = message;
    m_strYesToAll = yesToAll;
    m_strYes = yes;
    m_strNo = no;
    m_strNoToAll = noToAll;
    m_strCancel = cancel;
}

void CDlg_Kw_MessageBox::DoDataExchange(CDataExchange* dx) {
    CDialog_Common::DoDataExchange(dx);
    DDX_Control(dx, IDC_KWMSG_CANCEL, m_btnCancel);
    DDX_Control(dx, IDC_KWMSG_TEXT, m_staticMessage);
    DDX_Control(dx, IDC_KWMSG_NOTOALL, m_btnNoToAll);
    DDX_Control(dx, IDC_KWMSG_YES, m_btnYes);
    DDX_Control(dx, IDC_KWMSG_NO, m_btnNo);
    DDX_Control(dx, IDC_KWMSG_YESTOALL, m_btnYesToAll);
}

BOOL CDlg_Kw_MessageBox::OnInitDialog() {
    // DDX_Control attaches the button members during the data exchange that MFC runs from
    // OnInitDialog, so the base call precedes the captions.
    CDialog_Common::OnInitDialog();
    SetWindowText(m_strCaption);
    m_staticMessage.SetWindowText(m_strMessage);
    m_btnYesToAll.SetWindowText(m_strYesToAll);
    m_btnYes.SetWindowText(m_strYes);
    m_btnNo.SetWindowText(m_strNo);
    m_btnNoToAll.SetWindowText(m_strNoToAll);
    m_btnCancel.SetWindowText(m_strCancel);
    return TRUE;
}

void CDlg_Kw_MessageBox::OnButton(UINT id) {
    for (const ButtonCode& button : kButtonCodes) {
        if (button.id != id) continue;
        m_nResult = button.code;
        // Closes with IDOK for every button, cancel included; the difference lies only in
        // m_nResult, 3 for the "no" button for example.
        CDialog::OnOK();
        return;
    }
}

INT_PTR CDlg_Kw_MessageBox::DoModal() {
    // Only the buttons set another code.
    m_nResult = kCancel;
    // The base result is dropped: after Esc m_nResult still holds kCancel, so 5 is returned.
    CDialog_Common::DoModal();
    return m_nResult;
}
