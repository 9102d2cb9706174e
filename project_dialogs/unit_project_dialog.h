// Choosing what to import from another project file: the floors, types and
// components in the check tree, whether components of the same name are
// overwritten, and, for the component method, the target floors and the
// other project's component folders.
#pragma once

#include "project_dialogs/floor_gj_tree_ctrl.h"

#include <baseclass/muti_tree_ctrl.h>
#include <mfc/array.h>
#include <mfc/dialog.h>

#include <vector>

// The unit-project dialog: the check tree of the other project file.
class CDialog_UnitProject : public CDialog {
public:
    explicit CDialog_UnitProject(CWnd* parent = nullptr);
    ~CDialog_UnitProject() override;

    // Mode 1 shows the quantity components, any other mode the rebar
    // components; the XML text describes the type hierarchy.
    void SetInitInfo(int mode, const CString& xml);
    // Append the chosen components ("floor|type|component") or types ("floor|type").
    void GetSelGJ(CStringArray& components) const;
    void GetSelComType(CStringArray& types) const;

    // After OK: 1 when the boxes were ticked.
    int m_bOverwrite = 0;
    int m_bMergeQuantities = 0;
    int m_bMergeRebar = 0;
    // From the component-method picker, empty until it is confirmed.
    CUIntArray m_arrFloorID;
    CUIntArray m_arrFolderID;
    int m_nClearTarget = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnComponentMethod();
    DECLARE_MESSAGE_MAP()

private:
    CFloor_GJTreeCtrl m_tree;
    int m_nMode = 0;
    CString m_strXml;
    CStringArray m_arrSelGJ;
    CStringArray m_arrSelComType;
};

// The component-method picker: the other project's floors (roots, item data
// the floor id) and its component folders under "所有构件夹".
class CDlg_Select_Component : public CDialog {
public:
    // The record of each folder item.
    struct CFolderInfo {
        CString m_strName;
        int m_nFolderID = 0;
        int m_nParentID = 0;
        int m_nAllowOwnerCom = 0;
    };

    explicit CDlg_Select_Component(CWnd* parent = nullptr);
    ~CDlg_Select_Component() override;

    // After OK: the ticked floors and folders, and the raw state of the box
    // "是否清空构件法目标楼层的构件".
    CUIntArray m_arrFloorID;
    CUIntArray m_arrFolderID;
    int m_nClearTarget = 0;

    BOOL OnInitDialog() override;
    BOOL DestroyWindow() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    DECLARE_MESSAGE_MAP()

private:
    void fillFloors();
    void fillFolders();

    CKwMutiTreeCtrl m_floorTree;
    CKwMutiTreeCtrl m_folderTree;
    std::vector<HTREEITEM> m_folderItems;
};

namespace project_dialogs {

// One row of the other project's folders.
struct FolderRow {
    int folderId;
    int parentId;
};
// Folder ids of 100 and above are the system's and are not shown.
constexpr int kFirstSystemFolder = 100;
constexpr int kSkippedFolder = -1;

// Where each row goes: the folder id of its parent among the rows placed
// before it, 0 (the root "所有构件夹") when its parent is 0, skipped or not
// placed yet, or kSkippedFolder for a system folder.
std::vector<int> FolderParents(const std::vector<FolderRow>& rows);

}  // namespace project_dialogs
