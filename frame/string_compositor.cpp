/*
 * Sorts names naturally and reports the result as positions in the caller's array. The constructor
 * copies each string with its index; GetResult sorts those records and writes out the indexes, so
 * "KL10", "KL2", "kl1" gives 2, 1, 0. CompareNatural walks both texts together and leaves digit
 * runs to compareDigitRuns, which advances both pointers.
 */
#include "frame/string_compositor.h"

#include <algorithm>

namespace {

bool isDigit(wchar_t ch) { return ch >= L'0' && ch <= L'9'; }
wchar_t foldAscii(wchar_t ch) { return ch >= L'A' && ch <= L'Z' ? wchar_t(ch - L'A' + L'a') : ch; }

// Compares the digit runs starting at a and b by value and moves both past
// their runs.
int compareDigitRuns(const wchar_t*& a, const wchar_t*& b) {
    while (*a == L'0') ++a;
    while (*b == L'0') ++b;
    const wchar_t* startA = a;
    const wchar_t* startB = b;
    int firstDifference = 0;
    for (; isDigit(*a) && isDigit(*b); ++a, ++b)
        if (!firstDifference && *a != *b) firstDifference = *a < *b ? -1 : 1;
    while (isDigit(*a)) ++a;
    while (isDigit(*b)) ++b;
    // With leading zeros skipped, the longer run is the larger number, so 9 sorts before 12
    // although '9' is above '1'. No run is converted to an integer, so a long one cannot overflow.
    const ptrdiff_t lengthA = a - startA, lengthB = b - startB;
    if (lengthA != lengthB) return lengthA < lengthB ? -1 : 1;
    return firstDifference;
}

}  // namespace

CStringCompositor::CStringCompositor(CStringArray& strings) {
    m_records.reserve(size_t(strings.GetSize()));
    for (INT_PTR i = 0; i < strings.GetSize(); ++i) m_records.push_back({int(i), strings[i]});
}

CStringCompositor::~CStringCompositor() = default;

int CStringCompositor::CompareNatural(const CString& left, const CString& right) {
    const wchar_t* a = left;
    const wchar_t* b = right;
    for (;;) {
        if (isDigit(*a) && isDigit(*b)) {
            if (int order = compareDigitRuns(a, b)) return order;
            // Both pointers already stand past their runs; the step at the loop's end would skip a
            // character.
            continue;
        }
        // A digit run against any other character counts as its leading '0'.
        const wchar_t ca = isDigit(*a) ? L'0' : foldAscii(*a);
        const wchar_t cb = isDigit(*b) ? L'0' : foldAscii(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
        ++a, ++b;
    }
}

void CStringCompositor::CompositorString() {
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const Record& a, const Record& b) { return CompareNatural(a.text, b.text) < 0; });
}

void CStringCompositor::GetResult(CDWordArray& order) {
    CompositorString();
    order.RemoveAll();
    for (const Record& record : m_records) order.Add(DWORD(record.index));
}
