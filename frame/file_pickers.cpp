#include "frame/file_pickers.h"

#include "frame/file_picker_rules.h"
#include "frame/guarded_call.h"
#include "frame/module_instance.h"

#include <baseclass/fun.h>
#include <logicdata/message_box.h>

#include <commctrl.h>
#include <shlobj.h>
#include <shlwapi.h>

// --- CFileDialogExp ---

IMPLEMENT_DYNAMIC(CFileDialogExp, CFileDialog)

BEGIN_MESSAGE_MAP(CFileDialogExp, CFileDialog)
END_MESSAGE_MAP()

CFileDialogExp::CFileDialogExp(BOOL open, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter,
                               CWnd* parent, DWORD size)
    : CFileDialog(open, defaultExt, fileName, flags, filter, parent, size, TRUE),
      m_nViewCommand(28717),
      m_nChanges(0) {}

CFileDialogExp::~CFileDialogExp() = default;

void CFileDialogExp::OnFileNameChange() {
    CFileDialog::OnFileNameChange();
    if (m_nChanges++ > 0) return;
    HWND active = ::GetActiveWindow();
    for (HWND child = ::GetWindow(active, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = L"";
        ::GetClassNameW(child, name, 32);
        if (wcscmp(name, L"SHELLDLL_DefView") == 0) {
            ::SendMessageW(child, WM_COMMAND, WPARAM(m_nViewCommand), 0);
            break;
        }
    }
}

// --- CKWDirectoryDialog ---

CKWDirectoryDialog::CKWDirectoryDialog() = default;

INT_PTR CKWDirectoryDialog::DoModal() {
    wchar_t displayName[MAX_PATH] = L"";
    BROWSEINFOW browse{};
    browse.hwndOwner = nullptr;
    browse.pidlRoot = nullptr;
    browse.pszDisplayName = displayName;
    browse.lpszTitle = L"请选择备份文件存储路径：";
    browse.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE chosen = ::SHBrowseForFolderW(&browse);
    if (!chosen) return IDCANCEL;
    wchar_t path[MAX_PATH] = L"";
    BOOL hasPath = ::SHGetPathFromIDListW(chosen, path);
    ::CoTaskMemFree(chosen);
    if (!hasPath || path[0] == 0) return IDCANCEL;
    m_strDirPath = path;
    return IDOK;
}

// --- CKWFileDialog: the file dialog whose OK command checks the picked item ---

namespace {

class CKWFileDialog : public CFileDialog {
    DECLARE_DYNAMIC(CKWFileDialog)
public:
    CKWFileDialog(BOOL open, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter)
        : CFileDialog(open, defaultExt, fileName, flags, filter, nullptr) {}

    BOOL OnInitDialog() override;
    void OnInitDone() override;

    CString m_strDefExt;
    int m_bCancelEnabled = 1;
    CString m_strPickedPath;
    CString m_strPickedName;
    int m_bCheckOn = 0;
    CString m_strFolderMsg;

protected:
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNAMIC(CKWFileDialog, CFileDialog)

BEGIN_MESSAGE_MAP(CKWFileDialog, CFileDialog)
END_MESSAGE_MAP()

// The visible dialog's procedure before ours; one such dialog runs at a time.
WNDPROC g_previousProc = nullptr;

const int kShellViewContainer = 1121;
const int kFileNameBox = 1148;
// The log level of faults while the dialog checks its OK command.
const int kFileDialogFaultLevel = 1001;

CString itemText(HWND list, int item) {
    wchar_t text[MAX_PATH] = L"";
    LVITEMW request{};
    request.iSubItem = 0;
    request.pszText = text;
    request.cchTextMax = MAX_PATH;
    ::SendMessageW(list, LVM_GETITEMTEXTW, WPARAM(item), LPARAM(&request));
    return text;
}

// The full path of a list item, from the dialog's current folder and the
// item's ID list (the item's data); the folder and the text as a fallback.
CString itemPath(HWND dialog, HWND list, int item) {
    CString path;
    LVITEMW request{};
    request.mask = LVIF_PARAM;
    request.iItem = item;
    ::SendMessageW(list, LVM_GETITEMW, 0, LPARAM(&request));
    auto child = reinterpret_cast<PCUITEMID_CHILD>(request.lParam);
    int size = int(::SendMessageW(dialog, CDM_GETFOLDERIDLIST, 0, 0));
    if (child && size > 0) {
        void* folderList = ::CoTaskMemAlloc(size_t(size));
        if (folderList && ::SendMessageW(dialog, CDM_GETFOLDERIDLIST, WPARAM(size), LPARAM(folderList)) > 0) {
            IShellFolder* desktop = nullptr;
            if (SUCCEEDED(::SHGetDesktopFolder(&desktop))) {
                IShellFolder* folder = nullptr;
                if (FAILED(desktop->BindToObject(static_cast<PCUIDLIST_RELATIVE>(folderList), nullptr, IID_IShellFolder,
                                                 reinterpret_cast<void**>(&folder)))) {
                    folder = desktop;
                    folder->AddRef();
                }
                STRRET name{};
                wchar_t* text = nullptr;
                if (SUCCEEDED(folder->GetDisplayNameOf(child, SHGDN_FORPARSING, &name)) &&
                    SUCCEEDED(::StrRetToStrW(&name, child, &text))) {
                    path = text;
                    ::CoTaskMemFree(text);
                }
                folder->Release();
                desktop->Release();
            }
        }
        ::CoTaskMemFree(folderList);
    }
    if (path.IsEmpty()) {
        wchar_t folder[MAX_PATH] = L"";
        if (::SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, LPARAM(folder)) > 0)
            path = CString(folder) + L"\\" + itemText(list, item);
    }
    return path;
}

// The file list of the shell view container.
HWND fileList(HWND dialog) {
    HWND container = ::GetDlgItem(dialog, kShellViewContainer);
    return container ? ::FindWindowExW(container, nullptr, WC_LISTVIEWW, nullptr) : nullptr;
}

// The list item the typed name stands for: the first whose text equals it
// (without case), selected; -1 when none does.
int findTypedItem(HWND list, const CString& typed) {
    CStringArray listed;
    int count = int(::SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) listed.Add(itemText(list, i));
    int found = frame::FindListedName(typed, listed);
    if (found >= 0) {
        LVITEMW state{};
        state.state = state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(list, LVM_SETITEMSTATE, WPARAM(found), LPARAM(&state));
    }
    return found;
}

// Whether the OK command is to be swallowed: the item it confirms is a
// folder and the dialog has a folder message (which is then shown).
bool refusesFolder(HWND dialog, CString& step) {
    step = L"1";
    auto* picker = dynamic_cast<CKWFileDialog*>(CWnd::FromHandlePermanent(::GetDlgItem(dialog, 0)));
    step = L"2";
    if (!picker || !picker->m_bCheckOn) return false;
    HWND list = fileList(dialog);
    if (!list) return false;
    step = L"3";
    HWND nameBox = ::GetDlgItem(dialog, kFileNameBox);
    if (!nameBox) return false;
    step = L"4";
    int item = -1;
    wchar_t typed[MAX_PATH] = L"";
    ::GetWindowTextW(nameBox, typed, MAX_PATH);
    if (typed[0]) {
        item = findTypedItem(list, typed);
        if (item < 0) return false;  // a name of the user's own: the dialog judges it
    }
    step = L"5";
    if (item < 0) {
        if (::SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) != 1) return false;
        item = int(::SendMessageW(list, LVM_GETNEXTITEM, WPARAM(-1), LVNI_SELECTED));
    }
    CString path = itemPath(dialog, list, item);
    DWORD attributes = path.IsEmpty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(path);
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY)) return false;
    step = L"6";
    picker->m_strPickedPath = path;
    picker->m_strPickedName = itemText(list, item);
    UIFunction::KWMessageBox(picker->m_strFolderMsg, L"", 0);
    return true;
}

LRESULT CALLBACK checkingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK && HIWORD(wParam) == 0) {
        CString step = L"1";
        const bool refused = GuardedCall(
            GuardedFault([&] { return L"Error:CKWFileDialog打开文件出错,Step=" + step; }, kFileDialogFaultLevel),
            [&] { return refusesFolder(dialog, step); }, [] { return false; });
        if (refused) return 0;
    }
    return ::CallWindowProcW(g_previousProc, dialog, message, wParam, lParam);
}

BOOL CKWFileDialog::OnInitDialog() {
    CFileDialog::OnInitDialog();
    if (HWND cancel = ::GetDlgItem(::GetParent(m_hWnd), IDCANCEL))
        ::EnableWindow(cancel, m_bCancelEnabled ? TRUE : FALSE);
    return TRUE;
}

void CKWFileDialog::OnInitDone() {
    HWND dialog = ::GetParent(m_hWnd);
    g_previousProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&checkingProc)));
}

}  // namespace

// --- CKWFileDialogEx ---

CKWFileDialogEx::CKWFileDialogEx() = default;
CKWFileDialogEx::CKWFileDialogEx(const CKWFileDialogEx& other) = default;
CKWFileDialogEx& CKWFileDialogEx::operator=(const CKWFileDialogEx& other) = default;
CKWFileDialogEx::~CKWFileDialogEx() = default;

int CKWFileDialogEx::GetFilePath(FileDialogInfo info, CString& path) {
    CKWFileDialog dialog(info.bOpen, info.strDefExt, info.strInitFileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         info.lpszFilter);
    dialog.m_ofn.lpstrTitle = info.strTitle.IsEmpty() ? nullptr : info.strTitle.GetString();
    dialog.m_ofn.Flags |= OFN_EXPLORER;
    if (!info.strFolderMsg.IsEmpty()) {
        dialog.m_strFolderMsg = info.strFolderMsg;
        dialog.m_bCheckOn = 1;
    }
    dialog.m_strDefExt = info.strDefExt;
    dialog.m_bCancelEnabled = info.bCancelEnabled;
    if (info.strInitFolder.IsEmpty()) {
        CString sysData = KwMfc::Fun::GetSysDataPath(frame::ModuleInstance());
        ::CreateDirectoryW(sysData + L"\\工程库", nullptr);
        info.strInitFolder = frame::DefaultPickerFolder(sysData);
        ::CreateDirectoryW(info.strInitFolder, nullptr);
    }
    dialog.m_ofn.lpstrInitialDir = info.strInitFolder.GetString();

    for (;;) {
        if (dialog.DoModal() != IDOK) return 0;
        frame::PickedFile file = frame::ResolvePickedFile(
            {dialog.GetPathName(), dialog.GetFileTitle(), dialog.GetFileName(), dialog.GetFileExt()},
            dialog.m_strPickedPath, dialog.m_strPickedName, info.strDefExt);
        if (frame::IsRefusedFileName(info.strRefusedNames, file.title, file.name)) continue;
        m_strExt = file.extension;
        m_strTitle = file.title;
        path = file.path;
        return 1;
    }
}

int CKWFileDialogEx::GetFileTitle(CString& title) {
    if (m_strTitle.IsEmpty()) return 0;
    title = m_strTitle;
    return 1;
}

int CKWFileDialogEx::GetFileExt(CString& extension) {
    if (m_strExt.IsEmpty()) return 0;
    extension = m_strExt;
    return 1;
}
