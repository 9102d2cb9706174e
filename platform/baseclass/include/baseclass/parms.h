// A named parameter and an ordered list of them, as shape drawings and
// their checks use them: a parameter dataset's rows are copied into a list,
// then values are looked up by name.
#pragma once

#include "baseclass/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

// One parameter: its name, its value, a third text that goes with it and
// its type. Nothing here reads the third text or the type; they are kept
// for the callers (most lists hold "" and 0).
class KWBASECLASS_API CParm {
public:
    CParm() = default;
    CParm(const CString& name, const CString& value, const CString& text, int type);

    CString m_strName;
    CString m_strValue;
    CString m_strText;
    int m_nType = 0;
};

// Parameters in the order they were added. Names are compared exactly
// (case counts); a name may occur more than once, and then the first
// parameter added under it is the one found.
class KWBASECLASS_API CParms {
public:
    // Appends a copy. Pointers that Find or GetAt gave before stay valid
    // only until the next Add.
    void Add(const CParm& parm);
    // The first parameter with the name, or null when none has it.
    CParm* Find(const CString& name);
    const CParm* Find(const CString& name) const;
    // The value of the first parameter with the name; empty when none has it.
    CString GetValue(const CString& name) const;

    int GetSize() const;
    // The parameter at a position from 0; a position outside 0..GetSize()-1
    // raises the layer's invalid-argument exception.
    CParm& GetAt(int index);
    const CParm& GetAt(int index) const;

private:
    CArray<CParm> m_parms;
};
