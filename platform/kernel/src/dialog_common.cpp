#include "kernel/dialog_common.h"

IMPLEMENT_DYNAMIC(CDialog_Common, CDialog)

BEGIN_MESSAGE_MAP(CDialog_Common, CDialog)
END_MESSAGE_MAP()

CDialog_Common::CDialog_Common(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CDialog_Common::~CDialog_Common() = default;

BOOL CDialog_Common::OnInitDialog() { return CDialog::OnInitDialog(); }
