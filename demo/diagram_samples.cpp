#include "sample_window.h"
#include "samples.h"

#include <dataservice/shape_tables.h>
#include <diagrams/vector_view_parm_parms.h>
#include <logicdata/vector_parms_table.h>

#include <memory>

namespace demo {

namespace {

constexpr int kStirrupId = 4201;
constexpr UINT kViewId = 100;
constexpr int kWidth = 520;
constexpr int kHeight = 480;

// The values a host keeps for the stirrup's parameters.
void setSampleValues(CVectorViewParm_Parms& view) {
    using Field = CProject_VectorParmsTable::CFieldInfo;
    CProject_VectorParmsTable values;
    values.InitFieldStr();
    for (const auto& [name, value] : {std::pair{L"H", L"600"}, std::pair{L"B", L"400"}}) {
        const int row = values.InsertRow(0);
        values.SetAsString(Field::vectorid, row, L"4201");
        values.SetAsString(Field::parmname, row, name);
        values.SetAsString(Field::parmvalue, row, value);
    }
    view.SetParmValue_DataSet(&values);
}

class CDiagramSampleWindow : public CSampleWindow {
public:
    // The frame alone; FALSE when it could not be made (the object is then the caller's to delete).
    BOOL CreateFrame(CWnd* owner) {
        return CSampleWindow::CreateFrame(owner, L"钢筋图形参数 - 4201 封闭箍筋",
                                          CRect(120, 80, 120 + kWidth, 80 + kHeight),
                                          L"单击参数文字（H、B）即可直接修改，回车确认，Esc 放弃。", 14);
    }

    // The view with the drawing and the host's values, then the window shows.
    BOOL ShowDrawing(const BYTE* drawing, int length, CString& error) {
        m_view.SetValue(L"4201");
        if (!m_view.Create(0, ControlRect(), this, kViewId)) {
            error = L"无法创建图形视图";
            return FALSE;
        }
        if (!m_view.LoadFile(drawing, size_t(length), &error)) return FALSE;
        setSampleValues(m_view);
        ShowWindow(SW_SHOW);
        return TRUE;
    }

protected:
    // The view reports each finished edit.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* result) override {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->idFrom != kViewId || int(header->code) != CVectorViewParm_Parms::kParmEditedCode) return FALSE;
        auto* edit = reinterpret_cast<CVectorViewParm_Parms::NMParmEdit*>(header);
        CString text;
        text.Format(L"最近修改: %s = %s", edit->strParmName.GetString(), edit->strParmText.GetString());
        ReportEdit(text);
        *result = 0;
        return TRUE;
    }

private:
    CVectorViewParm_Parms m_view;
};

// Clicks the text of the sample's parameter, which opens its in-place editor.
void clickParameter(CWnd* window, const CString& name) {
    auto* view = dynamic_cast<CVectorViewParm*>(window->GetDlgItem(kViewId));
    if (!view) return;
    const CDrawableArray& drawables = view->GetDocument()->GetDrawableObjs();
    for (INT_PTR i = 0; i < drawables.GetSize(); ++i) {
        const CTextParm* parm = DYNAMIC_DOWNCAST(CTextParm, drawables[i]);
        if (!parm || parm->GetParmName() != name) continue;
        const CGeExtents2d box = parm->GetExtents();
        const CGePoint2d at = view->GetVectorViewCoordTran()->DPToLP_Double(
            CGePoint2d((box.minPoint.x + box.maxPoint.x) / 2, (box.minPoint.y + box.maxPoint.y) / 2));
        const LPARAM point = MAKELPARAM(int(at.x), int(at.y));
        view->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        view->SendMessage(WM_LBUTTONUP, 0, point);
        return;
    }
}

// Opens the sample window (it deletes itself when closed); null, with the
// reason in `error`, when the shape cannot be read.
CWnd* openDiagram(CWnd* owner, CString& error) {
    BYTE* buffer = nullptr;
    int length = 0;
    if (!CAccessSysData_SteelDiagramTable().GetSteeldiagram(kStirrupId, buffer, length)) {
        error = L"示例图形库中没有图形 4201";
        return nullptr;
    }
    std::unique_ptr<BYTE[]> drawing(buffer);
    auto* window = new CDiagramSampleWindow;
    if (!window->CreateFrame(owner)) {
        delete window;
        error = L"无法创建图形窗口";
        return nullptr;
    }
    if (!window->ShowDrawing(drawing.get(), length, error)) {
        // The window deletes itself as it goes.
        window->DestroyWindow();
        return nullptr;
    }
    return window;
}

}  // namespace

std::vector<WindowSample> DiagramWindowSamples() {
    return {{L"图形(&G)",
             L"钢筋图形参数(&P)...",
             &openDiagram,
             {{nullptr, L"diagram_stirrup_4201.png"},
              // The same view with the in-place editor open on H.
              {[](CWnd* window) { clickParameter(window, L"H"); }, L"diagram_stirrup_4201_edit.png"}}}};
}

}  // namespace demo
