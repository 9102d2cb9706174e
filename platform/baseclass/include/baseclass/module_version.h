// The version resource of a module file.
#pragma once

#include "baseclass/export.h"

#include <mfc/cstring.h>

#include <vector>

class KWBASECLASS_API CModuleVersion {
public:
    // Name of the product version text, such as "2, 3, 0, 15".
    static const wchar_t strProductVersion[];

    // Reads the version resource of the file; false when it has none, and
    // then every value is empty.
    BOOL Load(const CString& path);

    // A text of the resource's string table, in the first language that the
    // resource lists; empty when there is no such text.
    CString GetValue(const CString& name) const;

private:
    std::vector<BYTE> m_data;
    CString m_block;
};
