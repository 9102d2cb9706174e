// The library's dialogs and windows as the demo opens them, each on sample
// data. The main window lists them in its menus (one popup per menu name,
// in the order the names first appear) and the tour opens each and saves its
// screenshots. Each subsystem keeps its samples in a file of its own
// (frame_samples.cpp, diagram_samples.cpp, control_samples.cpp, ...) and
// joins the lists in samples.cpp.
#pragma once

#include <mfc/afx.h>

#include <vector>

namespace demo {

// A modal dialog of the library. The tour saves its screenshot while it runs
// and then cancels it.
struct DialogSample {
    const wchar_t* menu;            // the popup it is listed in, such as "对话框(&D)"
    const wchar_t* item;            // its menu item
    const wchar_t* screenshot;      // its screenshot in the tour
    CString (*open)(CWnd* parent);  // runs it; a line that tells what it answered
};

// One screenshot of a sample window: what is done to the window first (null:
// nothing), then the file it is saved to.
struct WindowShot {
    void (*prepare)(CWnd* window);
    const wchar_t* screenshot;
};

// A window of the demo's own that shows one of the library's controls as a
// host places it; the window deletes itself when it is closed.
struct WindowSample {
    const wchar_t* menu;
    const wchar_t* item;
    // Opens the window; null, with the reason in error, when it cannot be made.
    CWnd* (*open)(CWnd* owner, CString& error);
    std::vector<WindowShot> shots;
};

// The samples of each subsystem.
std::vector<DialogSample> FrameDialogSamples();
std::vector<WindowSample> DiagramWindowSamples();
std::vector<WindowSample> ControlWindowSamples();
std::vector<DialogSample> RebarDialogSamples();
std::vector<WindowSample> RebarWindowSamples();
std::vector<DialogSample> ShapeDialogSamples();
std::vector<WindowSample> ShapeWindowSamples();
std::vector<WindowSample> ProjectWindowSamples();
std::vector<WindowSample> ParameterGridWindowSamples();
std::vector<DialogSample> ParmControlDialogSamples();
std::vector<DialogSample> ProjectSelectionDialogSamples();
std::vector<WindowSample> ProjectSelectionWindowSamples();

// All of them, in menu order.
const std::vector<DialogSample>& DialogSamples();
const std::vector<WindowSample>& WindowSamples();

}  // namespace demo
