// The controller of the bill and norm calculation rules, as far as this
// library asks it: the intermediate variables of a variable set.
#pragma once

#include "logicdata/export.h"

#include <mfc/cstring.h>

#include <map>
#include <utility>

class KWLOGICDATA_API CQDDE_JSGZ_Controler {
public:
    // The one controller, created on first use.
    static CQDDE_JSGZ_Controler* Instance();
    static void Release();

    // The names and the values of the set's intermediate variables, each a
    // list separated by '|'; the two lists may differ in length. 0, with both
    // texts untouched, for a set the controller does not have.
    int GetMidVarInfo(int variableSet, CString& names, CString& values) const;

    // The rules a host's project loads: gives the set its two lists,
    // replacing what it had.
    void SetMidVarInfo(int variableSet, const CString& names, const CString& values);
    void RemoveAllMidVarInfo();

private:
    CQDDE_JSGZ_Controler() = default;
    static CQDDE_JSGZ_Controler* m_pInstance;
    std::map<int, std::pair<CString, CString>> m_sets;
};
