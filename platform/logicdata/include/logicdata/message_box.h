// The message box of the applications' family.
#pragma once

#include "logicdata/export.h"

#include <mfc/cstring.h>

namespace UIFunction {

// Shows a modal system message box owned by the active window and returns
// the button pressed (IDOK 1, IDYES 6, IDNO 7, ...). Flags are the system's
// MB_ values: 0 a notice with OK, 48 a warning, 36 a yes/no question. An
// empty caption stands for the short software name ([SoftInfo] "SimSoftName"
// of <system-data folder>\sysdata\KwConfig.ini), or "提示" when none is set.
KWLOGICDATA_API int KWMessageBox(const CString& text, const CString& caption = CString(), UINT flags = 0);

}  // namespace UIFunction
