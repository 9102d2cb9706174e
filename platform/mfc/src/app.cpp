/*
 * Runs the application's life around a single CWinApp, which its constructor records in g_app.
 * AfxWinMain needs that object to exist already, so it is built before entry, typically as a
 * global; it receives the start-up values before InitInstance runs. Run then pumps messages until
 * WM_QUIT, and ExitInstance supplies the return value whether or not InitInstance succeeded.
 */
#include "mfc/app.h"

#include "mfc/module.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(LPCWSTR appName) : m_strAppName(appName) { g_app = this; }

CWinApp::~CWinApp() {
    if (g_app == this) g_app = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run() {
    MSG msg{};
    for (;;) {
        // Peeking without removing detects an empty queue, so temporary wrappers are freed just
        // before GetMessageW blocks and not between queued messages.
        if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) AfxDeleteTempObjects();
        if (::GetMessageW(&msg, nullptr, 0, 0) <= 0) break;
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
    }
    m_nExitCode = int(msg.wParam);
    return ExitInstance();
}

int CWinApp::ExitInstance() { return m_nExitCode; }

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->m_pMainWnd : nullptr; }

const wchar_t* AfxGetAppName() {
    if (g_app && !g_app->m_strAppName.IsEmpty()) return g_app->m_strAppName;
    static const CString programName = [] {
        wchar_t path[MAX_PATH] = L"";
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        CString name(path);
        name = name.Mid(std::max(name.ReverseFind(L'\\'), name.ReverseFind(L'/')) + 1);
        int dot = name.ReverseFind(L'.');
        // C:\bin\tool.exe gives tool; requiring dot > 0 keeps a name such as .tool whole instead
        // of cutting it to nothing.
        return dot > 0 ? name.Left(dot) : name;
    }();
    return programName;
}

int AfxMessageBox(LPCWSTR text, UINT type, UINT) {
    HWND owner = ::GetActiveWindow();
    if (!owner && AfxGetMainWnd()) owner = AfxGetMainWnd()->m_hWnd;
    return ::MessageBoxW(owner, text, AfxGetAppName(), type);
}

int AfxWinMain(HINSTANCE instance, LPWSTR cmdLine, int cmdShow) {
    CWinApp* app = AfxGetApp();
    if (!app) return -1;
    AfxSetInstanceHandle(instance);
    AfxSetResourceHandle(instance);
    app->m_hInstance = instance;
    app->m_lpCmdLine = cmdLine;
    app->m_nCmdShow = cmdShow;
    if (!app->InitInstance()) {
        if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd) app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    return app->Run();
}
