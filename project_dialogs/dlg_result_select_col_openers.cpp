// The launcher of the result-column chooser.
#include "frame/globel_function.h"
#include "frame/opener.h"
#include "project_dialogs/dlg_result_select_col.h"

namespace Globel_Function {

int GetResult_SelectColDlg() {
    return frame::OpenDialog<CDlg_Result_SelectCol>([](CDlg_Result_SelectCol&) {}, [](CDlg_Result_SelectCol&) {},
                                                    nullptr);
}

}  // namespace Globel_Function
