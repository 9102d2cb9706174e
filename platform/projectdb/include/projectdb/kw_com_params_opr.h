// The component parameters' value lists and rule names of the open project,
// by component type, parameter name and sub-type (the ComParams table).
// Each question reads the table afresh; with no project open, or no row for
// the keys, the answer is empty.
#pragma once

#include "projectdb/export.h"

#include <mfc/cstring.h>

class KWPROJECTDB_API CKwComParamsOpr {
public:
    // The value list ("text\value;..."), possibly empty.
    static CString GetListData(int comType, CString parmName, CString subComType);
    // The same, with the sub-type as a number.
    static CString GetListDataInt(int comType, CString parmName, int subComType);
    // The rule name of the value check, possibly empty.
    static CString GetCheckReg(int comType, CString parmName, CString subComType);
    // The joint types (the JointType table) as a value list
    // ("绑扎\1;单面焊接\2;..."), in their order; empty without a project.
    static CString GetDjxs();
};

// Parameter names that the parameter grids treat on their own.
namespace CComParmsSet_ParmName {
inline constexpr const wchar_t* ZDCMG = L"ZDCMG";
inline constexpr const wchar_t* ZDCDJ = L"ZDCDJ";
}  // namespace CComParmsSet_ParmName
