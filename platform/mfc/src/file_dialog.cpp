#include "mfc/file_dialog.h"

#include "mfc/exceptions.h"
#include "modal_owner.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

BEGIN_MESSAGE_MAP(CFileDialog, CDialog)
END_MESSAGE_MAP()

namespace {

// Room for a long multiple selection: the folder and every name, each
// ended by '\0', and the closing '\0'.
constexpr size_t kFileBufferLength = 65536;

// "a|*.a|b|*.b||" in the system's form: every '|' becomes '\0', and the
// list ends with two '\0' whether or not the caller closed it.
std::wstring systemFilter(LPCWSTR filter) {
    std::wstring out(filter);
    std::replace(out.begin(), out.end(), L'|', L'\0');
    out.push_back(L'\0');
    return out;
}

// The chosen full paths from the buffer. One file: its full path. Several:
// the folder, then each name, every part ended by '\0'; nFileOffset then
// points past the folder's '\0'.
std::vector<CString> chosenPaths(const OPENFILENAMEW& ofn) {
    const wchar_t* buffer = ofn.lpstrFile;
    if (ofn.nFileOffset == 0 || buffer[ofn.nFileOffset - 1] != L'\0') return {CString(buffer)};
    CString folder(buffer);
    if (folder.Right(1) != L"\\") folder += L"\\";
    std::vector<CString> paths;
    for (const wchar_t* name = buffer + ofn.nFileOffset; *name; name += wcslen(name) + 1)
        paths.push_back(folder + name);
    return paths;
}

CString nameOf(const CString& path) { return path.Mid(path.ReverseFind(L'\\') + 1); }

// The position of the dot before the extension in a file name, or -1.
int extensionDot(const CString& name) { return name.ReverseFind(L'.'); }

}  // namespace

CFileDialog::CFileDialog(BOOL open, LPCWSTR defaultExt, LPCWSTR fileName, DWORD flags, LPCWSTR filter, CWnd* parent,
                         DWORD size, BOOL)
    : CDialog(0, parent), m_ofn{}, m_bOpenFileDialog(open), m_fileBuffer(kFileBufferLength, L'\0') {
    if (defaultExt) m_defaultExt = defaultExt[0] == L'.' ? defaultExt + 1 : defaultExt;
    if (filter) m_filter = systemFilter(filter);
    if (fileName) wcsncpy(m_fileBuffer.data(), fileName, m_fileBuffer.size() - 1);
    m_ofn.lStructSize = size ? size : DWORD(sizeof(OPENFILENAMEW));
    m_ofn.lpstrFilter = filter ? m_filter.c_str() : nullptr;
    m_ofn.nFilterIndex = 1;
    m_ofn.lpstrFile = m_fileBuffer.data();
    m_ofn.nMaxFile = DWORD(m_fileBuffer.size());
    m_ofn.lpstrDefExt = defaultExt ? m_defaultExt.c_str() : nullptr;
    m_ofn.Flags = flags;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
    m_chosen.clear();
    m_ofn.hwndOwner = mfc_internal::modalOwner(m_pParentWnd);
    m_ofn.Flags |= OFN_EXPLORER | OFN_ENABLEHOOK;
    m_ofn.lpfnHook = &CFileDialog::hookProc;
    m_ofn.lCustData = reinterpret_cast<LPARAM>(this);
    const BOOL confirmed = m_bOpenFileDialog ? ::GetOpenFileNameW(&m_ofn) : ::GetSaveFileNameW(&m_ofn);
    if (!confirmed) {
        if (DWORD error = ::CommDlgExtendedError()) {
            CString text;
            text.Format(L"CFileDialog: the system refused the dialog (common dialog error 0x%04lX)", error);
            OutputDebugStringW(text);
        }
        return IDCANCEL;
    }
    m_chosen = chosenPaths(m_ofn);
    return IDOK;
}

UINT_PTR CALLBACK CFileDialog::hookProc(HWND child, UINT message, WPARAM, LPARAM lParam) {
    try {
        if (message == WM_INITDIALOG) {
            const auto* ofn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
            auto* dialog = reinterpret_cast<CFileDialog*>(ofn->lCustData);
            dialog->SubclassWindow(child);
            return dialog->OnInitDialog();
        }
        if (message != WM_NOTIFY) return 0;
        auto* dialog = dynamic_cast<CFileDialog*>(CWnd::FromHandlePermanent(child));
        if (!dialog) return 0;
        switch (reinterpret_cast<const NMHDR*>(lParam)->code) {
        case CDN_INITDONE: dialog->OnInitDone(); break;
        case CDN_SELCHANGE: dialog->OnFileNameChange(); break;
        default: break;
        }
    } catch (CException* e) {
        // An exception must not cross the common dialog's frames.
        OutputDebugStringW(e->GetMessageText(L"unhandled exception in a file dialog hook").GetString());
        e->Delete();
    }
    return 0;
}

BOOL CFileDialog::OnInitDialog() { return CDialog::OnInitDialog(); }

void CFileDialog::OnInitDone() {}

void CFileDialog::OnFileNameChange() {}

CString CFileDialog::GetPathName() const { return m_chosen.empty() ? CString() : m_chosen.front(); }

CString CFileDialog::GetFileName() const { return nameOf(GetPathName()); }

CString CFileDialog::GetFileTitle() const {
    const CString name = GetFileName();
    const int dot = extensionDot(name);
    return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFileExt() const {
    const CString name = GetFileName();
    const int dot = extensionDot(name);
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

POSITION CFileDialog::GetStartPosition() const {
    return m_chosen.empty() ? nullptr : reinterpret_cast<POSITION>(size_t(1));
}

CString CFileDialog::GetNextPathName(POSITION& position) const {
    const size_t index = reinterpret_cast<size_t>(position) - 1;
    if (!position || index >= m_chosen.size()) AfxThrowInvalidArgException();
    position = index + 1 < m_chosen.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return m_chosen[index];
}
