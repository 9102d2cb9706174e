// The open project as the component views see it.
#pragma once

#include "projectdb/export.h"

class KWPROJECTDB_API CVOComponentManager {
public:
    // Created on first use.
    static CVOComponentManager* Instance();
    // Deletes the object when it exists.
    static void Release();

    // The open project's rebar standard mode (0 the 03G generation, 1 11G,
    // above 1 later ones), read as CAccessProject_ProjectInfoTable reads it:
    // 0 when no project is open or the project holds no valid mode.
    int GetProjectGangJinMode() const;

private:
    CVOComponentManager() = default;
    CVOComponentManager(const CVOComponentManager&) = delete;
    CVOComponentManager& operator=(const CVOComponentManager&) = delete;

    static CVOComponentManager* m_pInstance;
};
