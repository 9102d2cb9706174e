// Checks that a parameter value is a well-formed formula once the special
// constants of the design standards it may name (anchorage and lap lengths
// such as "La" and "LlE", the bar diameter "d", the cover "bhc") are
// replaced by numbers. The constants of each parameter come from
// "\sysdata\SpecConst.ini", section "SpecConst": "Num" entries, each a
// "Name<i>" (the parameter) and a "Value<i>" (items closed by ';', each a
// constant name, '|' and its replacement).
#pragma once

#include "frame/export.h"

#include <mfc/array.h>
#include <mfc/cstring.h>

#include <map>
#include <vector>

class KWCOMMONUI_API CSpecConst_RegManager {
public:
    struct CSpecConstInfo {
        CString m_strName;
        CString m_strValue;
    };

    // The singleton; the first call creates it and reads the ini file.
    static CSpecConst_RegManager* Instance();
    // Deletes the singleton, if any; the next Instance reads the file again.
    static void Release();

    // 1 when the formula evaluates once the constants listed for the key (or,
    // for a key the file does not list, the default names) are replaced; the
    // value is left in result. The int is not used.
    int CheckString_SpecConst(int unused, CString key, CString formula, double& result);
    // 1 when the value evaluates with every default name and "bhc" replaced by "(1.0)".
    int CheckValue(const CString& value);
    // 1 when the value evaluates with each of the names replaced by "(1.0)".
    int CheckValue(const CString& value, const CStringArray& names);

    CSpecConst_RegManager(const CSpecConst_RegManager&) = delete;
    CSpecConst_RegManager& operator=(const CSpecConst_RegManager&) = delete;

protected:
    CSpecConst_RegManager();
    virtual ~CSpecConst_RegManager();

    // Loads the file; 1 when "Num" was read, else 0 and no lists.
    int InitSpecConstReg();

private:
    static CSpecConst_RegManager* m_pInstance;

    CString m_strIniPath;
    // Per parameter name, its constants in the order they are applied.
    std::map<CString, std::vector<CSpecConstInfo>> m_lists;
};
