// The other-rebar editor's favourites: the tree of component kinds with the
// project's saved row sets, adding one to the rows, saving the rows as one,
// deleting one, and writing the changes when the dialog closes with OK.
#include "rebar_dialogs/dlg_liang_fjgj.h"

#include "frame/text_dialogs.h"
#include "rebar_dialogs/other_rebar_rules.h"
#include "resources/resource.h"

#include <logicdata/message_box.h>
#include <mfc/menu.h>
#include <projectdb/qtgj_table.h>

#include <algorithm>
#include <memory>

namespace {

using Field = CProject_QtgjTable::CFieldInfo;
using Record = CDlgLiangFjgj::FavouriteRecord;

// The fixed tree of component kinds under "所有构件", in order: a group (no
// code) holds the kinds that follow it with level 2; a kind carries its type
// code. "挑檐" keeps the code 602 that stored favourites are filed under; it
// comes after "窗", so favourites of 602 show under "挑檐".
struct Kind {
    // Level 1 hangs from the root, level 2 from the latest level 1 entry before it.
    int level;
    const wchar_t* name;
    int code;  // 0 for a group
};
// The order is the structure: moving an entry can change its parent. 构造柱 (202), for example, lands
// under 柱 because no other level 1 entry stands between them. Some level 1 entries carry a code
// and take favourites directly, such as 筏板放射筋 (1210). The last entry, 其他 with -1, must stay, since
// OnFavourite falls back on it.
const Kind kKinds[] = {
    {1, L"柱", 0},         {2, L"砼柱", 201},     {2, L"构造柱", 202},      {2, L"暗柱", 203},
    {2, L"柱帽", 205},     {1, L"梁", 0},         {2, L"框架梁", 101},      {2, L"次梁", 102},
    {2, L"基础梁", 104},   {2, L"圈梁", 105},     {2, L"过梁", 106},        {2, L"连梁", 111},
    {2, L"暗梁", 112},     {2, L"基础连梁", 107}, {2, L"地框梁", 113},      {1, L"基础", 0},
    {2, L"砼条基", 501},   {2, L"独立基础", 503}, {2, L"承台", 504},        {2, L"实体集水井", 511},
    {2, L"柱墩", 512},     {1, L"墙", 0},         {2, L"砼外墙", 302},      {2, L"砼内墙", 303},
    {2, L"电梯井墙", 308}, {2, L"人防墙", 317},   {1, L"门窗", 0},          {2, L"门", 601},
    {2, L"窗", 602},       {2, L"洞口", 603},     {2, L"飘窗", 604},        {2, L"转角飘窗", 605},
    {2, L"老虎窗", 606},   {1, L"板", 0},         {2, L"板洞", 407},        {2, L"梯板", 408},
    {2, L"屋脊线", 409},   {1, L"放射筋", 1110},  {1, L"筏板放射筋", 1210}, {1, L"零星", 0},
    {2, L"外墙节点", 811}, {2, L"挑檐", 602},     {2, L"压顶", 813},        {2, L"栏板", 814},
    {2, L"排水沟", 808},   {2, L"后浇带", 809},   {1, L"线构件", 902},      {1, L"其他", -1},
};

}  // namespace

// Gives item data only to favourites; groups and kinds keep 0. The double click and the delete
// tell a favourite from a fixed node by that pointer.
void CDlgLiangFjgj::BuildFavouriteTree() {
    m_tree.ModifyStyle(0, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | TVS_HASBUTTONS | TVS_HASLINES |
                              TVS_LINESATROOT | TVS_DISABLEDRAGDROP | TVS_SHOWSELALWAYS);
    const HTREEITEM root = m_tree.InsertItem(L"所有构件", 0, 0, TVI_ROOT, TVI_LAST);
    HTREEITEM group = root;
    for (const Kind& kind : kKinds) {
        const HTREEITEM item = m_tree.InsertItem(kind.name, 0, 0, kind.level == 1 ? root : group, TVI_LAST);
        if (kind.level == 1) group = item;
        // SetAt replaces an earlier entry with the same key, so the later of the two 602 entries
        // wins. The -1 of 其他 is mapped as well; only 0 is left out.
        if (kind.code != 0) m_mapTypeItems.SetAt(kind.code, item);
    }
    std::unique_ptr<CSQLDataSet> favourites(CAccessProject_QtgjTable().GetDataSet());
    // Dataset rows count from 1. Without a dataset the loop is skipped and the bare tree of kinds
    // remains.
    for (int row = 1; favourites && row <= favourites->GetRowCount(); ++row) {
        HTREEITEM kind = nullptr;
        // A stored favourite whose type has no node is not shown, but its row stays in the table.
        if (!m_mapTypeItems.Lookup(favourites->GetAsInteger(Field::comtype, row), kind)) continue;
        // The tree item owns this record through its item data. OnDeleteFavourite frees a single
        // one, ReleaseFavouriteRecords the rest.
        auto* record = new Record{favourites->GetAsInteger(Field::id, row), favourites->GetAsString(Field::qtgj, row)};
        const HTREEITEM item = m_tree.InsertItem(favourites->GetAsString(Field::showname, row), 0, 0, kind, TVI_LAST);
        m_tree.SetItemData(item, DWORD_PTR(record));
    }
    // The highest id at this moment; WriteFavourites numbers new favourites from it.
    m_nFavouriteId = CAccessProject_QtgjTable().GetMaxId();
    m_tree.Expand(root, TVE_EXPAND);
}

void CDlgLiangFjgj::OnTreeDblClk(NMHDR*, LRESULT* result) {
    *result = 0;
    const HTREEITEM item = m_tree.GetSelectedItem();
    // Stops groups and kinds that hold favourites. A kind without any has no children either and
    // gets past this test, so the null record below stops it.
    if (!item || m_tree.ItemHasChildren(item) || !m_pDataSet) return;
    auto* record = reinterpret_cast<Record*>(m_tree.GetItemData(item));
    if (!record) return;
    if (UIFunction::KWMessageBox(L"确认添加", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    if (!m_pDataSet->LoadDataSetXMLBuf(record->xml, 1)) {
        UIFunction::KWMessageBox(L"收藏的钢筋数据遭遇破坏,未能添加!", L"", MB_ICONWARNING);
        return;
    }
    otherrebar::LogIdsToCustomisedIds(*m_pDataSet);
    AfterRowsChanged();
    m_grid.InitCsSteelRowsDefaultHeight();
}

// Touches only the tree and the pending map. The database sees the new favourite when
// WriteFavourites runs.
void CDlgLiangFjgj::OnFavourite() {
    if (!m_pDataSet) return;
    CDlg_Common ask(this);
    ask.m_strCaption = L"收藏名称设置";
    ask.m_strLabel = L"收藏名称";
    ask.m_strValue = L"";
    if (ask.DoModal() != IDOK) return;
    int code = m_nComType;
    HTREEITEM kind = nullptr;
    // A component type without a node of its own is filed under 其他, and -1 is then also the type
    // that gets stored.
    if (!m_mapTypeItems.Lookup(code, kind)) {
        code = -1;
        m_mapTypeItems.Lookup(code, kind);
    }
    CString xml;
    m_pDataSet->SaveDataSetXMLBuf_NoDelete(xml);
    // Gives -1, -2, -3 and so on (~0 is -1, ~1 is -2). The sign marks a favourite that is not
    // stored yet, and since the counter never goes down, a key is not used again after a delete.
    const int key = ~m_nAddedFavourites++;
    m_mapPendingFavourites[key] = PendingFavourite{code, ask.GetValue(), xml};
    const HTREEITEM item = m_tree.InsertItem(ask.GetValue(), 0, 0, kind, TVI_LAST);
    // The XML is kept twice: in the pending map for the database, and in the record so that a
    // double click can add the favourite before it is stored.
    m_tree.SetItemData(item, DWORD_PTR(new Record{key, xml}));
    m_tree.EnsureVisible(item);
    m_tree.Invalidate();
}

void CDlgLiangFjgj::OnTreeRClick(NMHDR*, LRESULT* result) {
    *result = 0;
    CPoint point;
    GetCursorPos(&point);
    // HitTest needs client coordinates, while TrackPopupMenu further down needs the screen
    // coordinates kept in point.
    CPoint inTree = point;
    m_tree.ScreenToClient(&inTree);
    UINT flags = 0;
    const HTREEITEM item = m_tree.HitTest(inTree, &flags);
    // A click on the expand button, the indent or the space beside the label opens no menu.
    if (!item || !(flags & (TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON))) return;
    // The command acts on the item under the cursor.
    m_tree.SelectItem(item);
    CMenu menu;
    if (!menu.LoadMenu(IDR_LIANG_FJGJ_MENU)) return;
    if (CMenu* popup = menu.GetSubMenu(1)) popup->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

void CDlgLiangFjgj::OnDeleteFavourite() {
    const HTREEITEM item = m_tree.GetSelectedItem();
    auto* record = item ? reinterpret_cast<Record*>(m_tree.GetItemData(item)) : nullptr;
    if (!record) {
        UIFunction::KWMessageBox(L"只能删除构件节点!", L"", 0);
        return;
    }
    if (UIFunction::KWMessageBox(L"是否删除", L"", MB_YESNO | MB_ICONQUESTION) != IDYES) return;
    // A pending favourite has no row in the table, so forgetting it is enough. A stored one has
    // its id noted, and its row is deleted in WriteFavourites.
    if (record->key < 0)
        m_mapPendingFavourites.erase(record->key);
    else
        m_arrDeletedFavourites.Add(record->key);
    // Cleared before the record is freed, because DeleteItem can send notifications while the item
    // still exists, and none of them should meet a dangling pointer.
    m_tree.SetItemData(item, 0);
    delete record;
    m_tree.DeleteItem(item);
}

// Applies deletions first, then additions, and saves both together. The two lists are emptied only
// after a successful save, so after a failure another call still has all of them to work on.
bool CDlgLiangFjgj::WriteFavourites() {
    if (m_mapPendingFavourites.empty() && m_arrDeletedFavourites.GetSize() == 0) return true;
    CAccessProject_QtgjTable table;
    std::unique_ptr<CSQLDataSet> favourites(table.GetDataSet());
    // From here on this flag carries the first failure past the remaining steps to the one message
    // below. The rows are walked from last to first so that a deletion does not shift those still
    // to be checked.
    bool written = favourites != nullptr;
    // Deleted favourites are found by their id, so the order of the rows does not matter.
    for (INT_PTR i = 0; written && i < m_arrDeletedFavourites.GetSize(); ++i)
        for (int row = favourites->GetRowCount(); row >= 1; --row)
            if (favourites->GetAsInteger(Field::id, row) == m_arrDeletedFavourites[i]) favourites->DeleteRow(row);
    // Takes the larger of the id known to the dialog and the table's current one. With 7 known and
    // 9 in the table, the new favourites get 10, 11 and so on.
    int id = std::max(m_nFavouriteId, written ? table.GetMaxId() : 0);
    for (const auto& [key, favourite] : m_mapPendingFavourites) {
        if (!written) break;
        written = table.Insert(favourites.get(), ++id, favourite.comType, favourite.name, favourite.xml) != 0;
    }
    if (written) written = table.SaveDataSet(favourites.get()) != 0;
    if (!written) {
        UIFunction::KWMessageBox(L"收藏保存失败!", L"", MB_ICONWARNING);
        return false;
    }
    m_nFavouriteId = id;
    m_mapPendingFavourites.clear();
    m_arrDeletedFavourites.RemoveAll();
    return true;
}

// Frees the records but leaves the items in place. It needs the tree's window, because the records
// can be reached only through it.
void CDlgLiangFjgj::ReleaseFavouriteRecords() {
    if (!m_tree.GetSafeHwnd()) return;
    // Depth first from the root: children before the next sibling.
    std::vector<HTREEITEM> pending{m_tree.GetRootItem()};
    while (!pending.empty()) {
        const HTREEITEM item = pending.back();
        pending.pop_back();
        if (!item) continue;
        // Fixed nodes hold 0, and deleting a null pointer does nothing. Resetting the data makes a
        // second call harmless.
        delete reinterpret_cast<Record*>(m_tree.GetItemData(item));
        m_tree.SetItemData(item, 0);
        // The child is pushed last and therefore popped first. Missing siblings and children go in
        // as null and are skipped when popped.
        pending.push_back(m_tree.GetNextSiblingItem(item));
        pending.push_back(m_tree.GetChildItem(item));
    }
}
