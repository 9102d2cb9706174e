// The link expressions of a text parameter: items "target operator
// expression" joined by '|', which an accepted edit applies in order.
#pragma once

#include <mfc/cstring.h>

#include <functional>

namespace diagrams {

// Operator codes, in the order the operators are searched for.
enum LinkOperator { kAssign = 0, kGreater = 1, kLess = 2, kGreaterEqual = 3, kLessEqual = 4 };

struct LinkItem {
    CString target;
    LinkOperator op = kAssign;
    CString expression;
};

// Splits an item at the first operator found, searching ">=", "<=", "=",
// ">", "<" in this order; neither side is trimmed. False when none occurs.
bool ParseLinkItem(const CString& item, LinkItem& parsed);

// Replaces every name of the expression by its value: a name is a run of
// ASCII letters and digits, ended by any other character, which is kept.
// Numbers pass through, since a number names no parameter.
CString SubstituteNames(const CString& expression, const std::function<CString(const CString&)>& valueOf);

// The decimal number a text starts with (a sign, digits, a decimal point, an
// exponent); 0 when it starts with none, as "nan" and "inf" do. "0x10" is 0.
double LeadingNumber(const CString& text);

// Whether the target's value satisfies the comparison with the computed value.
bool ComparisonHolds(LinkOperator op, double target, double computed);

}  // namespace diagrams
