// The launcher of the rebar unit-weight dialog.
#include "frame/globel_function.h"
#include "frame/opener.h"
#include "rebar_dialogs/dlg_weight.h"

namespace Globel_Function {

int GetGJ_WeightDlg(CWnd* parent) {
    return frame::OpenDialog<CDlgWeight>([](CDlgWeight&) {}, [](CDlgWeight&) {}, parent);
}

}  // namespace Globel_Function
