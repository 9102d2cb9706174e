#include "host_callbacks.h"

#include <frame/kw_common_ui_interface.h>
#include <mfc/afx.h>

namespace demo {

namespace {

CString g_lastEvent = L"尚未调用回调函数";

int freeDraw(CMemFile*, CString& formula, NDataModelDataSet*&) {
    // The demo host has no drawing of its own: nothing is drawn.
    formula.Empty();
    SetLastCallbackEvent(L"自由绘制: 宿主未绘制图形");
    return 0;
}

int pickUp(int mode, double lowerWidth, double upperWidth, CArray<CMemFile*, CMemFile*>&, CStringArray&,
           CArray<NDataModelDataSet*, NDataModelDataSet*>&, CArray<double, double>&) {
    CString text;
    text.Format(L"拾取钢筋: 方式 %d, 宽度 %.0f - %.0f, 未拾取到钢筋", mode, lowerWidth, upperWidth);
    SetLastCallbackEvent(text);
    return 0;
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
