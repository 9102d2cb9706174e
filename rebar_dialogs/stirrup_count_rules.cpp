/*
 * Turns a stirrup count formula and the zone heights and spacings, all held as text, into a whole
 * number, and checks that the zones fit the total height H. Both functions return an empty string
 * for success and a message otherwise. The fourth zone has no height of its own: it is what H
 * leaves after A, B and C.
 */
#include "rebar_dialogs/stirrup_count_rules.h"

#include <baseclass/calc.h>

#include <climits>
#include <cmath>

namespace rebar_dialogs {

namespace {

enum { A, B, C, H, A1, A2, A3, A4 };

int whole(const StirrupZones& zones, int i) { return _wtoi(zones[size_t(i)]); }

// Why a zone of some height cannot be counted: its spacing is 0.
CString missingSpacing(const StirrupZones& zones) {
    const std::pair<int, int> zoneSpacings[] = {{A, A1}, {B, A2}, {C, A3}};
    const wchar_t* const names[] = {L"A1", L"A2", L"A3"};
    for (size_t i = 0; i < 3; ++i)
        if (whole(zones, zoneSpacings[i].first) > 0 && whole(zones, zoneSpacings[i].second) == 0)
            return CString(names[i]) + L"不能为0：高度不为0的区段须有间距";
    // The brackets make the whole sum be subtracted: 3000-(500+1000+500) leaves 1000, which then
    // needs a nonzero A4.
    const double rest = kwcommon::Calc(zones[H] + L"-(" + zones[A] + L"+" + zones[B] + L"+" + zones[C] + L")");
    if (rest > 0 && whole(zones, A4) == 0) return L"A4不能为0：高度不为0的区段须有间距";
    return CString();
}

}  // namespace

CString StirrupCount(const CString& formula, const StirrupZones& zones, int& count) {
    const CString missing = missingSpacing(zones);
    if (!missing.IsEmpty()) return missing;
    CString text = formula;
    // The two-character tokens first, so that replacing A keeps A1 to A4 whole.
    const std::pair<const wchar_t*, int> tokens[] = {{L"A2", A2}, {L"A1", A1}, {L"A3", A3}, {L"A4", A4},
                                                     {L"A", A},   {L"B", B},   {L"C", C},   {L"H", H}};
    for (const auto& [token, index] : tokens) text.Replace(token, zones[size_t(index)]);
    // A zone of height 0 may have spacing 0, so 0/0 becomes 0*0 and adds nothing.
    text.Replace(L"/0", L"*0");
    double value = 0;
    if (!kwcommon::CalcString(text, value) || !std::isfinite(value)) return L"计算公式无法计算，请检查公式!";
    // The smallest whole number not below the value.
    const double up = std::ceil(value);
    // Converting a double outside the int range is undefined, so the range is tested before the
    // cast; count stays untouched on every error.
    if (up < double(INT_MIN) || up > double(INT_MAX)) return L"箍筋根数超出范围，请检查公式和参数!";
    count = int(up);
    return CString();
}

CString StirrupZoneError(const StirrupZones& zones) {
    const CString sum = zones[A] + L"+" + zones[B] + L"+" + zones[C];
    if (kwcommon::Calc(sum) > kwcommon::Calc(zones[H])) return L"A+B+C>H不符合要求";
    const double rest = kwcommon::Calc(zones[H] + L"-(" + sum + L")");
    // Equal values pass, so height 0 with spacing 0 is accepted, while height 0 with spacing 100
    // is rejected.
    if (whole(zones, A) < whole(zones, A1) || whole(zones, B) < whole(zones, A2) ||
        whole(zones, C) < whole(zones, A3) || rest < whole(zones, A4))
        return L"间距>高度  不符合要求";
    return CString();
}

}  // namespace rebar_dialogs
