// The side-face tie bars of a beam, derived from its stirrups.
#include "frame/globel_function.h"

#include <baseclass/calc.h>
#include <baseclass/fun.h>

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <optional>

namespace {

// Beams wider than this take the first tie-bar rule, the others the second.
constexpr double kWideBeamWidth = 350;
const wchar_t kSameAsStirrup[] = L"直径同箍筋";

// The number a text starts with, as _wtof reads it; nothing when the text
// starts with no number, so that such a text does not count as 0.
std::optional<double> leadingNumber(const CString& text) {
    const wchar_t* start = text;
    wchar_t* end = nullptr;
    const double value = std::wcstod(start, &end);
    if (end == start || !std::isfinite(value)) return std::nullopt;
    return value;
}

CString textBefore(const CString& text, wchar_t stop) {
    const int at = text.Find(stop);
    return at < 0 ? text : text.Left(at);
}

CStringArray& split(const CString& text, wchar_t separator, CStringArray& parts) {
    KwMfc::Fun::SplitCString(text, separator, parts);
    return parts;
}

// The tie text of the rule that the width selects: the text after '$'; "8"
// for a narrow beam when the list has a single rule.
std::optional<CString> tieText(const CStringArray& rules, double width) {
    const INT_PTR rule = width > kWideBeamWidth ? 0 : 1;
    if (rule >= rules.GetSize()) return CString(L"8");
    CStringArray parts;
    if (split(rules[rule], L'$', parts).GetSize() < 2) return std::nullopt;
    return parts[1];
}

// The larger stirrup spacing: of "100/200(2)" 200, of "150(2)" 150.
std::optional<double> stirrupSpacing(const CString& spacings) {
    CStringArray pieces;
    split(spacings, L'/', pieces);
    if (pieces.GetSize() != 2) return leadingNumber(textBefore(pieces.IsEmpty() ? CString() : pieces[0], L'('));
    const std::optional<double> dense = leadingNumber(pieces[0]);
    const std::optional<double> normal = leadingNumber(textBefore(pieces[1], L'('));
    if (!dense || !normal) return std::nullopt;
    // The spacing text of the two is "%d" of the larger, so it is truncated here.
    return std::trunc(std::max(*dense, *normal));
}

}  // namespace

namespace Globel_Function {

CString CreateLiangCMLJ(CString stirrup, CString tieRules, CString widthText) {
    if (stirrup.IsEmpty() || widthText.IsEmpty()) return CString();
    const std::optional<double> width = leadingNumber(widthText);
    if (!width) return CString();
    CStringArray rules;
    if (split(tieRules, L';', rules).IsEmpty()) return CString();
    const std::optional<CString> tie = tieText(rules, *width);
    if (!tie) return CString();

    // Grade and diameter, then '@' or '-' and the spacings.
    CStringArray parts;
    if (split(stirrup, L'-', parts).GetSize() != 2) split(stirrup, L'@', parts);
    const CString diameter = parts.IsEmpty() ? CString() : parts[0];
    std::optional<double> spacing = 200;
    if (parts.GetSize() == 2) spacing = stirrupSpacing(parts[1]);
    if (!spacing) return CString();
    const double doubled = std::trunc(2 * *spacing);
    if (doubled < double(std::numeric_limits<int>::min()) || doubled > double(std::numeric_limits<int>::max()))
        return CString();
    const int tieSpacing = int(doubled);

    CString result;
    CStringArray tieParts;
    if (*tie == kSameAsStirrup)
        result.Format(L"%s@%d", diameter.GetString(), tieSpacing);
    else if (tie->GetLength() < 2 || kwcommon::CalcAsInt(*tie) != 0)
        result.Format(L"A%s@%d", tie->GetString(), tieSpacing);
    else if (split(*tie, L'@', tieParts).GetSize() == 2)
        result = *tie;
    else
        result.Format(L"%s@%d", tie->GetString(), tieSpacing);
    return result;
}

}  // namespace Globel_Function
