// The demo host: loads the library, registers its callbacks and shows a main
// window. With --tour FOLDER it opens what the library offers on sample data,
// saves a screenshot of each into the folder, prints the folder and exits.
#include "diagram_sample.h"
#include "dialog_samples.h"
#include "grid_sample.h"
#include "host_callbacks.h"
#include "main_window.h"
#include "modal_screenshot.h"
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
        failures += diagramShot(folder);
        failures += gridShot(folder);
        wprintf(L"screenshots: %ls\n", folder.c_str());
        fflush(stdout);
        return failures;
    }

    // Opens the dialog on its sample data; its screenshot is taken while it
    // runs, and then it is cancelled.
    int dialogShot(const DialogSample& sample, const std::wstring& folder) {
        std::wstring path = folder + L"\\" + sample.screenshotName;
        ModalScreenshot screenshot(path);
        sample.open(m_pMainWnd);
        if (screenshot.Saved()) return 0;
        fwprintf(stderr, L"could not save %ls\n", path.c_str());
        return 1;
    }

    // The stirrup of the sample shape library in its parameter view.
    int diagramShot(const std::wstring& folder) {
        CString error;
        CWnd* window = OpenDiagramSample(m_pMainWnd, error);
        if (!window) {
            fwprintf(stderr, L"diagram sample: %ls\n", error.GetString());
            return 1;
        }
        settle();
        int failures = shot(window->m_hWnd, folder, L"diagram_stirrup_4201.png");
        // The same view with the in-place editor open on H.
        ClickSampleParameter(window, L"H");
        settle();
        failures += shot(window->m_hWnd, folder, L"diagram_stirrup_4201_edit.png");
        window->DestroyWindow();
        return failures;
    }

    // The component-parameter grid on its sample parameters, then with the
    // pick list of a yes/no parameter open.
    int gridShot(const std::wstring& folder) {
        CWnd* window = OpenGridSample(m_pMainWnd);
        if (!window) {
            fwprintf(stderr, L"grid sample: the window could not be made\n");
            return 1;
        }
        settle();
        int failures = shot(window->m_hWnd, folder, L"grid_component_parameters.png");
        EditSampleParameter(window, L"sfjm");
        settle();
        failures += shot(window->m_hWnd, folder, L"grid_component_parameters_edit.png");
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
