// The dialog base of the applications' family.
#pragma once

#include "kernel/export.h"

#include <mfc/dialog.h>

// A CDialog that adds nothing of its own yet: the family's dialogs derive
// from it so that common behaviour has one place to live.
class KWKERNEL_API CDialog_Common : public CDialog {
    DECLARE_DYNAMIC(CDialog_Common)
public:
    explicit CDialog_Common(UINT templateId, CWnd* parent = nullptr);
    ~CDialog_Common() override;

    BOOL OnInitDialog() override;

protected:
    DECLARE_MESSAGE_MAP()
};
