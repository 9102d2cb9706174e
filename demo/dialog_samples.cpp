#include "dialog_samples.h"

#include "demo_resource.h"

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

const std::vector<DialogSample>& DialogSamples() {
    static const std::vector<DialogSample> samples = {
        {ID_DEMO_DIALOG_KW_MESSAGEBOX, L"dialog_kw_messagebox.png", &openKwMessageBox},
        {ID_DEMO_DIALOG_NAMED_VALUE, L"dialog_named_value.png", &openNamedValue},
        {ID_DEMO_DIALOG_SIMPLE_TEXT, L"dialog_simple_text.png", &openSimpleText},
        {ID_DEMO_DIALOG_TEXT_MESSAGE, L"dialog_text_message.png", &openTextMessage},
    };
    return samples;
}

}  // namespace demo
