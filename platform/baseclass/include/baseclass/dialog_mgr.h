// A dialog of the family with a layout manager (CLayoutMgr): built with a
// resizable layout, the user may resize it and its controls keep their
// places in proportion; it cannot get smaller than its template.
//
//   class CMyDialog : public CDialogMgr {
//   public:
//       explicit CMyDialog(CWnd* parent) : CDialogMgr(IDD_MY, parent, nullptr, true) {}
//       BOOL OnInitDialog() override {
//           CDialogMgr::OnInitDialog();
//           ...
//       }
//   };
#pragma once

#include "layout_mgr.h"

#include "baseclass/export.h"

#include <kernel/dialog_common.h>

class KWBASECLASS_API CDialogMgr : public CDialog_Common, public CLayoutMgr {
    DECLARE_DYNAMIC(CDialogMgr)
public:
    // name: the name of the layout, for a dialog whose size is to be kept
    // between runs; this layout keeps no sizes, so it may be null or empty
    // and is not used. resizable: see CLayoutMgr.
    CDialogMgr(UINT templateId, CWnd* parent, LPCWSTR name, bool resizable);
    ~CDialogMgr() override;

    // The base initialisation (CDialog_Common), then the layout is taken
    // from the controls as the template and the base placed them. A derived
    // dialog that moves controls afterwards takes it again with InitLayout.
    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg LRESULT OnGetMinMaxInfo(WPARAM, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};
