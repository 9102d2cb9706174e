#include "frame/guarded_call.h"

#include <kernel/kw_error.h>

CString GuardedFault::Line() const {
    CString line;
    if (m_text)
        line.Format(m_format, m_column, m_row, m_text->GetString());
    else
        line.Format(m_format, m_column, m_row);
    return line;
}

void GuardedFault::Log() const { KWERROR::PrintInfo(Line(), kCallbackFaultLevel); }
