#include "projectdb/vo_component_manager.h"

#include "projectdb/project_info_table.h"

CVOComponentManager* CVOComponentManager::m_pInstance = nullptr;

CVOComponentManager* CVOComponentManager::Instance() {
    if (!m_pInstance) m_pInstance = new CVOComponentManager;
    return m_pInstance;
}

void CVOComponentManager::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

int CVOComponentManager::GetProjectGangJinMode() const {
    // Asked afresh each time, so that it follows the project that is open now.
    int mode = 0;
    CAccessProject_ProjectInfoTable().GetProject_GangJinMode(mode);
    return mode;
}
