/*
 * Keeps one connection per database id in a map held by a singleton that is created on first use,
 * and hands out the connections or their shared database handles. The system database is opened on
 * first request; any other id has to be connected beforehand, or the lookups give null. A
 * generation counter moves whenever the project connection is set, replaced or dropped.
 */
#include "dataservice/connect_manager.h"

#include <baseclass/fun.h>

CConnectManager* CConnectManager::m_pInstance = nullptr;
long CConnectManager::m_nProjectGeneration = 0;

CConnectManager::CConnectManager() = default;
CConnectManager::~CConnectManager() {
    // The counter is static and outlives this object, so ending with a project still connected has
    // to count as a disconnect.
    if (m_connections.count(CKwDataBase::ProjectData)) ++m_nProjectGeneration;
}

CConnectManager* CConnectManager::Instance() {
    if (!m_pInstance) m_pInstance = new CConnectManager;
    return m_pInstance;
}

void CConnectManager::Release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

CString CConnectManager::GetSysDataFilePath() { return KwMfc::Fun::GetSysDataPath() + L"\\sysdata\\KwSysData.kwdb"; }

BOOL CConnectManager::ConnectDataBase(int id, const CString& path) {
    auto connection = std::make_unique<CConnect_sqlite>();
    // Only the project database is opened for writing; every other id is read-only.
    CSQLiteDatabase::OpenMode mode = id == CKwDataBase::ProjectData ? CSQLiteDatabase::ReadWrite
                                                                    : CSQLiteDatabase::ReadOnly;
    if (!connection->ConnectBase(path, mode)) {
        m_error = connection->GetLastError();
        return FALSE;
    }
    // Reached only after a successful open, so a failed attempt leaves the connection already
    // under this id in place.
    m_connections[id] = std::move(connection);
    if (id == CKwDataBase::ProjectData) ++m_nProjectGeneration;
    m_error.Empty();
    return TRUE;
}

BOOL CConnectManager::DisConnectDataBase(int id) {
    if (m_connections.erase(id) == 0) {
        m_error.Format(L"no database is connected under id %d", id);
        return FALSE;
    }
    if (id == CKwDataBase::ProjectData) ++m_nProjectGeneration;
    m_error.Empty();
    return TRUE;
}

CString CConnectManager::GetFilePath(int id) const {
    auto it = m_connections.find(id);
    return it == m_connections.end() ? CString() : it->second->GetFilePath();
}

CConnect_sqlite* CConnectManager::GetConnect(int id) {
    auto it = m_connections.find(id);
    if (it != m_connections.end()) return it->second.get();
    if (id != CKwDataBase::SysData || !ConnectDataBase(id, GetSysDataFilePath())) return nullptr;
    return m_connections[id].get();
}

std::shared_ptr<CSQLiteDatabase> CConnectManager::GetDataBase(int id) {
    // A caller that keeps the returned handle keeps the database object alive even after the id is
    // disconnected.
    CConnect_sqlite* connection = GetConnect(id);
    return connection ? connection->GetDataBase() : nullptr;
}
