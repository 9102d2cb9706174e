// CWinApp: the program object of a host built on the layer.
#pragma once

#include "wnd.h"

class MFC_API CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCWSTR appName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance();
    // Runs the message loop until WM_QUIT; returns ExitInstance's code.
    virtual int Run();
    virtual int ExitInstance();

    CWnd* m_pMainWnd = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPWSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    CString m_strAppName;
    int m_nExitCode = 0;
};

MFC_API CWinApp* AfxGetApp();
MFC_API CWnd* AfxGetMainWnd();
// The application object's name, or the program's file name without its
// extension when there is no application object or it has no name.
MFC_API const wchar_t* AfxGetAppName();

// A system message box owned by the active window (else the main window),
// with the application's name as caption; returns the button pressed.
MFC_API int AfxMessageBox(LPCWSTR text, UINT type = MB_OK, UINT helpId = 0);

// The program's entry: initialises the application object and runs it.
MFC_API int AfxWinMain(HINSTANCE instance, LPWSTR cmdLine, int cmdShow);
