#include "projectdb/project_var.h"

CProjectVar* CProjectVar::m_pInstance = nullptr;

CProjectVar::CProjectVar() = default;
CProjectVar::~CProjectVar() = default;

CProjectVar* CProjectVar::Instance() {
    if (!m_pInstance) m_pInstance = new CProjectVar;
    return m_pInstance;
}

void CProjectVar::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}
