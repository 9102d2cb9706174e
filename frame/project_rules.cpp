// What the library reads of the open project: its rebar standard mode, the
// quota-rule and bill-rule ini files it names, and the quota and bill
// libraries it names.
#include "frame/globel_function.h"
#include "frame/rule_files.h"

#include <dataservice/connect_manager.h>
#include <logicdata/message_box.h>
#include <projectdb/project_info_table.h>

namespace {

using NameGetter = BOOL (CAccessProject_ProjectInfoTable::*)(CString&);

// A file that the project names by a name of its own, in a folder of the
// system data; the message says that the project names no usable file.
struct ProjectFile {
    NameGetter name;
    const wchar_t* folder;
    const wchar_t* extension;
    const wchar_t* missingMessage;
};

const ProjectFile kQuotaRules{&CAccessProject_ProjectInfoTable::GetProjectDERuleFileName, frame::kQuotaRuleFolder, L"",
                              L"指定定额计算规则路径找不到!"};
const ProjectFile kBillRules{&CAccessProject_ProjectInfoTable::GetProjectQDRuleFileName, frame::kBillRuleFolder, L"",
                             L"指定清单计算规则路径找不到!"};
const ProjectFile kQuotaLibrary{&CAccessProject_ProjectInfoTable::GetProjectDEBaseName, frame::kQuotaLibraryFolder,
                                frame::kLibraryExtension, L"指定定额库路径找不到!"};
const ProjectFile kBillLibrary{&CAccessProject_ProjectInfoTable::GetProjectQDBaseName, frame::kBillLibraryFolder,
                               frame::kLibraryExtension, L"指定清单库路径找不到!"};

void reportMissing(const ProjectFile& file) { UIFunction::KWMessageBox(file.missingMessage, CString(), 0); }

// The name the project gives the file; false when it gives none: no
// project is open or it has no entry (for a rule file, an empty one too).
bool projectFileName(const ProjectFile& file, CString& name) {
    return (CAccessProject_ProjectInfoTable().*file.name)(name);
}

// The path of the file of that name; false, with the message shown, for a
// name that would lead out of the folder.
bool filePath(const ProjectFile& file, const CString& name, CString& path) {
    if (frame::SysDataFilePath(file.folder, name, file.extension, path)) return true;
    reportMissing(file);
    return false;
}

// The path of the file the project names; false, with the message shown,
// when the project names none or a name that would lead out of the folder.
bool projectFilePath(const ProjectFile& file, CString& path) {
    CString name;
    if (!projectFileName(file, name)) {
        reportMissing(file);
        return false;
    }
    return filePath(file, name, path);
}

int setRule(const ProjectFile& file, int section, int key, const CString& value) {
    CString path;
    if (!projectFilePath(file, path)) return 0;
    return frame::WriteRuleValue(path, section, key, value) ? 1 : 0;
}

CString getRule(const ProjectFile& file, int section, int key) {
    CString path;
    return projectFilePath(file, path) ? frame::ReadRuleValue(path, section, key) : CString();
}

// A project whose library entry is there but empty leaves the connection as
// it is; one without the entry is reported. Connecting replaces the library
// open under the id only once the new file is open, so a file that cannot be
// opened leaves the old library in place.
int reconnect(const ProjectFile& file, int databaseId) {
    CString name;
    if (!projectFileName(file, name)) {
        reportMissing(file);
        return 0;
    }
    if (name.IsEmpty()) return 1;
    CString path;
    if (!filePath(file, name, path)) return 0;
    CConnectManager* connections = CConnectManager::Instance();
    if (path == connections->GetFilePath(databaseId)) return 1;
    if (!connections->ConnectDataBase(databaseId, path)) {
        reportMissing(file);
        return 0;
    }
    return 1;
}

int gangJinMode() {
    int mode = 0;  // a failed read leaves 0: the 03G generation
    CAccessProject_ProjectInfoTable().GetProject_GangJinMode(mode);
    return mode;
}

}  // namespace

namespace Globel_Function {

int Is11G() { return gangJinMode() == 1 ? 1 : 0; }
int IsGreaterThan03G() { return gangJinMode() > 0 ? 1 : 0; }

int SetDERuleInfo(int section, int key, const CString& value) { return setRule(kQuotaRules, section, key, value); }
int SetQDRuleInfo(int section, int key, const CString& value) { return setRule(kBillRules, section, key, value); }
CString GetDERuleInfo(int section, int key) { return getRule(kQuotaRules, section, key); }
CString GetQDRuleInfo(int section, int key) { return getRule(kBillRules, section, key); }

int ReConnectDEDataBase() { return reconnect(kQuotaLibrary, CKwDataBase::DEData); }
int ReConnectQDDataBase() { return reconnect(kBillLibrary, CKwDataBase::QDData); }

}  // namespace Globel_Function
