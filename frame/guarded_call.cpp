#include "frame/guarded_call.h"

#include <kernel/kw_error.h>

void LogGuardedFault(const CString& line, int level) {
    if (!line.IsEmpty()) KWERROR::PrintInfo(line, level);
}
