// The forms of a welded wire mesh and their parameter strings, free of windows.
#pragma once

#include <mfc/array.h>
#include <mfc/cstring.h>

#include <vector>

namespace diagrams {

struct MeshForm {
    CString text;  // "W-1", "W-2", ...
    int graphId;   // the drawing's id in the mode's drawing table
};

// Mode 0: W-1 to W-7 on drawings 50651 to 50657; any other mode: W-1 to W-10
// on drawings 55901 to 55910.
std::vector<MeshForm> MeshFormsOf(int mode);
// The index of the form whose text is the given one; 0 when none is.
int MeshFormIndexOf(const std::vector<MeshForm>& forms, const CString& form);

// Parameter strings: "name$value;" items. Items without exactly one "$" are skipped.
void ParseMeshParameters(const CString& parameters, CStringArray& names, CStringArray& values);
CString MeshParameterString(const CStringArray& names, const CStringArray& values);

}  // namespace diagrams
