#include "controls/dialog_choose_file.h"

#include "frame/module_instance.h"
#include "resources/resource.h"

#include <baseclass/fun.h>
#include <logicdata/message_box.h>
#include <logicdata/resource_override.h>

BEGIN_MESSAGE_MAP(CDialog_ChooseFile, CDialog)
    ON_NOTIFY(HDN_ITEMDBLCLICKW, IDC_CHOOSE_FILE_LIST, &CDialog_ChooseFile::OnHeaderDoubleClick)
    ON_NOTIFY(NM_DBLCLK, IDC_CHOOSE_FILE_LIST, &CDialog_ChooseFile::OnDoubleClick)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CHOOSE_FILE_LIST, &CDialog_ChooseFile::OnItemChanged)
    ON_CBN_SELCHANGE(IDC_CHOOSE_FILE_TYPE, &CDialog_ChooseFile::OnTypeChanged)
END_MESSAGE_MAP()

CDialog_ChooseFile::CDialog_ChooseFile(CWnd* parent) : CDialog(IDD_CHOOSE_FILE, parent) {}

CDialog_ChooseFile::~CDialog_ChooseFile() = default;

int CDialog_ChooseFile::ChooseFile(FileInfo info, CString& name) {
    m_info = info;
    if (DoModal() != IDOK) return 0;
    name = m_strChosen;
    return 1;
}

INT_PTR CDialog_ChooseFile::DoModal() {
    UIFunction::KWMfc_ResourceOverride scope(frame::ModuleInstance());
    return CDialog::DoModal();
}

void CDialog_ChooseFile::DoDataExchange(CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_CHOOSE_FILE_LIST, m_listFiles);
    DDX_Control(dx, IDC_CHOOSE_FILE_TYPE, m_comboType);
    DDX_Control(dx, IDC_CHOOSE_FILE_NAME, m_editName);
    DDX_Control(dx, IDC_CHOOSE_FILE_FOLDER, m_editFolder);
}

BOOL CDialog_ChooseFile::OnInitDialog() {
    CDialog::OnInitDialog();
    SetWindowText(m_info.strCaption);
    m_editFolder.SetWindowText(m_info.strFolder);
    if (!InitExtComboBox(m_info.strExtSpec)) return FALSE;
    KwMfc::Fun::SplitCString(m_info.strForbidNames, L';', m_forbidden);
    InitFileListCtrl();
    return TRUE;
}

int CDialog_ChooseFile::InitExtComboBox(const CString& types) {
    CStringArray parts;
    KwMfc::Fun::SplitCString(types, L'|', parts);
    if (parts.GetSize() != 2) {
        UIFunction::KWMessageBox(L"文件类型传入出错," + types, L"", 0);
        return 0;
    }
    m_comboType.SetDataList(parts[1]);
    m_comboType.SetValue(parts[0]);
    return 1;
}

int CDialog_ChooseFile::InitFileListCtrl() {
    CString pattern = m_info.strFolder + L"\\*" + m_comboType.GetValue();
    m_listFiles.DeleteAllItems();
    WIN32_FIND_DATAW found;
    HANDLE search = ::FindFirstFileW(pattern, &found);
    if (search == INVALID_HANDLE_VALUE) return 1;
    int position = 0;
    do {
        // Folders ("." and ".." among them) are never files to choose.
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) continue;
        m_listFiles.InsertItem(position++, found.cFileName);
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return 1;
}

int CDialog_ChooseFile::CheckFileValid(const CString& name) {
    for (INT_PTR i = 0; i < m_forbidden.GetSize(); ++i) {
        if (m_forbidden[i].CompareNoCase(name) == 0) {
            UIFunction::KWMessageBox(m_info.strForbidMsg, L"", 0);
            return 0;
        }
    }
    return 1;
}

void CDialog_ChooseFile::OnOK() {
    CString name;
    CString typed = m_editName.GetWindowText();
    typed.Trim();
    if (!typed.IsEmpty()) {
        // A typed name stands for the listed file of that name.
        for (int i = 0; i < m_listFiles.GetItemCount() && name.IsEmpty(); ++i)
            if (m_listFiles.GetItemText(i, 0).CompareNoCase(typed) == 0) name = m_listFiles.GetItemText(i, 0);
    } else {
        POSITION position = m_listFiles.GetFirstSelectedItemPosition();
        if (position) name = m_listFiles.GetItemText(m_listFiles.GetNextSelectedItem(position), 0);
    }
    if (name.IsEmpty()) {
        UIFunction::KWMessageBox(L"请先选择文件", L"", 0);
        return;
    }
    if (!CheckFileValid(name)) return;
    m_strChosen = name;
    EndDialog(IDOK);
}

void CDialog_ChooseFile::OnItemChanged(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    if (change->iItem >= 0 && (change->uNewState & LVIS_SELECTED))
        m_editName.SetWindowText(m_listFiles.GetItemText(change->iItem, 0));
    *result = 0;
}

void CDialog_ChooseFile::OnDoubleClick(NMHDR* header, LRESULT* result) {
    const auto* activate = reinterpret_cast<const NMITEMACTIVATE*>(header);
    *result = 0;
    if (activate->iItem < 0) return;
    CString name = m_listFiles.GetItemText(activate->iItem, 0);
    if (!CheckFileValid(name)) return;
    m_strChosen = name;
    OnOK();
}

void CDialog_ChooseFile::OnHeaderDoubleClick(NMHDR*, LRESULT* result) {
    *result = 0;
    OnOK();
}

void CDialog_ChooseFile::OnTypeChanged() { InitFileListCtrl(); }
