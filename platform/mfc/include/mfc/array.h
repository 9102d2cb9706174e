// The array family: CArray<TYPE, ARG_TYPE> and its named forms.
//
// Arrays are passed by reference between the host and the library, so the
// layout must be the same in every module: it is a std::vector and a growth step.
#pragma once

#include "cstring.h"
#include "exceptions.h"
#include "object.h"

#include <algorithm>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject {
public:
    CArray() = default;
    CArray(const CArray&) = default;
    CArray& operator=(const CArray&) = default;

    INT_PTR GetSize() const { return INT_PTR(m_data.size()); }
    INT_PTR GetCount() const { return GetSize(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    INT_PTR GetUpperBound() const { return GetSize() - 1; }

    // A growth step of -1 lets the array choose.
    void SetSize(INT_PTR newSize, INT_PTR growBy = -1) {
        if (newSize < 0) AfxThrowInvalidArgException();
        if (growBy >= 0) m_nGrowBy = growBy;
        if (size_t(newSize) > m_data.capacity()) m_data.reserve(grownCapacity(size_t(newSize)));
        m_data.resize(size_t(newSize));
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    const TYPE& GetAt(INT_PTR index) const { return m_data[checked(index)]; }
    TYPE& GetAt(INT_PTR index) { return m_data[checked(index)]; }
    void SetAt(INT_PTR index, ARG_TYPE element) { m_data[checked(index)] = element; }
    TYPE& ElementAt(INT_PTR index) { return m_data[checked(index)]; }
    const TYPE& ElementAt(INT_PTR index) const { return m_data[checked(index)]; }
    TYPE& operator[](INT_PTR index) { return m_data[checked(index)]; }
    const TYPE& operator[](INT_PTR index) const { return m_data[checked(index)]; }
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    void SetAtGrow(INT_PTR index, ARG_TYPE element) {
        if (index < 0) AfxThrowInvalidArgException();
        if (index >= GetSize()) SetSize(index + 1);
        m_data[size_t(index)] = element;
    }
    INT_PTR Add(ARG_TYPE element) {
        TYPE copy(element);
        if (m_data.size() == m_data.capacity()) m_data.reserve(grownCapacity(m_data.size() + 1));
        m_data.push_back(std::move(copy));
        return GetSize() - 1;
    }
    INT_PTR Append(const CArray& other) {
        INT_PTR first = GetSize();
        m_data.insert(m_data.end(), other.m_data.begin(), other.m_data.end());
        return first;
    }
    void Copy(const CArray& other) {
        if (this != &other) m_data = other.m_data;
    }
    void InsertAt(INT_PTR index, ARG_TYPE element, INT_PTR count = 1) {
        if (index < 0 || count < 0) AfxThrowInvalidArgException();
        TYPE copy(element);
        if (index > GetSize()) SetSize(index);
        m_data.insert(m_data.begin() + index, size_t(count), copy);
    }
    void RemoveAt(INT_PTR index, INT_PTR count = 1) {
        if (index < 0 || count < 0 || index + count > GetSize()) AfxThrowInvalidArgException();
        m_data.erase(m_data.begin() + index, m_data.begin() + index + count);
    }

protected:
    size_t checked(INT_PTR index) const {
        if (index < 0 || index >= GetSize()) AfxThrowInvalidArgException();
        return size_t(index);
    }
    size_t grownCapacity(size_t needed) const {
        size_t step = m_nGrowBy > 0 ? size_t(m_nGrowBy) : std::clamp<size_t>(m_data.size() / 8, 4, 1024);
        return std::max(needed, m_data.capacity() + step);
    }

    std::vector<TYPE> m_data;
    INT_PTR m_nGrowBy = -1;
};

class CStringArray : public CArray<CString, const CString&> {
public:
    INT_PTR Add(const CString& text) { return CArray::Add(text); }
    INT_PTR Add(const wchar_t* text) { return CArray::Add(CString(text)); }
};

typedef CArray<UINT, UINT> CUIntArray;
typedef CArray<DWORD, DWORD> CDWordArray;
typedef CArray<WORD, WORD> CWordArray;
typedef CArray<BYTE, BYTE> CByteArray;
typedef CArray<void*, void*> CPtrArray;
typedef CArray<CObject*, CObject*> CObArray;
