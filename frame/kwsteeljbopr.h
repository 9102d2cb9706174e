// Rebar grade codes: sort indices, names shown to users, validity and
// normal form.
//
// The sixteen codes, in their fixed order 1 to 16, are A, B, BE, BF, BFE, C,
// CE, CF, CFE, D, E, EE, EF, EFE, F, G. The lower-case letters h to p are
// aliases of the multi-letter codes (h BF, i CF, j EF, k BE, l CE, m EE,
// n BFE, o CFE, p EFE); a single-letter code may carry a digit 1 to 4 and an
// alias the digit 1. Codes are compared case-sensitively.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

namespace kwsteeljbopr {

// The sort index 1 to 32 (5, 10, 15 and 20 unused); 22 for an unknown code.
KWCOMMONUI_API int GetJbIndex(const CString& code);
// The grade name of a code ("HRB400" for C), and the name with the code in
// brackets ("HRB400(C)"); an empty text for an unknown code. Code A is named
// by the open project's rebar standard (see frame::SteelGradeName).
KWCOMMONUI_API CString GetJbShowName(const CString& code);
KWCOMMONUI_API CString GetJbShowNameWithA(const CString& code);
// The name of the code at position 1 to 16 of the fixed order ("A" for any
// other position), with the code in brackets when withCode is non-zero.
KWCOMMONUI_API CString GetJbShowNameWithA(int position, int withCode);
// 1 for a valid code, else 0.
KWCOMMONUI_API int CheckSteelJb(const CString& code);
// The code in normal form: a digit or a fourth letter is dropped, and an
// alias shows as the code it stands for.
KWCOMMONUI_API CString ConvertSteelJb(CString code);

}  // namespace kwsteeljbopr

namespace frame {

// The grade name of a code ("HRB400" for C), with the code in brackets when
// withCode is set ("HRB400(C)"); code A is "HPB300" above the 03G standard
// and "HPB235" under it. An empty text for an unknown code. A two-character
// code other than BF, CF, EF, BE, CE and EE is named by its first character.
CString SteelGradeName(const CString& code, bool above03G, bool withCode);

// The code at position 1 to 16 of the fixed order; "A" for any other position.
CString SteelGradeCodeAt(int position);

}  // namespace frame
