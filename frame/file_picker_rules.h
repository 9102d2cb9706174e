// The checks of the file picker, apart from its windows.
#pragma once

#include <mfc/array.h>
#include <mfc/cstring.h>

namespace frame {

// Whether title or name is among the names separated by '|' (without case,
// as the file system compares names).
bool IsRefusedFileName(const CString& refusedNames, const CString& title, const CString& name);

// The position of the first listed name equal to the typed text (without
// case); -1 when none is.
int FindListedName(const CString& typed, const CStringArray& listed);

// The folder a picker starts in when the caller names none.
CString DefaultPickerFolder(const CString& sysDataPath);

// What a confirmed dialog gives, each falling back when the dialog gave
// nothing: the picked item's path and name, and the default extension.
struct PickedFile {
    CString path, title, name, extension;
};
PickedFile ResolvePickedFile(const PickedFile& fromDialog, const CString& pickedPath, const CString& pickedName,
                             const CString& defaultExtension);

}  // namespace frame
