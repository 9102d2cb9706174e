// The component-parameter grid as a host shows it: sample parameters of
// every input mode, editable, with the last reported edit below the grid.
#pragma once

#include <mfc/afx.h>

namespace demo {

// Opens the sample window (it deletes itself when closed); null when it
// could not be made.
CWnd* OpenGridSample(CWnd* owner);

// Opens the in-place editor on the value of the sample's parameter.
void EditSampleParameter(CWnd* window, const CString& name);

}  // namespace demo
