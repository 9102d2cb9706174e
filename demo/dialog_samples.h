// The library's dialogs as the demo opens them: each on sample data, with a
// line that tells what the dialog answered.
#pragma once

#include <mfc/afx.h>

#include <vector>

namespace demo {

struct DialogSample {
    UINT command;                  // its item of the menu "对话框"
    const wchar_t* screenshotName;  // its screenshot in the tour
    CString (*open)(CWnd* parent);  // runs it; what it answered
};

const std::vector<DialogSample>& DialogSamples();

}  // namespace demo
