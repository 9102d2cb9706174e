/*
 * Adapts the CString interface of the rule checks to the pattern-list functions of kwreginfo and
 * turns their answers into 1 or 0. A check stopped by its step bound counts as a refusal, but is
 * logged first so that it can be told from a plain mismatch.
 */
#include "reginfo/kw_reg_opr.h"

#include "notation_pattern.h"

#include <dataservice/sysdata_tables.h>
#include <kernel/kw_error.h>

#include <string_view>

namespace {

// The error-log level of notation checks.
constexpr int kCheckLogLevel = 201;
// How much of a rule a log line quotes.
constexpr int kQuotedRuleLength = 200;

// Borrows the string's buffer without copying, so the CString must outlive the view and stay
// unchanged meanwhile.
std::wstring_view view(const CString& text) { return {text.GetString(), size_t(text.GetLength())}; }

void logTooCostly(const CString& patterns, const CString& value) {
    CString rule = patterns.GetLength() > kQuotedRuleLength ? patterns.Left(kQuotedRuleLength) + L"..." : patterns;
    CString line;
    line.Format(
        L"Error:CKwRegOpr::CheckValue: the check of rule \"%s\" against a value of %d characters was too "
        L"costly and was stopped; the value is refused",
        rule.GetString(), value.GetLength());
    KWERROR::PrintInfo(line, kCheckLogLevel);
}

}  // namespace

int CKwRegOpr::CheckValue(const CString& patterns, const CString& value) {
    switch (kwreginfo::CheckPatternList(view(patterns), view(value))) {
    case kwreginfo::CheckResult::Matches: return 1;
    case kwreginfo::CheckResult::TooCostly: logTooCostly(patterns, value); return 0;
    default: return 0;
    }
}

int CKwRegOpr::CheckValue_Face(const CString& patterns, const CString& value) { return CheckValue(patterns, value); }

int CKwRegOpr::IsSteelReg(const CString& rule) {
    // A rule may name a pattern of the system's check-rule table.
    CString patterns = rule;
    // patterns starts as the rule itself, so a rule the lookup leaves untouched is judged directly
    // as a pattern list.
    CAccessSysData_CheckRegTable().GetCheckRegInfo(rule, patterns);
    return kwreginfo::HoldsRebarSample(view(patterns)) ? 1 : 0;
}

namespace kwregopr {

CString GetGjRankShow(const CString& code) {
    static const wchar_t* const kAliasCodes[] = {L"BF", L"CF", L"EF", L"BE", L"CE", L"EE", L"BFE", L"CFE", L"EFE"};
    // The letters index the table in order: 'h' gives BF, 'k' BE and 'p' EFE.
    if (code.GetLength() == 1 && code[0] >= L'h' && code[0] <= L'p') return kAliasCodes[code[0] - L'h'];
    return code;
}

}  // namespace kwregopr
