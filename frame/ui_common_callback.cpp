#include "frame/ui_common_callback.h"

CUICommonCallBack::NoArgumentFunction CUICommonCallBack::g_funCloudReportExport = nullptr;
CUICommonCallBack::NoArgumentFunction CUICommonCallBack::g_funCloudKBimExport = nullptr;
CUICommonCallBack::TextFunction CUICommonCallBack::g_funCloudKBimImport = nullptr;
CUICommonCallBack::TextFunction CUICommonCallBack::g_funCloudExportProjectImage = nullptr;
CUICommonCallBack::NoArgumentFunction CUICommonCallBack::g_funInitExportForKBim = nullptr;
CUICommonCallBack::NoArgumentFunction CUICommonCallBack::g_funReSetbNeedXmtz = nullptr;
CUICommonCallBack::XmtzValueFunction CUICommonCallBack::g_funGetXmtzValue = nullptr;
CUICommonCallBack::ExportWorldDraw3DFunction CUICommonCallBack::s_pDoExportWorldDraw3D = nullptr;

namespace {

template <class Function>
int keep(Function& slot, Function function) {
    slot = function;
    return 1;
}

template <class Function, class... Args>
int callIfSet(Function function, Args&&... args) {
    if (function) function(args...);
    return 1;
}

}  // namespace

CUICommonCallBack::CUICommonCallBack() = default;
CUICommonCallBack::CUICommonCallBack(const CUICommonCallBack&) {}
CUICommonCallBack& CUICommonCallBack::operator=(const CUICommonCallBack&) { return *this; }
CUICommonCallBack::~CUICommonCallBack() = default;

int CUICommonCallBack::RegistCloudReportExport(NoArgumentFunction f) { return keep(g_funCloudReportExport, f); }
int CUICommonCallBack::UnRegistCloudReportExport() { return keep(g_funCloudReportExport, {}); }
int CUICommonCallBack::CallCloudReportExport() { return callIfSet(g_funCloudReportExport); }

int CUICommonCallBack::RegistCloudKBimExport(NoArgumentFunction f) { return keep(g_funCloudKBimExport, f); }
int CUICommonCallBack::UnRegistCloudKBimExport() { return keep(g_funCloudKBimExport, {}); }
int CUICommonCallBack::CallCloudKBimExport() { return callIfSet(g_funCloudKBimExport); }

int CUICommonCallBack::RegistCloudKBimImport(TextFunction f) { return keep(g_funCloudKBimImport, f); }
int CUICommonCallBack::UnRegistCloudKBimImport() { return keep(g_funCloudKBimImport, {}); }
int CUICommonCallBack::CallCloudKBimImport(const CString& text) { return callIfSet(g_funCloudKBimImport, text); }

int CUICommonCallBack::RegistCloudExportProjectImage(TextFunction f) { return keep(g_funCloudExportProjectImage, f); }
int CUICommonCallBack::UnRegistCloudExportProjectImage() { return keep(g_funCloudExportProjectImage, {}); }
int CUICommonCallBack::CallCloudExportProjectImage(const CString& text) {
    return callIfSet(g_funCloudExportProjectImage, text);
}

int CUICommonCallBack::RegistInitExportForKBim(NoArgumentFunction f) { return keep(g_funInitExportForKBim, f); }
int CUICommonCallBack::UnRegistInitExportForKBim() { return keep(g_funInitExportForKBim, {}); }
int CUICommonCallBack::CallInitExportForKBim() { return callIfSet(g_funInitExportForKBim); }

int CUICommonCallBack::RegistReSetbNeedXmtz(NoArgumentFunction f) { return keep(g_funReSetbNeedXmtz, f); }
int CUICommonCallBack::UnRegistReSetbNeedXmtz() { return keep(g_funReSetbNeedXmtz, {}); }
int CUICommonCallBack::CallReSetbNeedXmtz() { return callIfSet(g_funReSetbNeedXmtz); }

int CUICommonCallBack::RegistGetXmtzValue(XmtzValueFunction f) { return keep(g_funGetXmtzValue, f); }
int CUICommonCallBack::UnRegistGetXmtzValue() { return keep(g_funGetXmtzValue, {}); }
CString CUICommonCallBack::CallGetXmtzValue(int kind, const CString& first, const CString& second) {
    return g_funGetXmtzValue ? g_funGetXmtzValue(kind, first, second) : CString();
}

int CUICommonCallBack::RegKwBimExportWorldDraw3D(ExportWorldDraw3DFunction f) {
    if (!f || s_pDoExportWorldDraw3D) return 0;
    s_pDoExportWorldDraw3D = f;
    return 1;
}

int CUICommonCallBack::UnRegKwBimExportWorldDraw3D() { return keep(s_pDoExportWorldDraw3D, {}); }

void CUICommonCallBack::DoKwBimExportWorldDraw3D(CConnect_sqlite* connection, int mode, void* first, void* second) {
    if (s_pDoExportWorldDraw3D) s_pDoExportWorldDraw3D(connection, mode, first, second);
}
