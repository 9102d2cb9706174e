// The rule-named value check that every grid, parameter control and diagram
// view applies to a typed value.
#include "frame/globel_function.h"

#include <dataservice/sysdata_tables.h>
#include <reginfo/kw_reg_opr.h>

namespace Globel_Function {

int CheckRegex_RegName(CString value, CString ruleName) {
    CString pattern;
    if (!CAccessSysData_CheckRegTable().GetCheckRegInfo(ruleName, pattern)) pattern = ruleName;
    return CKwRegOpr::CheckValue_Face(pattern, value);
}

}  // namespace Globel_Function
