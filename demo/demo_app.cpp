// The demo host: loads the library, registers its callbacks and shows a main
// window. With --tour FOLDER it opens what the library offers on sample data,
// saves a screenshot of each into the folder, prints the folder and exits.
#include "host_callbacks.h"
#include "main_window.h"
#include "modal_screenshot.h"
#include "samples.h"
#include "screenshot.h"

#include <frame/kw_common_ui_interface.h>

#include <cstdio>
#include <string>

namespace demo {

namespace {

// Lets the windows paint everything that is pending.
void settle() {
    for (int round = 0; round < 20; ++round) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(25);
    }
}

}  // namespace

class CDemoApp : public CWinApp {
public:
    CDemoApp() : CWinApp(L"KwCommonUI demo") {}

    BOOL InitInstance() override {
        CKwCommonUIInterface::Instance();
        RegisterHostCallbacks();
        auto* window = new CMainWindow;
        if (!window->CreateMain()) {
            delete window;
            return FALSE;
        }
        m_pMainWnd = window;
        window->ShowWindow(SW_SHOW);
        window->UpdateWindow();
        return TRUE;
    }

    int Run() override {
        std::wstring folder = tourFolder();
        if (folder.empty()) return CWinApp::Run();
        int failures = tour(folder);
        if (m_pMainWnd) m_pMainWnd->DestroyWindow();
        return failures;
    }

private:
    std::wstring tourFolder() const {
        int argc = 0;
        wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
        std::wstring folder;
        for (int i = 1; i + 1 < argc; ++i)
            if (std::wstring(argv[i]) == L"--tour") folder = argv[i + 1];
        LocalFree(argv);
        return folder;
    }

    int tour(const std::wstring& folder) {
        CreateDirectoryW(folder.c_str(), nullptr);
        int failures = 0;
        settle();
        failures += shot(m_pMainWnd->m_hWnd, folder, L"main_window.png");
        for (const DialogSample& sample : DialogSamples()) failures += dialogShot(sample, folder);
        for (const WindowSample& sample : WindowSamples()) failures += windowShots(sample, folder);
        wprintf(L"screenshots: %ls\n", folder.c_str());
        fflush(stdout);
        return failures;
    }

    // Opens the dialog on its sample data; its screenshot is taken while it
    // runs, and then it is cancelled.
    int dialogShot(const DialogSample& sample, const std::wstring& folder) {
        std::wstring path = folder + L"\\" + sample.screenshot;
        ModalScreenshot screenshot(path);
        sample.open(m_pMainWnd);
        if (screenshot.Saved()) return 0;
        fwprintf(stderr, L"could not save %ls\n", path.c_str());
        return 1;
    }

    // Opens the window on its sample data and saves each of its shots, then closes it.
    int windowShots(const WindowSample& sample, const std::wstring& folder) {
        CString error;
        CWnd* window = sample.open(m_pMainWnd, error);
        if (!window) {
            fwprintf(stderr, L"%ls: %ls\n", sample.item, error.GetString());
            return 1;
        }
        int failures = 0;
        for (const WindowShot& step : sample.shots) {
            if (step.prepare) step.prepare(window);
            settle();
            failures += shot(window->m_hWnd, folder, step.screenshot);
        }
        window->DestroyWindow();
        return failures;
    }

    static int shot(HWND window, const std::wstring& folder, const wchar_t* name) {
        std::wstring path = folder + L"\\" + name;
        if (SaveWindowScreenshot(window, path)) return 0;
        fwprintf(stderr, L"could not save %ls\n", path.c_str());
        return 1;
    }
};

CDemoApp theApp;

}  // namespace demo

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR cmdLine, int cmdShow) {
    return AfxWinMain(instance, cmdLine, cmdShow);
}
