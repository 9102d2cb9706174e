// The facade's singleton and the host's callbacks; every other member is
// defined beside what it reaches (see the header).
#include "frame/kw_common_ui_interface.h"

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
