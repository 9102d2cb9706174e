// The open project's information: named parameters in the ProjectInfo table.
#pragma once

#include "projectdb/export.h"

#include <mfc/cstring.h>

// Names of the project's parameters.
namespace ProjectInfoMacro {
// The rebar standard mode: 0 the 03G generation, 1 11G, above 1 later ones.
inline constexpr const wchar_t* GangJinMode = L"GangJinMode";
inline constexpr const wchar_t* DERuleFileName = L"DERuleFileName";
inline constexpr const wchar_t* QDRuleFileName = L"QDRuleFileName";
inline constexpr const wchar_t* DEBaseName = L"DEBaseName";
inline constexpr const wchar_t* QDBaseName = L"QDBaseName";
}  // namespace ProjectInfoMacro

// Built on the stack for one question about the open project. With no
// project open every question fails.
class CAccessProject_ProjectInfoTable {
public:
    // The file names of the quota-rule and bill-rule ini files; non-zero when
    // the project names one (a missing or empty entry fails and leaves the
    // text as it was).
    KWPROJECTDB_API BOOL GetProjectDERuleFileName(CString& name);
    KWPROJECTDB_API BOOL GetProjectQDRuleFileName(CString& name);
    // The names of the quota and bill libraries; non-zero when the project has
    // the entry, an empty one included, so that callers tell a library left
    // unnamed from a missing entry (which fails and leaves the text as it was).
    KWPROJECTDB_API BOOL GetProjectDEBaseName(CString& name);
    KWPROJECTDB_API BOOL GetProjectQDBaseName(CString& name);

    // The rebar standard mode; non-zero when the project holds it as a whole
    // number. A failed read sets the mode to 0, as callers count it.
    KWPROJECTDB_API BOOL GetProject_GangJinMode(int& mode);

    // Non-zero, with the value, when the project has the parameter.
    KWPROJECTDB_API BOOL GetProjectInfo_ParmValue(const CString& name, CString& value);
    // Stores the parameter, adding it when the project has none of that name.
    KWPROJECTDB_API BOOL SetProjectInfo_ParmValue(const CString& name, const CString& value);

private:
    BOOL nonEmpty(const wchar_t* name, CString& value);
};
