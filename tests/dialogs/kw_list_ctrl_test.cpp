// CKWListCtrl: each group operation sends its one list-view message, and the
// convenience forms build the records themselves. The messages are recorded
// on their way into a real list control, which still keeps the items.
#include "support/strings.h"

#include <frame/kw_list_ctrl.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records the list-view messages that CKWListCtrl sends to a real list control. SetUp creates the
// list and its column, then puts recordingProcedure in front of the control's own procedure and
// empties g_sent, so a test sees only its own messages. The procedure copies each group or item
// record before passing the message on, because the sender's record may be gone by the time the
// test looks. Its state is global, since a window procedure has no parameter for the fixture.
struct Sent {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    LVGROUP group;  // a copy of the record of LVM_INSERTGROUP
    LVITEMW item;   // a copy of the record of LVM_INSERTITEMW and LVM_SETITEMW
    CString text;   // the record's text
};

std::vector<Sent> g_sent;
WNDPROC g_listProcedure = nullptr;

LRESULT CALLBACK recordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Keeps to the 256 message numbers from LVM_FIRST, so painting, sizing and other window
    // messages do not upset the counts the tests expect.
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100) {
        Sent sent{message, wParam, lParam, {}, {}, {}};
        if (message == LVM_INSERTGROUP && lParam) {
            sent.group = *reinterpret_cast<const LVGROUP*>(lParam);
            // The copied record still points to the sender's text, so the text itself is copied
            // too; a null pointer leaves it empty.
            if (sent.group.pszHeader) sent.text = sent.group.pszHeader;
        }
        if ((message == LVM_INSERTITEMW || message == LVM_SETITEMW) && lParam) {
            sent.item = *reinterpret_cast<const LVITEMW*>(lParam);
            if (sent.item.pszText) sent.text = sent.item.pszText;
        }
        g_sent.push_back(sent);
    }
    // The previous procedure has to be called through CallWindowProcW. Passing on every message is
    // what lets the list keep its items for the later checks.
    return CallWindowProcW(g_listProcedure, window, message, wParam, lParam);
}

class KwListCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
        ASSERT_TRUE(list.Create(LVS_REPORT | WS_VISIBLE, CRect(0, 0, 380, 280), &host, 10));
        list.InsertColumn(0, L"名称", LVCFMT_LEFT, 120);
        // SetWindowLongPtrW returns the procedure it replaces, which the recorder needs for each
        // message it forwards.
        g_listProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(list.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&recordingProcedure)));
        g_sent.clear();
    }
    void TearDown() override {
        // The control gets its own procedure back before the host, and with it the child list, is
        // destroyed.
        SetWindowLongPtrW(list.m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProcedure));
        host.DestroyWindow();
    }
    CWnd host;
    CKWListCtrl list;
};

TEST_F(KwListCtrlTest, TheGroupOperationsPassTheirArgumentsAsTheMessage) {
    // Serves only for its address, which must arrive unchanged in lParam. The test checks what was
    // sent and not whether the list accepts an empty record.
    LVGROUP group{};
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain pointer, so the list and the record have
        // to come in as arguments.
        void (*call)(CKWListCtrl&, LVGROUP*);
        UINT message;
        WPARAM wParam;
        bool recordInLParam;  // else lParam is the number below
        LPARAM lParam;
    };
    const Case cases[] = {
        {"enable", [](CKWListCtrl& l, LVGROUP*) { l.EnableGroupView(1); }, LVM_ENABLEGROUPVIEW, 1, false, 0},
        {"insert", [](CKWListCtrl& l, LVGROUP* g) { l.InsertGroup(2, g); }, LVM_INSERTGROUP, 2, true, 0},
        {"set", [](CKWListCtrl& l, LVGROUP* g) { l.SetGroupInfo(8, g); }, LVM_SETGROUPINFO, 8, true, 0},
        {"get", [](CKWListCtrl& l, LVGROUP* g) { l.GetGroupInfo(9, g); }, LVM_GETGROUPINFO, 9, true, 0},
        {"move group", [](CKWListCtrl& l, LVGROUP*) { l.MoveGroup(3, 4); }, LVM_MOVEGROUP, 3, false, 4},
        {"move item", [](CKWListCtrl& l, LVGROUP*) { l.MoveItemToGroup(5, 6); }, LVM_MOVEITEMTOGROUP, 5, false, 6},
        {"remove", [](CKWListCtrl& l, LVGROUP*) { l.RemoveGroup(7); }, LVM_REMOVEGROUP, 7, false, 0},
        {"remove all", [](CKWListCtrl& l, LVGROUP*) { l.RemoveAllGroups(); }, LVM_REMOVEALLGROUPS, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing here makes the count of one message apply to the current case alone.
        g_sent.clear();
        c.call(list, &group);
        ASSERT_EQ(g_sent.size(), 1u);
        EXPECT_EQ(g_sent[0].message, c.message);
        EXPECT_EQ(g_sent[0].wParam, c.wParam);
        // For example, MoveGroup(3, 4) must send wParam 3 and lParam 4, while InsertGroup(2, g)
        // sends 2 and the address of the record.
        EXPECT_EQ(g_sent[0].lParam, c.recordInLParam ? reinterpret_cast<LPARAM>(&group) : c.lParam);
    }
}

TEST_F(KwListCtrlTest, TheShortInsertBuildsAFullGroupRecordWithALeftHeader) {
    list.InsertGroup(1, 7, L"梁");
    ASSERT_EQ(g_sent.size(), 1u);
    // A reference into g_sent, valid because no further list call can make the vector grow.
    const LVGROUP& group = g_sent[0].group;
    EXPECT_EQ(g_sent[0].message, UINT(LVM_INSERTGROUP));
    EXPECT_EQ(g_sent[0].wParam, WPARAM(1));
    EXPECT_EQ(group.cbSize, UINT(sizeof(LVGROUP)));
    EXPECT_EQ(group.mask, UINT(LVGF_HEADER | LVGF_ALIGN | LVGF_GROUPID));
    EXPECT_EQ(g_sent[0].text, L"梁");
    EXPECT_EQ(group.iGroupId, 7);
    EXPECT_EQ(group.uAlign, UINT(LVGA_HEADER_LEFT));
    // The state and footer are not named in the mask, yet they must be zero: the record may not
    // carry leftover values.
    EXPECT_EQ(group.state, 0u);
    EXPECT_EQ(group.pszFooter, nullptr);
}

TEST_F(KwListCtrlTest, AnItemGoesInWithItsGroupAndGetsItsDataWhereTheListPutIt) {
    wchar_t beam[] = L"框架梁";
    wchar_t column[] = L"构造柱";
    EXPECT_EQ(list.InsertGroupItem(0, beam, 1, ULONG_PTR(11)), 0);
    // This form takes an image after the group: group 2, image 3. The list holds one item, so
    // asking for position 50 puts the new one at index 1, and that index is returned.
    EXPECT_EQ(list.InsertGroupItem(50, column, 2, 3, ULONG_PTR(22)), 1);  // past the end: appended

    // Each insertion sends two messages, the item and then its data, so entries 0 and 2 are the
    // insertions and 1 and 3 set the data.
    ASSERT_EQ(g_sent.size(), 4u);
    const Sent& plain = g_sent[0];
    EXPECT_EQ(plain.message, UINT(LVM_INSERTITEMW));
    EXPECT_EQ(plain.item.mask, UINT(LVIF_TEXT | LVIF_GROUPID));
    EXPECT_EQ(plain.item.iItem, 0);
    EXPECT_EQ(plain.item.iGroupId, 1);
    EXPECT_EQ(plain.text, L"框架梁");
    const Sent& withImage = g_sent[2];
    EXPECT_EQ(withImage.item.mask, UINT(LVIF_TEXT | LVIF_GROUPID | LVIF_IMAGE));
    EXPECT_EQ(withImage.item.iItem, 50);
    EXPECT_EQ(withImage.item.iSubItem, 0);
    EXPECT_EQ(withImage.item.iImage, 3);
    EXPECT_EQ(withImage.item.iGroupId, 2);
    const Sent& data = g_sent[3];
    EXPECT_EQ(data.message, UINT(LVM_SETITEMW));
    EXPECT_EQ(data.item.mask, UINT(LVIF_PARAM));
    // The data goes to the index the list returned, 1, and not to the requested 50, where there is
    // no item to receive it.
    EXPECT_EQ(data.item.iItem, 1);

    EXPECT_EQ(list.GetItemText(1, 0), L"构造柱");
    EXPECT_EQ(list.GetItemData(0), DWORD_PTR(11));
    EXPECT_EQ(list.GetItemData(1), DWORD_PTR(22));
}

}  // namespace
