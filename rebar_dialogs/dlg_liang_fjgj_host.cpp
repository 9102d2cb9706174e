// The other-rebar editor and the host's drawing: free drawing and pick-up of
// shapes, zoom, the pick-up settings, and the refresh of customised rows.
// While the host works the editor is hidden; it always comes back, also when
// the host's function throws.
#include "rebar_dialogs/dlg_liang_fjgj.h"

#include "diagrams/cs_steel_diagram_manager.h"
#include "frame/guarded_call.h"
#include "frame/kw_common_ui_interface.h"
#include "rebar_dialogs/other_rebar_rules.h"

#include <dataservice/qtgj.h>
#include <kernel/kw_error.h>
#include <logicdata/message_box.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

namespace rules = rebar_dialogs::other_rebar_rules;

// The component type whose editor is opened from a dialog of its own, hidden with it.
constexpr int kPostPourStrip = 809;

// Runs a host function; a throw is logged as "Error:<name>" and counts as nothing done.
template <class Call>
int callHost(const wchar_t* name, Call&& call) {
    return GuardedCall(GuardedFault([name] { return CString(L"Error:") + name; }), std::forward<Call>(call),
                       [] { return 0; });
}

// Leaves for the host on construction and comes back when it ends.
class HostVisit {
public:
    // Only stores the way back; the caller runs LeaveForHost itself. The visit is built before
    // that call, so the editor returns even if leaving is cut short by an exception.
    explicit HostVisit(CDlgLiangFjgj& dialog, void (CDlgLiangFjgj::*back)()) : m_dialog(dialog), m_back(back) {}
    ~HostVisit() { (m_dialog.*m_back)(); }
    // A copy would run the way back a second time.
    HostVisit(const HostVisit&) = delete;
    HostVisit& operator=(const HostVisit&) = delete;

private:
    CDlgLiangFjgj& m_dialog;
    void (CDlgLiangFjgj::*m_back)();
};

// Gives null when FromWnd throws or has no window, so callers test the result. The 1 returned
// inside only satisfies callHost, which expects a number.
CWnd* hostWindow() {
    CWnd* window = nullptr;
    callHost(L"FromWnd", [&] {
        window = CKwCommonUIInterface::FromWnd();
        return 1;
    });
    return window;
}

void reportStoreFailure() { UIFunction::KWMessageBox(L"自定义钢筋图形保存失败!", L"", MB_ICONWARNING); }

}  // namespace

// Counterpart of ComeBack; call it with a HostVisit already in place, or the editor stays hidden.
void CDlgLiangFjgj::LeaveForHost() {
    CWnd* host = hostWindow();
    // The host must accept input while the user draws in it. ComeBack disables it again.
    if (host) host->EnableWindow(TRUE);
    ShowWindow(SW_HIDE);
    // Starts each visit with an empty list, so ComeBack shows only what this visit has hidden.
    m_hiddenAbove.clear();
    if (m_nComType == kPostPourStrip) {
        // The windows above the editor go with it, but never the one the host draws in.
        CWnd* parent = GetParent();
        CWnd* grandParent = parent ? parent->GetParent() : nullptr;
        for (CWnd* window : {parent, grandParent}) {
            if (!window || !window->GetSafeHwnd() || (host && host->GetSafeHwnd() == window->GetSafeHwnd())) continue;
            // A window that was already hidden is not noted, otherwise ComeBack would reveal it.
            if (!window->IsWindowVisible()) continue;
            window->ShowWindow(SW_HIDE);
            // Handles are kept rather than CWnd pointers, because GetParent may return a temporary
            // object that does not outlive the visit. A handle can also be tested with IsWindow
            // later.
            m_hiddenAbove.push_back(window->GetSafeHwnd());
        }
    }
    if (host) host->SetFocus();
}

// Runs inside HostVisit's destructor, where an escaping exception would end the program. A throw
// from FromWnd is caught in hostWindow.
void CDlgLiangFjgj::ComeBack() {
    CWnd* host = hostWindow();
    if (host) host->EnableWindow(TRUE);
    ShowWindow(SW_SHOW);
    SetFocus();
    // Disabled only after the editor has taken the focus; disabling the window that holds the
    // focus would leave the keyboard without a target.
    if (host) host->EnableWindow(FALSE);
    for (HWND window : m_hiddenAbove)
        if (IsWindow(window)) ::ShowWindow(window, SW_SHOW);
    m_hiddenAbove.clear();
    EnableWindow(TRUE);
}

// Adds one row per stored shape id. The row dataset must exist, which both callers check first.
void CDlgLiangFjgj::AppendCustomisedRows(const CStringArray& ids, bool pickedUp) {
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        const int row = AppendRow();
        m_pDataSet->SetAsString(CKW_QTGJ::gj, row, rules::kCustomisedNotation);
        // Only picked-up shapes get this name; a freely drawn one keeps what AppendRow gave it.
        if (pickedUp) m_pDataSet->SetAsString(CKW_QTGJ::steel_name, row, L"其他钢筋");
        m_pDataSet->SetAsString(CKW_QTGJ::xl, row, L"1");
        rules::AssignCustomisedShape(*m_pDataSet, row, ids[i]);
        FocusLastRow(m_grid.GetCol());
        rules::Renumber(*m_pDataSet);
    }
    m_grid.InitCsSteelRowsDefaultHeight();
    m_grid.Invalidate();
}

void CDlgLiangFjgj::OnDraw() {
    auto drawing = std::make_unique<CMemFile>(1024);
    CString formula;
    // Set by the host through a reference, and still null if it throws before that.
    NDataModelDataSet* parameters = nullptr;
    int drawn = 0;
    {
        // The inner block ends the visit, so the editor is visible again before rows are added or
        // a message appears.
        HostVisit visit(*this, &CDlgLiangFjgj::ComeBack);
        LeaveForHost();
        drawn = callHost(L"DrawCsSteel_Free",
                         [&] { return CKwCommonUIInterface::DrawCsSteel_Free(drawing.get(), formula, parameters); });
    }
    // Takes ownership at once, so the parameters are freed on every return below, also when
    // nothing was drawn.
    std::unique_ptr<NDataModelDataSet> ownedParameters(parameters);
    if (!drawn || !m_pDataSet) return;
    // The length has to be read before Detach, which resets the file to empty.
    const int length = int(drawing->GetLength());
    // After Detach the buffer belongs to this method. CMemFile allocates it with the C runtime,
    // hence free and not delete.
    BYTE* buffer = drawing->Detach();
    CAccessProject_CustomizeSteelDiagramTable table;
    const CString id = table.InsertRow();
    // The chain stops at the first step that fails.
    const bool stored = !id.IsEmpty() && table.SetSteelData(id, buffer, length) && table.SetFormula(id, formula) &&
                        table.SetFormulaParams(id, parameters) && table.SetSteelHeight(id, 50);
    free(buffer);
    if (!stored) {
        // Removes the half-filled row. An empty id means that no row was inserted, so there is
        // nothing to take back.
        if (!id.IsEmpty()) table.DeleteSteelById(id);
        reportStoreFailure();
        return;
    }
    CStringArray ids;
    ids.Add(id);
    AppendCustomisedRows(ids, false);
}

// A pick-up yields two kinds of result: shapes, described by three parallel arrays, which become
// customised rows, and plain lengths, which become rows with system shape 1001.
void CDlgLiangFjgj::OnPickUp() {
    CArray<CMemFile*, CMemFile*> drawings;
    CStringArray formulas;
    CArray<NDataModelDataSet*, NDataModelDataSet*> parameters;
    CArray<double, double> lengths;
    int picked = 0;
    {
        HostVisit visit(*this, &CDlgLiangFjgj::ComeBack);
        LeaveForHost();
        picked = callHost(L"PickUpCsSteel", [&] {
            return CKwCommonUIInterface::PickUpCsSteel(m_nPickUpMode, m_dLowerWidth, m_dUpperWidth, drawings, formulas,
                                                       parameters, lengths);
        });
    }
    // The library takes what the host put into the arrays, as after a free draw.
    struct Release {
        // Holds references, so it frees whatever the arrays contain at the end, on the early
        // return too. It is declared after the arrays and is therefore destroyed before them.
        CArray<CMemFile*, CMemFile*>& drawings;
        CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters;
        ~Release() {
            for (INT_PTR i = 0; i < drawings.GetSize(); ++i) delete drawings[i];
            for (INT_PTR i = 0; i < parameters.GetSize(); ++i) delete parameters[i];
            drawings.RemoveAll();
            parameters.RemoveAll();
        }
    } release{drawings, parameters};
    if (!picked || !m_pDataSet) return;
    // The three arrays should be equally long. With 3 drawings, 3 formulas and 2 parameter sets
    // this gives 2, and the mismatch is logged.
    const INT_PTR shapes = std::min({drawings.GetSize(), formulas.GetSize(), parameters.GetSize()});
    if (shapes != drawings.GetSize() || shapes != formulas.GetSize() || shapes != parameters.GetSize()) {
        CString line;
        line.Format(L"Error:PickUpCsSteel%d,%d,%d", int(drawings.GetSize()), int(formulas.GetSize()),
                    int(parameters.GetSize()));
        KWERROR::PrintInfo(line, kCallbackFaultLevel);
    }
    if (shapes > 0) {
        CStringArray ids;
        // The new rows are appended only if the store reports exactly this many shapes. A failure
        // does not stop the lengths below from being added.
        if (CAccessProject_CustomizeSteelDiagramTable().InsertRows(drawings, formulas, parameters, ids) != shapes)
            reportStoreFailure();
        else
            AppendCustomisedRows(ids, true);
    }
    for (INT_PTR i = 0; i < lengths.GetSize(); ++i) {
        const int row = AppendRow();
        m_pDataSet->SetAsString(CKW_QTGJ::gj, row, m_strDefaultGj);
        m_pDataSet->SetAsString(CKW_QTGJ::xl, row, L"1");
        rules::AssignSystemShape(*m_pDataSet, row, 1001);
        // Each row gets its own small parameter set with the single entry L, which is saved as
        // text into the row and freed at the end of the pass.
        std::unique_ptr<CKW_TranStringDataSet> set(CJTParmDataSet::GetDataSet());
        const int parm = set->InsertRow(0);
        CString value;
        // Rounded to a whole number: 1234.6 becomes "1235".
        value.Format(L"%.0lf", lengths[i]);
        set->SetAsString(CJTParmDataSet::CFieldInfo::parmname, parm, L"L");
        set->SetAsString(CJTParmDataSet::CFieldInfo::parmvalue, parm, value);
        CString text;
        set->SaveDataSetInfo(text);
        m_pDataSet->SetAsString(CKW_QTGJ::JTParms, row, text);
        // The formula is just the name of the parameter, so it must match the parmname set above.
        m_pDataSet->SetAsString(CKW_QTGJ::JTFormula, row, L"L");
        FocusLastRow(m_grid.GetCol());
        rules::Renumber(*m_pDataSet);
    }
    m_grid.Invalidate();
}

void CDlgLiangFjgj::OnZoom() {
    // Lives until the end of the method, so the editor returns after the zoom, whether that
    // succeeds or throws.
    HostVisit visit(*this, &CDlgLiangFjgj::ComeBack);
    LeaveForHost();
    callHost(L"ZoomCsSteel", [] {
        CKwCommonUIInterface::ZoomCsSteel();
        return 1;
    });
}

void CDlgLiangFjgj::OnPickUpSet() {
    CDlg_CsSteelPickUpSet settings(this);
    settings.m_nMode = m_nPickUpMode;
    settings.m_strLower.Format(L"%.0lf", m_dLowerWidth);
    settings.m_strUpper.Format(L"%.0lf", m_dUpperWidth);
    // The members change only on OK; the next OnPickUp passes them to the host.
    if (settings.DoModal() != IDOK) return;
    m_nPickUpMode = settings.m_nMode;
    // Text that does not start with a number is read as 0.
    m_dLowerWidth = wcstod(settings.m_strLower, nullptr);
    m_dUpperWidth = wcstod(settings.m_strUpper, nullptr);
}

// Brings rows with customised shapes into line with the stored shapes: an existing shape is
// assigned again, and a row whose shape is gone is removed and reported. Rows with other shapes
// are left alone.
void CDlgLiangFjgj::RefreshCustomisedRows() {
    if (!m_pDataSet) return;
    std::unique_ptr<CSQLDataSet> shapes(CAccessProject_CustomizeSteelDiagramTable().GetDataSet());
    auto exists = [&](const CString& id) {
        for (int s = 1; shapes && s <= shapes->GetRowCount(); ++s)
            if (shapes->GetAsString(CProject_CustomizeSteelDiagramTable::CFieldInfo::id, s) == id) return true;
        return false;
    };
    CString removed;
    // Counts every pass, so the message gives the row numbers from before any removal. If rows 2
    // and 3 of four are removed, row stays at 2 for both, while this value makes the lines say 2
    // and then 3.
    int original = 0;
    for (int row = 1; row <= m_pDataSet->GetRowCount(); ++original) {
        const CString th = m_pDataSet->GetAsString(CKW_QTGJ::th, row);
        if (!rules::IsCustomisedId(th)) {
            ++row;
            continue;
        }
        if (exists(th)) {
            rules::AssignCustomisedShape(*m_pDataSet, row, th);
            if (m_pDataSet->GetAsString(CKW_QTGJ::gj, row).IsEmpty())
                m_pDataSet->SetAsString(CKW_QTGJ::gj, row, rules::kCustomisedNotation);
            ++row;
            continue;
        }
        CString line;
        line.Format(L"第%d行(%s)\r\n", original + 1, th.GetString());
        removed += line;
        // row is not advanced here, because the next row moves up into this place.
        m_pDataSet->DeleteRow(row);
        const int count = m_pDataSet->GetRowCount();
        m_grid.SetRowCount(count);
        // Needed when the last row went. Deleting row 3 of 3 leaves 2, and the cursor moves to
        // grid row 1, since the grid counts from 0. An empty grid has no cell to go to.
        if (row > count && count > 0) m_grid.SetCursor(CGridCell(m_grid.GetCol(), count - 1), TRUE, TRUE);
    }
    m_grid.InitCsSteelRowsDefaultHeight();
    m_grid.Invalidate();
    if (!removed.IsEmpty()) UIFunction::KWMessageBox(L"以下行的自定义简图已被删除,这些行已移除:\r\n" + removed, L"", 0);
}
