#include "logicdata/jsgz_controler.h"

CQDDE_JSGZ_Controler* CQDDE_JSGZ_Controler::m_pInstance = nullptr;

CQDDE_JSGZ_Controler* CQDDE_JSGZ_Controler::Instance() {
    if (!m_pInstance) m_pInstance = new CQDDE_JSGZ_Controler;
    return m_pInstance;
}

void CQDDE_JSGZ_Controler::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CQDDE_JSGZ_Controler::GetMidVarInfo(int variableSet, CString& names, CString& values) const {
    auto found = m_sets.find(variableSet);
    if (found == m_sets.end()) return 0;
    names = found->second.first;
    values = found->second.second;
    return 1;
}

void CQDDE_JSGZ_Controler::SetMidVarInfo(int variableSet, const CString& names, const CString& values) {
    m_sets[variableSet] = {names, values};
}

void CQDDE_JSGZ_Controler::RemoveAllMidVarInfo() { m_sets.clear(); }
