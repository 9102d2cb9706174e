// The launcher of the stirrup-count calculator.
#include "frame/globel_function.h"
#include "frame/opener.h"
#include "rebar_dialogs/dialog_gjjsgs.h"

namespace Globel_Function {

int GetCalGJGSDlg(CString title, CString& result, CWnd* parent) {
    return frame::OpenDialog<CDialog_Gjjsgs>([&](CDialog_Gjjsgs& dialog) { dialog.m_strTitle = title + L"计算"; },
                                             [&](CDialog_Gjjsgs& dialog) { result = dialog.m_strResult; }, parent);
}

}  // namespace Globel_Function
