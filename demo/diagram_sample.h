// The parametric diagram view as a host shows it: the stirrup 4201 of the
// sample shape library with its parameters, editable in place.
#pragma once

#include <mfc/afx.h>

namespace demo {

// Opens the sample window (it deletes itself when closed); null, with the
// reason in `error`, when the shape cannot be read.
CWnd* OpenDiagramSample(CWnd* owner, CString& error);

// Clicks the text of the sample's parameter, which opens its in-place editor.
void ClickSampleParameter(CWnd* window, const CString& name);

}  // namespace demo
