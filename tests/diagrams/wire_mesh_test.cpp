// The wire-mesh chooser: its forms and parameter strings, and the dialog
// driven as a user meets it on the sample mesh drawings.
#include <diagrams/wire_mesh_forms.h>
#include <frame/globel_function.h>
#include <resources/diagram_ids.h>

#include "driver/dialog_driver.h"
#include "support/sample_data.h"
#include "support/strings.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using kwtest::ws;

// Tests the mesh form tables and parameter-string helpers directly, then the chooser dialog
// through Globel_Function::GetWPChooseDlg. The choose function opens the dialog, records the list
// as first shown, lets the test act on it and closes it. The form and parameters of a Chosen go in
// as the preset and are updated in place by the dialog, while items and selected describe the list
// before the test's action.
struct Chosen {
    int result;
    CString form, parameters;
    int items = 0;
    int selected = -1;
};

// Waits at most five seconds, so a dialog that stops answering cannot hang the script; result
// starts at 0 for the case where no answer arrives.
LRESULT send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, 5000, &result);
    return LRESULT(result);
}

// Sets the list's selection as a click does: the list tells the dialog.
void selectItem(kwtest::DialogWindow& d, int item) {
    LVITEMW state{};
    // The mask names both bits, so a state of 0 clears them. With item -1 the message applies to
    // every item, which leaves nothing selected.
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    state.state = item >= 0 ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    send(d.Control(IDC_CHOOSE_WP_LIST), LVM_SETITEMSTATE, WPARAM(item), LPARAM(&state));
}

// By default the script does nothing and presses OK; any closeWith other than IDOK closes the
// dialog with Escape.
Chosen choose(
    int mode, const wchar_t* form, const wchar_t* parameters,
    const std::function<void(kwtest::DialogWindow&)>& act = [](kwtest::DialogWindow&) {}, UINT closeWith = IDOK) {
    Chosen chosen;
    chosen.form = form;
    chosen.parameters = parameters;
    kwtest::DialogDriver driver;
    chosen.result = driver.Run(
        [&] { return Globel_Function::GetWPChooseDlg(mode, chosen.form, chosen.parameters, nullptr); },
        [&](kwtest::Screen& screen) {
            kwtest::DialogWindow d = screen.WaitDialog(L"选择网片");
            HWND list = d.Control(IDC_CHOOSE_WP_LIST);
            chosen.items = int(send(list, LVM_GETITEMCOUNT, 0, 0));
            // Starting from -1 searches from the first item; the answer is -1 when no item is
            // selected.
            chosen.selected = int(send(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
            act(d);
            if (closeWith == IDOK)
                d.Click(IDOK);
            else
                d.Key(VK_ESCAPE);
            d.WaitClosed();
        });
    return chosen;
}

}  // namespace

TEST(WireMeshFormsTest, FormsByModeAndParameterStrings) {
    const auto first = diagrams::MeshFormsOf(0);
    ASSERT_EQ(first.size(), 7u);
    EXPECT_EQ(ws(first[2].text), L"W-3");
    EXPECT_EQ(first[2].graphId, 50653);
    const auto second = diagrams::MeshFormsOf(1);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_EQ(second[9].graphId, 55910);
    // An unknown form name gives index 0 and not -1, which is why the chooser opens on its first
    // item for W-99.
    EXPECT_EQ(diagrams::MeshFormIndexOf(second, L"W-99"), 0);
    CStringArray names, values;
    // Only pieces with exactly one $ are kept: bad has none, S$1$2 has two and the empty pieces
    // are skipped, leaving L and B.
    diagrams::ParseMeshParameters(L"L$3000;bad;B$2000;S$1$2;;", names, values);
    ASSERT_EQ(names.GetSize(), 2);
    EXPECT_EQ(ws(names[1] + L"=" + values[1]), L"B=2000");
    EXPECT_EQ(ws(diagrams::MeshParameterString(names, values)), L"L$3000;B$2000;");
}

TEST(WireMeshChooserTest, ThePresetFormShowsItsDrawingAndOKReadsTheParametersBack) {
    kwtest::SampleData sample;
    // L and S take their values from the input, whatever its order. B is missing there and comes
    // back with its own name as the value, B$B.
    const Chosen chosen = choose(0, L"W-3", L"S$150;X$5;L$2500;");
    EXPECT_EQ(chosen.result, 1);
    EXPECT_EQ(chosen.items, 7);
    EXPECT_EQ(chosen.selected, 2);
    EXPECT_EQ(ws(chosen.form), L"W-3");
    // The drawing's parameters in its order; X, which the drawing lacks, is dropped.
    EXPECT_EQ(ws(chosen.parameters), L"L$2500;B$B;S$150;");
}

TEST(WireMeshChooserTest, AnotherFormChosenInTheList) {
    kwtest::SampleData sample;
    // Item 4 is the fifth form, W-5; the input values are carried over to the newly chosen form's
    // drawing.
    const Chosen chosen = choose(1, L"W-99", L"L$3000;B$2000;S$200;",
                                 [](kwtest::DialogWindow& d) { selectItem(d, 4); });
    EXPECT_EQ(chosen.selected, 0);  // an unknown form: the first item
    EXPECT_EQ(chosen.items, 10);
    EXPECT_EQ(ws(chosen.form), L"W-5");
    EXPECT_EQ(ws(chosen.parameters), L"L$3000;B$2000;S$200;");
}

TEST(WireMeshChooserTest, AFormWithoutADrawingKeepsTheInputParameters) {
    kwtest::SampleData sample;
    // W-10 has no drawing: first shown, then after another form.
    Chosen chosen = choose(1, L"W-10", L"L$1;X$2;");
    EXPECT_EQ(ws(chosen.form), L"W-10");
    EXPECT_EQ(ws(chosen.parameters), L"L$1;X$2;");
    // Item 9 is W-10. X survives although W-2 was shown first, so the result is the caller's
    // string and not one rebuilt from the earlier drawing.
    chosen = choose(1, L"W-2", L"L$1;X$2;", [](kwtest::DialogWindow& d) { selectItem(d, 9); });
    EXPECT_EQ(ws(chosen.form), L"W-10");
    EXPECT_EQ(ws(chosen.parameters), L"L$1;X$2;");
}

TEST(WireMeshChooserTest, NothingSelectedKeepsTheLastFormAndEscapeChangesNothing) {
    kwtest::SampleData sample;
    // Item 5 is W-6. Clearing the selection afterwards does not undo that choice, so OK returns
    // W-6 and not the preset W-2.
    Chosen chosen = choose(0, L"W-2", L"L$3000;B$2000;S$200;", [](kwtest::DialogWindow& d) {
        selectItem(d, 5);
        selectItem(d, -1);
    });
    EXPECT_EQ(chosen.result, 1);
    EXPECT_EQ(ws(chosen.form), L"W-6");
    EXPECT_EQ(ws(chosen.parameters), L"L$3000;B$2000;S$200;");
    // The same choice of W-6 is dropped by Escape: the result is 0 and both strings stay as passed
    // in.
    chosen = choose(
        0, L"W-2", L"L$1;", [](kwtest::DialogWindow& d) { selectItem(d, 5); }, IDCANCEL);
    EXPECT_EQ(chosen.result, 0);
    EXPECT_EQ(ws(chosen.form), L"W-2");
    EXPECT_EQ(ws(chosen.parameters), L"L$1;");
}
