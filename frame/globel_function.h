// Exported free functions of the library: the software's identity, the
// library's message box, the settings file and the side-face tie bars of a
// beam.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

namespace Globel_Function {

// [SoftInfo] "FullSoftName", "SimSoftName" and "SoftCode" of
// <system-data folder>\sysdata\KwConfig.ini, as read (empty when absent).
KWCOMMONUI_API CString GetFullSoftName();
KWCOMMONUI_API CString GetSimSoftName();
KWCOMMONUI_API CString GetSoftCode_NoChange();
// The edition: 1 or 2 when SoftCode is one of the two edition codes of the
// build, else 0.
KWCOMMONUI_API int GetSoftCode();
// "major.minor" and "major.minor.build.revision" of the library's product
// version; "1.0" and "1.0.build.revision" in edition 2. An empty text when
// the version cannot be read (with a message) or has no four parts.
KWCOMMONUI_API CString GetSoftVersion();
KWCOMMONUI_API CString GetFullSoftVersion();

// A system message box owned by the active window; an empty caption stands
// for the short software name, and a type without an icon gets the warning
// icon. Returns the button pressed.
KWCOMMONUI_API int KWMessageBox(const CString& text, const CString& caption = CString(), UINT type = 0);

// Reads any key of <system-data folder>\SysData\KwConfig.ini; non-zero when it was read.
KWCOMMONUI_API int ReadKWConfigInfo(const CString& section, const CString& key, CString& value);

// The side-face tie-bar notation of a beam from its stirrup notation (such
// as A8@100/200(2) or A8-100/200(2)), the tie-bar rules ("label$tie;" items,
// the rule for beams wider than 350 mm first, then the one for narrower
// beams) and the beam width in millimetres; an empty text when a piece is
// missing or a width or spacing is no number.
KWCOMMONUI_API CString CreateLiangCMLJ(CString stirrup, CString tieRules, CString width);

}  // namespace Globel_Function
