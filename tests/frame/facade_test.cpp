#include "support/strings.h"

#include <frame/kw_common_ui_interface.h>
#include <frame/module_instance.h>
#include <frame/opener.h>

#include <mfc/afx.h>

#include <gtest/gtest.h>

namespace {

int g_drawCalls = 0;
int drawOne(CMemFile*, CString& formula, NDataModelDataSet*&) {
    ++g_drawCalls;
    formula = L"L1+L2";
    return 1;
}
int drawTwo(CMemFile*, CString&, NDataModelDataSet*&) { return 2; }

int pickUp(int mode, double lower, double upper, CArray<CMemFile*, CMemFile*>&, CStringArray& formulas,
           CArray<NDataModelDataSet*, NDataModelDataSet*>&, CArray<double, double>& lengths) {
    CString text;
    text.Format(L"%d:%.0f-%.0f", mode, lower, upper);
    formulas.Add(text);
    lengths.Add(1500.0);
    return 1;
}

int g_zooms = 0;
void zoom() { ++g_zooms; }

CWnd g_mainWindow;
CWnd* mainWindow() { return &g_mainWindow; }

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        CKwCommonUIInterface::UnRegistCallBackFun();
        CKwCommonUIInterface::Release();
        g_drawCalls = g_zooms = 0;
    }
    void TearDown() override {
        CKwCommonUIInterface::UnRegistCallBackFun();
        CKwCommonUIInterface::Release();
    }
};

TEST_F(FacadeTest, SingletonIsMadeOnFirstUseAndReleasedSafely) {
    CKwCommonUIInterface::Release();  // none yet: nothing happens
    EXPECT_EQ(CKwCommonUIInterface::m_pInstance, nullptr);
    CKwCommonUIInterface* first = CKwCommonUIInterface::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(CKwCommonUIInterface::Instance(), first);
    CKwCommonUIInterface::Release();
    EXPECT_EQ(CKwCommonUIInterface::m_pInstance, nullptr);
    EXPECT_NE(CKwCommonUIInterface::Instance(), nullptr);
}

TEST_F(FacadeTest, ForwardersAnswerNothingWhileNoCallbackIsRegistered) {
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    CArray<CMemFile*, CMemFile*> drawings;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*> sets;
    CArray<double, double> lengths;
    EXPECT_EQ(CKwCommonUIInterface::DrawCsSteel_Free(nullptr, formula, parameters), 0);
    EXPECT_EQ(CKwCommonUIInterface::PickUpCsSteel(3, 5, 200, drawings, formulas, sets, lengths), 0);
    CKwCommonUIInterface::ZoomCsSteel();
    EXPECT_EQ(CKwCommonUIInterface::FromWnd(), nullptr);
    EXPECT_TRUE(formulas.IsEmpty());
}

TEST_F(FacadeTest, RegistrationRefusesNullKeepsTheLatestAndForwards) {
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackDrawFree(&drawOne), 1);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackDrawFree(nullptr), 0);
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    EXPECT_EQ(CKwCommonUIInterface::DrawCsSteel_Free(nullptr, formula, parameters), 1);
    EXPECT_EQ(formula, L"L1+L2");
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackDrawFree(&drawTwo), 1);
    EXPECT_EQ(CKwCommonUIInterface::DrawCsSteel_Free(nullptr, formula, parameters), 2);
    EXPECT_EQ(g_drawCalls, 1);

    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackPickUp(nullptr), 0);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackPickUp(&pickUp), 1);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackZoom(nullptr), 0);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackZoom(&zoom), 1);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackFromWnd(nullptr), 0);
    EXPECT_EQ(CKwCommonUIInterface::RegistCallBackFromWnd(&mainWindow), 1);

    CArray<CMemFile*, CMemFile*> drawings;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*> sets;
    CArray<double, double> lengths;
    EXPECT_EQ(CKwCommonUIInterface::PickUpCsSteel(3, 5, 200, drawings, formulas, sets, lengths), 1);
    ASSERT_EQ(formulas.GetSize(), 1);
    EXPECT_EQ(formulas[0], L"3:5-200");
    EXPECT_EQ(lengths[0], 1500.0);
    CKwCommonUIInterface::ZoomCsSteel();
    EXPECT_EQ(g_zooms, 1);
    EXPECT_EQ(CKwCommonUIInterface::FromWnd(), &g_mainWindow);
}

TEST_F(FacadeTest, CallbacksOutliveTheSingletonUntilUnregistered) {
    CKwCommonUIInterface::RegistCallBackFromWnd(&mainWindow);
    CKwCommonUIInterface::RegistCallBackDrawFree(&drawTwo);
    CKwCommonUIInterface::Instance();
    CKwCommonUIInterface::Release();
    CKwCommonUIInterface::Instance();
    EXPECT_EQ(CKwCommonUIInterface::FromWnd(), &g_mainWindow);
    EXPECT_EQ(CKwCommonUIInterface::UnRegistCallBackFun(), 1);
    CString formula;
    NDataModelDataSet* parameters = nullptr;
    EXPECT_EQ(CKwCommonUIInterface::FromWnd(), nullptr);
    EXPECT_EQ(CKwCommonUIInterface::DrawCsSteel_Free(nullptr, formula, parameters), 0);
}

// A stand-in dialog that records where resources load from while it runs.
struct ProbeDialog {
    static inline HINSTANCE seenWhileRunning = nullptr;
    static inline HINSTANCE seenAtDestruction = nullptr;
    INT_PTR answer;
    CString input;
    CString output;
    bool raise;
    ProbeDialog(INT_PTR modalResult, bool raiseInLoop = false) : answer(modalResult), raise(raiseInLoop) {}
    ~ProbeDialog() { seenAtDestruction = AfxGetResourceHandle(); }
    INT_PTR DoModal() {
        seenWhileRunning = AfxGetResourceHandle();
        if (raise) AfxThrowResourceException();
        output = input + L"!";
        return answer;
    }
};

TEST(OpenerTest, RunsInTheLibraryScopeAndCopiesOutputsOnlyOnOk) {
    HINSTANCE host = AfxGetResourceHandle();
    ASSERT_NE(frame::ModuleInstance(), host);
    struct Case {
        INT_PTR modalResult;
        int expected;
        const wchar_t* output;
    };
    const Case cases[] = {{IDOK, 1, L"name!"}, {IDCANCEL, 0, L"untouched"}, {IDABORT, 0, L"untouched"}};
    for (const Case& c : cases) {
        CString output(L"untouched");
        int result = frame::OpenDialog<ProbeDialog>([](ProbeDialog& d) { d.input = L"name"; },
                                                    [&](ProbeDialog& d) { output = d.output; }, c.modalResult);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(output, c.output);
        EXPECT_EQ(ProbeDialog::seenWhileRunning, frame::ModuleInstance());
        EXPECT_EQ(ProbeDialog::seenAtDestruction, frame::ModuleInstance());
        EXPECT_EQ(AfxGetResourceHandle(), host);
    }
}

TEST(OpenerTest, ScopeEndsWhenTheDialogRaises) {
    HINSTANCE host = AfxGetResourceHandle();
    bool caught = false;
    try {
        frame::OpenDialog<ProbeDialog>([](ProbeDialog&) {}, [](ProbeDialog&) {}, IDOK, true);
    } catch (CException* e) {
        caught = true;
        e->Delete();
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

}  // namespace
