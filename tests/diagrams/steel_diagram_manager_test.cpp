// The cache of shape drawings over the sample system database and the sample
// projects: what it reads, what it shares and what it forgets.
#include "support/sample_data.h"

#include <diagrams/steel_diagram_manager.h>
#include <frame/unload_releases.h>

#include <dataservice/shape_tables.h>
#include <projectdb/customize_steel_diagram_table.h>
#include <vectorview/graphic_document.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

long systemReads() { return CAccessSysData_SteelDiagramTable::GetDrawingReads(); }
long projectReads() { return CAccessProject_CustomizeSteelDiagramTable::GetDrawingReads(); }

// A fresh cache over the samples, released at the end as the unload does.
struct Cache : ::testing::Test {
    kwtest::SampleData data{L"ProjectA"};
    CSteeldiagramManager* cache = CSteeldiagramManager::Instance();
    ~Cache() override { CSteeldiagramManager::Release(); }
};

TEST_F(Cache, ASystemDrawingIsReadOnceAndShared) {
    const long before = systemReads();
    CMemFile* first = cache->GetDiagramFile(4201);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->GetLength(), 0u);
    EXPECT_EQ(cache->GetDiagramFile(4201), first);
    EXPECT_EQ(systemReads() - before, 1);

    // Every reader of the shared file gets the whole drawing.
    CGraphicDocument one, two;
    ASSERT_TRUE(one.OpenDocument(first));
    ASSERT_TRUE(two.OpenDocument(first));
    EXPECT_EQ(one.GetDrawableObjs().GetSize(), two.GetDrawableObjs().GetSize());
    EXPECT_GT(two.GetDrawableObjs().GetSize(), 0);
}

TEST_F(Cache, AShapeWithoutADrawingGivesNullAndCachesNothing) {
    for (int id : {4299, 9999}) {
        const long before = systemReads();
        EXPECT_EQ(cache->GetDiagramFile(id), nullptr) << id;
        EXPECT_EQ(cache->GetDiagramFile(id), nullptr) << id;
        EXPECT_EQ(systemReads() - before, 2) << id;
    }
}

TEST_F(Cache, APreloadReadsManyDrawingsInOnePassAndTheyAreTheSame) {
    const std::vector<int> ids{1001, 2101, 4001, 4101, 4200, 4201, 4209, 4210, 4221, 4299};
    CMemFile* cachedBefore = cache->GetDiagramFile(4201);
    const long before = systemReads();
    cache->PreloadDiagramFiles(ids);
    EXPECT_EQ(cache->GetDiagramFile(4201), cachedBefore);
    for (int id : ids) {
        if (id == 4299) continue;
        CMemFile* file = cache->GetDiagramFile(id);
        ASSERT_NE(file, nullptr) << id;
        BYTE* buffer = nullptr;
        int length = 0;
        ASSERT_TRUE(CAccessSysData_SteelDiagramTable().GetSteeldiagram(id, buffer, length));
        std::unique_ptr<BYTE[]> owned(buffer);
        EXPECT_EQ(std::vector<BYTE>(file->GetBufferPtr(), file->GetBufferPtr() + file->GetLength()),
                  std::vector<BYTE>(buffer, buffer + length))
            << id;
    }
    // The nine not cached were asked for once, in the pass; then one check each above.
    EXPECT_EQ(systemReads() - before, 9 + 9);
    EXPECT_EQ(cache->GetDiagramFile(4299), nullptr);
}

TEST_F(Cache, ACustomisedShapeByNameAndByLogIdIsCachedTwice) {
    CMemFile* byName = cache->GetCsDiagramFile(L"Z1");
    CMemFile* byLogId = cache->GetDiagramFile(10000005);
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byLogId, nullptr);
    EXPECT_NE(byName, byLogId);
    EXPECT_EQ(byName->GetLength(), byLogId->GetLength());
    // Z2 has no drawing, by either key.
    EXPECT_EQ(cache->GetDiagramFile(10000006), nullptr);
    EXPECT_EQ(cache->GetCsDiagramFile(L"Z2"), nullptr);
    EXPECT_EQ(cache->GetCsDiagramFile(L"z1"), nullptr);
    EXPECT_NE(cache->GetDiagramFile(10000007), nullptr);
}

TEST_F(Cache, RemovingANameReadsItAgainButKeepsTheLogIdEntryAndTheOldFile) {
    EXPECT_EQ(cache->RemoveCsDiagramFile(L"Z1"), 0);
    CMemFile* old = cache->GetCsDiagramFile(L"Z1");
    CMemFile* byLogId = cache->GetDiagramFile(10000005);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(cache->RemoveCsDiagramFile(L"Z1"), 1);
    EXPECT_EQ(cache->RemoveCsDiagramFile(L"Z1"), 0);

    const long before = projectReads();
    CMemFile* again = cache->GetCsDiagramFile(L"Z1");
    EXPECT_EQ(projectReads() - before, 1);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(cache->GetDiagramFile(10000005), byLogId);
    // The borrower of the forgotten file can still read it.
    CGraphicDocument document;
    EXPECT_TRUE(document.OpenDocument(old));
}

TEST_F(Cache, CustomisedEntriesAreForgottenWhenTheProjectChangesOrIsReplaced) {
    CMemFile* system = cache->GetDiagramFile(4201);
    CMemFile* byName = cache->GetCsDiagramFile(L"Z1");
    CMemFile* byLogId = cache->GetDiagramFile(10000005);
    ASSERT_NE(byName, nullptr);
    ASSERT_NE(byLogId, nullptr);

    // Project B has no customised shapes: neither key finds the old drawing.
    ASSERT_TRUE(data.Open(L"ProjectB"));
    EXPECT_EQ(cache->GetCsDiagramFile(L"Z1"), nullptr);
    EXPECT_EQ(cache->GetDiagramFile(10000005), nullptr);
    const long systemBefore = systemReads();
    EXPECT_EQ(cache->GetDiagramFile(4201), system);
    EXPECT_EQ(systemReads(), systemBefore);
    // Borrowed files stay readable until the cache is released.
    CGraphicDocument document;
    EXPECT_TRUE(document.OpenDocument(byName));
    EXPECT_TRUE(document.OpenDocument(byLogId));

    // Back in project A, and after its shapes were replaced, both are read again.
    ASSERT_TRUE(data.Open(L"ProjectA"));
    const long before = projectReads();
    ASSERT_NE(cache->GetCsDiagramFile(L"Z1"), nullptr);
    ASSERT_NE(cache->GetDiagramFile(10000005), nullptr);
    cache->RemoveAllCsDiagrams();
    ASSERT_NE(cache->GetCsDiagramFile(L"Z1"), nullptr);
    ASSERT_NE(cache->GetDiagramFile(10000005), nullptr);
    EXPECT_EQ(projectReads() - before, 4);
    EXPECT_EQ(cache->GetDiagramFile(4201), system);
}

TEST_F(Cache, ADeletedShapeLosesBothEntries) {
    cache->GetCsDiagramFile(L"Z1");
    cache->GetDiagramFile(10000005);
    cache->GetDiagramFile(10000007);
    cache->RemoveCsDiagram(L"Z1", 10000005);
    const long before = projectReads();
    cache->GetCsDiagramFile(L"Z1");
    cache->GetDiagramFile(10000005);
    cache->GetDiagramFile(10000007);
    EXPECT_EQ(projectReads() - before, 2);
}

TEST(CacheUnload, TheModulesUnloadReleasesTheCache) {
    kwtest::SampleData data;
    ASSERT_NE(CSteeldiagramManager::Instance()->GetDiagramFile(4201), nullptr);
    frame::RunUnloadReleases();
    EXPECT_EQ(CSteeldiagramManager::m_pInstance, nullptr);
}

}  // namespace
