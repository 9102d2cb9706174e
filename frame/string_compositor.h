// Natural-order sorting of names such as floor, component or drawing names:
// runs of digits count by their value (KL2 before KL10) and letters count
// without regard to case. The caller's strings are not moved; the original
// positions come back in sorted order.
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

#include <vector>

class KWCOMMONUI_API CStringCompositor {
public:
    // One record per string; the array is read, not kept.
    explicit CStringCompositor(CStringArray& strings);
    virtual ~CStringCompositor();

    // Sorts the records in natural order. Names that compare equal keep the
    // order they were given in.
    void CompositorString();
    // Sorts, then replaces the array's contents by the input index of each
    // record in sorted order.
    void GetResult(CDWordArray& order);

    // Negative, zero or positive as a sorts before, with or after b: digit
    // runs compare by value (leading zeros do not count, so "Z1A" equals
    // "Z01A"); other characters compare with ASCII letters folded to lower
    // case and everything else by its code; a digit sorts as '0' against a
    // character that is no digit.
    static int CompareNatural(const CString& a, const CString& b);

private:
    struct Record {
        int index;
        CString text;
    };
    std::vector<Record> m_records;
};
