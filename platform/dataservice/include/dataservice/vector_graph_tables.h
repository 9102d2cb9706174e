// The rebar illustrations of the system database: drawings by kind and index
// (SysVectorGraph_Gj) and by id (SysVectorGraph_Graphics). The buffer a
// question gives belongs to the table object and lives until the object ends
// or answers its next question.
#pragma once

#include "dataservice/export.h"

#include <mfc/cstring.h>

#include <vector>

class KWDATASERVICE_API CAccessSysData_VectorGraph_GjTable {
public:
    // Non-zero when the drawing of (kind, index) exists: the buffer and its
    // length (null and 0 for a row stored without a drawing). Otherwise both
    // are left as they were.
    BOOL GetVectorGraph(int kind, int index, BYTE*& buffer, int& length);

private:
    std::vector<BYTE> m_buffer;
};

// The same table, as the wire-mesh chooser asks it (the drawing id first).
class KWDATASERVICE_API CSysDataVectorGraphGjOpr {
public:
    BOOL GetVectorGraph(int id, int index, BYTE*& buffer, int& length);

private:
    CAccessSysData_VectorGraph_GjTable m_table;
};

class KWDATASERVICE_API CAccessSysData_VectorGraph_GraphicsTable {
public:
    // Non-zero when the drawing of that id exists, as above.
    BOOL GetVectorGraph_VectorID(int id, BYTE*& buffer, int& length);

private:
    std::vector<BYTE> m_buffer;
};
