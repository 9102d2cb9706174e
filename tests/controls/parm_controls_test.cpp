// The validating parameter controls on a real dialog, driven as a user
// drives them, on the sample check rules ("zhengshu": whole numbers).
#include "controls_test_ids.h"

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <baseclass/fun.h>
#include <controls/parm_control_rules.h>
#include <controls/parm_controls.h>
#include <mfc/afx.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

class CControlsDialog : public CDialog {
public:
    CControlsDialog() : CDialog(IDD_PARM_CONTROLS) {}

    CParmControlButton m_check;
    CParmControlComboBox m_combo;
    CParmControlComboBox m_listCombo;
    CParmControlColorComboBox m_colorCombo;
    CParmControlEdit m_edit;
    std::function<void(CControlsDialog&)> m_setUp = [](CControlsDialog&) {};

    // The values the controls gave when OK closed the dialog.
    CString m_checkValue, m_comboValue, m_listValue, m_colorValue, m_editValue;
    int m_listSelection = -2;
    // Kill-focus notifications that reached the dialog from the controls.
    int m_killFocusSeen = 0;
    int m_plainKillFocusSeen = 0;  // those of the plain edit, which come

protected:
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_CHECK, m_check);
        DDX_Control(dx, IDC_COMBO, m_combo);
        DDX_Control(dx, IDC_LIST_COMBO, m_listCombo);
        DDX_Control(dx, IDC_COLOR_COMBO, m_colorCombo);
        DDX_Control(dx, IDC_EDIT, m_edit);
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_setUp(*this);
        return TRUE;
    }
    void OnOK() override {
        m_checkValue = m_check.GetValue();
        m_comboValue = m_combo.GetValue();
        m_listValue = m_listCombo.GetValue();
        m_listSelection = m_listCombo.GetCurSel();
        m_colorValue = m_colorCombo.GetValue();
        m_editValue = m_edit.GetValue();
        CDialog::OnOK();
    }
    void OnControlKillFocus() { ++m_killFocusSeen; }
    void OnPlainKillFocus() { ++m_plainKillFocusSeen; }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CControlsDialog, CDialog)
    ON_CONTROL(CBN_KILLFOCUS, IDC_COMBO, &CControlsDialog::OnControlKillFocus)
    ON_CONTROL(EN_KILLFOCUS, IDC_EDIT, &CControlsDialog::OnControlKillFocus)
    ON_CONTROL(EN_KILLFOCUS, IDC_PLAIN, &CControlsDialog::OnPlainKillFocus)
END_MESSAGE_MAP()

using Script = std::function<void(kwtest::Screen&, kwtest::DialogWindow&)>;

// Opens the dialog, runs the script and closes it with OK.
void drive(CControlsDialog& dialog, kwtest::DialogDriver& driver, const Script& script) {
    const INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                      [&](kwtest::Screen& screen) {
                                          kwtest::DialogWindow window = screen.WaitDialog(L"参数控件");
                                          script(screen, window);
                                          window.Click(IDOK);
                                          window.WaitClosed();
                                      });
    EXPECT_EQ(result, IDOK);
}

void drive(CControlsDialog& dialog, const Script& script) {
    kwtest::DialogDriver driver;
    drive(dialog, driver, script);
}

TEST(ParmControlRulesTest, CheckBoxPairs) {
    struct Case {
        const wchar_t* pair;
        const wchar_t* cleared;
        const wchar_t* ticked;
        const wchar_t* set;
        int check;  // what setting does: BST_ value, or -1 for no change
    };
    const Case cases[] = {
        {L"", L"0", L"1", L"1", -1},
        {L"N", L"N", L"1", L"N", -1},
        {L"0\\1", L"0", L"1", L"1", BST_CHECKED},
        {L"0\\1", L"0", L"1", L"0", BST_UNCHECKED},
        {L"0\\1", L"0", L"1", L"2", -1},
        {L"否\\是", L"否", L"是", L"是", BST_CHECKED},
        {L"n\\y", L"n", L"y", L"Y", -1},  // values are matched exactly
    };
    for (const Case& c : cases) {
        CStringArray pair;
        if (*c.pair) KwMfc::Fun::SplitCString(c.pair, L'\\', pair);
        EXPECT_EQ(controls::PairValue(pair, false), c.cleared) << c.pair;
        EXPECT_EQ(controls::PairValue(pair, true), c.ticked) << c.pair;
        EXPECT_EQ(controls::PairCheckFor(pair, c.set), c.check) << c.pair << " " << c.set;
    }
}

TEST(ParmControlsTest, CheckBoxStandsForItsPairAndFollowsTheUsersClick) {
    struct Case {
        const wchar_t* pair;
        const wchar_t* set;
        bool click;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"0\\1", L"1", false, L"1"}, {L"0\\1", L"1", true, L"0"},
        {L"0\\1", L"2", false, L"0"},  // an unknown value leaves the box as it was
        {L"", L"1", true, L"1"},       // no pair: the box stands for 0 and 1 and takes no value
        {L"N", L"N", false, L"N"},
    };
    for (const Case& c : cases) {
        CControlsDialog dialog;
        dialog.m_setUp = [&](CControlsDialog& d) {
            d.m_check.SetDataList(c.pair);
            d.m_check.SetValue(c.set);
        };
        drive(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& window) {
            if (c.click) window.Click(IDC_CHECK);
        });
        EXPECT_EQ(dialog.m_checkValue, c.value) << c.pair << " " << c.set << " " << c.click;
    }
}

TEST(ParmControlsTest, ComboBoxShowsTheListsTextsAndGivesTheirValues) {
    struct Case {
        const wchar_t* list;
        const wchar_t* set;
        std::vector<CString> items;
        int selected;
        const wchar_t* value;
    };
    const Case cases[] = {
        {L"是\\1;否\\0;", L"1", {L"是", L"否"}, 0, L"1"},
        {L"A;B\\b;", L"B", {L"A", L"B"}, 1, L"b"},         // a value matches ignoring case
        {L"x\\1\\2;y\\3;", L"3", {L"x", L"y"}, 1, L"3"},   // parts after the value are ignored
        {L"a\\1;;b\\2;", L"2", {L"a", L"b"}, 1, L"2"},     // an empty entry adds nothing
        {L"是\\1;是\\1;", L"1", {L"是", L"是"}, 0, L"1"},  // repeated entries stay; the first matches
        {L"是\\1;否\\0;", L"7", {L"是", L"否"}, -1, L""},  // no entry: nothing stays selected
    };
    for (const Case& c : cases) {
        CControlsDialog dialog;
        std::vector<CString> items;
        dialog.m_setUp = [&](CControlsDialog& d) {
            d.m_listCombo.SetDataList(L"旧\\old;");
            d.m_listCombo.SetValue(L"old");
            d.m_listCombo.SetDataList(c.list);  // replaces the first list
            d.m_listCombo.SetValue(L"0");
            d.m_listCombo.SetValue(c.set);
        };
        drive(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& window) { items = window.Items(IDC_LIST_COMBO); });
        EXPECT_EQ(items, c.items) << c.list;
        EXPECT_EQ(dialog.m_listSelection, c.selected) << c.list << " " << c.set;
        EXPECT_EQ(dialog.m_listValue, c.value) << c.list << " " << c.set;
    }

    // The user's choice, a value typed as free text, and values added by arrays.
    CControlsDialog dialog;
    dialog.m_setUp = [](CControlsDialog& d) {
        d.m_listCombo.SetDataList(L"是\\1;否\\0;");
        d.m_listCombo.SetValue(L"1");
        d.m_combo.SetDataList(L"是\\1;否\\0;");
        d.m_combo.SetValue(L"1");
        CStringArray texts, values;
        texts.Add(L"可");
        texts.Add(L"不可");
        values.Add(L"5");  // one value fewer than texts: only the pair is added
        d.m_combo.SetValueArray(texts, values);
    };
    std::vector<CString> items;
    drive(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& window) {
        window.Select(IDC_LIST_COMBO, 1);
        items = window.Items(IDC_COMBO);
        window.Type(IDC_COMBO, L"300");
    });
    EXPECT_EQ(dialog.m_listValue, L"0");
    EXPECT_EQ(items, (std::vector<CString>{L"是", L"否", L"可"}));
    EXPECT_EQ(dialog.m_comboValue, L"300");
    CStringArray texts, values;
    dialog.m_combo.GetValueArray(texts, values);
    ASSERT_EQ(values.GetSize(), 3);
    EXPECT_EQ(values[2], L"5");
}

// Whether the focus comes (back) to the control, or to a part of it, within
// a second: it is given back by a posted message.
bool focusComesTo(kwtest::DialogWindow& window, HWND control) {
    for (int i = 0; i < 50; ++i) {
        const HWND focused = window.FocusedWindow();
        if (focused && (focused == control || GetParent(focused) == control)) return true;
        Sleep(20);
    }
    return false;
}

TEST(ParmControlsTest, LeavingAControlChecksItsTextAgainstItsRule) {
    kwtest::SampleData samples;
    kwtest::DialogDriver driver;
    CControlsDialog dialog;
    dialog.m_setUp = [](CControlsDialog& d) {
        d.m_combo.SetAllowEdit(1);
        d.m_combo.SetRegularExp(L"zhengshu");
        d.m_edit.SetRegularExp(L"zhengshu");
        d.m_edit.SetValue(L"5");
    };
    std::vector<CString> texts;
    bool comboFocused = false;
    int editFocused = 0;
    CString typedKept;
    drive(dialog, driver, [&](kwtest::Screen& screen, kwtest::DialogWindow& window) {
        window.Type(IDC_COMBO, L"x1");
        window.Key(VK_TAB);
        kwtest::MessageBoxWindow box = screen.WaitMessageBox();
        texts.push_back(box.Text());
        box.Answer(IDOK);
        comboFocused = focusComesTo(window, window.Control(IDC_COMBO));
        window.Type(IDC_COMBO, L"12");  // passes: no message

        window.Type(IDC_EDIT, L"abc");
        window.Key(VK_TAB);
        box = screen.WaitMessageBox();
        texts.push_back(box.Text());
        box.Answer(IDOK);
        editFocused = focusComesTo(window, window.Control(IDC_EDIT)) ? IDC_EDIT : window.FocusedId();
        typedKept = window.Text(IDC_EDIT);
        window.Type(IDC_EDIT, L"");  // an empty text breaks the rule as well
        window.Key(VK_TAB);
        box = screen.WaitMessageBox();
        texts.push_back(box.Text());
        box.Answer(IDOK);
        window.Type(IDC_EDIT, L"8");
        window.Key(VK_TAB);
    });
    // The combo's sample is the refused text; the edit's the value it was given last.
    EXPECT_EQ(texts, (std::vector<CString>{L"输入不符合输入规则,请重新输入如x1", L"输入不符合输入规则,请重新输入如5",
                                           L"输入不符合输入规则,请重新输入如5"}));
    ASSERT_EQ(driver.MessageBoxes().size(), 3u);
    EXPECT_EQ(driver.MessageBoxes()[0].caption, driver.MessageBoxes()[1].caption);
    EXPECT_TRUE(comboFocused);
    EXPECT_EQ(editFocused, IDC_EDIT);
    EXPECT_EQ(typedKept, L"abc");
    EXPECT_EQ(dialog.m_comboValue, L"12");
    EXPECT_EQ(dialog.m_editValue, L"8");
    EXPECT_EQ(dialog.m_killFocusSeen, 0);  // the controls keep their kill-focus notifications
    EXPECT_GT(dialog.m_plainKillFocusSeen, 0);

    // Without a rule nothing is checked.
    CControlsDialog plain;
    plain.m_setUp = [](CControlsDialog& d) {
        d.m_combo.SetAllowEdit(1);
        d.m_edit.SetValue(L"5");
    };
    drive(plain, [&](kwtest::Screen&, kwtest::DialogWindow& window) {
        window.Type(IDC_COMBO, L"x1");
        window.Type(IDC_EDIT, L"abc");
        window.Key(VK_TAB);
    });
    EXPECT_EQ(plain.m_comboValue, L"x1");
    EXPECT_EQ(plain.m_editValue, L"abc");
}

// Paints one item of the colour combo into a bitmap and gives the colour of
// a point of it right of the caption.
COLORREF paintedColour(CParmControlColorComboBox& combo, int item, UINT state) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 120, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_COMBOBOX;
    draw.itemID = UINT(item);
    draw.itemState = state;
    draw.hDC = dc;
    draw.rcItem = {0, 0, 120, 16};
    combo.DrawItem(&draw);
    const COLORREF colour = GetPixel(dc, 117, 1);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return colour;
}

TEST(ParmControlsTest, ColourComboPaintsEachItemOnItsValuesColour) {
    CControlsDialog dialog;
    std::vector<COLORREF> colours;
    CString caption = L"不变";
    COLORREF unknown = 0;
    dialog.m_setUp = [&](CControlsDialog& d) {
        d.m_colorCombo.SetDataList(L"红\\0;绿\\1;");
        d.m_colorCombo.SetItemColor(1, RGB(0, 255, 0));
        d.m_colorCombo.SetItemColor(5, RGB(0, 0, 255));  // no such key: nothing changes
        unknown = d.m_colorCombo.GetItemColor(5, caption);
        colours.push_back(paintedColour(d.m_colorCombo, 0, 0));
        colours.push_back(paintedColour(d.m_colorCombo, 1, 0));
        colours.push_back(paintedColour(d.m_colorCombo, 1, ODS_SELECTED));
        d.m_colorCombo.DeleteItemColor(1);
        colours.push_back(paintedColour(d.m_colorCombo, 1, 0));
        CStringArray texts, values;
        texts.Add(L"蓝");
        values.Add(L"9");
        d.m_colorCombo.SetValueArray(texts, values);  // an item of no record: white
        colours.push_back(paintedColour(d.m_colorCombo, 2, 0));
        d.m_colorCombo.SetRegularExp(L"zhengshu");  // the colour combo checks nothing
    };
    std::vector<CString> items;
    drive(dialog, [&](kwtest::Screen&, kwtest::DialogWindow& window) {
        items = window.Items(IDC_COLOR_COMBO);
        window.Select(IDC_COLOR_COMBO, 1);
        window.Key(VK_TAB);
    });
    EXPECT_EQ(unknown, COLORREF(0xFFFFFF));
    EXPECT_EQ(caption, L"不变");
    EXPECT_EQ(colours, (std::vector<COLORREF>{RGB(255, 255, 255), RGB(0, 255, 0), GetSysColor(COLOR_HIGHLIGHT),
                                              RGB(255, 255, 255), RGB(255, 255, 255)}));
    EXPECT_EQ(items, (std::vector<CString>{L"红", L"绿", L"蓝"}));
    EXPECT_EQ(dialog.m_colorValue, L"1");
}

}  // namespace
