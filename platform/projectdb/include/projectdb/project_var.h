// The project-database library's process-wide project state.
#pragma once

#include "export.h"

#include <mfc/core.h>

class KWPROJECTDB_API CProjectVar {
public:
    // Created on first use.
    static CProjectVar* Instance();
    // Deletes the object when it exists; harmless when it never did.
    static void Release();
    static BOOL Exists() { return m_pInstance != nullptr; }

    virtual ~CProjectVar();

private:
    CProjectVar();
    CProjectVar(const CProjectVar&) = delete;
    CProjectVar& operator=(const CProjectVar&) = delete;

    static CProjectVar* m_pInstance;
};
