// In-place edits of a parametric view in a real window: accepted texts,
// rule checks, linked recomputation and comparisons, with the message
// boxes answered the way a user answers them.
#include "diagram_test_support.h"

#include "driver/dialog_driver.h"
#include "support/sysdata_folder.h"

#include <gtest/gtest.h>

using namespace kwtest;
using namespace kwtest;

namespace {

// Keeps what the view reports after each edit.
class NotifyHost : public HostWindow {
public:
    // Other notifications are ignored. The header is the start of the larger NMParmEdit block,
    // which makes the cast possible once the code has matched. Name and text are joined into a new
    // string, so the record outlasts the block.
    void onNotify(NMHDR* header) override {
        if (int(header->code) != CVectorViewParm_Parms::kParmEditedCode) return;
        auto* block = reinterpret_cast<CVectorViewParm_Parms::NMParmEdit*>(header);
        edits.push_back(block->strParmName + L"=" + block->strParmText);
        fromId = UINT(header->idFrom);
    }
    std::vector<CString> edits;
    // Holds the control id of the sender; the tests expect the 321 that the view was created with.
    UINT fromId = 0;
};

// Gives each test an open host window, a child view with the loaded test shape, and a driver for
// message boxes. The host has to be open before the view can be created in it.
struct ParmEditing : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(host.Open());
        ASSERT_TRUE(view.Create(0, CRect(0, 0, 600, 450), &host, 321));
        load(view, testShape(L"view_parameters"));
        view.SetValue(L"1");
    }
    // Looks the box up anew on each call and gives null while no edit is open, so the tests also
    // use it to tell whether an edit has ended.
    CWnd* editor() { return view.GetDlgItem(CVectorViewParm::kEditorId); }
    // Clicks the parameter and types the text into the box that opens.
    void edit(const CString& name, const CString& text) {
        click(view, centreOf(view, *textParm(view, name)));
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_NE(editor(), nullptr) << name.GetString();
        typeInto(*editor(), text);
    }
    // Presses Enter while the script answers the message box that follows.
    CString enterRefused() {
        CString shown;
        // The key press does not return while the message box is up, so a second function has to
        // read and close the box. The text is kept in a local variable and handed back after both
        // have finished.
        driver.Run(
            [&] {
                key(*editor(), VK_RETURN);
                return 0;
            },
            [&](kwtest::Screen& screen) {
                kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                shown = box.Text();
                box.Answer(IDOK);
            });
        return shown;
    }

    // Members are destroyed in reverse order, so the view goes before the host window that is its
    // parent.
    NotifyHost host;
    CVectorViewParm_Parms view;
    kwtest::DialogDriver driver;
};

}  // namespace

TEST_F(ParmEditing, AnAcceptedEditRecomputesLinkedParametersMarksItAndTellsTheParent) {
    edit(L"L1", L"600");
    key(*editor(), VK_RETURN);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(view.GetParmValue(L"L1"), CString(L"600"));
    // L3 is recomputed from the new L1 and the L2 of 350: 600 + 350 = 950, written with three
    // decimals. The edit also passes its comparison, as 600 is greater than the 500 of L4.
    EXPECT_EQ(view.GetParmValue(L"L3"), CString(L"950.000"));
    // A COLORREF keeps red in its lowest byte, so this is pure red, the mark of a changed
    // parameter.
    EXPECT_EQ(textParm(view, L"L1")->GetPenColor(), COLORREF(0x0000FF));
    // Only the edited parameter is reported; the recomputed L3 sends no entry of its own.
    EXPECT_EQ(host.edits, std::vector<CString>{L"L1=600"});
    EXPECT_EQ(host.fromId, 321u);
}

TEST_F(ParmEditing, AFailedComparisonRefusesTheEditAndShowsTheOldText) {
    // 400 is not greater than the 500 of L4, so the comparison fails, but only after L3 has become
    // 400 + 350 = 750. The edit box stays open with the former 300.
    edit(L"L1", L"400");
    EXPECT_EQ(enterRefused(), CString(L"L1应大于L4"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->GetWindowText(), CString(L"300"));
    // What the items assigned before the comparison stays.
    EXPECT_EQ(view.GetParmValue(L"L3"), CString(L"750.000"));
    EXPECT_TRUE(host.edits.empty());
}

TEST_F(ParmEditing, ANotationIsUpperCasedTrimmedAndCheckedByItsRule) {
    edit(L"GJ", L" a10@200 ");
    key(*editor(), VK_RETURN);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(view.GetParmValue(L"GJ"), CString(L"A10@200"));
    EXPECT_EQ(host.edits, std::vector<CString>{L"GJ=A10@200"});

    edit(L"GJ", L"xyz");
    // The example in the message is the value still stored: A10@200 after the first edit, and
    // A8@100 in the next test, where nothing was accepted before.
    EXPECT_EQ(enterRefused(), CString(L"输入不符合输入规则,请重新输入如A10@200"));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->GetWindowText(), CString(L"A10@200"));
    EXPECT_EQ(view.GetParmValue(L"GJ"), CString(L"A10@200"));
    EXPECT_EQ(driver.MessageBoxes().size(), 1u);
}

TEST_F(ParmEditing, TheDebugSwitchAddsTheRuleToTheRefusal) {
    kwtest::SysDataFolder sysdata;
    // The view was already created and loaded in SetUp, so the switch has to work for a view that
    // exists when the setting is written.
    sysdata.WriteIni(L"\\sysdata\\KwConfig.ini", {L"[Debug]", L"bShowDebugInfo=1"});
    edit(L"GJ", L"xyz");
    EXPECT_EQ(enterRefused(), CString(L"输入不符合输入规则,请重新输入如A8@100 使用正则表达式为:($A6.5@100$)"));
}

TEST_F(ParmEditing, AnUnchangedTextKeepsThePenColour) {
    // 350 is the value L2 already has, so Enter closes the edit without the red mark.
    edit(L"L2", L"350");
    key(*editor(), VK_RETURN);
    EXPECT_EQ(textParm(view, L"L2")->GetPenColor(), COLORREF(0));
}

TEST_F(ParmEditing, TheWheelAndReleaseViewEndTheEditTakingItsText) {
    edit(L"L2", L"360");
    // Wheel messages carry screen coordinates, unlike the mouse button messages, so the client
    // point is converted first.
    CPoint screen(50, 50);
    view.ClientToScreen(&screen);
    view.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(view.GetParmValue(L"L2"), CString(L"360"));

    edit(L"L2", L"370");
    // The view has to take over the text before it lets go of the edit box. Both ways out also
    // notify the parent, just as Enter does.
    view.ReleaseView();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(view.GetParmValue(L"L2"), CString(L"370"));
    EXPECT_EQ(host.edits, (std::vector<CString>{L"L2=360", L"L2=370"}));
}

TEST_F(ParmEditing, WithEditingSwitchedOffAClickOpensNothing) {
    view.SetEnableEditParm(0);
    click(view, centreOf(view, *textParm(view, L"L2")));
    EXPECT_EQ(editor(), nullptr);
}

TEST(ParmRules, EmptyValuesAndRulelessNames) {
    CVectorViewParm_Parms view;
    // An empty value passes without a rule and fails with one, and "8@100" fails for want of the
    // leading letter. The text "3+" is refused for zsc and wzcd6 as an unfinished expression,
    // while under another name it passes unchecked.
    const struct {
        const wchar_t* name;
        const wchar_t* value;
        const wchar_t* rule;
        int passes;
    } cases[] = {
        {L"L1", L"", L"", 1},
        {L"GJ", L"", L"($A6.5@100$)", 0},
        {L"L1", L"anything", L"", 1},
        {L"GJ", L"A8@100", L"($A6.5@100$)", 1},
        {L"GJ", L"8@100", L"($A6.5@100$)", 0},
        // Without a rule, two names are checked as expressions of special constants.
        {L"zsc", L"300", L"", 1},
        {L"zsc", L"3+", L"", 0},
        {L"wzcd6", L"3+", L"", 0},
        {L"other", L"3+", L"", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.CheckParmValue_Regex(c.name, c.value, c.rule), c.passes) << c.name << L" " << c.value;
}

TEST(ParmLinks, AnItemWithoutOperatorIsRefusedWithAMessage) {
    CVectorViewParm_Parms view;
    CTextParm parm;
    parm.SetParmType(2);
    kwtest::DialogDriver driver;
    // Run hands back the result of the first function, here 0 for an item that could not be
    // applied.
    const int applied = driver.Run([&] { return view.ReSumParmValue(&parm, L"L1+L2"); },
                                   [](kwtest::Screen& screen) {
                                       kwtest::MessageBoxWindow box = screen.WaitMessageBox();
                                       EXPECT_EQ(box.Text(), CString(L"特殊情况!"));
                                       box.Answer(IDOK);
                                   });
    EXPECT_EQ(applied, 0);
    // A null parameter is refused with 0 and needs no driver, as no message is expected.
    EXPECT_EQ(view.ReSumParmValue(nullptr, L"L1=1"), 0);
}

TEST(ParmLinks, ATextTypedParameterAssignsTheSubstitutedText) {
    CVectorViewParm_Parms view;
    load(view, drawingBytes(L"textparm A \"x\" at=0,0 h=10 type=3\ntextparm B \"\" at=0,50 h=10\n"
                            L"textparm C \"\" at=0,90 h=10\n"));
    // A is of type 3, so its value x is put into "A+1" and the text "x+1" is assigned without
    // being calculated.
    EXPECT_EQ(view.ReSumParmValue(textParm(view, L"A"), L"B=A+1"), 1);
    EXPECT_EQ(view.GetParmValue(L"B"), CString(L"x+1"));
    // Types other than 2 and 3 compute nothing.
    EXPECT_EQ(view.ReSumParmValue(textParm(view, L"C"), L"B=A+1"), 1);
    // The call still succeeds and still assigns: the result is empty, so B loses its earlier
    // "x+1".
    EXPECT_EQ(view.GetParmValue(L"B"), CString(L""));
}
