/*
 * Decides whether an elevation lies between two limits read from an ini file. The value checks
 * meet in checkMillimetres: a text is first parsed to a number, the unit is verified, the number
 * is scaled to millimetres, and the truncated result is compared with the limits. One shared
 * CBgLimitOpr holds the limits and the hint text, loaded when it is first used. CheckGjsx sits on
 * top and first settles whether a component's parameter counts as an elevation at all.
 */
#include "frame/bg_limit_opr.h"
#include "frame/module_instance.h"

#include <baseclass/fun.h>
#include <dataservice/sysdata_tables.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace {

const CString kUnitMetre = L"m";
const CString kUnitMillimetre = L"mm";

constexpr int kDefaultMaxMetres = 100;
constexpr int kDefaultMinMetres = -100;
const wchar_t kDefaultHintMsg[] = L"标高输入有误,请重新输入!";

// The parameters that are elevations whatever the component.
const wchar_t* const kElevationParms[] = {L"jcdbg", L"jdbg", L"jdibg", L"lddbg"};

// A limit in whole metres (a fraction is dropped) as millimetres, kept within an int.
int limitMillimetres(const CString& file, const wchar_t* key, int defaultMetres) {
    CString text;
    if (!KwMfc::Fun::ReadIniFileInfo(L"Globe", key, text, file)) return defaultMetres * 1000;
    // Clamping before the multiplication keeps the product within an int: 3000000 is cut to
    // 2147483 and gives 2147483000. A key whose text holds no number reads as 0 metres; the
    // default stands in just for a failed read.
    const long long metres = std::clamp<long long>(_wtoi64(text), INT_MIN / 1000, INT_MAX / 1000);
    return int(metres * 1000);
}

bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }

// The number a text holds: blanks around an optional sign and decimal digits
// with an optional fraction ("12", "-0.5", ".5"); false for anything else.
bool parseDecimal(CString text, double& number) {
    text.Trim(L" \t");
    const wchar_t* p = text;
    if (*p == L'+' || *p == L'-') ++p;
    int digits = 0;
    for (; isDigit(*p); ++p) ++digits;
    if (*p == L'.') {
        for (++p; isDigit(*p); ++p) ++digits;
    }
    // The digit count refuses "", "-" and "."; the end test refuses "12mm" and "1e3", so wcstod
    // sees only plain decimals.
    if (digits == 0 || *p != L'\0') return false;
    number = wcstod(text, nullptr);
    return true;
}

}  // namespace

CBgLimitOpr& CBgLimitOpr::GetInstance() {
    static CBgLimitOpr instance;
    return instance;
}

CBgLimitOpr::CBgLimitOpr() { Init(); }

void CBgLimitOpr::Init() {
    const CString file = KwMfc::Fun::GetSysDataPath(frame::ModuleInstance()) + L"\\sysdata\\KwConfig.ini";
    m_nMaxBg = limitMillimetres(file, L"MaxBg", kDefaultMaxMetres);
    m_nMinBg = limitMillimetres(file, L"MinBg", kDefaultMinMetres);
    m_strHintMsg = kDefaultHintMsg;
    KwMfc::Fun::ReadIniFileInfo(L"Globe", L"ErrBgHintMsg", m_strHintMsg, file);
}

CString CBgLimitOpr::GetHintMsg() const { return m_strHintMsg; }

int CBgLimitOpr::CheckUnit(const CString& unit) {
    return unit.CompareNoCase(kUnitMetre) == 0 || unit.CompareNoCase(kUnitMillimetre) == 0 ? 1 : 0;
}

// Any unit but the metre gives 1, which is why the callers run CheckUnit first.
int CBgLimitOpr::TransValue(const CString& unit) { return unit.CompareNoCase(kUnitMetre) == 0 ? 1000 : 1; }

int CBgLimitOpr::checkMillimetres(double millimetres) const {
    // Millimetres are whole, truncated toward zero; what an int cannot hold is refused.
    if (!std::isfinite(millimetres)) return 0;
    millimetres = std::trunc(millimetres);
    if (millimetres < INT_MIN || millimetres > INT_MAX) return 0;
    const int mm = int(millimetres);
    // The limits themselves are refused. With the defaults, 100 m is 100000 mm and fails, while
    // 99.9999 m truncates to 99999 mm and passes.
    return m_nMinBg < mm && mm < m_nMaxBg ? 1 : 0;
}

int CBgLimitOpr::CheckBg(int value, const CString& unit) const {
    if (!CheckUnit(unit)) return 0;
    // The cast comes before the product, since an int product would overflow beyond 2147483 m.
    return checkMillimetres(double(value) * TransValue(unit));
}

int CBgLimitOpr::CheckBg(double value, const CString& unit) const {
    if (!CheckUnit(unit)) return 0;
    return checkMillimetres(value * TransValue(unit));
}

int CBgLimitOpr::CheckBg(CString value, const CString& unit) const {
    double number = 0;
    if (!parseDecimal(value, number)) return 0;
    return CheckBg(number, unit);
}

int CBgLimitOpr::CheckiBgM(int value) const { return CheckBg(value, kUnitMetre); }
int CBgLimitOpr::CheckiBgMM(int value) const { return CheckBg(value, kUnitMillimetre); }
int CBgLimitOpr::CheckdBgM(double value) const { return CheckBg(value, kUnitMetre); }
int CBgLimitOpr::CheckdBgMM(double value) const { return CheckBg(value, kUnitMillimetre); }
int CBgLimitOpr::CheckstrBgM(CString value) const { return CheckBg(value, kUnitMetre); }
int CBgLimitOpr::CheckstrBgMM(CString value) const { return CheckBg(value, kUnitMillimetre); }

int CGjsxBgOpr::CheckGjsx(int comtype, const CString& name, const CString& value) {
    const bool always = std::any_of(std::begin(kElevationParms), std::end(kElevationParms),
                                    [&name](const wchar_t* parm) { return name == parm; });
    // A parameter that is no elevation passes with 1, its value unread. The table is asked only
    // for names outside the fixed list, and an elevation's value is taken as millimetres.
    if (!always && !CAccessSysData_ComParamsSet_GdtzTable().HasParm(comtype, name)) return 1;
    return CBgLimitOpr::GetInstance().CheckstrBgMM(value);
}
