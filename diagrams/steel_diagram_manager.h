// The process-wide cache of rebar-shape drawings.
//
// Each drawing is read from its database once per key and wrapped in a
// CMemFile that reads the blob in place; every caller gets the same file
// object and must neither delete nor close it. System shapes are keyed by
// figure number; a customised shape of the open project by its numeric log
// id (GetDiagramFile) or by its text id (GetCsDiagramFile), as two entries.
//
// Customised drawings belong to one project: the cache forgets them (both
// kinds of entry) when the open project changes, and an owner that replaced
// or deleted customised shapes tells it so. A forgotten file is not freed:
// whoever borrowed it may go on reading it until the cache is released.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>
#include <mfc/file.h>
#include <mfc/map.h>

#include <vector>

class KWCOMMONUI_API CSteeldiagramManager {
public:
    static CSteeldiagramManager* m_pInstance;

    // Created on first use.
    static CSteeldiagramManager* Instance();
    // Frees every drawing (module unload); harmless when never created.
    static void Release();

    CSteeldiagramManager();
    virtual ~CSteeldiagramManager();
    CSteeldiagramManager(const CSteeldiagramManager&) = delete;
    CSteeldiagramManager& operator=(const CSteeldiagramManager&) = delete;

    // The drawing of a figure number or of a customised shape's log id; null
    // when the shape has none.
    CMemFile* GetDiagramFile(int id);
    // Reads the system drawings of the figure numbers that are not cached yet
    // in one pass, so that a list of many shapes opens without one database
    // question per shape; GetDiagramFile then finds them cached.
    void PreloadDiagramFiles(const std::vector<int>& figures);
    // The drawing of a customised shape by its text id; null when it has none.
    CMemFile* GetCsDiagramFile(const CString& name);
    // Forgets the name's entry; 1 when there was one, else 0.
    int RemoveCsDiagramFile(const CString& name);
    // Forgets both entries of one customised shape (after it was deleted).
    void RemoveCsDiagram(const CString& name, int logId);
    // Forgets every customised entry (after the project's shapes were replaced).
    void RemoveAllCsDiagrams();
    // Frees every drawing, forgotten ones included, and empties the cache.
    void FreeDiagrams();

private:
    CMemFile* makeFile(BYTE* buffer, int length);
    // Forgets the customised entries when the open project is another one
    // than the one they were read from.
    void followProject();
    void retire(CMemFile* file);

    CMap<int, int, CMemFile*, CMemFile*> m_mapDiagrams;
    CMap<CString, const CString&, CMemFile*, CMemFile*> m_mapCsDiagrams;
    // Files no longer reachable by key, kept for their borrowers.
    std::vector<CMemFile*> m_retired;
    long m_nProjectGeneration = 0;
};
