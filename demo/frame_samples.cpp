#include "samples.h"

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

}  // namespace

std::vector<DialogSample> FrameDialogSamples() {
    const wchar_t* const menu = L"对话框(&D)";
    return {
        {menu, L"五按钮提示框(&M)...", L"dialog_kw_messagebox.png", &openKwMessageBox},
        {menu, L"名称输入(&N)...", L"dialog_named_value.png", &openNamedValue},
        {menu, L"文本编辑(&T)...", L"dialog_simple_text.png", &openSimpleText},
        {menu, L"文本显示(&S)...", L"dialog_text_message.png", &openTextMessage},
    };
}

}  // namespace demo
