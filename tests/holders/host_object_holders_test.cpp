// The holders of host objects: what they forward to the host's report and
// main frames, what they own and delete, the modeless dialogs they close and
// the intermediate variables they read.
#include "driver/dialog_driver.h"
#include "support/strings.h"

#include <frame/host_object_holders.h>

#include <dataset/dataset.h>
#include <logicdata/jsgz_controler.h>

#include <commdlg.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Names of the calls the recording objects received, in order of arrival. Tests compare the whole
// vector, so a missing, extra or misplaced call fails them.
std::vector<std::string> g_calls;
// Constructors of the recording classes add one and destructors take one away. TearDown wants
// zero: a leaked object leaves it above, an extra delete would take it below.
int g_alive = 0;

// A host report that records the calls the manager makes.
class RecordingReport : public CReportInterface {
public:
    explicit RecordingReport(int showResult = -1) : m_showResult(showResult) { ++g_alive; }
    ~RecordingReport() override { --g_alive; }
    int LoadReportFrame() override {
        g_calls.push_back("Load");
        return 1;
    }
    void ShowFrame_HasOpen(int mode) override { g_calls.push_back("HasOpen" + std::to_string(mode)); }
    // -1 shows through the base (the printer query); otherwise answers as given.
    int ShowFrame() override {
        // The mode comes from the object and not from a parameter, so "Show2" after
        // ShowYlReport(2) shows that the mode was stored before this call.
        g_calls.push_back("Show" + std::to_string(m_nMode));
        return m_showResult < 0 ? CReportInterface::ShowFrame() : m_showResult;
    }
    void CloseFrame() override {
        g_calls.push_back("Close");
        // The base must still run, because this override merely logs: the closing test counts on a
        // WM_CLOSE to the frame and on the frame being forgotten afterwards.
        CReportInterface::CloseFrame();
    }
    void SetFrame(CWnd* frame) { m_pFrame = frame; }

private:
    int m_showResult;
};

class RecordingMainFrame : public CSteelMainUIInterface {
public:
    RecordingMainFrame() { ++g_alive; }
    ~RecordingMainFrame() override { --g_alive; }
    void DoCal(const CUIntArray& items) override { g_calls.push_back("DoCal" + std::to_string(items.GetSize())); }
    void SetFrame(CWnd* frame) { m_pFrame = frame; }
};

// Top-level windows that count the WM_CLOSE each receives (and then go).
std::map<HWND, int> g_closes;
LRESULT CALLBACK countingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // Counted by handle before the window goes, so the entry outlives it and can be checked
        // later. Returning 0 keeps the message from DefWindowProcW, which would destroy the window
        // itself.
        ++g_closes[window];
        DestroyWindow(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
HWND makeWindow() {
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = countingProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"HolderTestWindow";
        RegisterClassW(&wc);
        registered = true;
    }
    return CreateWindowExW(0, L"HolderTestWindow", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

class HoldersTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        g_closes.clear();
        g_alive = 0;
    }
    void TearDown() override {
        // The managers own what they hold at the end, so both are released before the count is
        // checked. A test may already have released one, so a second Release has to be harmless.
        CManageReportInterface::Release();
        CManageSteelMainFrame::Release();
        EXPECT_EQ(g_alive, 0);
    }
};

TEST_F(HoldersTest, ShowingAnOpenReportOnlyTellsItSo) {
    CManageReportInterface* reports = CManageReportInterface::Instance();
    reports->SetYlReport(new RecordingReport(1));
    reports->ShowYlReport(2);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Close", "Show2"}));
    EXPECT_EQ(reports->YlReportHasOpen(), 1);

    g_calls.clear();
    reports->ShowYlReport(2);  // open: the constant 3, no close, no reload
    reports->ShowFrame_Yl_HasOpen(5);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"HasOpen3", "HasOpen5"}));

    reports->ReleaseYlReport();
    EXPECT_EQ(reports->YlReportHasOpen(), 0);
    g_calls.clear();
    reports->ShowFrame_Yl_HasOpen(5);  // no longer open
    EXPECT_TRUE(g_calls.empty());
    // The Fc report is not set: every operation is a no-op answering 0 or null.
    reports->ShowFcReport(1);
    reports->CloseFcReport();
    reports->SetFcNeedHz(0);
    EXPECT_EQ(reports->FcReportHasOpen(), 0);
    EXPECT_EQ(reports->GetFcReportWnd(), nullptr);
}

TEST_F(HoldersTest, WithoutADefaultPrinterTheReportStaysClosedAndTheUserIsTold) {
    PRINTDLGW query{};
    query.lStructSize = sizeof(query);
    // PD_RETURNDEFAULT asks for the default printer without showing a dialog; the call fails when
    // there is none, which is the state this test needs.
    query.Flags = PD_RETURNDEFAULT;
    if (PrintDlgW(&query)) {
        GlobalFree(query.hDevMode);
        GlobalFree(query.hDevNames);
        GTEST_SKIP() << "this machine has a default printer";
    }
    CManageReportInterface* reports = CManageReportInterface::Instance();
    reports->SetFcReport(new RecordingReport);
    kwtest::DialogDriver driver;
    // ShowFcReport cannot return until its message box is answered, so it runs as the driver's
    // code while the script waits for the box and presses OK.
    driver.Run([&] { reports->ShowFcReport(4); }, [](kwtest::Screen& screen) { screen.WaitMessageBox().Answer(IDOK); });
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].text, L"请先设置默认打印机，再进行报表预览。");
    EXPECT_EQ(reports->FcReportHasOpen(), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"Close", "Show4"}));  // never loaded
}

TEST_F(HoldersTest, ClosingAReportClosesItsWindowOnce) {
    HWND window = makeWindow();
    CWnd frame;
    frame.Attach(window);
    auto* report = new RecordingReport(1);
    report->SetFrame(&frame);
    CManageReportInterface* reports = CManageReportInterface::Instance();
    reports->SetYlReport(report);
    EXPECT_EQ(reports->GetYlReportWnd(), &frame);
    reports->CloseYlReport();
    frame.Detach();
    // No message loop runs in this test, so a count of 1 here means the WM_CLOSE was sent and
    // handled before CloseYlReport returned.
    EXPECT_EQ(g_closes[window], 1);
    EXPECT_EQ(reports->GetYlReportWnd(), nullptr);
    reports->CloseYlReport();  // the frame is forgotten: nothing more
    EXPECT_EQ(g_closes[window], 1);
}

// A replaced report is deleted unless the other slot still holds it or the same object is set
// again. Traced by g_alive: 2 while both are held, 1 once second is in no slot, 0 after Release.
TEST_F(HoldersTest, EachHeldReportIsDeletedOnce) {
    CManageReportInterface* reports = CManageReportInterface::Instance();
    auto* first = new RecordingReport;
    auto* second = new RecordingReport;
    reports->SetYlReport(first);
    reports->SetYlReport(first);  // the same object stays
    EXPECT_EQ(g_alive, 2);
    reports->SetFcReport(first);   // one object as both reports
    reports->SetYlReport(second);  // first is still the Fc report
    EXPECT_EQ(g_alive, 2);
    reports->SetYlReport(first);  // both slots hold first; second goes
    EXPECT_EQ(g_alive, 1);
    CManageReportInterface::Release();  // first deleted once
    EXPECT_EQ(g_alive, 0);
}

// Unlike the reports, a replaced main frame stays alive, so the test deletes the earlier ones. It
// does so after a new one is set, which keeps the holder from pointing at a deleted object.
TEST_F(HoldersTest, TheMainFrameIsForwardedToAndOnlyTheLastOneHeldIsDeleted) {
    CManageSteelMainFrame* frames = CManageSteelMainFrame::Instance();
    CUIntArray items;
    items.Add(3);
    frames->DoCal(items);  // none set
    EXPECT_EQ(frames->GetSteelMainFrame(), nullptr);

    auto* mainFrame = new RecordingMainFrame;
    frames->SetSteelMainFrame(mainFrame);
    auto* second = new RecordingMainFrame;
    frames->SetSteelMainFrame(second);  // the first is replaced, not deleted
    ASSERT_EQ(g_alive, 2);
    delete mainFrame;  // the host's to delete
    frames->DoCal(items);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"DoCal1"}));

    auto* held = new RecordingMainFrame;
    frames->SetSteelMainFrame(held);
    delete second;
    HWND window = makeWindow();
    CWnd frame;
    frame.Attach(window);
    held->SetFrame(&frame);
    EXPECT_EQ(frames->GetSteelMainFrame(), &frame);
    frames->CloseSteelMainFrame();
    frame.Detach();
    EXPECT_EQ(g_closes[window], 1);
    EXPECT_EQ(frames->GetSteelMainFrame(), nullptr);
}

TEST_F(HoldersTest, ModelessDialogsAreClosedOnceEachWhileTheyExist) {
    CManageModellessDialogInterface* dialogs = CManageModellessDialogInterface::Instance();
    EXPECT_EQ(dialogs, &CManageModellessDialogInterface::s_instance);
    HWND first = makeWindow(), gone = makeWindow(), last = makeWindow();
    dialogs->RegModellessDialog(first);
    dialogs->RegModellessDialog(gone);
    dialogs->RegModellessDialog(first);
    dialogs->RegModellessDialog(last);
    // DestroyWindow sends no WM_CLOSE, so gone has no entry in g_closes. With first registered
    // twice, four registrations leave two windows closed once each.
    DestroyWindow(gone);
    dialogs->HideModelLessDialog();
    EXPECT_EQ(g_closes, (std::map<HWND, int>{{first, 1}, {last, 1}}));
    dialogs->HideModelLessDialog();  // emptied
    EXPECT_EQ(g_closes.size(), 2u);
}

TEST_F(HoldersTest, IntermediateVariablesBecomeNamedRows) {
    CQDDE_JSGZ_Controler* rules = CQDDE_JSGZ_Controler::Instance();
    // Names and values are lists split at the bar and paired by position; a row needs a non-empty
    // name. In set 2 the names a, empty, c meet 1, 2, 3 and give a=1 and c=3.
    rules->SetMidVarInfo(1, L"a|b|", L"1|2|3");
    rules->SetMidVarInfo(2, L"a||c", L"1|2|3");
    rules->SetMidVarInfo(3, L"a", L"1|2");
    struct Case {
        int set;
        int result;
        std::vector<std::pair<CString, CString>> rows;
    };
    const Case cases[] = {
        {1, 1, {{L"a", L"1"}, {L"b", L"2"}}},  // the third value has no name
        {2, 1, {{L"a", L"1"}, {L"c", L"3"}}},  // an empty name in the middle
        {3, 1, {{L"a", L"1"}}},                // a shorter names list
        {9, 0, {}},                            // no such set: emptied
    };
    CMangeMidstVariable* variables = CMangeMidstVariable::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        NDataModelDataSet* dataset = variables->GetEmptyDataSet();
        ASSERT_EQ(dataset->GetFieldCount(), 2);
        EXPECT_EQ(dataset->GetFieldName(0), L"name");
        EXPECT_EQ(dataset->GetFieldDataType(1), DM_FIELD_WSTRING);
        // A leftover row shows that GetDataSet clears the data set before filling it, and also
        // when the set is unknown, as with 9.
        dataset->SetAsString(L"name", dataset->InsertRow(0), L"old");
        EXPECT_EQ(variables->GetDataSet(0, c.set, dataset), c.result);
        ASSERT_EQ(dataset->GetRowCount(), int(c.rows.size()));
        for (size_t r = 0; r < c.rows.size(); ++r) {
            EXPECT_EQ(dataset->GetAsString(L"name", int(r) + 1), c.rows[r].first);
            EXPECT_EQ(dataset->GetAsString(L"value", int(r) + 1), c.rows[r].second);
        }
        delete dataset;
    }
    EXPECT_EQ(variables->GetDataSet(0, 1, nullptr), 0);
    // The controller is a shared instance, so sets left in it would be visible to later tests.
    rules->RemoveAllMidVarInfo();
}

}  // namespace
