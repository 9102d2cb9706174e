// The control wrappers send the messages of their controls with the right
// arguments: texts, item data, selection walks and tree navigation.
#include "dialog_test_ids.h"

#include <mfc/afx.h>

#include "support/strings.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a host window as parent for its controls. The wrappers are locals of the test
// body and so are gone before TearDown destroys the host.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
    }
    void TearDown() override { host.DestroyWindow(); }
    CWnd host;
};

TEST_F(ControlsTest, ListsAndCombosKeepTextsDataAndSelection) {
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | WS_VISIBLE, CRect(0, 0, 100, 200), &host, 1));
    CListBox list;
    ASSERT_TRUE(list.Create(WS_VISIBLE | LBS_NOTIFY, CRect(0, 30, 100, 130), &host, 2));
    for (const wchar_t* text : {L"梁", L"柱"}) {
        combo.AddString(text);
        list.AddString(text);
    }
    // The insertion moves the others down: the combo now holds 板, 梁, 柱 while the list holds 梁, 柱.
    // Index 1 is therefore 梁 in one and 柱 in the other, and the item data is set afterwards, by
    // the new indexes.
    combo.InsertString(0, L"板");
    combo.SetItemData(1, 501);
    list.SetItemData(1, 202);
    combo.SetCurSel(1);
    list.SetCurSel(1);
    CString comboText, listText;
    combo.GetLBText(combo.GetCurSel(), comboText);
    list.GetText(list.GetCurSel(), listText);
    EXPECT_EQ(comboText, L"梁");
    EXPECT_EQ(listText, L"柱");
    EXPECT_EQ(combo.GetItemData(1), DWORD_PTR(501));
    EXPECT_EQ(list.GetItemData(1), DWORD_PTR(202));
    // -1 starts the search at the top of the list.
    EXPECT_EQ(combo.FindStringExact(-1, L"柱"), 2);
    CRect item;
    list.GetItemRect(1, &item);
    // Starts as TRUE so that the FALSE below must have been written by ItemFromPoint.
    BOOL outside = TRUE;
    EXPECT_EQ(list.ItemFromPoint(item.CenterPoint(), outside), 1u);
    EXPECT_FALSE(outside);
}

TEST_F(ControlsTest, AListViewWalksItsSelectedItemsInOrder) {
    CListCtrl view;
    ASSERT_TRUE(view.Create(LVS_REPORT | WS_VISIBLE, CRect(0, 0, 300, 200), &host, 3));
    view.SetExtendedStyle(LVS_EX_FULLROWSELECT);
    EXPECT_EQ(view.GetExtendedStyle() & LVS_EX_FULLROWSELECT, DWORD(LVS_EX_FULLROWSELECT));
    view.InsertColumn(0, L"名称", LVCFMT_LEFT, 100);
    view.InsertColumn(1, L"数量", LVCFMT_LEFT, 80);
    for (int i = 0; i < 4; ++i) {
        CString name;
        name.Format(L"构件%d", i);
        EXPECT_EQ(view.InsertItem(i, name), i);
        view.SetItemText(i, 1, L"2");
        view.SetItemData(i, DWORD_PTR(100 + i));
    }
    // Without LVS_SINGLESEL both items stay selected. The third argument is the mask that limits
    // the change to the selection bit.
    view.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    view.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    std::vector<int> selected;
    // GetNextSelectedItem returns the item at pos and moves pos on; after item 3 it becomes null
    // and ends the loop.
    for (POSITION pos = view.GetFirstSelectedItemPosition(); pos;) selected.push_back(view.GetNextSelectedItem(pos));
    EXPECT_EQ(selected, (std::vector<int>{1, 3}));
    EXPECT_EQ(view.GetItemText(3, 0), L"构件3");
    EXPECT_EQ(view.GetItemText(3, 1), L"2");
    EXPECT_EQ(view.GetItemData(2), DWORD_PTR(102));
}

TEST_F(ControlsTest, ATreeNavigatesAndKeepsTextDataAndChecks) {
    CTreeCtrl tree;
    ASSERT_TRUE(tree.Create(TVS_HASBUTTONS | TVS_CHECKBOXES | WS_VISIBLE, CRect(0, 0, 200, 200), &host, 4));
    HTREEITEM floor = tree.InsertItem(L"一层");
    HTREEITEM beam = tree.InsertItem(L"梁", floor);
    HTREEITEM column = tree.InsertItem(L"柱", floor);
    tree.SetItemData(column, 77);
    tree.SetItemText(beam, L"框架梁");
    EXPECT_EQ(tree.GetRootItem(), floor);
    EXPECT_EQ(tree.GetChildItem(floor), beam);
    EXPECT_EQ(tree.GetNextSiblingItem(beam), column);
    EXPECT_EQ(tree.GetParentItem(column), floor);
    EXPECT_TRUE(tree.ItemHasChildren(floor));
    EXPECT_EQ(tree.GetItemText(beam), L"框架梁");
    EXPECT_EQ(tree.GetItemData(column), DWORD_PTR(77));
    EXPECT_EQ(tree.GetCount(), 3u);
    tree.SetCheck(column, TRUE);
    EXPECT_TRUE(tree.GetCheck(column));
    EXPECT_FALSE(tree.GetCheck(beam));
    tree.SelectItem(column);
    EXPECT_EQ(tree.GetSelectedItem(), column);
    // Deleting the root takes its two children along, so the count falls from 3 to 0 and the three
    // item handles are dead.
    tree.DeleteItem(floor);
    EXPECT_EQ(tree.GetCount(), 0u);
}

TEST(MenuTest, AMenuLoadsThroughTheResourceChainAndItsPopUpIsATemporary) {
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_EDIT_MENU));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetMenuItemCount(), 2);
    EXPECT_EQ(popup->GetMenuItemID(1), UINT(ID_EDIT_CLEAR));
    // EnableMenuItem answers with the state before the change, hence enabled here and greyed in
    // the next check.
    EXPECT_EQ(popup->EnableMenuItem(ID_EDIT_DELETE, MF_GRAYED), UINT(MF_ENABLED));
    EXPECT_EQ(GetMenuState(popup->m_hMenu, ID_EDIT_DELETE, MF_BYCOMMAND) & MF_GRAYED, UINT(MF_GRAYED));
    EXPECT_EQ(menu.GetSubMenu(5), nullptr);
    // The handle is copied first because AfxDeleteTempObjects deletes the wrapper, and popup must
    // not be used after that.
    HMENU popupHandle = popup->m_hMenu;
    AfxDeleteTempObjects();  // the temporary goes, the pop-up stays with its menu
    EXPECT_TRUE(IsMenu(popupHandle));
    EXPECT_FALSE(CMenu().LoadMenu(IDD_MISSING));
}

TEST(ImageListTest, ImagesAreAddedAndCounted) {
    CImageList images;
    ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2));
    // These are shared system icons, so the test does not destroy them; Add answers the index of
    // the new image.
    EXPECT_EQ(images.Add(LoadIconW(nullptr, IDI_QUESTION)), 0);
    EXPECT_EQ(images.Add(LoadIconW(nullptr, IDI_WARNING)), 1);
    EXPECT_EQ(images.GetImageCount(), 2);
    // A handle made by a living CImageList leads back to that same object and not to a temporary.
    EXPECT_EQ(CImageList::FromHandle(images.m_hImageList), &images);
}

}  // namespace
