/*
 * Builds the list of mesh forms for a mode, finds a form by its text, and turns parameter lists
 * into one string and back.
 */
#include "diagrams/wire_mesh_forms.h"

#include <baseclass/fun.h>

namespace diagrams {

std::vector<MeshForm> MeshFormsOf(int mode) {
    const int count = mode ? 10 : 7;
    const int first = mode ? 55901 : 50651;
    std::vector<MeshForm> forms;
    for (int k = 1; k <= count; ++k) {
        CString text;
        text.Format(L"W-%d", k);
        // The text counts from 1 and the id from first: in mode 0, k = 3 gives "W-3" on drawing
        // 50653.
        forms.push_back({text, first + k - 1});
    }
    return forms;
}

// A result of 0 means the first form, no match or an empty list, so it is no proof that the text
// was found.
int MeshFormIndexOf(const std::vector<MeshForm>& forms, const CString& form) {
    for (size_t i = 0; i < forms.size(); ++i)
        if (forms[i].text == form) return int(i);
    return 0;
}

void ParseMeshParameters(const CString& parameters, CStringArray& names, CStringArray& values) {
    names.RemoveAll();
    values.RemoveAll();
    CStringArray items;
    KwMfc::Fun::SplitCString(parameters, L';', items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        CStringArray parts;
        KwMfc::Fun::SplitCString(items[i], L'$', parts);
        if (parts.GetSize() != 2) continue;
        names.Add(parts[0]);
        values.Add(parts[1]);
    }
}

CString MeshParameterString(const CStringArray& names, const CStringArray& values) {
    CString text;
    // Stops at the shorter array; {a, b} with {1, 2} gives "a$1;b$2;".
    for (INT_PTR i = 0; i < names.GetSize() && i < values.GetSize(); ++i) text += names[i] + L"$" + values[i] + L";";
    return text;
}

}  // namespace diagrams
