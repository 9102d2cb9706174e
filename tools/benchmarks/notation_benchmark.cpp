// Times CKwRegOpr::CheckValue on hostile rules (patterns whose matching work
// grows with the product of pattern and value, many costly alternatives,
// huge classes, heavy compiles) against values of up to 200,000 characters,
// and prints the time and answer of each and the slowest. Beside them, as
// the baseline of the same run, ordinary rules checked against values of
// the same length. The target is under 0.1 s for every check.
// Not a test: it prints figures.
#include <reginfo/kw_reg_opr.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

namespace {

constexpr int kLong = 200000;

CString repeated(const CString& text, int times, const CString& separator = CString()) {
    CString out;
    for (int i = 0; i < times; ++i) out += (i ? separator : CString()) + text;
    return out;
}

// A bracket class of single characters, every other code from 0x4E00 on,
// repeated and followed by "b"; and a value of one of its members.
CString hugeClass(int members) {
    CString out = L"[";
    for (int i = 0; i < members; ++i) out += wchar_t(0x4E00 + 2 * i);
    return out + L"]*b";
}
const wchar_t kClassMember = wchar_t(0x4E00 + 2 * 100);

struct Case {
    const char* what;
    CString patterns;
    CString value;
};

double checkMs(const Case& c, int& answer) {
    auto start = std::chrono::steady_clock::now();
    answer = CKwRegOpr::CheckValue(c.patterns, c.value);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double printTable(const char* title, const Case* cases, size_t count) {
    printf("%s\n", title);
    double slowest = 0;
    for (size_t i = 0; i < count; ++i) {
        int answer = 0;
        double ms = checkMs(cases[i], answer);
        slowest = std::max(slowest, ms);
        printf("  %-58s %7d chars %9.1f ms  %s\n", cases[i].what, cases[i].value.GetLength(), ms,
               answer ? "accepted" : "refused");
    }
    printf("  slowest %9.1f ms\n", slowest);
    return slowest;
}

}  // namespace

int main() {
    // Log lines of stopped checks go to a folder of the run's own.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", temp);

    const CString as(L'a', kLong), xs(L'x', kLong), digits(L'1', kLong), member(kClassMember, kLong);
    const Case hostile[] = {
        {"(.*a){1000}b", L"(.*a){1000}b", as},
        {"(.*a){1000}b four times", repeated(L"(.*a){1000}b", 4, L"|"), as},
        {"(a*)*b", L"(a*)*b", as},
        {"(x+x+)+y", L"(x+x+)+y", xs},
        {".* thirty times, then z", repeated(L".*", 30) + L"z", xs},
        {"(.*){1000}b", L"(.*){1000}b", as},
        {"((a|aa)+){500}b", L"((a|aa)+){500}b", as},
        {"a bracket class of 20,000 members, starred", hugeClass(20000), member},
        {"1,000 alternatives .*b", repeated(L".*b", 1000, L"|"), as},
        {"20,000 alternatives a{1000}b (compiling)", repeated(L"a{1000}b", 20000, L"|"), CString(L'a', 2000)},
        {"a literal of 200,000 characters, then b", as + L"b", as},
        {"4,000 alternatives of 50 groups (compiling)", repeated(repeated(L"(a)", 50), 4000, L"|"), L"b"},
        {"(\\d*){1000}x on digits", L"(\\d*){1000}x", digits},
        {"sample ($5A6.5$) with (.*a){1000}b", L"($5A6.5$)|(.*a){1000}b", as},
    };
    const Case ordinary[] = {
        {"($zhengss$)", L"($zhengss$)", digits},
        {"($5A6.5$) on digits then A8", L"($5A6.5$)", digits + L"A8"},
        {"($5A6.5$)|($A6.5@100$)|($A6.5@100/200$)", L"($5A6.5$)|($A6.5@100$)|($A6.5@100/200$)", digits + L"A8"},
        {"\\d+(\\.\\d+)?", L"\\d+(\\.\\d+)?", digits},
        {"(a|aa)+$", L"(a|aa)+$", as},
    };
    double slowest = printTable("hostile rules", hostile, std::size(hostile));
    double baseline = printTable("baseline: ordinary rules on values of the same length", ordinary,
                                 std::size(ordinary));
    printf("slowest hostile check %.1f ms (target under 100 ms), slowest ordinary check %.1f ms, ratio %.2f\n", slowest,
           baseline, slowest / baseline);
    return 0;
}
