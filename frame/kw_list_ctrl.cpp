/*
 * Sends the list-view group messages straight to the control's window, so that window must exist
 * before a member is called. The forms that take single values fill an LVGROUP or LVITEMW and pass
 * it to the form that takes the structure. An insertion with data takes two steps, the item first
 * and its data after it.
 */
#include "frame/kw_list_ctrl.h"

BEGIN_MESSAGE_MAP(CKWListCtrl, CListCtrl)
END_MESSAGE_MAP()

CKWListCtrl::CKWListCtrl() = default;
CKWListCtrl::~CKWListCtrl() = default;

void CKWListCtrl::EnableGroupView(int enable) { SendMessage(LVM_ENABLEGROUPVIEW, WPARAM(enable), 0); }

void CKWListCtrl::InsertGroup(int index, const LVGROUP* group) {
    SendMessage(LVM_INSERTGROUP, WPARAM(index), reinterpret_cast<LPARAM>(group));
}

void CKWListCtrl::InsertGroup(int index, int groupId, CString header) {
    LVGROUP group{};
    group.cbSize = sizeof(LVGROUP);
    // The control reads only the members whose bits stand in the mask, so a further member needs
    // its flag here too.
    group.mask = LVGF_HEADER | LVGF_ALIGN | LVGF_GROUPID;
    // The cast only fits the non-const member type. SendMessage returns after the control has
    // handled the group, so the by-value header outlives the use of its buffer.
    group.pszHeader = const_cast<LPWSTR>(header.GetString());
    group.iGroupId = groupId;
    group.uAlign = LVGA_HEADER_LEFT;
    InsertGroup(index, &group);
}

void CKWListCtrl::SetGroupInfo(int groupId, const LVGROUP* group) {
    SendMessage(LVM_SETGROUPINFO, WPARAM(groupId), reinterpret_cast<LPARAM>(group));
}

void CKWListCtrl::GetGroupInfo(int groupId, LVGROUP* group) {
    SendMessage(LVM_GETGROUPINFO, WPARAM(groupId), reinterpret_cast<LPARAM>(group));
}

void CKWListCtrl::MoveGroup(int groupId, int toIndex) { SendMessage(LVM_MOVEGROUP, WPARAM(groupId), LPARAM(toIndex)); }

void CKWListCtrl::MoveItemToGroup(int itemId, int groupId) {
    SendMessage(LVM_MOVEITEMTOGROUP, WPARAM(itemId), LPARAM(groupId));
}

void CKWListCtrl::RemoveGroup(int groupId) { SendMessage(LVM_REMOVEGROUP, WPARAM(groupId), 0); }

void CKWListCtrl::RemoveAllGroups() { SendMessage(LVM_REMOVEALLGROUPS, 0, 0); }

int CKWListCtrl::InsertGroupItem(const LVITEMW* item) {
    return int(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
}

// The callers' masks carry no LVIF_PARAM; the data is stored by the second call alone, which a
// refused insertion (-1) skips.
int CKWListCtrl::insertItemWithData(LVITEMW& item, ULONG_PTR data) {
    int inserted = InsertGroupItem(&item);
    // The data goes to the item where the control put it, which for an
    // index beyond the end is the new last item.
    if (inserted >= 0) SetItem(inserted, 0, LVIF_PARAM, nullptr, 0, 0, 0, LPARAM(data));
    return inserted;
}

int CKWListCtrl::InsertGroupItem(int index, wchar_t* text, int groupId, int image, ULONG_PTR data) {
    LVITEMW item{};
    // LVIF_GROUPID puts the item into its group on insertion, with no MoveItemToGroup afterwards.
    item.mask = LVIF_TEXT | LVIF_GROUPID | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = text;
    item.iImage = image;
    item.iGroupId = groupId;
    return insertItemWithData(item, data);
}

int CKWListCtrl::InsertGroupItem(int index, wchar_t* text, int groupId, ULONG_PTR data) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_GROUPID;
    item.iItem = index;
    item.pszText = text;
    item.iGroupId = groupId;
    return insertItemWithData(item, data);
}
