// CFileDialog: the system's Open and Save dialogs, explorer style.
//
//   CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
//                      L"kwjt Files (*.kwjt)|*.kwjt|All (*.*)|*.*||", this);
//   dialog.m_ofn.lpstrTitle = L"导入";
//   if (dialog.DoModal() == IDOK) Import(dialog.GetPathName());
//
// The filter is written as pairs of a description and a pattern, each
// followed by '|', the whole closed by "||". A default extension is added
// by the dialog to a typed name that has none; a leading '.' is dropped, so
// ".kwjt" and "kwjt" mean the same. The dialog always runs explorer style
// with a hook: OFN_EXPLORER and OFN_ENABLEHOOK are added to the caller's
// flags (OFN_ALLOWMULTISELECT, OFN_HIDEREADONLY, OFN_OVERWRITEPROMPT, ...),
// and the Vista-style argument is accepted but has no effect.
//
// m_ofn is the system's record and may be changed before DoModal: its
// lpstrTitle (the caption; null gives the system's "Open" or "Save As"),
// Flags and lpstrInitialDir (the folder shown first) are read by every run,
// and the texts they point to must outlive it. lpstrFile and nMaxFile name
// the object's buffer for the chosen names, large enough for a long
// multiple selection; it starts with the constructor's file name.
//
// While the dialog runs, the object is attached to the hook's child dialog,
// an empty child of the visible dialog with the control id 0: m_hWnd is that
// child, GetParent() the visible dialog, and CWnd::FromHandlePermanent of
// the child gives the object back (to a window procedure that only has the
// visible dialog, say). The hook calls the virtual OnInitDialog when the
// child is created, OnInitDone once the dialog is laid out and about to
// show, and OnFileNameChange whenever the selection in the file list
// changes (the list taking its first selection as it opens counts). A
// layer exception raised in them is caught and logged to the debugger, so
// the dialog goes on.
//
// DoModal may run again on the same object; each run starts from the names
// left in the buffer by the previous one (the chosen file, so the dialog
// reopens in its folder).
#pragma once

#include "dialog.h"

#include <commdlg.h>

#include <string>
#include <vector>

class MFC_API CFileDialog : public CDialog {
    DECLARE_DYNAMIC(CFileDialog)
public:
    // open: TRUE for an Open dialog, FALSE for a Save dialog. size: the
    // size of the system record, 0 for the full OPENFILENAMEW.
    explicit CFileDialog(BOOL open, LPCWSTR defaultExt = nullptr, LPCWSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                         CWnd* parent = nullptr, DWORD size = 0, BOOL vistaStyle = TRUE);
    ~CFileDialog() override;

    // IDOK once the user confirmed one or more names; IDCANCEL when the user
    // cancelled or the system refused to show the dialog (the reason goes to
    // the debugger output). The owner is the parent's top-level window, else
    // the active window, else the main window; it is disabled while the
    // dialog runs.
    INT_PTR DoModal() override;

    // The names of the last run that ended with IDOK; empty before one and
    // after a cancelled run. After a multiple selection they are those of
    // the first file chosen.
    CString GetPathName() const;  // full path: "D:\库\甲.kwjt"
    CString GetFileName() const;  // the name with its extension: "甲.kwjt"
    // (<commdlg.h> makes GetFileTitle a macro for GetFileTitleW; this header
    // includes it, so every caller sees the member under the same name.)
    CString GetFileTitle() const;  // the name without its extension: "甲"
    CString GetFileExt() const;    // the extension without the dot: "kwjt"; empty when the name has none

    // Walks the chosen files in the order the dialog gives them: the first
    // position (null when there is none), then GetNextPathName returns the
    // full path at the position and moves it on (null after the last). A
    // null position, or one past the last, raises the invalid-argument
    // exception.
    POSITION GetStartPosition() const;
    CString GetNextPathName(POSITION& position) const;

    // The hook's calls; the base versions do nothing of their own
    // (OnInitDialog is CDialog's and returns TRUE).
    BOOL OnInitDialog() override;
    virtual void OnInitDone();
    virtual void OnFileNameChange();

    OPENFILENAMEW m_ofn;

protected:
    DECLARE_MESSAGE_MAP()

private:
    static UINT_PTR CALLBACK hookProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam);

    BOOL m_bOpenFileDialog;
    std::wstring m_filter;      // the descriptions and patterns, each ended by '\0'
    std::wstring m_defaultExt;  // without a leading '.'
    std::vector<wchar_t> m_fileBuffer;
    std::vector<CString> m_chosen;  // full paths of the last confirmed run
};
