#include "reginfo/kw_reg_opr.h"

#include "notation_pattern.h"

#include <dataservice/sysdata_tables.h>

#include <string_view>

namespace {

std::wstring_view view(const CString& text) { return {text.GetString(), size_t(text.GetLength())}; }

}  // namespace

int CKwRegOpr::CheckValue(const CString& patterns, const CString& value) {
    return reginfo::MatchesPatternList(view(patterns), view(value)) ? 1 : 0;
}

int CKwRegOpr::CheckValue_Face(const CString& patterns, const CString& value) { return CheckValue(patterns, value); }

int CKwRegOpr::IsSteelReg(const CString& rule) {
    // A rule may name a pattern of the system's check-rule table.
    CString patterns = rule;
    CAccessSysData_CheckRegTable().GetCheckRegInfo(rule, patterns);
    return reginfo::HoldsRebarSample(view(patterns)) ? 1 : 0;
}

namespace kwregopr {

CString GetGjRankShow(const CString& code) {
    static const wchar_t* const kAliasCodes[] = {L"BF", L"CF", L"EF", L"BE", L"CE", L"EE", L"BFE", L"CFE", L"EFE"};
    if (code.GetLength() == 1 && code[0] >= L'h' && code[0] <= L'p') return kAliasCodes[code[0] - L'h'];
    return code;
}

}  // namespace kwregopr
