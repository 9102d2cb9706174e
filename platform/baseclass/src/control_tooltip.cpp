#include "baseclass/control_tooltip.h"

CControlToolTipControl::~CControlToolTipControl() = default;

void CControlToolTipControl::InitToolTip() {
    if (m_ToolTip.m_hWnd) return;
    CWnd* owner = GetToolTipParentWnd();
    if (!owner || !owner->m_hWnd || !m_ToolTip.Create(owner)) return;
    m_ToolTip.AddTool(owner, m_strToolTipText);
}

void CControlToolTipControl::SetToolTipText(const CString& text) {
    m_strToolTipText = text;
    if (m_ToolTip.m_hWnd) m_ToolTip.UpdateTipText(m_strToolTipText, GetToolTipParentWnd());
}
