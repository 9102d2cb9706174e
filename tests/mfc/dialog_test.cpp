// CDialog: templates through the resource chain, the modal loop with its
// owner, keyboard handling and PreTranslateMessage, data exchange, and the
// notifications of the controls, all driven as a user drives them.
#include "dialog_test_ids.h"

#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <mfc/afx.h>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Dialog with three bound controls and one exchanged text. Its handlers store what they saw in
// members, so a test can check them after DoModal has returned and the windows are gone.
class CExchangeDialog : public CDialog {
public:
    explicit CExchangeDialog(CWnd* parent = nullptr) : CDialog(IDD_EXCHANGE, parent) {}

    CString m_name = L"初值";
    CEdit m_edit;
    CComboBox m_kind;
    CListBox m_items;
    std::vector<CString> m_events;
    int m_answer = 0;
    INT_PTR m_nestedResult = 0;

protected:
    // Runs in both directions: filling the controls when the dialog starts and saving back on OK.
    // The controls are bound first, so the members have windows by the time OnInitDialog goes on.
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Control(dx, IDC_NAME, m_edit);
        DDX_Control(dx, IDC_KIND, m_kind);
        DDX_Control(dx, IDC_ITEMS, m_items);
        DDX_Text(dx, IDC_NAME, m_name);
    }
    BOOL OnInitDialog() override {
        // Has to come first: the base runs DoDataExchange, and before that m_kind and m_items have
        // no window to add strings to.
        CDialog::OnInitDialog();
        for (const wchar_t* kind : {L"梁", L"柱", L"板"}) m_kind.AddString(kind);
        for (const wchar_t* item : {L"一层", L"二层"}) m_items.AddString(item);
        return TRUE;
    }
    afx_msg void OnKindChanged() {
        CString text;
        m_kind.GetLBText(m_kind.GetCurSel(), text);
        m_events.push_back(L"kind:" + text);
    }
    afx_msg void OnItemChanged() {
        CString text;
        m_items.GetText(m_items.GetCurSel(), text);
        m_events.push_back(L"item:" + text);
    }
    afx_msg void OnAsk() { m_answer = AfxMessageBox(L"继续吗?", MB_YESNO | MB_ICONQUESTION); }
    afx_msg void OnNested() {
        // With this as parent the inner dialog is owned by the outer one, which stays inside this
        // handler until the inner one ends.
        CExchangeDialog nested(this);
        m_nestedResult = nested.DoModal();
    }
    DECLARE_MESSAGE_MAP()
};

// Commands without an entry here, such as OK and Cancel, go on to the map of CDialog.
BEGIN_MESSAGE_MAP(CExchangeDialog, CDialog)
    ON_CBN_SELCHANGE(IDC_KIND, &CExchangeDialog::OnKindChanged)
    ON_LBN_SELCHANGE(IDC_ITEMS, &CExchangeDialog::OnItemChanged)
    ON_BN_CLICKED(IDC_ASK, &CExchangeDialog::OnAsk)
    ON_BN_CLICKED(IDC_NESTED, &CExchangeDialog::OnNested)
END_MESSAGE_MAP()

using Act = std::function<void(kwtest::DialogWindow&)>;

struct Ending {
    const char* name;
    Act act;
    INT_PTR result;
};

TEST(DialogTest, EveryWayOfEndingGivesItsResultAndOnlyOkSavesTheData) {
    const Ending endings[] = {
        {"OK button", [](kwtest::DialogWindow& d) { d.Click(IDOK); }, IDOK},
        {"Enter in the edit", [](kwtest::DialogWindow& d) { d.Key(VK_RETURN); }, IDOK},
        {"Cancel button", [](kwtest::DialogWindow& d) { d.Click(IDCANCEL); }, IDCANCEL},
        {"Esc", [](kwtest::DialogWindow& d) { d.Key(VK_ESCAPE); }, IDCANCEL},
        {"close box", [](kwtest::DialogWindow& d) { d.Close(); }, IDCANCEL},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        CExchangeDialog dialog;
        kwtest::DialogDriver driver;
        // Run executes the first function, which blocks in the modal loop, while the second plays
        // the user. What DoModal returned comes back through Run.
        INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                    [&](kwtest::Screen& screen) {
                                        kwtest::DialogWindow d = screen.WaitDialog(L"数据交换");
                                        EXPECT_EQ(d.Text(IDC_NAME), L"初值");
                                        d.Type(IDC_NAME, L"框架梁");
                                        ending.act(d);
                                        d.WaitClosed();
                                    });
        EXPECT_EQ(result, ending.result);
        // The same text was typed in all five rounds; after a cancel the member keeps its initial
        // value because the controls were not read back.
        EXPECT_EQ(dialog.m_name, ending.result == IDOK ? L"框架梁" : L"初值");
        EXPECT_EQ(dialog.m_hWnd, nullptr);
        EXPECT_EQ(dialog.m_edit.m_hWnd, nullptr);  // the bound control let go of its window
    }
}

TEST(DialogTest, PicksAndClicksReachTheMessageMapWithTheirNotifications) {
    CExchangeDialog dialog;
    kwtest::DialogDriver driver;
    driver.Run([&] { return dialog.DoModal(); },
               [&](kwtest::Screen& screen) {
                   kwtest::DialogWindow d = screen.WaitDialog();
                   EXPECT_EQ(d.Items(IDC_KIND), (std::vector<CString>{L"梁", L"柱", L"板"}));
                   d.Select(IDC_KIND, 1);
                   d.Select(IDC_ITEMS, 0);
                   EXPECT_EQ(d.Selection(IDC_KIND), 1);
                   d.Click(IDC_CHECKED);
                   EXPECT_EQ(d.Check(IDC_CHECKED), BST_CHECKED);
                   d.Key(VK_ESCAPE);
                   d.WaitClosed();
               });
    // Filling the lists in OnInitDialog sends no selection notification, so the two picks are the
    // whole record.
    EXPECT_EQ(dialog.m_events, (std::vector<CString>{L"kind:柱", L"item:一层"}));
}

TEST(DialogTest, AMessageBoxOfAHandlerIsAnsweredAndTheDialogGoesOn) {
    CExchangeDialog dialog;
    kwtest::DialogDriver driver;
    driver.Run([&] { return dialog.DoModal(); },
               [&](kwtest::Screen& screen) {
                   kwtest::DialogWindow d = screen.WaitDialog();
                   // OnAsk does not return until its box is answered, so Click must come back
                   // while the handler is still running.
                   d.Click(IDC_ASK);
                   kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                   EXPECT_EQ(box.Text(), L"继续吗?");
                   EXPECT_EQ(box.Caption(), AfxGetAppName());
                   EXPECT_FALSE(IsWindowEnabled(d.Handle()));  // the box is modal to the dialog
                   box.Answer(IDNO);
                   EXPECT_TRUE(IsWindowEnabled(d.Handle()));
                   d.Click(IDCANCEL);
                   d.WaitClosed();
               });
    EXPECT_EQ(dialog.m_answer, IDNO);
}

TEST(DialogTest, TheOwnerIsTheParentsTopLevelWindowAndIsDisabledWhileTheDialogRuns) {
    CWnd host;
    ASSERT_TRUE(
        host.CreateEx(0, L"STATIC", L"宿主", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 400, 300, nullptr, nullptr));
    CWnd child;
    ASSERT_TRUE(child.Create(L"STATIC", L"", WS_VISIBLE, RECT{0, 0, 50, 20}, &host, 7));
    // The parent is a child window, which cannot own a dialog; its top-level window, host, has to
    // be found and used.
    CExchangeDialog dialog(&child);
    kwtest::DialogDriver driver;
    driver.Run([&] { return dialog.DoModal(); },
               [&](kwtest::Screen& screen) {
                   kwtest::DialogWindow outer = screen.WaitDialog();
                   EXPECT_EQ(GetWindow(outer.Handle(), GW_OWNER), host.m_hWnd);
                   CRect hostRect, dialogRect;
                   GetWindowRect(host.m_hWnd, &hostRect);
                   GetWindowRect(outer.Handle(), &dialogRect);
                   EXPECT_NEAR(dialogRect.CenterPoint().x, hostRect.CenterPoint().x, 1);  // centred over it
                   EXPECT_NEAR(dialogRect.CenterPoint().y, hostRect.CenterPoint().y, 1);
                   EXPECT_FALSE(IsWindowEnabled(host.m_hWnd));
                   outer.Click(IDC_NESTED);
                   kwtest::DialogWindow inner = screen.WaitDialog();
                   EXPECT_EQ(GetWindow(inner.Handle(), GW_OWNER), outer.Handle());
                   EXPECT_FALSE(IsWindowEnabled(outer.Handle()));
                   inner.Click(IDOK);
                   inner.WaitClosed();
                   // Disabling is nested: the inner dialog disables the outer and gives it back
                   // here, while host gets enabled when the outer one ends.
                   EXPECT_TRUE(IsWindowEnabled(outer.Handle()));
                   outer.Click(IDOK);
                   outer.WaitClosed();
               });
    EXPECT_EQ(dialog.m_nestedResult, IDOK);
    EXPECT_TRUE(IsWindowEnabled(host.m_hWnd));
    host.DestroyWindow();
}

// Keys pass the target's PreTranslateMessage, then the dialog's.
class CCountingEdit : public CEdit {
public:
    int m_keys = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN) ++m_keys;
        return FALSE;
    }
};

// Swallows Esc: TRUE from PreTranslateMessage ends the handling of the key, so it does not become
// a cancel. Other messages go to the base, which deals with dialog keys such as Tab.
class CKeepsEscDialog : public CDialog {
public:
    CKeepsEscDialog() : CDialog(IDD_EXCHANGE) {}
    CCountingEdit m_edit;
    int m_escapes = 0;
    BOOL PreTranslateMessage(MSG* msg) override {
        if (msg->message == WM_KEYDOWN && msg->wParam == VK_ESCAPE) {
            ++m_escapes;
            return TRUE;
        }
        return CDialog::PreTranslateMessage(msg);
    }

protected:
    // Binding the template's edit to m_edit is what makes the modal loop find a CCountingEdit for
    // its window and call its PreTranslateMessage.
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_NAME, m_edit); }
};

TEST(DialogTest, TheModalLoopRunsPreTranslateMessageForTheTargetAndItsDialog) {
    CKeepsEscDialog dialog;
    kwtest::DialogDriver driver;
    INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                [&](kwtest::Screen& screen) {
                                    kwtest::DialogWindow d = screen.WaitDialog();
                                    // Adds nothing to m_keys, which ends at 2 for Esc and Tab; the
                                    // typed text does not arrive as WM_KEYDOWN.
                                    d.Type(IDC_NAME, L"x");
                                    d.Key(VK_ESCAPE);
                                    EXPECT_TRUE(IsWindowVisible(d.Handle()));
                                    d.Key(VK_TAB);
                                    EXPECT_EQ(d.FocusedId(), IDC_KIND);
                                    d.Click(IDCANCEL);
                                    d.WaitClosed();
                                });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(dialog.m_escapes, 1);
    EXPECT_EQ(dialog.m_edit.m_keys, 2);  // Esc and Tab reached the edit's object first
}

TEST(DialogTest, TemplatesComeFromTheCurrentResourceModuleThenTheChain) {
    HMODULE module = LoadLibraryW(L"mfc_dialog_module.dll");
    ASSERT_NE(module, nullptr);
    AFX_EXTENSION_MODULE record = {FALSE, nullptr, nullptr};
    ASSERT_TRUE(AfxInitExtensionModule(record, module));
    // Enters the module in the resource chain. There is no delete here, because
    // AfxTermExtensionModule removes and deletes the objects of the record.
    new CDynLinkLibrary(record);
    // A class of the module's own: only a dialog created with the module's
    // instance can make that control.
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = module;
    wc.lpszClassName = LOCAL_CLASS_NAME;
    ASSERT_TRUE(RegisterClassW(&wc));

    struct Case {
        const char* name;
        UINT templateId;
        HINSTANCE resourceHandle;
        const wchar_t* caption;
    };
    // Both modules have an IDD_EXCHANGE, and the captions tell them apart. The third template is
    // not in the program, so the search goes on from the current resource module to the chain.
    const Case cases[] = {
        {"the program's own template first", IDD_EXCHANGE, AfxGetInstanceHandle(), L"数据交换"},
        {"the current resource module first", IDD_EXCHANGE, module, L"模块对话框"},
        {"a template only the chain has", IDD_MODULE_ONLY, AfxGetInstanceHandle(), L"模块专用"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resource handle is shared state; without restoring it, later tests would start their
        // search in the wrong module.
        HINSTANCE saved = AfxGetResourceHandle();
        AfxSetResourceHandle(c.resourceHandle);
        CDialog dialog(c.templateId);
        kwtest::DialogDriver driver;
        INT_PTR result = driver.Run([&] { return dialog.DoModal(); },
                                    [&](kwtest::Screen& screen) {
                                        kwtest::DialogWindow d = screen.WaitDialog(c.caption);
                                        if (c.templateId == IDD_MODULE_ONLY) {
                                            EXPECT_EQ(d.ClassName(IDC_LOCAL), LOCAL_CLASS_NAME);
                                        }
                                        d.Click(IDOK);
                                        d.WaitClosed();
                                    });
        AfxSetResourceHandle(saved);
        EXPECT_EQ(result, IDOK);
    }
    // The class and the chain entry both refer to the module, so they go before FreeLibrary
    // unloads it.
    UnregisterClassW(LOCAL_CLASS_NAME, module);
    AfxTermExtensionModule(record);
    FreeLibrary(module);
}

TEST(DialogTest, AMissingTemplateOrAnUnknownControlClassGivesMinusOneAndFreesTheOwner) {
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, L"STATIC", L"宿主", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr));
    // Two different failures: the first template is not found at all, the second is found but one
    // of its controls cannot be created. The script is empty because no dialog comes up.
    for (UINT templateId : {UINT(IDD_MISSING), UINT(IDD_UNKNOWN_CLASS)}) {
        SCOPED_TRACE(templateId);
        CDialog dialog(templateId, &host);
        kwtest::DialogDriver driver;
        EXPECT_EQ(driver.Run([&] { return dialog.DoModal(); }, [](kwtest::Screen&) {}), -1);
        // The owner is given back even though the dialog did not start; otherwise host would stay
        // dead to input.
        EXPECT_TRUE(IsWindowEnabled(host.m_hWnd));
        EXPECT_EQ(dialog.m_hWnd, nullptr);
    }
    host.DestroyWindow();
}

TEST(DialogTest, AModelessDialogShowsOnlyWhenToldAndOkHidesIt) {
    CDialog dialog(IDD_MODELESS);
    ASSERT_TRUE(dialog.Create(IDD_MODELESS));
    EXPECT_FALSE(dialog.IsWindowVisible());
    dialog.ShowWindow(SW_SHOW);
    EXPECT_TRUE(dialog.IsWindowVisible());
    // SendMessage returns after the handler has run, so the next line can check at once. OK merely
    // hides a modeless dialog; the window lives until DestroyWindow.
    dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_NE(dialog.m_hWnd, nullptr);
    dialog.DestroyWindow();
}

TEST(DialogTest, ADialogTheScriptLeavesOpenFailsTheRunAndIsCancelled) {
    CExchangeDialog dialog;
    // The 400 is the wait in milliseconds that the expected message repeats; the two have to be
    // changed together.
    kwtest::DialogDriver driver({400});
    INT_PTR result = 0;
    // The failure is what the test wants: the macro catches it and passes if its text contains the
    // given one. The statement runs in place, so it can assign result.
    EXPECT_NONFATAL_FAILURE(
        result = driver.Run([&] { return dialog.DoModal(); }, [](kwtest::Screen& screen) { screen.WaitDialog(); }),
        "the code did not return within 400 ms after the script ended; still open: \"数据交换\"");
    // IDCANCEL and not the initial 0: the driver cancelled the dialog, and DoModal still returned
    // through Run.
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
