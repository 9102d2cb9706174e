#include "projectdb/project_var.h"

#include <dataservice/connect_manager.h>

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

BOOL CProjectVar::OpenProject(const CString& path) {
    return CConnectManager::Instance()->ConnectDataBase(CKwDataBase::ProjectData, path);
}

void CProjectVar::CloseProject() { CConnectManager::Instance()->DisConnectDataBase(CKwDataBase::ProjectData); }

BOOL CProjectVar::OpenExternProject(const CString& path) {
    return CConnectManager::Instance()->ConnectDataBase(CKwDataBase::ExternProjectData, path);
}

void CProjectVar::CloseExternProject() {
    CConnectManager::Instance()->DisConnectDataBase(CKwDataBase::ExternProjectData);
}
