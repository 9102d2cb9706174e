// The launcher of the wire-mesh chooser.
#include "diagrams/dialog_choose_wp.h"
#include "frame/globel_function.h"
#include "frame/opener.h"

namespace Globel_Function {

// The first callback hands the inputs to the dialog, the second copies its results into the same
// form and parameters, which thus serve both ways.
int GetWPChooseDlg(int mode, CString& form, CString& parameters, CWnd* parent) {
    return frame::OpenDialog<CDialog_ChooseWP>(
        [&](CDialog_ChooseWP& dialog) { dialog.SetInitInfo(mode, form, parameters); },
        [&](CDialog_ChooseWP& dialog) { dialog.GetResultInfo(form, parameters); }, parent);
}

}  // namespace Globel_Function
