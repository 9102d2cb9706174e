#include "frame/kw_common_ui_interface.h"
#include "diagrams/diagram_parameter_exchange.h"
#include "frame/kw_message_box_dialog.h"
#include "frame/kwsteeljbopr.h"
#include "frame/opener.h"
#include "frame/text_dialogs.h"

CKwCommonUIInterface* CKwCommonUIInterface::m_pInstance = nullptr;
CKwCommonUIInterface::FreeDrawFunction CKwCommonUIInterface::m_pCalFreeDraw = nullptr;
CKwCommonUIInterface::PickUpFunction CKwCommonUIInterface::m_pCalPickUp = nullptr;
CKwCommonUIInterface::ZoomFunction CKwCommonUIInterface::m_pCalZoom = nullptr;
CKwCommonUIInterface::FromWndFunction CKwCommonUIInterface::m_pCalFromWnd = nullptr;

namespace {

template <class Function>
int store(Function& slot, Function function) {
    if (!function) return 0;
    slot = function;
    return 1;
}

}  // namespace

CKwCommonUIInterface::CKwCommonUIInterface() = default;
CKwCommonUIInterface::CKwCommonUIInterface(const CKwCommonUIInterface&) {}
CKwCommonUIInterface& CKwCommonUIInterface::operator=(const CKwCommonUIInterface&) { return *this; }
CKwCommonUIInterface::~CKwCommonUIInterface() = default;

CKwCommonUIInterface* CKwCommonUIInterface::Instance() {
    if (!m_pInstance) m_pInstance = new CKwCommonUIInterface;
    return m_pInstance;
}

void CKwCommonUIInterface::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CKwCommonUIInterface::RegistCallBackDrawFree(FreeDrawFunction function) { return store(m_pCalFreeDraw, function); }
int CKwCommonUIInterface::RegistCallBackPickUp(PickUpFunction function) { return store(m_pCalPickUp, function); }
int CKwCommonUIInterface::RegistCallBackZoom(ZoomFunction function) { return store(m_pCalZoom, function); }
int CKwCommonUIInterface::RegistCallBackFromWnd(FromWndFunction function) { return store(m_pCalFromWnd, function); }

int CKwCommonUIInterface::UnRegistCallBackFun() {
    m_pCalFreeDraw = nullptr;
    m_pCalPickUp = nullptr;
    m_pCalZoom = nullptr;
    m_pCalFromWnd = nullptr;
    return 1;
}

int CKwCommonUIInterface::DrawCsSteel_Free(CMemFile* drawing, CString& formula, NDataModelDataSet*& parameters) {
    return m_pCalFreeDraw ? m_pCalFreeDraw(drawing, formula, parameters) : 0;
}

int CKwCommonUIInterface::PickUpCsSteel(int mode, double lowerWidth, double upperWidth,
                                        CArray<CMemFile*, CMemFile*>& drawings, CStringArray& formulas,
                                        CArray<NDataModelDataSet*, NDataModelDataSet*>& parameters,
                                        CArray<double, double>& lengths) {
    return m_pCalPickUp ? m_pCalPickUp(mode, lowerWidth, upperWidth, drawings, formulas, parameters, lengths) : 0;
}

void CKwCommonUIInterface::ZoomCsSteel() {
    if (m_pCalZoom) m_pCalZoom();
}

CWnd* CKwCommonUIInterface::FromWnd() { return m_pCalFromWnd ? m_pCalFromWnd() : nullptr; }

int CKwCommonUIInterface::ShowKwMessageBox(const CString& title, const CString& message, const CString& yesToAll,
                                           const CString& yes, const CString& no, const CString& noToAll,
                                           const CString& cancel) {
    return frame::RunDialogInModule<CDlg_Kw_MessageBox>(
        [&](CDlg_Kw_MessageBox& box) { box.SetInfo(title, message, yesToAll, yes, no, noToAll, cancel); },
        [](CDlg_Kw_MessageBox&, INT_PTR code) { return int(code); }, nullptr);
}

int CKwCommonUIInterface::ShowKwMessageBox(const CString& title, const CString& message) {
    return ShowKwMessageBox(title, message, L"全是", L"是", L"否", L"全否", L"取消");
}

int CKwCommonUIInterface::ShowDlg(const CString& caption, const CString& label, CString& value, CWnd* parent) {
    return frame::OpenDialog<CDlg_Common>(
        [&](CDlg_Common& dialog) {
            dialog.m_strCaption = caption;
            dialog.m_strLabel = label;
            dialog.m_strValue = value;
        },
        [&](CDlg_Common& dialog) { value = dialog.GetValue(); }, parent);
}

int CKwCommonUIInterface::GetJbIndex(const CString& code) { return kwsteeljbopr::GetJbIndex(code); }
int CKwCommonUIInterface::CheckSteelJb(const CString& code) { return kwsteeljbopr::CheckSteelJb(code); }
CString CKwCommonUIInterface::ConvertSteelJb(CString code) { return kwsteeljbopr::ConvertSteelJb(code); }
CString CKwCommonUIInterface::GetJbShowName(const CString& code) { return kwsteeljbopr::GetJbShowName(code); }
CString CKwCommonUIInterface::GetJbShowNameWithA(int position, int withCode) {
    return kwsteeljbopr::GetJbShowNameWithA(position, withCode);
}

int CKwCommonUIInterface::SetVectorParm2DataSet(int diagramId, CVectorViewParm* view, NDataModelDataSet*& dataSet) {
    return diagrams::ExportVectorParms(diagramId, view, dataSet);
}

int CKwCommonUIInterface::SetDataSet2VectorParm(NDataModelDataSet* dataSet, CVectorViewParm* view) {
    return diagrams::ImportVectorParms(dataSet, view);
}
