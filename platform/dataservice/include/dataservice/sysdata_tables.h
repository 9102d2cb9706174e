// Accessors of the system database's tables. Each is built on the stack for
// one question; a missing database or table answers as "not found" and writes
// the reason as a debug line.
#pragma once

#include "dataservice/export.h"

#include <mfc/cstring.h>

// SysCheckReg: named check rules (regular expressions or notation lists).
class CAccessSysData_CheckRegTable {
public:
    // Grade codes compared with the rules' codes.
    struct constdata {
        static constexpr const wchar_t* BFE = L"BFE";
        static constexpr const wchar_t* CFE = L"CFE";
        static constexpr const wchar_t* EFE = L"EFE";
        static constexpr const wchar_t* BF = L"BF";
        static constexpr const wchar_t* CF = L"CF";
        static constexpr const wchar_t* EF = L"EF";
        static constexpr const wchar_t* BE = L"BE";
        static constexpr const wchar_t* CE = L"CE";
        static constexpr const wchar_t* EE = L"EE";
    };

    // Non-zero, with the rule's pattern, when a rule of that name exists
    // (names compared exactly); otherwise the pattern is left as it was.
    KWDATASERVICE_API BOOL GetCheckRegInfo(const CString& name, CString& pattern);
};

// SysComParamsSet_Gdtz: the component parameters that are elevations.
class CAccessSysData_ComParamsSet_GdtzTable {
public:
    // Non-zero when the parameter of that component type is an elevation.
    KWDATASERVICE_API BOOL HasParm(int comtype, const CString& name);
};
