// Evaluation of the arithmetic expressions that parameter values and
// formulas hold once their names have been replaced by numbers.
//
// Grammar (blanks and tabs between tokens are skipped):
//   expression := term { ('+' | '-') term }
//   term       := factor { ('*' | '/') factor }
//   factor     := ('+' | '-') factor | number | '(' expression ')'
//   number     := digits [ '.' digits ] | '.' digits
// There are no names, functions or powers, and a number straight before a
// bracket does not multiply ("2(1)" is refused). An expression fails when
// text is left over after it, when it divides by zero, when a number or a
// result is not finite, and when brackets and signs nest more than
// kMaxCalcNesting deep (so hostile input cannot exhaust the stack).
#pragma once

#include "baseclass/export.h"

#include <mfc/cstring.h>

namespace kwcommon {

inline constexpr int kMaxCalcNesting = 100;

// True when the whole text evaluates; the value goes into result, which a
// failure leaves untouched.
KWBASECLASS_API bool CalcString(const CString& expression, double& result);

// The value of the text, or 0 when it does not evaluate.
KWBASECLASS_API double Calc(const CString& expression);

// The value truncated toward zero, or 0 when the text does not evaluate or
// the value does not fit an int.
KWBASECLASS_API int CalcAsInt(const CString& expression);

}  // namespace kwcommon
