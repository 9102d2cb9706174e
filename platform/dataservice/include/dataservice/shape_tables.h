// The shape tables of the system database: the shape library (SysSteelDiagram)
// and the vector diagrams by rebar standard mode (SysCsfVectorDiagram).
// Drawings come back as new buffers that the caller frees with delete[].
#pragma once

#include <dataservice/export.h>

#include <mfc/cstring.h>

class CAccessSysData_SteelDiagramTable {
public:
    // Non-zero when the shape has a drawing, with the buffer and its length.
    // A missing shape, an empty drawing or a database that cannot answer
    // leaves both untouched.
    KWDATASERVICE_API BOOL GetSteeldiagram(int id, BYTE*& buffer, int& length);
    // How many times GetSteeldiagram has asked the database in this process:
    // the caches of drawings are measured by it.
    KWDATASERVICE_API static long GetDrawingReads();
};

class CAccessSysData_CsfvectordiagramTable {
public:
    // Non-zero, with the name, when the diagram of that number has a name in
    // the standard mode; otherwise the name is left as it was.
    KWDATASERVICE_API BOOL GetVectorName(int gangJinMode, int id, CString& name);
    // Non-zero when the diagram exists for the component type and the
    // standard mode: the buffer and its length, or null and 0 for a diagram
    // stored without a drawing. Otherwise both are left as they were.
    KWDATASERVICE_API BOOL GetVectorGraph(int id, int comType, int gangJinMode, BYTE*& buffer, int& length);
};
