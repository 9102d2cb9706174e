// The code-nested tree builders and the coloured tree, on real tree
// controls in a visible window.
#include "support/strings.h"

#include <project_dialogs/left_include_tree.h>
#include <project_dialogs/tree_ctrl_text_color.h>

#include <dataset/dataset.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class TreeHost : public CWnd {
public:
    TreeHost() {
        CreateEx(0, L"STATIC", L"trees", WS_POPUP | WS_VISIBLE, 20, 20, 300, 300, nullptr, nullptr);
        tree.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_SHOWSELALWAYS, CRect(0, 0, 300, 300), this,
                    100);
    }
    ~TreeHost() override {
        tree.DestroyWindow();
        DestroyWindow();
    }
    CTreeCtrlTextColor tree;
};

// "code" and "name" rows, the name being "n" + code and the key "k" + code, with a colour.
NDataModelDataSet* codedRows(const std::vector<const wchar_t*>& codes, const std::vector<const wchar_t*>& colors = {}) {
    auto* dataset = new NDataModelDataSet;
    for (const wchar_t* field : {L"code", L"name", L"key", L"color"}) dataset->AddField(field, DM_FIELD_WSTRING);
    for (size_t i = 0; i < codes.size(); ++i) {
        int row = dataset->InsertRow(0);
        dataset->SetAsString(L"code", row, codes[i]);
        dataset->SetAsString(L"name", row, CString(L"n") + codes[i]);
        dataset->SetAsString(L"key", row, CString(L"k") + codes[i]);
        if (i < colors.size()) dataset->SetAsString(L"color", row, colors[i]);
    }
    return dataset;
}

// The tree as text: "a(b c) d" for a with children b and c, then d.
std::wstring shapeOf(CTreeCtrl& tree, HTREEITEM first) {
    std::wstring shape;
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (!shape.empty()) shape += L" ";
        shape += tree.GetItemText(item).GetString();
        if (HTREEITEM child = tree.GetChildItem(item)) shape += L"(" + shapeOf(tree, child) + L")";
    }
    return shape;
}

TEST(CodeTreeTest, RowsNestUnderTheNearestEarlierPrefix) {
    struct Case {
        std::vector<const wchar_t*> codes;
        int maximumLength;
        const wchar_t* shape;
    };
    const Case cases[] = {
        {{L"01", L"0101", L"0102", L"02", L"0201"}, -1, L"n01(n0101 n0102) n02(n0201)"},
        {{L"01", L"011"}, -1, L"n01(n011)"},              // a plain prefix
        {{L"01", L"02", L"0101"}, -1, L"n01 n02 n0101"},  // 01 is off the stack when 0101 comes
        {{L"01", L"0101", L"010101", L"0102"}, 4, L"n01(n0101 n0102)"},
        {{L"01", L"", L"02", L"0201"}, -1, L"n01 n(n02(n0201))"},  // an empty code begins every code
    };
    TreeHost host;
    CLeftIncludeTree builder(L"code", L"name", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        host.tree.DeleteAllItems();
        NDataModelDataSet* dataset = codedRows(c.codes);
        builder.BuildTree(dataset, &host.tree, c.maximumLength);
        EXPECT_EQ(shapeOf(host.tree, host.tree.GetRootItem()), c.shape);
        EXPECT_EQ(host.tree.GetSelectedItem(), host.tree.GetRootItem());
        delete dataset;
    }
}

// What the builder lists for each item, in tree order: "01 0101 02".
template <class Builder>
std::wstring listedOf(Builder& builder, CTreeCtrl& tree, HTREEITEM first) {
    std::wstring listed;
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (!listed.empty()) listed += L" ";
        listed += builder.GetNodeCode(int(tree.GetItemData(item))).GetString();
        if (HTREEITEM child = tree.GetChildItem(item)) listed += L" " + listedOf(builder, tree, child);
    }
    return listed;
}

TEST(CodeTreeTest, ItemsKeepTheirCodesThroughEveryBuildOfTheBuilder) {
    TreeHost host;
    NDataModelDataSet* first = codedRows({L"01", L"0101"});
    NDataModelDataSet* second = codedRows({L"02", L"0201"});
    CLeftIncludeTree builder(L"code", L"name", 1);
    EXPECT_EQ(builder.GetTreeNodeCount(), 0);
    // A second build into the same tree appends to the list: the items of
    // the first build still give their own codes.
    builder.BuildTree(first, &host.tree);
    builder.BuildTree(second, &host.tree);
    EXPECT_EQ(shapeOf(host.tree, host.tree.GetRootItem()), L"{01}n01({0101}n0101) {02}n02({0201}n0201)");
    EXPECT_EQ(listedOf(builder, host.tree, host.tree.GetRootItem()), L"01 0101 02 0201");
    EXPECT_GT(builder.GetTreeNodeCount(), 3);  // what fits in the window
    bool raised = false;
    try {
        builder.GetNodeCode(4);
    } catch (CInvalidArgException* e) {
        raised = true;
        e->Delete();
    }
    EXPECT_TRUE(raised);

    // Outside the nesting: directly under the given parent, listed after the rest.
    builder.InsertTreeNode(nullptr, first, 1);
    EXPECT_EQ(shapeOf(host.tree, host.tree.GetRootItem()), L"{01}n01({0101}n0101) {02}n02({0201}n0201) {0101}n0101");
    EXPECT_EQ(builder.GetNodeCode(4), L"0101");

    // The Ex builder lists keys for nested rows and codes for direct ones,
    // through every build too.
    host.tree.DeleteAllItems();
    CLeftIncludeTreeEx keyed(L"code", L"name", L"key", 0);
    keyed.BuildTree(first, &host.tree);
    keyed.BuildTree(second, &host.tree);
    EXPECT_EQ(listedOf(keyed, host.tree, host.tree.GetRootItem()), L"k01 k0101 k02 k0201");
    keyed.InsertTreeNode(host.tree.GetRootItem(), second, 1);
    EXPECT_EQ(keyed.GetNodeCode(4), L"0201");
    delete first;
    delete second;
}

TEST(ColouredTreeTest, ColourAndFontAreKeptApartAndGoWithTheirItem) {
    TreeHost host;
    NDataModelDataSet* dataset = codedRows({L"01", L"0101", L"02"}, {L"255", L"", L"65280"});
    CLeftIncludeTree builder(L"code", L"name", 0);
    builder.BuildTreeTextColor(dataset, L"color", &host.tree);
    HTREEITEM first = host.tree.GetRootItem();
    HTREEITEM child = host.tree.GetChildItem(first);
    HTREEITEM last = host.tree.GetNextSiblingItem(first);
    EXPECT_EQ(host.tree.GetItemColor(first), RGB(255, 0, 0));
    EXPECT_EQ(host.tree.GetItemColor(child), COLORREF(-1));  // an empty colour leaves it plain
    EXPECT_EQ(host.tree.GetItemColor(last), RGB(0, 255, 0));

    LOGFONTW font{};
    wcscpy(font.lfFaceName, L"SimSun");
    font.lfHeight = -14;
    host.tree.SetItemFont(first, font);
    EXPECT_EQ(host.tree.GetItemColor(first), RGB(255, 0, 0));
    LOGFONTW read{};
    EXPECT_EQ(host.tree.GetItemFont(child, &read), 0);
    host.tree.SetItemFont(child, font);
    host.tree.SetItemColor(child, RGB(0, 0, 255));
    ASSERT_EQ(host.tree.GetItemFont(child, &read), 1);
    EXPECT_STREQ(read.lfFaceName, L"SimSun");
    host.tree.SetItemBold(child, 1);
    EXPECT_EQ(host.tree.GetItemBold(child), 1);
    host.tree.SetItemBold(child, 0);
    EXPECT_EQ(host.tree.GetItemBold(child), 0);

    // Deleted items take their colour and font with them.
    host.tree.DeleteItem(last);
    EXPECT_EQ(host.tree.GetItemColor(last), COLORREF(-1));
    host.tree.DeleteAllItems();
    EXPECT_EQ(host.tree.GetItemColor(first), COLORREF(-1));
    EXPECT_EQ(host.tree.GetItemFont(child, &read), 0);
    delete dataset;
}

// How many pixels of the item's text rectangle are pure red on the screen.
int redPixels(CTreeCtrl& tree, HTREEITEM item) {
    tree.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    RECT rect;
    tree.GetItemRect(item, &rect, TRUE);
    HDC dc = ::GetDC(tree.m_hWnd);
    int red = 0;
    for (int y = rect.top; y < rect.bottom; ++y)
        for (int x = rect.left; x < rect.right + 20; ++x)
            if (::GetPixel(dc, x, y) == RGB(255, 0, 0)) ++red;
    ::ReleaseDC(tree.m_hWnd, dc);
    return red;
}

TEST(ColouredTreeTest, AColouredItemPaintsInItsColourUnlessSelectedInTheFocusedTree) {
    TreeHost host;
    HTREEITEM plain = host.tree.InsertItem(L"普通构件", TVI_ROOT);
    HTREEITEM red = host.tree.InsertItem(L"红色构件KL1", TVI_ROOT);
    host.tree.SetItemColor(red, RGB(255, 0, 0));
    host.tree.SelectItem(plain);
    host.tree.SetFocus();
    ASSERT_EQ(::GetFocus(), host.tree.m_hWnd);
    EXPECT_GT(redPixels(host.tree, red), 10);
    EXPECT_EQ(redPixels(host.tree, plain), 0);

    host.tree.SelectItem(red);  // the system's selection colours in the focused tree
    EXPECT_EQ(redPixels(host.tree, red), 0);

    ::SetFocus(nullptr);  // without the focus the item's own colour shows again
    EXPECT_GT(redPixels(host.tree, red), 10);
}

}  // namespace
