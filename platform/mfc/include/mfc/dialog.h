// Dialogs: CDialog with its modal loop, and the data exchange between a
// dialog's controls and its members.
//
// The template is found through the resource chain (AfxFindResourceHandle),
// and the dialog is created with the instance of the module that holds it,
// so the controls of the template may name window classes that module
// registered for itself ("CGridCtrl", "CVectorView").
//
// DoModal disables the owner (the parent's top-level window; without a
// parent the active window, else the main window), creates the dialog as a
// modeless window and runs its own loop until EndDialog. That loop passes
// every message through AfxPreTranslateMessage, so PreTranslateMessage runs
// for the target and the windows it sits in, and the dialog's own
// PreTranslateMessage gives the dialog manager Tab, Enter and Esc: Enter
// reaches OnOK (or the default button), Esc and the close box reach OnCancel.
#pragma once

#include "wnd.h"

class MFC_API CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate);

    BOOL m_bSaveAndValidate;  // true: from the controls to the members
    CWnd* m_pDlgWnd;

    // The dialog's control with the id; raises the not-supported exception
    // when the dialog has none.
    HWND PrepareCtrl(int id);
};

// Binds a template control to its C++ object the first time (by
// subclassing), so the object's message map and members work on it.
MFC_API void DDX_Control(CDataExchange* dx, int id, CWnd& control);
// The control's text to or from the string.
MFC_API void DDX_Text(CDataExchange* dx, int id, CString& value);

class MFC_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Runs the dialog modally; the value given to EndDialog, or -1 when the
    // template is missing or the dialog could not be created.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless; it shows only if its template says so.
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Called once the controls exist; the base moves the members into the
    // controls (UpdateData(FALSE)). Returns TRUE to let the dialog manager
    // focus the first control, FALSE after setting the focus itself.
    virtual BOOL OnInitDialog();
    // Ends the modal loop with the result; a modeless dialog is hidden.
    virtual void EndDialog(int result);
    BOOL PreTranslateMessage(MSG* msg) override;

    // Moves the focus to a control the way the dialog manager does.
    void GotoDlgCtrl(CWnd* control);
    void SetDefID(UINT id);
    DWORD GetDefID() const;

    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;

protected:
    // UpdateData(TRUE), then EndDialog(IDOK) when the exchange succeeded.
    virtual void OnOK();
    // EndDialog(IDCANCEL).
    virtual void OnCancel();

    DECLARE_MESSAGE_MAP()

private:
    BOOL createFromTemplate(HWND owner);
    void runModalLoop();

    int m_nModalResult = -1;
    bool m_inModal = false;
    bool m_continueModal = false;

    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
};

// The dialog procedure of the layer's dialogs: it runs OnInitDialog, then
// centres a hidden pop-up dialog over its owner unless OnInitDialog moved it
// (resizing it does not count).
MFC_API INT_PTR CALLBACK AfxDlgProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
