// The tooltip combo box on a real window: tips over the dropped list's
// items, the shared tip window, disabled items under the mouse, the keyboard
// and the wheel, and hooks that survive the object going first.
#include "support/strings.h"

#include <controls/tt_combo_box.h>
#include <controls/tt_combo_rules.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Handles the program's messages until the condition holds or the time is up.
bool pumpUntil(const std::function<bool()>& condition, DWORD milliseconds = 2000) {
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (condition()) return true;
        if (GetTickCount() - start > milliseconds) return false;
        Sleep(10);
    }
}
void pumpFor(DWORD milliseconds) {
    pumpUntil([] { return false; }, milliseconds);
}

class ComboHost : public CWnd {
public:
    ComboHost() { CreateEx(0, L"STATIC", L"host", WS_POPUP | WS_VISIBLE, 40, 40, 400, 300, nullptr, nullptr); }
    ~ComboHost() override { DestroyWindow(); }
    // A drop-down list combo subclassed by the object, with the given items.
    void place(CTTComboBox& combo, int y, const wchar_t* list, int width = 120) {
        HWND window = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_VSCROLL, 10, y,
                                      width, 200, m_hWnd, HMENU(INT_PTR(100 + y)), GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(combo.SubclassWindow(window));
        combo.SetDataList(list);
    }
};

const wchar_t kItems[] = L"短\\1;一个非常非常长的钢筋构件名称文字超出宽度\\2;有提示\\3;末项\\4;";

bool tipVisible() { return IsWindowVisible(CTTComboBox::TipWindow()) != FALSE; }
CString tipText() {
    wchar_t text[256] = L"";
    GetWindowTextW(CTTComboBox::TipWindow(), text, 256);
    return text;
}

void moveOverItem(CTTComboBox& combo, int item) {
    HWND list = combo.GetListBox()->m_hWnd;
    RECT rect;
    SendMessageW(list, LB_GETITEMRECT, WPARAM(item), LPARAM(&rect));
    PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
    pumpFor(50);
}

TEST(TTComboBoxTest, TheDroppedListTipsItemsThatDoNotFitOrHaveTheirOwnTip) {
    ComboHost host;
    CTTComboBox combo;
    host.place(combo, 10, kItems);
    combo.SetTipText(2, L"自己的提示");
    combo.ShowDropDown(TRUE);
    ASSERT_TRUE(pumpUntil([&] { return combo.GetDroppedState() != FALSE; }));
    HWND list = combo.GetListBox()->m_hWnd;

    moveOverItem(combo, 0);  // fits: no tip
    EXPECT_FALSE(tipVisible());
    moveOverItem(combo, 1);
    ASSERT_TRUE(tipVisible());
    EXPECT_EQ(tipText(), L"一个非常非常长的钢筋构件名称文字超出宽度");
    RECT item, tip;
    SendMessageW(list, LB_GETITEMRECT, 1, LPARAM(&item));
    MapWindowPoints(list, nullptr, reinterpret_cast<POINT*>(&item), 2);
    GetWindowRect(CTTComboBox::TipWindow(), &tip);
    EXPECT_EQ(tip.left, item.left - 2);  // over the item, 2 pixels larger on each side
    EXPECT_EQ(tip.top, item.top - 2);
    EXPECT_GT(tip.right, item.right);

    moveOverItem(combo, 2);  // fits, but has a tip of its own
    ASSERT_TRUE(tipVisible());
    EXPECT_EQ(tipText(), L"自己的提示");
    SendMessageW(list, WM_MOUSELEAVE, 0, 0);
    EXPECT_FALSE(tipVisible());

    // Every later tip of every instance hides after the delay.
    CTTComboBox::SetTooltipDelay(300);
    moveOverItem(combo, 1);
    ASSERT_TRUE(tipVisible());
    EXPECT_TRUE(pumpUntil([] { return !tipVisible(); }, 1500));
    CTTComboBox::SetTooltipDelay(9000);
    EXPECT_EQ(CTTComboBox::GetTooltipDelay(), 9000u);

    // A new list forgets the old list's tips.
    combo.ShowDropDown(FALSE);
    combo.SetDataList(L"短\\1;末项\\2;有提示\\3;");
    combo.ShowDropDown(TRUE);
    pumpFor(50);
    moveOverItem(combo, 2);
    EXPECT_FALSE(tipVisible());
    combo.ShowDropDown(FALSE);
}

TEST(TTComboBoxTest, OneTipWindowServesEveryInstanceUntilTheLastGoes) {
    ComboHost host;
    auto* first = new CTTComboBox;
    auto* second = new CTTComboBox;
    host.place(*first, 10, kItems);
    host.place(*second, 40, kItems);
    HWND tip = CTTComboBox::TipWindow();
    ASSERT_TRUE(IsWindow(tip));
    first->DestroyWindow();
    delete first;
    EXPECT_TRUE(IsWindow(tip));
    EXPECT_EQ(CTTComboBox::TipWindow(), tip);
    // The object goes before its window: the window goes with it, and the
    // list and edit it hooked get their own procedures back first.
    delete second;
    pumpFor(50);
    EXPECT_FALSE(IsWindow(tip));
}

TEST(TTComboBoxTest, DisabledItemsCannotBeChosen) {
    ComboHost host;
    CTTComboBox combo;
    host.place(combo, 10, kItems);
    struct Case {
        int position, flag, result;
    };
    const Case cases[] = {{-1, 1, 0}, {4, 1, 0}, {2, 1, 1}, {2, 1, 1}, {3, 0, 1}, {2, 0, 1}, {2, 1, 1}};
    for (const Case& c : cases) EXPECT_EQ(combo.SetDisabledItem(c.position, c.flag), c.result) << c.position;
    combo.SetCurSel(1);

    // Pointing at the disabled item in the dropped list and clicking it
    // changes nothing, however the list then closes: the selection that
    // followed the pointer goes back to the last allowed item.
    struct Closing {
        const char* how;
        std::vector<int> pointedAt;
        std::function<void()> close;
        int selected;
        const wchar_t* value;
    };
    const Closing closings[] = {
        {"ShowDropDown", {2}, [&] { combo.ShowDropDown(FALSE); }, 1, L"2"},
        {"Esc", {2}, [&] { SendMessageW(combo.m_hWnd, WM_KEYDOWN, VK_ESCAPE, 0); }, 1, L"2"},
        {"ShowDropDown after an allowed item", {3, 2}, [&] { combo.ShowDropDown(FALSE); }, 3, L"4"},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.how);
        combo.SetCurSel(1);
        combo.ShowDropDown(TRUE);
        ASSERT_TRUE(pumpUntil([&] { return combo.GetDroppedState() != FALSE; }));
        HWND list = combo.GetListBox()->m_hWnd;
        LPARAM at = 0;
        for (int item : c.pointedAt) {
            RECT rect;
            SendMessageW(list, LB_GETITEMRECT, WPARAM(item), LPARAM(&rect));
            at = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
            PostMessageW(list, WM_MOUSEMOVE, 0, at);
            pumpFor(50);
        }
        PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(list, WM_LBUTTONUP, 0, at);
        pumpFor(100);
        c.close();
        ASSERT_TRUE(pumpUntil([&] { return combo.GetDroppedState() == FALSE; }));
        pumpFor(50);
        EXPECT_EQ(combo.GetCurSel(), c.selected);
        EXPECT_EQ(combo.GetValue(), c.value);
    }

    // The keyboard steps over it, both ways, also from a selection the host
    // set after the user's last choice (3).
    combo.SetCurSel(1);
    combo.SetFocus();
    SendMessageW(combo.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    pumpFor(50);
    EXPECT_EQ(combo.GetCurSel(), 3);
    SendMessageW(combo.m_hWnd, WM_KEYDOWN, VK_UP, 0);
    pumpFor(50);
    EXPECT_EQ(combo.GetCurSel(), 1);

    // So does the wheel: down onto 2 selects 3.
    POINT centre{20, 10};
    ClientToScreen(combo.m_hWnd, &centre);
    SendMessageW(combo.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, WORD(-WHEEL_DELTA)), MAKELPARAM(centre.x, centre.y));
    pumpFor(50);
    EXPECT_EQ(combo.GetCurSel(), 3);

    // A new list enables every item again.
    combo.SetDataList(kItems);
    combo.SetCurSel(1);
    SendMessageW(combo.m_hWnd, WM_KEYDOWN, VK_DOWN, 0);
    pumpFor(50);
    EXPECT_EQ(combo.GetCurSel(), 2);
}

TEST(TTComboBoxTest, TheFaceTipsTheChosenTextAndTheListAlignsAsAsked) {
    ComboHost host;
    CTTComboBox combo;
    host.place(combo, 10, kItems);
    combo.SetCurSel(1);  // too long for the face
    combo.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(10, 5));
    ASSERT_TRUE(tipVisible());
    EXPECT_EQ(tipText(), L"一个非常非常长的钢筋构件名称文字超出宽度");
    combo.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(tipVisible());
    combo.SetCurSel(0);
    combo.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(10, 5));
    EXPECT_FALSE(tipVisible());
    combo.SetToolTip(0);  // the face follows the switch at once
    combo.SetCurSel(1);
    combo.SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(10, 5));
    EXPECT_FALSE(tipVisible());

    combo.SetDroppedWidth(300);
    RECT face;
    combo.GetWindowRect(&face);
    RECT client;
    combo.GetClientRect(&client);
    for (int style : {CTTComboBox::alignLeft, CTTComboBox::alignRight, CTTComboBox::alignMiddle}) {
        SCOPED_TRACE(style);
        combo.SetAlignStyle(style);
        combo.ShowDropDown(TRUE);
        ASSERT_TRUE(pumpUntil([&] { return combo.GetDroppedState() != FALSE; }));
        RECT list;
        combo.GetListBox()->GetWindowRect(&list);
        EXPECT_EQ(face.left - list.left, controls::ListShift(style, 300, client.right - client.left));
        combo.ShowDropDown(FALSE);
        pumpFor(50);
    }
}

TEST(TTComboBoxTest, TheEditPartTipsItsOwnText) {
    ComboHost host;
    HWND window = CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, 10, 10, 120, 200,
                                  host.m_hWnd, HMENU(INT_PTR(7)), GetModuleHandleW(nullptr), nullptr);
    CTTComboBox combo;
    ASSERT_TRUE(combo.SubclassWindow(window));
    CWnd* edit = combo.GetEditBox();
    ASSERT_NE(edit, nullptr);
    edit->SetWindowText(L"短");
    edit->SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
    EXPECT_FALSE(tipVisible());
    edit->SetWindowText(L"输入的文字比编辑框宽得多的时候显示提示");
    edit->SendMessage(WM_MOUSEHOVER, 0, MAKELPARAM(5, 5));
    ASSERT_TRUE(tipVisible());
    EXPECT_EQ(tipText(), L"输入的文字比编辑框宽得多的时候显示提示");
    edit->SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(tipVisible());
}

TEST(TTComboRulesTest, ShiftsAndAllowedItems) {
    EXPECT_EQ(controls::ListShift(CTTComboBox::alignLeft, 300, 200), 0);
    EXPECT_EQ(controls::ListShift(CTTComboBox::alignRight, 300, 200), 100);
    EXPECT_EQ(controls::ListShift(CTTComboBox::alignMiddle, 300, 200), 50);
    EXPECT_EQ(controls::ListShift(7, 300, 200), 0);
    CUIntArray disabled;
    disabled.Add(3);
    disabled.Add(2);
    struct Case {
        int position, step, fallback, result;
    };
    // Items 0..4 with 2 and 3 disabled (3 first).
    const Case cases[] = {{2, 1, 1, 4}, {3, -1, 4, 1}, {1, 1, 0, 1}, {3, 1, 1, 4}, {-1, 1, 0, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(controls::AllowedItem(disabled, c.position, c.step, 5, c.fallback), c.result) << c.position;
    disabled.Add(4);
    EXPECT_EQ(controls::AllowedItem(disabled, 2, 1, 5, 1), 1);  // nothing allowed that way: back
    EXPECT_TRUE(controls::NeedsTip(100, 101, false));
    EXPECT_FALSE(controls::NeedsTip(100, 100, false));
    EXPECT_TRUE(controls::NeedsTip(100, 20, true));
}

}  // namespace
