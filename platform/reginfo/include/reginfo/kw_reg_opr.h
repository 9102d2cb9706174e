// Value-format checks of rebar notations and other typed values.
//
// A pattern list is alternatives joined by '|', each either a sample
// notation between "($" and "$)", such as "($5A6.5$)" or
// "($A6.5@100/200$)", or a regular expression; a value passes when it
// matches one alternative as a whole. The sample grammar is written down
// in src/notation_pattern.h. Values are compared as given: callers write
// rebar notations in upper case first.
#pragma once

#include "reginfo/export.h"

#include <mfc/cstring.h>

class KWREGINFO_API CKwRegOpr {
public:
    // 1 when the value matches one alternative of the pattern list, else 0.
    // An alternative that is no valid pattern matches nothing. The work of
    // one check, all alternatives together, is bounded (enough for values of
    // 200,000 characters against the samples): a check that runs past the
    // bound refuses the value and logs a line quoting the rule through
    // KWERROR::PrintInfo at level 201.
    static int CheckValue(const CString& patterns, const CString& value);
    // The same check, for the patterns of the check-rule table and the
    // notation lists that callers pass as rule names.
    static int CheckValue_Face(const CString& patterns, const CString& value);
    // 1 when the rule is a rebar-notation format, whose values are written in
    // upper case: its pattern list (the one the system's check-rule table
    // holds under the rule's name, else the rule itself) holds a sample with
    // a grade in it. Else 0.
    static int IsSteelReg(const CString& rule);
};

namespace kwregopr {

// The display form of a rebar grade code: an alias letter "h" to "p" shows
// as the code it stands for (h BF, i CF, j EF, k BE, l CE, m EE, n BFE,
// o CFE, p EFE); every other text shows as it is.
KWREGINFO_API CString GetGjRankShow(const CString& code);

}  // namespace kwregopr
