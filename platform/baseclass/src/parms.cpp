#include "baseclass/parms.h"

CParm::CParm(const CString& name, const CString& value, const CString& text, int type)
    : m_strName(name), m_strValue(value), m_strText(text), m_nType(type) {}

void CParms::Add(const CParm& parm) { m_parms.Add(parm); }

const CParm* CParms::Find(const CString& name) const {
    for (INT_PTR i = 0; i < m_parms.GetSize(); ++i)
        if (m_parms[i].m_strName == name) return &m_parms[i];
    return nullptr;
}

CParm* CParms::Find(const CString& name) { return const_cast<CParm*>(static_cast<const CParms*>(this)->Find(name)); }

CString CParms::GetValue(const CString& name) const {
    const CParm* parm = Find(name);
    return parm ? parm->m_strValue : CString();
}

int CParms::GetSize() const { return int(m_parms.GetSize()); }

CParm& CParms::GetAt(int index) { return m_parms.GetAt(index); }

const CParm& CParms::GetAt(int index) const { return m_parms.GetAt(index); }
