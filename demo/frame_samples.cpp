#include "samples.h"

#include <controls/dialog_choose_file.h>
#include <frame/file_pickers.h>
#include <frame/kw_common_ui_interface.h>
#include <frame/message_dialogs.h>

namespace demo {

namespace {

CString openKwMessageBox(CWnd*) {
    int code = CKwCommonUIInterface::Instance()->ShowKwMessageBox(L"构件重名",
                                                                  L"目标楼层已有同名构件“KL1”，是否覆盖？");
    CString line;
    line.Format(L"五按钮提示框: 返回 %d", code);
    return line;
}

CString openNamedValue(CWnd* parent) {
    CString name = L"我的箍筋";
    int result = CKwCommonUIInterface::Instance()->ShowDlg(L"收藏名称设置", L"收藏名称", name, parent);
    CString line;
    line.Format(L"名称输入: 返回 %d, 名称 %s", result, name.GetString());
    return line;
}

CString openSimpleText(CWnd*) {
    CString formula = L"L1+L2+2*H";
    int result = UIFunction::GetSimTextDlg(formula, L"长度公式");
    CString line;
    line.Format(L"文本编辑: 返回 %d, 文本 %s", result, formula.GetString());
    return line;
}

CString openTextMessage(CWnd*) {
    int result = UIFunction::GetSimMsgDlg(L"4B22+2C25;A8@100/200", L"钢筋信息", 0);
    CString line;
    line.Format(L"文本显示: 返回 %d", result);
    return line;
}

// A folder of sample drawing files, made on first use.
CString sampleFileFolder() {
    wchar_t temp[MAX_PATH] = L"";
    GetTempPathW(MAX_PATH, temp);
    CString folder = CString(temp) + L"kw_demo_files";
    CreateDirectoryW(folder, nullptr);
    for (const wchar_t* name : {L"框架梁.kwjt", L"剪力墙.kwjt", L"筏板.kwjt", L"工程备份.kwdb"}) {
        HANDLE file = CreateFileW(folder + L"\\" + name, GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    return folder;
}

CString openFileChooser(CWnd*) {
    CDialog_ChooseFile::FileInfo info;
    info.strCaption = L"选择钢筋图形文件";
    info.strFolder = sampleFileFolder();
    info.strExtSpec = L".kwjt|钢筋图形\\.kwjt;工程备份\\.kwdb;";
    info.strForbidNames = L"筏板.kwjt;";
    info.strForbidMsg = L"该文件正在使用，不能选择！";
    CString name;
    int result = CDialog_ChooseFile().ChooseFile(info, name);
    CString line;
    line.Format(L"文件选择: 返回 %d, 文件 %s", result, name.GetString());
    return line;
}

CString openFilePicker(CWnd*) {
    CKWFileDialogEx picker;
    CKWFileDialogEx::FileDialogInfo info;
    info.bOpen = 1;
    info.strTitle = L"导入钢筋图形";
    info.strFolderMsg = L"请选择钢筋图形文件，不能选择文件夹！";
    info.strInitFolder = sampleFileFolder();
    info.lpszFilter = L"钢筋图形 (*.kwjt)|*.kwjt|所有文件 (*.*)|*.*||";
    info.strDefExt = L"kwjt";
    CString path;
    int result = picker.GetFilePath(info, path);
    CString line;
    line.Format(L"文件对话框: 返回 %d, 路径 %s", result, path.GetString());
    return line;
}

CString openThumbnailDialog(CWnd*) {
    CString folder = sampleFileFolder();
    CFileDialogExp dialog(TRUE, L"kwjt", nullptr, OFN_HIDEREADONLY, L"钢筋图形 (*.kwjt)|*.kwjt||");
    dialog.m_ofn.lpstrInitialDir = folder;
    INT_PTR result = dialog.DoModal();
    CString line;
    line.Format(L"缩略图文件对话框: 返回 %d, 路径 %s", int(result), dialog.GetPathName().GetString());
    return line;
}

CString openFolderBrowser(CWnd*) {
    CKWDirectoryDialog browser;
    INT_PTR result = browser.DoModal();
    CString line;
    line.Format(L"文件夹选择: 返回 %d, 文件夹 %s", int(result), browser.GetDirPath().GetString());
    return line;
}

}  // namespace

std::vector<DialogSample> FrameDialogSamples() {
    const wchar_t* const menu = L"对话框(&D)";
    return {
        {menu, L"五按钮提示框(&M)...", L"dialog_kw_messagebox.png", &openKwMessageBox},
        {menu, L"名称输入(&N)...", L"dialog_named_value.png", &openNamedValue},
        {menu, L"文本编辑(&T)...", L"dialog_simple_text.png", &openSimpleText},
        {menu, L"文本显示(&S)...", L"dialog_text_message.png", &openTextMessage},
        {menu, L"文件选择(&F)...", L"dialog_choose_file.png", &openFileChooser},
        {menu, L"导入图形文件(&I)...", L"dialog_file_picker.png", &openFilePicker},
        {menu, L"缩略图文件对话框(&H)...", L"dialog_thumbnail_files.png", &openThumbnailDialog},
        {menu, L"文件夹选择(&B)...", L"dialog_folder_browser.png", &openFolderBrowser},
    };
}

}  // namespace demo
