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

}  // namespace kwtest
