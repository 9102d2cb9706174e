// The library's file chooser: one file of a fixed folder, of a type picked
// from a list, never one of the names the caller forbids.
//
//   CDialog_ChooseFile::FileInfo info;
//   info.strCaption = L"选择图形文件";
//   info.strFolder = L"D:\\图形";
//   info.strExtSpec = L".kwjt|钢筋图形\\.kwjt;数据库\\.kwdb;";  // current type | value list
//   info.strForbidNames = L"a.kwjt;";
//   info.strForbidMsg = L"该文件不能选择";
//   CString name;  // "b.kwjt", without the folder
//   if (CDialog_ChooseFile().ChooseFile(info, name)) ...;
#pragma once

#include "controls/parm_controls.h"
#include "frame/export.h"

#include <mfc/controls.h>
#include <mfc/dialog.h>

class KWCOMMONUI_API CDialog_ChooseFile : public CDialog {
public:
    struct FileInfo {
        CString strCaption;
        CString strFolder;
        // The type selected at start and the value list of types, joined by
        // '|'; a type's value is the ending of its files' names (".kwjt").
        CString strExtSpec;
        int nReserved = 0;
        CString strForbidNames;  // ';' between names that may not be chosen
        CString strForbidMsg;
    };

    explicit CDialog_ChooseFile(CWnd* parent = nullptr);
    ~CDialog_ChooseFile() override;

    // 1 with the chosen name after OK, else 0 with the name untouched.
    int ChooseFile(FileInfo info, CString& name);
    // Runs in the library's resource scope.
    INT_PTR DoModal() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // The typed name when there is one, else the selected item; it must be a
    // listed file and not a forbidden one.
    void OnOK() override;
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTypeChanged();
    DECLARE_MESSAGE_MAP()

private:
    int InitExtComboBox(const CString& types);
    int InitFileListCtrl();
    // 0, after the caller's message, for a forbidden name (without case).
    int CheckFileValid(const CString& name);

    CListCtrl m_listFiles;
    CParmControlComboBox m_comboType;
    CEdit m_editName;
    CEdit m_editFolder;
    FileInfo m_info;
    CString m_strChosen;
    CStringArray m_forbidden;
};
