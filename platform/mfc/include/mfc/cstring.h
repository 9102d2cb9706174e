// CString: a UTF-16 string that is exactly one pointer in size.
//
// The pointer addresses the characters; a small header (length and capacity)
// sits just before them. The empty string shares one static buffer, so a
// default-constructed CString never allocates. Strings are not shared between
// objects: a copy copies the characters.
#pragma once

#include "core.h"

#include <cstdarg>

class MFC_API CString {
public:
    CString() noexcept;
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(const wchar_t* text);
    CString(const wchar_t* text, int length);
    CString(wchar_t ch, int repeat = 1);
    // Narrow text is taken in the ANSI code page, as the Windows wide string class does.
    explicit CString(const char* text);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const wchar_t* text);
    CString& operator=(wchar_t ch);

    CString& operator+=(const CString& other);
    CString& operator+=(const wchar_t* text);
    CString& operator+=(wchar_t ch);

    int GetLength() const noexcept { return header()->length; }
    bool IsEmpty() const noexcept { return GetLength() == 0; }
    void Empty();
    const wchar_t* GetString() const noexcept { return m_pszData; }
    operator const wchar_t*() const noexcept { return m_pszData; }

    // Out-of-range indexes raise the invalid-argument exception.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t ch);
    wchar_t operator[](int index) const { return GetAt(index); }

    wchar_t* GetBuffer();
    wchar_t* GetBuffer(int minLength);
    wchar_t* GetBufferSetLength(int length);
    // newLength -1 takes the length up to the first zero character.
    void ReleaseBuffer(int newLength = -1);
    void Preallocate(int length);

    int Compare(const wchar_t* text) const;
    // Folds ASCII letters only; every other character is compared by its code.
    int CompareNoCase(const wchar_t* text) const;

    int Find(wchar_t ch, int start = 0) const;
    int Find(const wchar_t* sub, int start = 0) const;
    int ReverseFind(wchar_t ch) const;
    int FindOneOf(const wchar_t* chars) const;

    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* chars) const;
    CString SpanExcluding(const wchar_t* chars) const;

    // ASCII letters only, as the C locale does.
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Every occurrence, case-sensitive; returns the number replaced.
    int Replace(const wchar_t* oldText, const wchar_t* newText);
    int Replace(wchar_t oldCh, wchar_t newCh);
    int Remove(wchar_t ch);
    int Insert(int index, const wchar_t* text);
    int Insert(int index, wchar_t ch);
    int Delete(int index, int count = 1);

    CString& Trim();
    CString& Trim(wchar_t ch);
    CString& Trim(const wchar_t* chars);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t ch);
    CString& TrimLeft(const wchar_t* chars);
    CString& TrimRight();
    CString& TrimRight(wchar_t ch);
    CString& TrimRight(const wchar_t* chars);

    // Next token after start, skipping leading delimiters; start becomes -1 at the end.
    CString Tokenize(const wchar_t* delimiters, int& start) const;

    // printf formatting with the Windows wide conventions: %s takes a wide
    // string, %S a narrow one, %c a wide character.
    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);
    void AppendFormat(const wchar_t* format, ...);
    void AppendFormatV(const wchar_t* format, va_list args);

    void Append(const wchar_t* text, int length);

    // Loads a string resource through the resource chain; false when there is none.
    BOOL LoadString(UINT id);

    BSTR AllocSysString() const;

private:
    struct Header {
        int length;
        int capacity;
    };
    Header* header() const noexcept { return reinterpret_cast<Header*>(m_pszData) - 1; }
    void assign(const wchar_t* text, int length);
    void reserveExact(int capacity, bool keep);
    void setLength(int length);

    wchar_t* m_pszData;
};

static_assert(sizeof(CString) == sizeof(void*), "CString is one pointer in size");

MFC_API CString operator+(const CString& a, const CString& b);
MFC_API CString operator+(const CString& a, const wchar_t* b);
MFC_API CString operator+(const wchar_t* a, const CString& b);
MFC_API CString operator+(const CString& a, wchar_t b);
MFC_API CString operator+(wchar_t a, const CString& b);

inline bool operator==(const CString& a, const CString& b) { return a.Compare(b) == 0; }
inline bool operator==(const CString& a, const wchar_t* b) { return a.Compare(b) == 0; }
inline bool operator==(const wchar_t* a, const CString& b) { return b.Compare(a) == 0; }
inline bool operator!=(const CString& a, const CString& b) { return a.Compare(b) != 0; }
inline bool operator!=(const CString& a, const wchar_t* b) { return a.Compare(b) != 0; }
inline bool operator!=(const wchar_t* a, const CString& b) { return b.Compare(a) != 0; }
inline bool operator<(const CString& a, const CString& b) { return a.Compare(b) < 0; }
inline bool operator>(const CString& a, const CString& b) { return a.Compare(b) > 0; }

typedef CString CStringW;
