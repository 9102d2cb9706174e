#include "support/sample_data.h"

#include <dataservice/connect_manager.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

namespace kwtest {

namespace {
// Read before any test can change the setting.
const CString g_sampleFolder = [] {
    wchar_t path[MAX_PATH] = L"";
    GetEnvironmentVariableW(L"KW_SYSDATA_PATH", path, MAX_PATH);
    return CString(path);
}();
}  // namespace

const CString& SampleFolder() { return g_sampleFolder; }

SampleData::SampleData(const wchar_t* project) {
    SetEnvironmentVariableW(L"KW_SYSDATA_PATH", g_sampleFolder);
    if (project) {
        EXPECT_TRUE(Open(project)) << "the sample project " << project << " did not open";
    }
}

SampleData::~SampleData() {
    CProjectVar::Release();
    CConnectManager::Release();
}

bool SampleData::Open(const wchar_t* project) {
    return CProjectVar::Instance()->OpenProject(g_sampleFolder + L"\\projects\\" + project + L".kwdb");
}

SampleProjectCopy::SampleProjectCopy(const wchar_t* project) {
    wchar_t folder[MAX_PATH], file[MAX_PATH];
    GetTempPathW(MAX_PATH, folder);
    GetTempFileNameW(folder, L"kwp", 0, file);
    m_path = file;
    EXPECT_TRUE(CopyFileW(g_sampleFolder + L"\\projects\\" + project + L".kwdb", m_path, FALSE))
        << "the sample project " << project << " was not copied";
    EXPECT_TRUE(CProjectVar::Instance()->OpenProject(m_path)) << "the copy of " << project << " did not open";
}

SampleProjectCopy::~SampleProjectCopy() {
    CProjectVar::Release();
    CConnectManager::Release();
    DeleteFileW(m_path);
}

}  // namespace kwtest
