// A stack object that times its scope and writes the time as one debug line
// ("CTiming <class> <scope>: <ms> ms") when the scope ends.
#pragma once

#include "baseopr/export.h"

#include <mfc/cstring.h>

class KWBASEOPR_API CTiming {
public:
    CTiming(const CString& scopeName, const CString& className);
    ~CTiming();
    CTiming(const CTiming&) = delete;
    CTiming& operator=(const CTiming&) = delete;

private:
    CString m_scopeName;
    CString m_className;
    LARGE_INTEGER m_start;
};
