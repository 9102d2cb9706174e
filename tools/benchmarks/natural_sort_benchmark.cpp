// Sorts 100,000 mixed names (numbers inside, Chinese, case variants) with the
// library's natural-order sort and with the shell's StrCmpLogicalW in the
// same run, and prints both times and their ratio.
#include <frame/string_compositor.h>

#include <shlwapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int kNames = 100000;
constexpr int kRounds = 3;

// Fixed seed, so repeated runs of one build sort the same names. The draws inside one Format call
// have no order fixed by C++, so another compiler may build a different list.
CStringArray makeNames() {
    const wchar_t* const prefixes[] = {L"KL", L"kl", L"Kl", L"LL",   L"KZ", L"kz", L"梁", L"框架梁",
                                       L"柱", L"板", L"墙", L"楼层", L"B",  L"b",  L"GZ", L"暗柱"};
    const wchar_t* const middles[] = {L"", L"-", L"_", L"(", L"A", L"a", L"层", L" "};
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> prefix(0, int(std::size(prefixes)) - 1);
    std::uniform_int_distribution<int> middle(0, int(std::size(middles)) - 1);
    std::uniform_int_distribution<int> number(0, 2000);
    std::uniform_int_distribution<int> coin(0, 3);
    CStringArray names;
    for (int i = 0; i < kNames; ++i) {
        CString name;
        name.Format(L"%s%d%s", prefixes[prefix(random)], number(random), middles[middle(random)]);
        // The two suffix tests draw separately, so a name can get neither, either or both.
        if (coin(random) == 0) name.AppendFormat(L"%d", number(random));
        // The remainder is below 100, so three digits always give a leading zero: 1507 becomes
        // 007.
        if (coin(random) == 1) name.AppendFormat(L"%s%03d", middles[middle(random)], number(random) % 100);
        names.Add(name);
    }
    return names;
}

// Keeps the fastest round, the one least disturbed by other work. The callable runs kRounds times,
// so it must restore its own starting state.
template <class Sort>
double bestMilliseconds(Sort sort) {
    double best = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        sort();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        best = std::min(best, took.count());
    }
    return best;
}

}  // namespace

int main() {
    CStringArray names = makeNames();

    CDWordArray natural;
    const double naturalMs = bestMilliseconds([&] {
        // Built inside the timed lambda, so construction counts towards the figure.
        CStringCompositor compositor(names);
        compositor.GetResult(natural);
    });

    std::vector<int> logical;
    const double logicalMs = bestMilliseconds([&] {
        logical.resize(size_t(kNames));
        // Refills the indices every round; otherwise later rounds would time input that is already
        // sorted.
        std::iota(logical.begin(), logical.end(), 0);
        // Moves indices only and leaves names untouched; names comparing equal stay in index
        // order.
        std::stable_sort(logical.begin(), logical.end(),
                         [&names](int a, int b) { return StrCmpLogicalW(names[a], names[b]) < 0; });
    });

    std::printf("names sorted:           %d (best of %d rounds each)\n", kNames, kRounds);
    std::printf("CStringCompositor:      %.1f ms\n", naturalMs);
    std::printf("StrCmpLogicalW:         %.1f ms\n", logicalMs);
    std::printf("ratio (ours / shell):   %.3f\n", naturalMs / logicalMs);
    // The exit code checks only the result count, not the order or agreement between the sorts.
    return natural.GetSize() == kNames ? 0 : 1;
}
