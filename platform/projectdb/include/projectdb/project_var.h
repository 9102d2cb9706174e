// The project-database library's process-wide project state.
#pragma once

#include "projectdb/export.h"

#include <mfc/cstring.h>

class KWPROJECTDB_API CProjectVar {
public:
    // Created on first use.
    static CProjectVar* Instance();
    // Deletes the object when it exists; harmless when it never did.
    static void Release();
    static BOOL Exists() { return m_pInstance != nullptr; }

    virtual ~CProjectVar();

    // Opens a project database file as the open project (database id 2) for
    // reading and writing; on failure the project open before stays open and
    // the reason is in CConnectManager::GetLastError.
    BOOL OpenProject(const CString& path);
    void CloseProject();
    // Opens another project file (database id 5) read-only, for the tables
    // that read another project; on failure the one open before stays open.
    BOOL OpenExternProject(const CString& path);
    void CloseExternProject();

    // 1 means "draw no annotation labels"; 0 unless set.
    int GetRunMode() const { return m_runMode; }
    void SetRunMode(int mode) { m_runMode = mode; }

private:
    CProjectVar();
    CProjectVar(const CProjectVar&) = delete;
    CProjectVar& operator=(const CProjectVar&) = delete;

    static CProjectVar* m_pInstance;
    int m_runMode = 0;
};
