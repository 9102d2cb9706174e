/*
 * Reads shape drawings on demand and keeps them in two maps, one keyed by number and one by text.
 * A request for a customised drawing first lets followProject drop entries of an earlier project;
 * then the map is tried, then the database, and a drawing that was found is stored. A shape
 * without a drawing is not stored, so the next request asks the database again. Removed entries
 * move to m_retired, and FreeDiagrams frees these together with the maps.
 */
#include "diagrams/steel_diagram_manager.h"

#include "frame/unload_releases.h"

#include <dataservice/connect_manager.h>
#include <dataservice/shape_tables.h>
#include <projectdb/customize_steel_diagram_table.h>

#include <memory>

namespace {
const frame::UnloadRelease g_release(frame::kReleaseShapeDrawings, &CSteeldiagramManager::Release);

// A CMemFile does not free a buffer that was attached to it, so the bytes are detached and freed
// here; deleting the file alone would leak them. The file must not be null.
void freeFile(CMemFile* file) {
    delete[] file->Detach();
    delete file;
}
}  // namespace

CSteeldiagramManager* CSteeldiagramManager::m_pInstance = nullptr;

CSteeldiagramManager* CSteeldiagramManager::Instance() {
    if (!m_pInstance) m_pInstance = new CSteeldiagramManager;
    return m_pInstance;
}

void CSteeldiagramManager::Release() {
    delete m_pInstance;
    // Cleared so that a later Instance call builds a new cache instead of returning the deleted
    // one.
    m_pInstance = nullptr;
}

// The generation is taken at construction, so the first followProject call acts only if the
// project has changed since then.
CSteeldiagramManager::CSteeldiagramManager()
    : m_mapDiagrams(10), m_mapCsDiagrams(10), m_nProjectGeneration(CConnectManager::GetProjectGeneration()) {
    // The table size has to be set while the map is still empty.
    m_mapDiagrams.InitHashTable(17);
    m_mapCsDiagrams.InitHashTable(17);
}

CSteeldiagramManager::~CSteeldiagramManager() { FreeDiagrams(); }

// Takes the buffer over: freeFile later releases it with delete[], so it must come from new[]. The
// grow size of 0 keeps the file on this fixed buffer.
CMemFile* CSteeldiagramManager::makeFile(BYTE* buffer, int length) {
    auto file = new CMemFile(1024);
    file->Attach(buffer, UINT(length), 0);
    return file;
}

CMemFile* CSteeldiagramManager::GetDiagramFile(int id) {
    const BOOL customised = CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(id);
    if (customised) followProject();
    CMemFile* file = nullptr;
    if (m_mapDiagrams.Lookup(id, file)) return file;
    BYTE* buffer = nullptr;
    int length = 0;
    if (customised) {
        CAccessProject_CustomizeSteelDiagramTable table;
        std::unique_ptr<CSQLDataSet> rows(table.GetDataSet());
        using Fields = CProject_CustomizeSteelDiagramTable::CFieldInfo;
        // GetSteelData wants the text id, so the rows, counted from 1, are searched for the log id
        // first. The first matching row with data wins; one whose read fails or gives no bytes is
        // passed over and the search goes on.
        for (int row = 1; rows && row <= rows->GetRowCount(); ++row) {
            if (rows->GetAsInteger(Fields::log_id, row) != id) continue;
            buffer = nullptr;
            length = 0;
            if (!table.GetSteelData(rows->GetAsString(Fields::id, row), buffer, length)) continue;
            if (length > 0) break;
            delete[] buffer;
            buffer = nullptr;
        }
        if (!buffer) return nullptr;
    } else if (!CAccessSysData_SteelDiagramTable().GetSteeldiagram(id, buffer, length) || length <= 0) {
        // The buffer may be set although its length is 0, so it is freed here; deleting a null
        // pointer does nothing.
        delete[] buffer;
        return nullptr;
    }
    file = makeFile(buffer, length);
    m_mapDiagrams.SetAt(id, file);
    return file;
}

void CSteeldiagramManager::PreloadDiagramFiles(const std::vector<int>& figures) {
    // A few shapes are read one by one; a pass over the library pays from a handful on.
    constexpr size_t kFewShapes = 8;
    std::vector<int> missing;
    CMemFile* file = nullptr;
    // Customised ids are left out because only GetDiagramFile follows a project change for them.
    // An id listed twice is also collected twice.
    for (int id : figures)
        if (id > 0 && !CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(id) && !m_mapDiagrams.Lookup(id, file))
            missing.push_back(id);
    // Example: of ten uncached or cached figures with three already in the map, seven are missing;
    // that is below eight, so nothing is read here and GetDiagramFile fetches each when asked.
    if (missing.size() < kFewShapes) return;
    std::vector<CAccessSysData_SteelDiagramTable::Drawing> drawings;
    CAccessSysData_SteelDiagramTable().GetSteeldiagrams(missing, drawings);
    for (const auto& drawing : drawings) {
        // A drawing whose id is already in the map must not replace the entry: the file stored
        // there would be lost to FreeDiagrams. The spare buffer is freed instead.
        if (m_mapDiagrams.Lookup(drawing.id, file)) {
            delete[] drawing.buffer;
            continue;
        }
        m_mapDiagrams.SetAt(drawing.id, makeFile(drawing.buffer, drawing.length));
    }
}

CMemFile* CSteeldiagramManager::GetCsDiagramFile(const CString& name) {
    // Every text key belongs to a project, so this check runs for each request, before the map is
    // trusted.
    followProject();
    CMemFile* file = nullptr;
    if (m_mapCsDiagrams.Lookup(name, file)) return file;
    BYTE* buffer = nullptr;
    int length = 0;
    if (!CAccessProject_CustomizeSteelDiagramTable().GetSteelData(name, buffer, length) || length <= 0) {
        delete[] buffer;
        return nullptr;
    }
    file = makeFile(buffer, length);
    m_mapCsDiagrams.SetAt(name, file);
    return file;
}

int CSteeldiagramManager::RemoveCsDiagramFile(const CString& name) {
    CMemFile* file = nullptr;
    if (!m_mapCsDiagrams.Lookup(name, file)) return 0;
    m_mapCsDiagrams.RemoveKey(name);
    retire(file);
    return 1;
}

// The two entries hold separate file objects, so both are retired. A log id outside the customised
// range is ignored, which keeps a system drawing of that number cached.
void CSteeldiagramManager::RemoveCsDiagram(const CString& name, int logId) {
    RemoveCsDiagramFile(name);
    CMemFile* file = nullptr;
    if (CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(logId) && m_mapDiagrams.Lookup(logId, file)) {
        m_mapDiagrams.RemoveKey(logId);
        retire(file);
    }
}

void CSteeldiagramManager::RemoveAllCsDiagrams() {
    // The ids are collected first and removed after the walk, so that the map does not change
    // while GetNextAssoc is stepping through it.
    std::vector<int> logIds;
    POSITION pos = m_mapDiagrams.GetStartPosition();
    while (pos) {
        int id = 0;
        CMemFile* file = nullptr;
        m_mapDiagrams.GetNextAssoc(pos, id, file);
        if (CAccessProject_CustomizeSteelDiagramTable::IsCustomizeId(id)) {
            logIds.push_back(id);
            retire(file);
        }
    }
    for (int id : logIds) m_mapDiagrams.RemoveKey(id);
    pos = m_mapCsDiagrams.GetStartPosition();
    while (pos) {
        CString name;
        CMemFile* file = nullptr;
        m_mapCsDiagrams.GetNextAssoc(pos, name, file);
        retire(file);
    }
    // The text-keyed map holds customised drawings only, so it can be emptied at once.
    m_mapCsDiagrams.RemoveAll();
}

// Ends the life of every file handed out so far, so no borrower may still be reading. A file is
// either in a map or in m_retired, since retiring goes with removing its key; none is freed twice.
void CSteeldiagramManager::FreeDiagrams() {
    POSITION pos = m_mapDiagrams.GetStartPosition();
    while (pos) {
        int id = 0;
        CMemFile* file = nullptr;
        m_mapDiagrams.GetNextAssoc(pos, id, file);
        freeFile(file);
    }
    pos = m_mapCsDiagrams.GetStartPosition();
    while (pos) {
        CString name;
        CMemFile* file = nullptr;
        m_mapCsDiagrams.GetNextAssoc(pos, name, file);
        freeFile(file);
    }
    for (CMemFile* file : m_retired) freeFile(file);
    m_retired.clear();
    m_mapDiagrams.RemoveAll();
    m_mapCsDiagrams.RemoveAll();
}

void CSteeldiagramManager::followProject() {
    const long generation = CConnectManager::GetProjectGeneration();
    // Only a difference counts, not its direction.
    if (generation == m_nProjectGeneration) return;
    m_nProjectGeneration = generation;
    RemoveAllCsDiagrams();
}

void CSteeldiagramManager::retire(CMemFile* file) {
    if (file) m_retired.push_back(file);
}
