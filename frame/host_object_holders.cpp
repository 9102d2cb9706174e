#include "frame/host_object_holders.h"

#include "frame/unload_releases.h"

#include <baseclass/fun.h>
#include <dataservice/qdde_library_tables.h>
#include <dataset/dataset.h>
#include <logicdata/jsgz_controler.h>
#include <mfc/app.h>

#include <commdlg.h>

namespace {

// Sends WM_CLOSE to the frame's window when it still exists.
void closeWindowOf(CWnd* frame) {
    if (frame && ::IsWindow(frame->GetSafeHwnd())) frame->SendMessage(WM_CLOSE);
}

// Whether the system has a default printer; frees what the query hands back.
bool hasDefaultPrinter() {
    PRINTDLGW query{};
    query.lStructSize = sizeof(query);
    query.Flags = PD_RETURNDEFAULT;
    BOOL found = ::PrintDlgW(&query);
    if (query.hDevMode) ::GlobalFree(query.hDevMode);
    if (query.hDevNames) ::GlobalFree(query.hDevNames);
    return found != FALSE;
}

const frame::UnloadRelease releaseMidstVariables(frame::kReleaseMidstVariables, &CMangeMidstVariable::Release);

}  // namespace

// --- CReportInterface ---

CReportInterface::CReportInterface() : m_pFrame(nullptr), m_bNeedHz(1), m_nMode(0), m_bHasOpen(0) {}
CReportInterface::CReportInterface(const CReportInterface& other) = default;
CReportInterface& CReportInterface::operator=(const CReportInterface& other) = default;
CReportInterface::~CReportInterface() = default;

int CReportInterface::LoadReportFrame() { return 1; }
void* CReportInterface::GetFrame() { return m_pFrame; }
void CReportInterface::ShowFrame_HasOpen(int) {}

int CReportInterface::ShowFrame() {
    if (!hasDefaultPrinter()) {
        AfxMessageBox(L"请先设置默认打印机，再进行报表预览。");
        return 0;
    }
    return LoadReportFrame();
}

void CReportInterface::CloseFrame() {
    try {
        closeWindowOf(m_pFrame);
        m_pFrame = nullptr;
    } catch (...) {
        m_pFrame = nullptr;
        AfxMessageBox(L"Catch CReportInterface::CloseFrame Err");
    }
}

void CReportInterface::SetNeedHz(int needHz) { m_bNeedHz = needHz; }
void CReportInterface::RemoveAllDataSource() {}

// --- CManageReportInterface ---

CManageReportInterface* CManageReportInterface::m_pInstance = nullptr;

CManageReportInterface* CManageReportInterface::Instance() {
    if (!m_pInstance) m_pInstance = new CManageReportInterface;
    return m_pInstance;
}

void CManageReportInterface::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CManageReportInterface::CManageReportInterface() : m_pYlReport(nullptr), m_pFcReport(nullptr) {}

CManageReportInterface::~CManageReportInterface() {
    try {
        CReportInterface* fc = m_pFcReport;
        CReportInterface* yl = m_pYlReport;
        m_pFcReport = m_pYlReport = nullptr;
        delete fc;
        if (yl != fc) delete yl;
    } catch (...) {
        AfxMessageBox(L"~CManageReportInterface 函数出错!");
    }
}

namespace {

// Holds report in slot; the object held before is deleted unless it stays
// held (the same object, or the one of the other slot).
void holdReport(CReportInterface*& slot, CReportInterface* other, CReportInterface* report) {
    CReportInterface* before = slot;
    slot = report;
    if (before && before != report && before != other) delete before;
}

void showReport(CReportInterface* report, int mode) {
    if (!report) return;
    if (report->HasOpen()) {
        report->ShowFrame_HasOpen(3);
        return;
    }
    report->CloseFrame();
    report->SetMode(mode);
    if (report->ShowFrame()) report->SetHasOpen(1);
}

}  // namespace

void CManageReportInterface::SetYlReport(CReportInterface* report) { holdReport(m_pYlReport, m_pFcReport, report); }
void* CManageReportInterface::GetYlReportWnd() { return m_pYlReport ? m_pYlReport->GetFrame() : nullptr; }
void CManageReportInterface::LoadYlReportFrame() {
    if (m_pYlReport) m_pYlReport->LoadReportFrame();
}
void CManageReportInterface::ShowYlReport(int mode) { showReport(m_pYlReport, mode); }
void CManageReportInterface::ShowFrame_Yl_HasOpen(int mode) {
    if (m_pYlReport && m_pYlReport->HasOpen()) m_pYlReport->ShowFrame_HasOpen(mode);
}
void CManageReportInterface::CloseYlReport() {
    if (m_pYlReport) m_pYlReport->CloseFrame();
}
void CManageReportInterface::ReleaseYlReport() {
    if (!m_pYlReport) return;
    m_pYlReport->ReleaseFrame();
    m_pYlReport->SetHasOpen(0);
}
int CManageReportInterface::YlReportHasOpen() { return m_pYlReport ? m_pYlReport->HasOpen() : 0; }
void CManageReportInterface::SetYlReportHasOpen(int open) {
    if (m_pYlReport) m_pYlReport->SetHasOpen(open);
}

void CManageReportInterface::SetFcReport(CReportInterface* report) { holdReport(m_pFcReport, m_pYlReport, report); }
void* CManageReportInterface::GetFcReportWnd() { return m_pFcReport ? m_pFcReport->GetFrame() : nullptr; }
void CManageReportInterface::LoadFcReportFrame() {
    if (m_pFcReport) m_pFcReport->LoadReportFrame();
}
void CManageReportInterface::ShowFcReport(int mode) { showReport(m_pFcReport, mode); }
void CManageReportInterface::ShowFrame_Fc_HasOpen(int mode) {
    if (m_pFcReport && m_pFcReport->HasOpen()) m_pFcReport->ShowFrame_HasOpen(mode);
}
void CManageReportInterface::CloseFcReport() {
    if (m_pFcReport) m_pFcReport->CloseFrame();
}
void CManageReportInterface::ReleaseFcReport() {
    if (!m_pFcReport) return;
    m_pFcReport->ReleaseFrame();
    m_pFcReport->SetHasOpen(0);
}
int CManageReportInterface::FcReportHasOpen() { return m_pFcReport ? m_pFcReport->HasOpen() : 0; }
void CManageReportInterface::SetFcReportHasOpen(int open) {
    if (m_pFcReport) m_pFcReport->SetHasOpen(open);
}
void CManageReportInterface::SetFcNeedHz(int needHz) {
    if (m_pFcReport) m_pFcReport->SetNeedHz(needHz);
}

void CManageReportInterface::RemoveAllDataSource() {
    if (m_pYlReport) m_pYlReport->RemoveAllDataSource();
    if (m_pFcReport) m_pFcReport->RemoveAllDataSource();
}

// --- CSteelMainUIInterface ---

CSteelMainUIInterface::CSteelMainUIInterface() : m_pFrame(nullptr) {}
CSteelMainUIInterface::CSteelMainUIInterface(const CSteelMainUIInterface& other) = default;
CSteelMainUIInterface& CSteelMainUIInterface::operator=(const CSteelMainUIInterface& other) = default;
CSteelMainUIInterface::~CSteelMainUIInterface() = default;

void CSteelMainUIInterface::LoadMainFrame() {}

void* CSteelMainUIInterface::GetMainFrame() {
    return m_pFrame && ::IsWindow(m_pFrame->GetSafeHwnd()) ? m_pFrame : nullptr;
}

void CSteelMainUIInterface::CloseMainFrame() {
    try {
        closeWindowOf(m_pFrame);
    } catch (...) {
    }
    m_pFrame = nullptr;
}

void CSteelMainUIInterface::DoCal(const CUIntArray&) {}

// --- CManageSteelMainFrame ---

CManageSteelMainFrame* CManageSteelMainFrame::m_pInstance = nullptr;

CManageSteelMainFrame* CManageSteelMainFrame::Instance() {
    if (!m_pInstance) m_pInstance = new CManageSteelMainFrame;
    return m_pInstance;
}

void CManageSteelMainFrame::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CManageSteelMainFrame::CManageSteelMainFrame() : m_pMainFrame(nullptr) {}
CManageSteelMainFrame::~CManageSteelMainFrame() { delete m_pMainFrame; }

// The frame held before stays the host's: hosts delete the frame they
// replace themselves.
void CManageSteelMainFrame::SetSteelMainFrame(CSteelMainUIInterface* frame) { m_pMainFrame = frame; }

void CManageSteelMainFrame::ShowSteelMainFrame() {
    if (m_pMainFrame) m_pMainFrame->LoadMainFrame();
}
void CManageSteelMainFrame::CloseSteelMainFrame() {
    if (m_pMainFrame) m_pMainFrame->CloseMainFrame();
}
void* CManageSteelMainFrame::GetSteelMainFrame() { return m_pMainFrame ? m_pMainFrame->GetMainFrame() : nullptr; }
void CManageSteelMainFrame::ReleaseMainFrame() {
    if (m_pMainFrame) m_pMainFrame->ReleaseFrame();
}
void CManageSteelMainFrame::DoCal(const CUIntArray& items) {
    if (m_pMainFrame) m_pMainFrame->DoCal(items);
}

// --- CManageModellessDialogInterface ---

CManageModellessDialogInterface CManageModellessDialogInterface::s_instance;

CManageModellessDialogInterface::CManageModellessDialogInterface() { m_dialogs.SetSize(0, 8); }

CManageModellessDialogInterface::CManageModellessDialogInterface(const CManageModellessDialogInterface& other) {
    m_dialogs.Copy(other.m_dialogs);
}

CManageModellessDialogInterface& CManageModellessDialogInterface::operator=(
    const CManageModellessDialogInterface& other) {
    if (this != &other) m_dialogs.Copy(other.m_dialogs);
    return *this;
}

void CManageModellessDialogInterface::RegModellessDialog(HWND window) {
    for (INT_PTR i = 0; i < m_dialogs.GetSize(); ++i)
        if (m_dialogs[i] == window) return;
    m_dialogs.Add(window);
}

void CManageModellessDialogInterface::HideModelLessDialog() {
    for (INT_PTR i = 0; i < m_dialogs.GetSize(); ++i)
        if (::IsWindow(m_dialogs[i])) ::SendMessageW(m_dialogs[i], WM_CLOSE, 0, 0);
    m_dialogs.RemoveAll();
}

// --- CMangeMidstVariable ---

CMangeMidstVariable* CMangeMidstVariable::m_pInstance = nullptr;

CMangeMidstVariable* CMangeMidstVariable::Instance() {
    if (!m_pInstance) m_pInstance = new CMangeMidstVariable;
    return m_pInstance;
}

void CMangeMidstVariable::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CMangeMidstVariable::~CMangeMidstVariable() = default;

NDataModelDataSet* CMangeMidstVariable::GetEmptyDataSet() {
    auto* dataset = new NDataModelDataSet;
    NDataModelAddLayoutFields(*dataset, CQDDE_VariableRows::Fields);
    return dataset;
}

int CMangeMidstVariable::GetDataSet(int, int variableSet, NDataModelDataSet* dataset) {
    if (!dataset) return 0;
    dataset->Reset();
    CString names, values;
    if (!CQDDE_JSGZ_Controler::Instance()->GetMidVarInfo(variableSet, names, values)) return 0;
    CStringArray nameList, valueList;
    KwMfc::Fun::SplitCString(names, L'|', nameList);
    KwMfc::Fun::SplitCString(values, L'|', valueList);
    for (INT_PTR i = 0; i < valueList.GetSize(); ++i) {
        // A value whose position has no name in the (shorter) names list forms no row.
        if (i >= nameList.GetSize() || nameList[i].IsEmpty()) continue;
        int row = dataset->InsertRow(0);
        dataset->SetAsString(CQDDE_VariableRows::CFieldInfo::name, row, nameList[i]);
        dataset->SetAsString(CQDDE_VariableRows::CFieldInfo::value, row, valueList[i]);
    }
    return 1;
}
