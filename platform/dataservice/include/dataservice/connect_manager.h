// The process-wide connections, one per database id.
#pragma once

#include "connect_sqlite.h"

#include <map>
#include <memory>

class CKwDataBase {
public:
    enum DataBaseName {
        SysData = 1,            // the system database (connected on first use)
        ProjectData = 2,        // the open project
        DEData = 3,             // the quota (norm) library
        QDData = 4,             // the bill library
        ExternProjectData = 5,  // another project file, read
    };
};

class KWDATASERVICE_API CConnectManager {
public:
    static CConnectManager* Instance();
    static void Release();

    // The system database: the system-data folder + "\sysdata\KwSysData.kwdb".
    static CString GetSysDataFilePath();

    // Opens the file under the id; the open project for reading and writing,
    // every other database read-only, and no file is created. On failure the
    // database open before stays open.
    BOOL ConnectDataBase(int id, const CString& path);
    // 0 when nothing was open under the id.
    BOOL DisConnectDataBase(int id);
    // The path open under the id, or "".
    CString GetFilePath(int id) const;
    // The connection under the id, or null. The system database is connected
    // on first use.
    CConnect_sqlite* GetConnect(int id);
    // The database under the id, or null.
    std::shared_ptr<CSQLiteDatabase> GetDataBase(int id);

    // Changes whenever a project is opened or closed (also by the release of
    // the manager), so that what was read from one project is not taken for
    // another's; kept for the whole process.
    static long GetProjectGeneration() { return m_nProjectGeneration; }

    // Why the last call failed.
    const CString& GetLastError() const { return m_error; }

private:
    CConnectManager();
    ~CConnectManager();
    CConnectManager(const CConnectManager&) = delete;
    CConnectManager& operator=(const CConnectManager&) = delete;

    static CConnectManager* m_pInstance;
    static long m_nProjectGeneration;
    std::map<int, std::unique_ptr<CConnect_sqlite>> m_connections;
    CString m_error;
};
