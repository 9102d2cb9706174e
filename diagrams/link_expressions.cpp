/*
 * Splits a link item such as A>=B+1 into target, operator and expression, replaces the names in an
 * expression by their values, reads the number at the start of a text and tests a comparison. The
 * functions keep no state and do not call one another. SubstituteNames gets its values through the
 * valueOf callback, and no arithmetic is evaluated here.
 */
#include "diagrams/link_expressions.h"

#include <cwchar>
#include <cwctype>

namespace diagrams {
namespace {

bool isNameCharacter(wchar_t ch) {
    return (ch >= L'A' && ch <= L'Z') || (ch >= L'a' && ch <= L'z') || (ch >= L'0' && ch <= L'9');
}

}  // namespace

bool ParseLinkItem(const CString& item, LinkItem& parsed) {
    static const struct {
        const wchar_t* text;
        LinkOperator op;
    } kOperators[] = {{L">=", kGreaterEqual}, {L"<=", kLessEqual}, {L"=", kAssign}, {L">", kGreater}, {L"<", kLess}};
    // The two-character operators are tried first, or A>=5 would split at the "=" into "A>" and 5.
    // The table order decides, not the position in the item.
    for (const auto& candidate : kOperators) {
        const int at = item.Find(candidate.text);
        if (at < 0) continue;
        parsed.target = item.Left(at);
        parsed.op = candidate.op;
        parsed.expression = item.Mid(at + int(wcslen(candidate.text)));
        return true;
    }
    return false;
}

CString SubstituteNames(const CString& expression, const std::function<CString(const CString&)>& valueOf) {
    CString result;
    CString token;
    for (int i = 0; i < expression.GetLength(); ++i) {
        const wchar_t ch = expression[i];
        // Digits belong to names, so valueOf is also asked for plain numbers, and 1.5 reaches it
        // as 1 and 5 with the dot copied between them.
        if (isNameCharacter(ch)) {
            token += ch;
            continue;
        }
        // An empty token (before a bracket, between two operators) names
        // nothing; looking it up would fetch the text of an unnamed text.
        if (!token.IsEmpty()) result += valueOf(token);
        result += ch;
        token.Empty();
    }
    if (!token.IsEmpty()) result += valueOf(token);
    return result;
}

double LeadingNumber(const CString& text) {
    // Only the decimal part is handed to the conversion, which would also
    // read "nan", "inf" and hexadecimal numbers.
    const wchar_t* start = text.GetString();
    while (iswspace(*start)) ++start;
    const wchar_t* end = start;
    const auto skipDigits = [&end] {
        while ((*end >= L'0' && *end <= L'9') || *end == L'.') ++end;
    };
    if (*end == L'+' || *end == L'-') ++end;
    skipDigits();
    if (*end == L'e' || *end == L'E') {
        ++end;
        if (*end == L'+' || *end == L'-') ++end;
        skipDigits();
    }
    // "12.5mm" gives 12.5, "1.2.3" gives 1.2 as the conversion stops at the second dot, and text
    // without a number gives 0.
    return wcstod(CString(start, int(end - start)).GetString(), nullptr);
}

bool ComparisonHolds(LinkOperator op, double target, double computed) {
    switch (op) {
    case kGreater: return target > computed;
    case kLess: return target < computed;
    case kGreaterEqual: return target >= computed;
    case kLessEqual: return target <= computed;
    // An assignment has no condition to fail, so it holds for any two numbers.
    case kAssign: return true;
    }
    return true;
}

}  // namespace diagrams
