/*
 * Implements a wide string whose characters follow a small header holding length and capacity,
 * with strings that own no block pointing at one shared empty block. Text enters through assign
 * and Append, which obtain storage from reserveExact and finish with setLength, so the stored
 * length and the closing null stay in step. Searching and slicing clamp or reject bad indexes, and
 * slices are fresh copies. Edits either work in place and shorten the length, or build a second
 * string and move it in. A caller that writes through GetBuffer must call ReleaseBuffer
 * afterwards, so that the length matches the text again.
 */
#include "mfc/cstring.h"

#include "mfc/exceptions.h"
#include "mfc/module.h"

#include <oleauto.h>

#include <algorithm>
#include <cwchar>
#include <cwctype>
#include <new>

namespace {

// Laid out like a heap block, header fields first and text after, so reading the length or
// capacity of an empty string gives 0 without a special case.
struct EmptyBlock {
    int length = 0;
    int capacity = 0;
    wchar_t text[2] = {0, 0};
};
// Shared by all strings without a block, so it must never be written or freed. That is why so much
// code compares m_pszData with emptyText().
EmptyBlock g_empty;

wchar_t* emptyText() { return g_empty.text; }

int textLength(const wchar_t* text) { return text ? static_cast<int>(wcslen(text)) : 0; }

// Only a to z change, independent of locale: 'a' (97) becomes 'A' (65), while an accented letter
// stays as it is.
wchar_t asciiUpper(wchar_t c) { return (c >= L'a' && c <= L'z') ? wchar_t(c - 32) : c; }
wchar_t asciiLower(wchar_t c) { return (c >= L'A' && c <= L'Z') ? wchar_t(c + 32) : c; }

// The test on c matters because wcschr also finds the terminator; without it a null character
// inside a string would count as a member of every set.
bool contains(const wchar_t* chars, wchar_t c) { return chars && c && wcschr(chars, c) != nullptr; }

}  // namespace

CString::CString() noexcept : m_pszData(emptyText()) {}

CString::CString(const CString& other) : m_pszData(emptyText()) { assign(other.m_pszData, other.GetLength()); }

// The source is left on the shared block, so its destructor frees nothing.
CString::CString(CString&& other) noexcept : m_pszData(other.m_pszData) { other.m_pszData = emptyText(); }

CString::CString(const wchar_t* text) : m_pszData(emptyText()) { assign(text, textLength(text)); }

// A negative length throws even when text is null; null text with a valid length gives an empty
// string.
CString::CString(const wchar_t* text, int length) : m_pszData(emptyText()) {
    if (length < 0) AfxThrowInvalidArgException();
    assign(text, text ? length : 0);
}

CString::CString(wchar_t ch, int repeat) : m_pszData(emptyText()) {
    if (repeat > 0) {
        reserveExact(repeat, false);
        std::fill(m_pszData, m_pszData + repeat, ch);
        setLength(repeat);
    }
}

CString::CString(const char* text) : m_pszData(emptyText()) {
    if (!text || !*text) return;
    // The length -1 makes the count include the terminator: "abc" gives 4, so 3 is reserved and
    // the block has room for all 4 units. A result of 0 is a failure and 1 an empty text; both
    // leave the string empty.
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 1) return;
    reserveExact(n - 1, false);
    MultiByteToWideChar(CP_ACP, 0, text, -1, m_pszData, n);
    setLength(n - 1);
}

CString::~CString() {
    if (m_pszData != emptyText()) ::operator delete(header());
}

CString& CString::operator=(const CString& other) {
    if (this != &other) assign(other.m_pszData, other.GetLength());
    return *this;
}

CString& CString::operator=(CString&& other) noexcept {
    if (this != &other) {
        // The old block passes to other and is freed at once by Empty, rather than living on until
        // other is destroyed.
        std::swap(m_pszData, other.m_pszData);
        other.Empty();
    }
    return *this;
}

CString& CString::operator=(const wchar_t* text) {
    assign(text, textLength(text));
    return *this;
}

CString& CString::operator=(wchar_t ch) {
    assign(&ch, 1);
    return *this;
}

CString& CString::operator+=(const CString& other) {
    Append(other.m_pszData, other.GetLength());
    return *this;
}

CString& CString::operator+=(const wchar_t* text) {
    Append(text, textLength(text));
    return *this;
}

CString& CString::operator+=(wchar_t ch) {
    Append(&ch, 1);
    return *this;
}

// Gives the block back, unlike assigning empty text, which keeps it for reuse.
void CString::Empty() {
    if (m_pszData != emptyText()) {
        ::operator delete(header());
        m_pszData = emptyText();
    }
}

// Makes the string own a block of at least this capacity; it never shrinks one. With keep false
// the old text is dropped whenever a new block is made, so the caller must fill it and set the
// length.
void CString::reserveExact(int capacity, bool keep) {
    if (capacity <= header()->capacity && m_pszData != emptyText()) return;
    if (capacity == 0) return;
    // One unit beyond the capacity is for the terminator. Allocation comes before any change to
    // the string, so if it throws, the old text is intact.
    void* block = ::operator new(sizeof(Header) + sizeof(wchar_t) * (size_t(capacity) + 1));
    Header* h = static_cast<Header*>(block);
    wchar_t* text = reinterpret_cast<wchar_t*>(h + 1);
    int keepLength = keep ? GetLength() : 0;
    if (keepLength) wmemcpy(text, m_pszData, keepLength);
    text[keepLength] = 0;
    h->length = keepLength;
    h->capacity = capacity;
    if (m_pszData != emptyText()) ::operator delete(header());
    m_pszData = text;
}

// Expects length to be within the capacity. The early return protects the shared block from the
// write of the terminator.
void CString::setLength(int length) {
    if (m_pszData == emptyText()) return;
    header()->length = length;
    m_pszData[length] = 0;
}

void CString::assign(const wchar_t* text, int length) {
    if (length <= 0) {
        if (m_pszData != emptyText()) setLength(0);
        return;
    }
    // The source may lie inside this string's own buffer.
    if (text >= m_pszData && text <= m_pszData + GetLength()) {
        // The copy gets its own block before the old one is let go; after the swap, the old block
        // is freed when copy goes out of scope.
        CString copy(text, length);
        std::swap(m_pszData, copy.m_pszData);
        return;
    }
    if (length > header()->capacity || m_pszData == emptyText()) reserveExact(length, false);
    wmemcpy(m_pszData, text, length);
    setLength(length);
}

void CString::Append(const wchar_t* text, int length) {
    if (!text || length <= 0) return;
    int old = GetLength();
    int needed = old + length;
    // Growing would free the very characters being appended, as in s += s, so they are copied out
    // first. The nested call then sees a source outside this buffer.
    if (text >= m_pszData && text <= m_pszData + old) {
        CString copy(text, length);
        Append(copy.m_pszData, length);
        return;
    }
    // At least doubling keeps repeated appends cheap: a full string of 10 that gains 3 gets
    // capacity 20, not 13.
    if (needed > header()->capacity || m_pszData == emptyText()) reserveExact(std::max(needed, old * 2), true);
    wmemcpy(m_pszData + old, text, length);
    setLength(needed);
}

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    return m_pszData[index];
}

void CString::SetAt(int index, wchar_t ch) {
    if (index < 0 || index >= GetLength()) AfxThrowInvalidArgException();
    m_pszData[index] = ch;
}

wchar_t* CString::GetBuffer() { return GetBuffer(GetLength()); }

wchar_t* CString::GetBuffer(int minLength) {
    if (minLength < 0) AfxThrowInvalidArgException();
    // The minimum of 1 forces a private block even for an empty string, since reserveExact(0)
    // would leave the caller holding the shared one.
    reserveExact(std::max(minLength, std::max(GetLength(), 1)), true);
    return m_pszData;
}

wchar_t* CString::GetBufferSetLength(int length) {
    GetBuffer(length);
    setLength(length);
    return m_pszData;
}

void CString::ReleaseBuffer(int newLength) {
    if (m_pszData == emptyText()) return;
    // A negative length means measure up to the first null. The search is bounded by the capacity,
    // so a buffer filled without a terminator is cut there.
    if (newLength < 0) newLength = static_cast<int>(wcsnlen(m_pszData, size_t(header()->capacity)));
    if (newLength > header()->capacity) AfxThrowInvalidArgException();
    setLength(newLength);
}

void CString::Preallocate(int length) { reserveExact(std::max(length, GetLength()), true); }

int CString::Compare(const wchar_t* text) const {
    // Comparison stops at the first null character, even if the stored length goes further.
    int r = wcscmp(m_pszData, text ? text : L"");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CString::CompareNoCase(const wchar_t* text) const {
    if (!text) text = L"";
    const wchar_t* a = m_pszData;
    for (;; ++a, ++text) {
        // Folding to lower case affects order as well: '_' (95) sorts before 'A' here, because 'A'
        // is compared as 'a' (97), whereas Compare puts it after.
        wchar_t ca = asciiLower(*a), cb = asciiLower(*text);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

int CString::Find(wchar_t ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    const wchar_t* p = wmemchr(m_pszData + start, ch, size_t(GetLength() - start));
    return p ? static_cast<int>(p - m_pszData) : -1;
}

int CString::Find(const wchar_t* sub, int start) const {
    // A start equal to the length is allowed, unlike in the single character search, so an empty
    // sub is found at the very end.
    if (!sub || start < 0 || start > GetLength()) return -1;
    const wchar_t* p = wcsstr(m_pszData + start, sub);
    return p ? static_cast<int>(p - m_pszData) : -1;
}

int CString::ReverseFind(wchar_t ch) const {
    for (int i = GetLength() - 1; i >= 0; --i)
        if (m_pszData[i] == ch) return i;
    return -1;
}

int CString::FindOneOf(const wchar_t* chars) const {
    for (int i = 0; i < GetLength(); ++i)
        if (contains(chars, m_pszData[i])) return i;
    return -1;
}

CString CString::Left(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_pszData, count);
}

CString CString::Right(int count) const {
    count = std::clamp(count, 0, GetLength());
    return CString(m_pszData + GetLength() - count, count);
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // first is clamped before count, so the upper limit for count cannot go negative. Mid(2, 10)
    // on "hello" becomes 2 and 3, giving "llo".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(m_pszData + first, count);
}

CString CString::SpanIncluding(const wchar_t* chars) const {
    int n = 0;
    while (n < GetLength() && contains(chars, m_pszData[n])) ++n;
    return Left(n);
}

CString CString::SpanExcluding(const wchar_t* chars) const {
    int n = 0;
    while (n < GetLength() && !contains(chars, m_pszData[n])) ++n;
    return Left(n);
}

CString& CString::MakeUpper() {
    for (int i = 0; i < GetLength(); ++i) m_pszData[i] = asciiUpper(m_pszData[i]);
    return *this;
}

CString& CString::MakeLower() {
    for (int i = 0; i < GetLength(); ++i) m_pszData[i] = asciiLower(m_pszData[i]);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(m_pszData, m_pszData + GetLength());
    return *this;
}

int CString::Replace(const wchar_t* oldText, const wchar_t* newText) {
    int oldLength = textLength(oldText);
    if (oldLength == 0) return 0;
    int newLength = textLength(newText);
    CString result;
    int count = 0, pos = 0;
    // The search runs over the untouched original, so inserted text is never matched again:
    // replacing "aa" with "a" in "aaa" gives "aa" and a count of 1.
    for (int hit; (hit = Find(oldText, pos)) >= 0; pos = hit + oldLength) {
        result.Append(m_pszData + pos, hit - pos);
        result.Append(newText, newLength);
        ++count;
    }
    if (count) {
        result.Append(m_pszData + pos, GetLength() - pos);
        *this = std::move(result);
    }
    return count;
}

int CString::Replace(wchar_t oldCh, wchar_t newCh) {
    int count = 0;
    for (int i = 0; i < GetLength(); ++i)
        if (m_pszData[i] == oldCh) {
            m_pszData[i] = newCh;
            ++count;
        }
    return count;
}

int CString::Remove(wchar_t ch) {
    int length = GetLength();
    // std::remove only moves the kept characters forward; setLength then cuts the leftover tail.
    wchar_t* end = std::remove(m_pszData, m_pszData + length, ch);
    int removed = length - static_cast<int>(end - m_pszData);
    if (removed) setLength(length - removed);
    return removed;
}

int CString::Insert(int index, const wchar_t* text) {
    index = std::clamp(index, 0, GetLength());
    // Building in a separate string lets text point into this one. The index was clamped, so one
    // past the end appends.
    CString result(m_pszData, index);
    result += text;
    result.Append(m_pszData + index, GetLength() - index);
    *this = std::move(result);
    return GetLength();
}

int CString::Insert(int index, wchar_t ch) {
    // Passes through a terminated text, so a null ch inserts nothing.
    wchar_t text[2] = {ch, 0};
    return Insert(index, text);
}

int CString::Delete(int index, int count) {
    int length = GetLength();
    if (index < 0) index = 0;
    if (count <= 0 || index >= length) return length;
    count = std::min(count, length - index);
    // The ranges may overlap, hence wmemmove. Delete(1, 2) on "abcdef" moves 3 characters from
    // index 3 to 1, giving "adef".
    wmemmove(m_pszData + index, m_pszData + index + count, size_t(length - index - count));
    setLength(length - count);
    return GetLength();
}

// Cutting the right end first leaves fewer characters for TrimLeft to shift.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }

CString& CString::TrimLeft() {
    int n = 0;
    while (n < GetLength() && iswspace(m_pszData[n])) ++n;
    if (n) Delete(0, n);
    return *this;
}

CString& CString::TrimLeft(wchar_t ch) {
    wchar_t chars[2] = {ch, 0};
    return TrimLeft(chars);
}

CString& CString::TrimLeft(const wchar_t* chars) {
    int n = 0;
    while (n < GetLength() && contains(chars, m_pszData[n])) ++n;
    if (n) Delete(0, n);
    return *this;
}

CString& CString::TrimRight() {
    int n = GetLength();
    while (n > 0 && iswspace(m_pszData[n - 1])) --n;
    if (n != GetLength()) setLength(n);
    return *this;
}

CString& CString::TrimRight(wchar_t ch) {
    wchar_t chars[2] = {ch, 0};
    return TrimRight(chars);
}

CString& CString::TrimRight(const wchar_t* chars) {
    int n = GetLength();
    while (n > 0 && contains(chars, m_pszData[n - 1])) --n;
    if (n != GetLength()) setLength(n);
    return *this;
}

// Call repeatedly with the same start until it becomes -1. For "a,b" split at commas, start goes
// 0, 2, 4, then -1 with an empty result. Runs of delimiters are skipped, so empty fields are not
// reported.
CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
    if (start < 0) return CString();
    int length = GetLength();
    while (start < length && contains(delimiters, m_pszData[start])) ++start;
    if (start >= length) {
        start = -1;
        return CString();
    }
    int end = start;
    while (end < length && !contains(delimiters, m_pszData[end])) ++end;
    CString token(m_pszData + start, end - start);
    start = end + 1;
    return token;
}

void CString::Format(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) {
    Empty();
    AppendFormatV(format, args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const wchar_t* format, va_list args) {
    if (!format) AfxThrowInvalidArgException();
    va_list counting;
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real
    // formatting.
    va_copy(counting, args);
    // The runtime's own wide formatter keeps the Windows meaning of %s and %S.
    int needed = _vscwprintf(format, counting);
    va_end(counting);
    // Negative means the formatter failed, zero that there is nothing to add; either way the text
    // stays unchanged.
    if (needed <= 0) return;
    int old = GetLength();
    reserveExact(old + needed, true);
    _vsnwprintf(m_pszData + old, size_t(needed) + 1, format, args);
    setLength(old + needed);
}

BOOL CString::LoadString(UINT id) {
    // String resources live in blocks of sixteen; find the block through the chain.
    LPCWSTR block = MAKEINTRESOURCEW((id >> 4) + 1);
    HINSTANCE module = AfxFindResourceHandle(block, RT_STRING);
    if (!module) return FALSE;
    const wchar_t* text = nullptr;
    // With a buffer size of 0, LoadStringW stores a pointer to the resource text itself instead of
    // copying. That text need not be null terminated, so the returned length must be used.
    int length = ::LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0);
    if (length <= 0 || !text) return FALSE;
    assign(text, length);
    return TRUE;
}

// Copies by length, so embedded nulls survive. The caller owns the result and releases it with
// SysFreeString.
BSTR CString::AllocSysString() const { return ::SysAllocStringLen(m_pszData, UINT(GetLength())); }

// The operands stay unchanged, as the append works on a copy of the left one.
CString operator+(const CString& a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, const wchar_t* b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const wchar_t* a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(const CString& a, wchar_t b) {
    CString r(a);
    r += b;
    return r;
}

CString operator+(wchar_t a, const CString& b) {
    CString r(a);
    r += b;
    return r;
}
