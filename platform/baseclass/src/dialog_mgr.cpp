#include "baseclass/dialog_mgr.h"

IMPLEMENT_DYNAMIC(CDialogMgr, CDialog_Common)

BEGIN_MESSAGE_MAP(CDialogMgr, CDialog_Common)
    ON_WM_SIZE()
    ON_MESSAGE(WM_GETMINMAXINFO, &CDialogMgr::OnGetMinMaxInfo)
END_MESSAGE_MAP()

CDialogMgr::CDialogMgr(UINT templateId, CWnd* parent, LPCWSTR, bool resizable)
    : CDialog_Common(templateId, parent), CLayoutMgr(resizable) {}

CDialogMgr::~CDialogMgr() = default;

BOOL CDialogMgr::OnInitDialog() {
    const BOOL result = CDialog_Common::OnInitDialog();
    InitLayout(this);
    return result;
}

void CDialogMgr::OnSize(UINT type, int cx, int cy) {
    CDialog_Common::OnSize(type, cx, cy);
    ResizeLayout(type, cx, cy);
}

LRESULT CDialogMgr::OnGetMinMaxInfo(WPARAM, LPARAM lParam) {
    LimitTrackSize(reinterpret_cast<MINMAXINFO*>(lParam));
    return 0;
}
