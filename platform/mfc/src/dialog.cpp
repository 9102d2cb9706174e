#include "mfc/dialog.h"

#include "mfc/app.h"
#include "mfc/exceptions.h"
#include "mfc/module.h"
#include "modal_owner.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

namespace mfc_internal {

HWND modalOwner(CWnd* parent) {
    HWND owner = parent ? parent->m_hWnd : nullptr;
    if (!owner) owner = ::GetActiveWindow();
    if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
    return owner ? ::GetAncestor(owner, GA_ROOT) : nullptr;
}

}  // namespace mfc_internal

namespace {

// Disables the owner for the scope when it was enabled, and enables it again
// on every way out, so that activation can return to it.
class OwnerDisabled {
public:
    explicit OwnerDisabled(HWND owner) : m_owner(owner && ::IsWindowEnabled(owner) ? owner : nullptr) {
        if (m_owner) ::EnableWindow(m_owner, FALSE);
    }
    ~OwnerDisabled() { release(); }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

    void release() {
        if (m_owner) ::EnableWindow(m_owner, TRUE);
        m_owner = nullptr;
    }

private:
    HWND m_owner;
};

}  // namespace

// ---------------------------------------------------------------------------
// Data exchange

CDataExchange::CDataExchange(CWnd* dialog, BOOL saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

HWND CDataExchange::PrepareCtrl(int id) {
    HWND control = ::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    if (!control) {
        CString text;
        text.Format(L"data exchange: the dialog has no control %d", id);
        OutputDebugStringW(text);
        AfxThrowNotSupportedException();
    }
    return control;
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    if (control.m_hWnd) return;  // bound by an earlier exchange
    if (!control.SubclassWindow(dx->PrepareCtrl(id))) AfxThrowNotSupportedException();
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate) {
        int length = ::GetWindowTextLengthW(control);
        ::GetWindowTextW(control, value.GetBufferSetLength(length), length + 1);
        value.ReleaseBuffer();
    } else {
        ::SetWindowTextW(control, value);
    }
}

// ---------------------------------------------------------------------------
// CDialog

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return FALSE;
    auto* dialog = dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hwnd));
    if (!dialog) return TRUE;
    try {
        RECT before{};
        ::GetWindowRect(hwnd, &before);
        BOOL result = dialog->OnInitDialog();
        // A pop-up that OnInitDialog neither showed nor moved opens centred
        // over its owner (else the work area); one it only resized too.
        RECT after{};
        ::GetWindowRect(hwnd, &after);
        const bool moved = before.left != after.left || before.top != after.top;
        if (!(::GetWindowLongPtrW(hwnd, GWL_STYLE) & (WS_VISIBLE | WS_CHILD)) && !moved) dialog->CenterWindow();
        return result;
    } catch (CException* e) {
        // An exception must not cross the dialog manager's frames.
        OutputDebugStringW(e->GetMessageText(L"unhandled exception in OnInitDialog").GetString());
        e->Delete();
        return TRUE;
    }
}

BOOL CDialog::createFromTemplate(HWND owner) {
    const LPCWSTR name = MAKEINTRESOURCEW(m_nIDTemplate);
    HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    HRSRC found = module ? ::FindResourceW(module, name, RT_DIALOG) : nullptr;
    HGLOBAL loaded = found ? ::LoadResource(module, found) : nullptr;
    const auto* dialogTemplate = loaded ? static_cast<const DLGTEMPLATE*>(::LockResource(loaded)) : nullptr;
    if (!dialogTemplate) {
        CString text;
        text.Format(L"CDialog: dialog template %u was not found in the resource chain", m_nIDTemplate);
        OutputDebugStringW(text);
        return FALSE;
    }
    // The object attaches to the dialog window as it is created, so that it
    // sees every message of the dialog, WM_INITDIALOG included.
    AfxHookWindowCreate(this);
    HWND hwnd = ::CreateDialogIndirectParamW(module, dialogTemplate, owner, &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    return hwnd != nullptr && hwnd == m_hWnd;
}

void CDialog::runModalLoop() {
    while (m_continueModal && m_hWnd) {
        MSG msg;
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) {
            // The program is quitting: end the dialog and leave the quit
            // request for the loop outside.
            ::PostQuitMessage(int(msg.wParam));
            m_nModalResult = -1;
            break;
        }
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
}

INT_PTR CDialog::DoModal() {
    HWND owner = mfc_internal::modalOwner(m_pParentWnd);
    OwnerDisabled disabled(owner);
    m_nModalResult = -1;
    m_inModal = true;
    m_continueModal = true;
    if (createFromTemplate(owner) && m_continueModal) {
        if (!IsWindowVisible()) ShowWindow(SW_SHOWNORMAL);
        runModalLoop();
    }
    m_inModal = false;
    m_continueModal = false;
    // The owner is enabled before the dialog disappears, so that it becomes
    // the active window again.
    disabled.release();
    if (m_hWnd) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        if (owner && ::IsWindow(owner) && ::GetActiveWindow() == m_hWnd) ::SetActiveWindow(owner);
        DestroyWindow();
    }
    return m_nModalResult;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    if (parent) m_pParentWnd = parent;
    return createFromTemplate(m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr);
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::EndDialog(int result) {
    m_nModalResult = result;
    if (m_inModal) {
        m_continueModal = false;
        // Wakes the loop: a message sent from another thread is handled inside
        // GetMessage, which would otherwise go on waiting.
        if (m_hWnd) ::PostMessageW(m_hWnd, WM_NULL, 0, 0);
    } else if (m_hWnd) {
        ShowWindow(SW_HIDE);
    }
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::PreTranslateMessage(MSG* msg) {
    if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST || !m_hWnd) return FALSE;
    return IsDialogMessage(msg);
}

void CDialog::GotoDlgCtrl(CWnd* control) {
    if (control && control->m_hWnd) SendMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT id) { SendMessage(DM_SETDEFID, id); }

DWORD CDialog::GetDefID() const { return DWORD(SendMessage(DM_GETDEFID)); }
