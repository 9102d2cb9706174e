// Pickers around the system's common dialogs:
// - CFileDialogExp: the file dialog, its list switched to thumbnails;
// - CKWDirectoryDialog: the folder browser;
// - CKWFileDialogEx: a file dialog driven by one record, which refuses
//   names from a list and, when given a folder message, keeps the user from
//   confirming a folder as the chosen file.
//
//   CKWFileDialogEx picker;
//   CKWFileDialogEx::FileDialogInfo info;
//   info.bOpen = 1;
//   info.strFolderMsg = L"请选择文件";
//   info.lpszFilter = L"钢筋图形 (*.kwjt)|*.kwjt||";
//   info.strDefExt = L"kwjt";
//   CString path;
//   if (picker.GetFilePath(info, path)) ...;
#pragma once

#include "frame/export.h"

#include <mfc/file_dialog.h>

class KWCOMMONUI_API CFileDialogExp : public CFileDialog {
    DECLARE_DYNAMIC(CFileDialogExp)
public:
    CFileDialogExp(BOOL open, LPCWSTR defaultExt = nullptr, LPCWSTR fileName = nullptr,
                   DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCWSTR filter = nullptr,
                   CWnd* parent = nullptr, DWORD size = 0);
    ~CFileDialogExp() override;

protected:
    // On the first change only, asks the shell view for thumbnails.
    void OnFileNameChange() override;
    DECLARE_MESSAGE_MAP()

private:
    int m_nViewCommand;
    int m_nChanges;
};

class KWCOMMONUI_API CKWDirectoryDialog {
public:
    CKWDirectoryDialog();
    // Kept; the browser starts at the shell's own position.
    void SetDefaultPath(const CString& path) { m_strDefaultPath = path; }
    // IDOK once a file-system folder was chosen; IDCANCEL when the user
    // cancelled or the choice has no path (the chosen folder then stays).
    INT_PTR DoModal();
    CString GetDirPath() const { return m_strDirPath; }

private:
    CString m_strDirPath;
    CString m_strDefaultPath;
};

class KWCOMMONUI_API CKWFileDialogEx {
public:
    struct FileDialogInfo {
        int bOpen = 1;         // an Open dialog; 0 a Save dialog
        CString strFolderMsg;  // shown when a folder is confirmed; empty: no check
        CString strTitle;
        CString strInitFolder;         // empty: <system data>\工程库\CAD2012
        LPCWSTR lpszFilter = nullptr;  // "描述|*.ext|...||"
        CString strDefExt;
        CString strRefusedNames;  // '|' between names that may not be chosen
        int bCancelEnabled = 1;
        CString strInitFileName;
    };

    CKWFileDialogEx();
    CKWFileDialogEx(const CKWFileDialogEx& other);
    CKWFileDialogEx& operator=(const CKWFileDialogEx& other);
    virtual ~CKWFileDialogEx();

    // 1 with the chosen path; 0 when cancelled, path untouched. A refused
    // name (compared without case, as the title or the name) opens the
    // dialog again.
    int GetFilePath(FileDialogInfo info, CString& path);
    // The title (extension) of the last successful GetFilePath; 0 while there is none.
    int GetFileTitle(CString& title);
    int GetFileExt(CString& extension);

private:
    CString m_strUnused;
    CString m_strTitle;
    CString m_strExt;
};
