#include "frame/file_picker_rules.h"

#include <baseclass/fun.h>

namespace frame {

bool IsRefusedFileName(const CString& refusedNames, const CString& title, const CString& name) {
    CStringArray refused;
    KwMfc::Fun::SplitCString(refusedNames, L'|', refused);
    for (INT_PTR i = 0; i < refused.GetSize(); ++i)
        if (refused[i].CompareNoCase(title) == 0 || refused[i].CompareNoCase(name) == 0) return true;
    return false;
}

int FindListedName(const CString& typed, const CStringArray& listed) {
    for (INT_PTR i = 0; i < listed.GetSize(); ++i)
        if (listed[i].CompareNoCase(typed) == 0) return int(i);
    return -1;
}

CString DefaultPickerFolder(const CString& sysDataPath) { return sysDataPath + L"\\工程库" + L"\\CAD2012"; }

PickedFile ResolvePickedFile(const PickedFile& fromDialog, const CString& pickedPath, const CString& pickedName,
                             const CString& defaultExtension) {
    PickedFile file = fromDialog;
    if (file.path.IsEmpty()) file.path = pickedPath;
    if (file.title.IsEmpty()) file.title = pickedName;
    if (file.name.IsEmpty()) file.name = pickedName + defaultExtension;
    if (file.extension.IsEmpty()) file.extension = defaultExtension;
    return file;
}

}  // namespace frame
