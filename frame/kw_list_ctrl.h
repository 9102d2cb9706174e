// A list control with the list-view group operations as member functions.
#pragma once

#include "frame/export.h"

#include <mfc/controls.h>

class KWCOMMONUI_API CKWListCtrl : public CListCtrl {
public:
    CKWListCtrl();
    ~CKWListCtrl() override;

    void EnableGroupView(int enable);
    void InsertGroup(int index, const LVGROUP* group);
    // A group with a left-aligned header; nothing changes when the id is taken.
    void InsertGroup(int index, int groupId, CString header);
    void SetGroupInfo(int groupId, const LVGROUP* group);
    void GetGroupInfo(int groupId, LVGROUP* group);
    void MoveGroup(int groupId, int toIndex);
    void MoveItemToGroup(int itemId, int groupId);
    void RemoveGroup(int groupId);
    void RemoveAllGroups();

    // Each returns the index of the new item as the control reports it (-1
    // when it was refused); an index beyond the end appends the item.
    int InsertGroupItem(const LVITEMW* item);
    // An item with its text, group and image, then its data.
    int InsertGroupItem(int index, wchar_t* text, int groupId, int image, ULONG_PTR data);
    // An item with its text and group, then its data.
    int InsertGroupItem(int index, wchar_t* text, int groupId, ULONG_PTR data);

protected:
    DECLARE_MESSAGE_MAP()

private:
    int insertItemWithData(LVITEMW& item, ULONG_PTR data);
};
