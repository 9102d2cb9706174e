/*
 * Decides whether a value matches a pattern list by cutting the list at its top-level bars and
 * running the alternatives in turn as bounded regular expressions. A sample is first translated
 * into an expression; other alternatives are compiled as they stand. One StepBudget runs through
 * the whole check, so costly early alternatives leave fewer steps for later ones. HoldsRebarSample
 * shares the splitting and translation but compiles nothing.
 */
#include "notation_pattern.h"

#include "bounded_regex.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kwreginfo {

namespace {

// The regular expressions that the parts of a sample stand for.
const wchar_t kCountExpression[] = L"\\d*[1-9]\\d*";
const wchar_t kGradeExpression[] = L"(?:BFE|CFE|EFE|BF|CF|EF|BE|CE|EE|[A-G])";
// The first branch needs a non-zero digit before the point, the second one after it: 10, 10.0 and
// 0.5 pass, 0 and 0.00 do not.
const wchar_t kNumberExpression[] = L"(?:\\d*[1-9]\\d*(?:\\.\\d+)?|\\d+\\.\\d*[1-9]\\d*)";
const wchar_t kWholeNumberClass[] = L"zhengss";
const wchar_t kWholeNumberExpression[] = L"\\d+";

bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
bool isUpper(wchar_t ch) { return ch >= L'A' && ch <= L'Z'; }

std::vector<std::wstring_view> splitAlternatives(std::wstring_view patterns) {
    std::vector<std::wstring_view> alternatives;
    size_t start = 0, depth = 0;
    bool inBrackets = false;
    for (size_t i = 0; i < patterns.size(); ++i) {
        const wchar_t ch = patterns[i];
        if (ch == L'\\') {
            // Steps over the escaped character, so "\|" does not split and "\(" does not open a
            // group.
            ++i;
        } else if (inBrackets) {
            inBrackets = ch != L']';
        } else if (ch == L'[') {
            inBrackets = true;
        } else if (ch == L'(') {
            ++depth;
        } else if (ch == L')') {
            // An unmatched ')' leaves the depth at 0; a plain decrement would wrap the unsigned
            // value and stop all further splitting.
            depth -= depth > 0;
        } else if (ch == L'|' && depth == 0) {
            alternatives.push_back(patterns.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so the result always has an element: "a|" gives "a"
    // and "".
    alternatives.push_back(patterns.substr(start));
    return alternatives;
}

// The body of a sample alternative, or nothing for a regular expression.
std::optional<std::wstring_view> sampleBody(std::wstring_view alternative) {
    // The minimum of 4 keeps "($)" from using its one '$' for both marks; "($$)" passes with an
    // empty body, which translateSample refuses.
    if (alternative.size() < 4 || alternative.substr(0, 2) != L"($" ||
        alternative.substr(alternative.size() - 2) != L"$)")
        return std::nullopt;
    return alternative.substr(2, alternative.size() - 4);
}

struct Sample {
    std::wstring expression;
    bool hasGrade = false;
};

// The regular expression a sample body stands for; nothing when the body
// is no valid sample.
std::optional<Sample> translateSample(std::wstring_view body) {
    if (body == kWholeNumberClass) return Sample{kWholeNumberExpression, false};
    if (body.empty()) return std::nullopt;
    Sample sample;
    for (size_t i = 0; i < body.size();) {
        const wchar_t ch = body[i];
        if (isDigit(ch)) {
            size_t end = i;
            while (end < body.size() && isDigit(body[end])) ++end;
            const bool whole = end == body.size() || body[end] != L'.';
            if (!whole) {
                ++end;
                if (end == body.size() || !isDigit(body[end])) return std::nullopt;
                while (end < body.size() && isDigit(body[end])) ++end;
            }
            // In "5A6.5" the 5 is whole and stands before a letter, so it becomes a count; 6.5
            // becomes a number. In "1.5A" the 1.5 stays a number.
            const bool count = whole && end < body.size() && isUpper(body[end]);
            sample.expression += count ? kCountExpression : kNumberExpression;
            i = end;
        } else if (isUpper(ch)) {
            while (i < body.size() && isUpper(body[i])) ++i;
            // The whole run gives one grade expression whatever its letters, so "A" and "BFE" in a
            // sample accept the same codes.
            sample.expression += kGradeExpression;
            sample.hasGrade = true;
        } else if (ch == L'@' || ch == L'/' || ch == L'-') {
            sample.expression += ch;
            ++i;
        } else if (ch == L'+') {
            // Escaped because a bare '+' would be read as a quantifier of the part before it.
            sample.expression += L"\\+";
            ++i;
        } else {
            return std::nullopt;
        }
    }
    return sample;
}

// What compiling costs in match steps, as measured: a character of a pattern
// takes about as long as 16 steps, an instruction of its program (with the
// thread lists of its match) as 8.
constexpr size_t kStepsPerPatternCharacter = 16;
constexpr size_t kStepsPerInstruction = 8;

bool matchesAlternative(std::wstring_view alternative, std::wstring_view value, StepBudget& budget) {
    // Paid before compiling, so an alternative too long for the remaining steps is never compiled.
    if (!budget.Take(alternative.size() * kStepsPerPatternCharacter)) return false;
    std::optional<BoundedRegex> regex;
    if (std::optional<std::wstring_view> body = sampleBody(alternative)) {
        std::optional<Sample> sample = translateSample(*body);
        // The budget is not exhausted here, so the caller goes on to the next alternative.
        if (!sample) return false;
        regex = BoundedRegex::Compile(sample->expression);
    } else {
        regex = BoundedRegex::Compile(alternative);
    }
    // A refused pattern may have stopped at the size bound of the program.
    if (!budget.Take((regex ? regex->ProgramSize() : BoundedRegex::kMaxProgramSize) * kStepsPerInstruction))
        return false;
    return regex && regex->MatchesWhole(value, budget);
}

}  // namespace

CheckResult CheckPatternList(std::wstring_view patterns, std::wstring_view value) {
    StepBudget budget(kMaxCheckSteps);
    if (!budget.Take(patterns.size())) return CheckResult::TooCostly;
    for (std::wstring_view alternative : splitAlternatives(patterns)) {
        if (matchesAlternative(alternative, value, budget)) return CheckResult::Matches;
        // A false answer means either a mismatch or stopped work; only the budget tells them
        // apart.
        if (budget.Exhausted()) return CheckResult::TooCostly;
    }
    return CheckResult::NoMatch;
}

bool HoldsRebarSample(std::wstring_view patterns) {
    const std::vector<std::wstring_view> alternatives = splitAlternatives(patterns);
    return std::any_of(alternatives.begin(), alternatives.end(), [](std::wstring_view alternative) {
        std::optional<std::wstring_view> body = sampleBody(alternative);
        if (!body) return false;
        std::optional<Sample> sample = translateSample(*body);
        // An invalid sample does not count even if a grade came before the bad character.
        return sample && sample->hasGrade;
    });
}

}  // namespace kwreginfo
