#include "host_callbacks.h"

#include <dataservice/qtgj.h>
#include <frame/kw_common_ui_interface.h>
#include <mfc/afx.h>
#include <mfc/file.h>
#include <vectorview/graphic_document.h>
#include <vectorview/shape_text.h>

namespace demo {

namespace {

CString g_lastEvent = L"尚未调用回调函数";

// The shapes the demo host "draws": an L-shaped bar of two legs, and a
// hooked bar picked up from its drawing.
const wchar_t kDrawnShape[] =
    L"pline 0,0 0,600 900,600\n"
    L"textparm L1 \"L1\" at=-80,300 h=60 align=center type=2\n"
    L"textparm L2 \"L2\" at=450,680 h=60 align=center type=2\n";
const wchar_t kPickedShape[] =
    L"pline 0,150 0,0 1200,0 1200,150\n"
    L"textparm L \"L\" at=600,-80 h=60 align=center type=2\n";

// Writes the drawing of a shape text into a memory file; false when it cannot.
bool writeShape(const wchar_t* source, CMemFile& file) {
    CGraphicDocument document;
    CString error;
    CByteArray bytes;
    if (!kwvectorview::ParseShapeText(source, document, error) || !document.SaveToBuffer(bytes)) return false;
    file.Write(bytes.GetData(), UINT(bytes.GetSize()));
    return true;
}

CKW_TranStringDataSet* parameters(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> values) {
    CKW_TranStringDataSet* set = CJTParmDataSet::GetDataSet();
    for (const auto& [name, value] : values) {
        const int row = set->InsertRow(0);
        set->SetAsString(CJTParmDataSet::CFieldInfo::parmname, row, name);
        set->SetAsString(CJTParmDataSet::CFieldInfo::parmvalue, row, value);
    }
    return set;
}

int freeDraw(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameterSet) {
    if (!drawing || !writeShape(kDrawnShape, *drawing)) {
        SetLastCallbackEvent(L"自由绘制: 宿主未绘制图形");
        return 0;
    }
    formula = L"L1+L2";
    parameterSet = parameters({{L"L1", L"600"}, {L"L2", L"900"}});
    SetLastCallbackEvent(L"自由绘制: 绘制了一根 L1+L2 的钢筋");
    return 1;
}

int pickUp(int mode, double lowerWidth, double upperWidth, CArray<CMemFile*, CMemFile*>& drawings,
           CStringArray& formulas, CArray<NDataModelDataSet*, NDataModelDataSet*>& parameterSets,
           CArray<double, double>& lengths) {
    if (mode != 2) {
        auto* file = new CMemFile(1024);
        if (writeShape(kPickedShape, *file)) {
            drawings.Add(file);
            formulas.Add(L"L+300");
            parameterSets.Add(parameters({{L"L", L"1200"}}));
        } else {
            delete file;
        }
    }
    if (mode != 1) lengths.Add(1234.6);
    CString text;
    text.Format(L"拾取钢筋: 方式 %d, 宽度 %.0f - %.0f, 拾取到 %d 根多段线和 %d 根直线", mode, lowerWidth, upperWidth,
                int(drawings.GetSize()), int(lengths.GetSize()));
    SetLastCallbackEvent(text);
    return drawings.GetSize() + lengths.GetSize() > 0 ? 1 : 0;
}

void zoom() { SetLastCallbackEvent(L"缩放图形: 已缩放宿主图形"); }

CWnd* mainWindow() { return AfxGetMainWnd(); }

}  // namespace

void RegisterHostCallbacks() {
    CKwCommonUIInterface::RegistCallBackDrawFree(&freeDraw);
    CKwCommonUIInterface::RegistCallBackPickUp(&pickUp);
    CKwCommonUIInterface::RegistCallBackZoom(&zoom);
    CKwCommonUIInterface::RegistCallBackFromWnd(&mainWindow);
}

const CString& LastCallbackEvent() { return g_lastEvent; }
void SetLastCallbackEvent(const CString& text) { g_lastEvent = text; }

}  // namespace demo
