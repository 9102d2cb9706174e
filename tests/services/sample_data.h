// The sample databases that the fixture builder makes: their folder, read
// once at start (KW_SYSDATA_PATH names it), and a test's view of it.
#pragma once

#include <mfc/afx.h>

#include <dataservice/connect_manager.h>
#include <projectdb/project_var.h>

inline const CString& SampleFolder() {
    static const CString folder = [] {
        wchar_t path[MAX_PATH] = L"";
        GetEnvironmentVariableW(L"KW_SYSDATA_PATH", path, MAX_PATH);
        return CString(path);
    }();
    return folder;
}

// Makes the sample folder the system-data folder while it lives, and closes
// every database when it ends.
class SampleData {
public:
    SampleData() { SetEnvironmentVariableW(L"KW_SYSDATA_PATH", SampleFolder()); }
    ~SampleData() {
        CProjectVar::Release();
        CConnectManager::Release();
    }
    SampleData(const SampleData&) = delete;
    SampleData& operator=(const SampleData&) = delete;

    // Opens a sample project (such as L"ProjectA") for reading.
    bool open(const wchar_t* project) {
        return CProjectVar::Instance()->OpenProject(SampleFolder() + L"\\projects\\" + project + L".kwdb");
    }
};
