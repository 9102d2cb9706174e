// Loads and unloads the library the way a host does, without linking to it.
#include <mfc/afx.h>
#include <projectdb/project_var.h>

#include <gtest/gtest.h>

namespace {

const wchar_t kLibrary[] = L"KwCommonUI18_x64.dll";

LRESULT CALLBACK hostTipProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool inChain(HMODULE module) {
    for (CDynLinkLibrary* lib = AfxGetModuleState()->m_pFirstLibrary; lib; lib = lib->m_pNextDLL)
        if (lib->m_hModule == module) return true;
    return false;
}

// Runs first, before any load of the library has registered "ZTitleTip".
TEST(ModuleLoadTest, ClassTheHostRegisteredFirstStaysUnchanged) {
    WNDCLASSW mine{};
    mine.lpfnWndProc = hostTipProc;
    mine.hInstance = GetModuleHandleW(nullptr);
    mine.lpszClassName = L"ZTitleTip";
    ASSERT_TRUE(RegisterClassW(&mine));
    HMODULE library = LoadLibraryW(kLibrary);
    ASSERT_NE(library, nullptr);
    WNDCLASSW found{};
    ASSERT_TRUE(GetClassInfoW(GetModuleHandleW(nullptr), L"ZTitleTip", &found));
    EXPECT_EQ(found.lpfnWndProc, &hostTipProc);
    EXPECT_EQ(found.style, 0u);
    FreeLibrary(library);
    UnregisterClassW(L"ZTitleTip", GetModuleHandleW(nullptr));
}

TEST(ModuleLoadTest, LoadRegistersTheClassesAndJoinsTheChain) {
    HMODULE library = LoadLibraryW(kLibrary);
    ASSERT_NE(library, nullptr);

    struct Expected {
        const wchar_t* name;
        HINSTANCE instance;
        UINT style;
        UINT_PTR brush;
    };
    const Expected classes[] = {
        {L"CVectorView", library, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 5},
        {L"CGridCtrl", library, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW, 5},
        {L"ZTitleTip", GetModuleHandleW(nullptr), CS_SAVEBITS, COLOR_INFOBK + 1},
    };
    for (const Expected& e : classes) {
        WNDCLASSW wc{};
        ASSERT_TRUE(GetClassInfoW(e.instance, e.name, &wc)) << e.name;
        EXPECT_EQ(wc.style, e.style) << e.name;
        EXPECT_EQ(reinterpret_cast<UINT_PTR>(wc.hbrBackground), e.brush) << e.name;
        EXPECT_EQ(wc.cbClsExtra, 0) << e.name;
        EXPECT_EQ(wc.cbWndExtra, 0) << e.name;
        EXPECT_EQ(wc.lpszMenuName, nullptr) << e.name;
    }
    WNDCLASSW view{};
    GetClassInfoW(library, L"CVectorView", &view);
    EXPECT_EQ(view.hCursor, LoadCursorW(nullptr, IDC_ARROW));

    // A dialog item of the library's class can be created with the library's instance.
    HWND item = CreateWindowExW(0, L"CGridCtrl", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, library, nullptr);
    EXPECT_NE(item, nullptr);
    DestroyWindow(item);

    EXPECT_TRUE(inChain(library));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION), library);

    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_EQ(GetModuleHandleW(kLibrary), nullptr);
    EXPECT_FALSE(inChain(library));
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION), nullptr);
}

TEST(ModuleLoadTest, SecondLoadFindsTheClassesAndStillSucceeds) {
    for (int round = 0; round < 2; ++round) {
        HMODULE library = LoadLibraryW(kLibrary);
        ASSERT_NE(library, nullptr) << "load " << round;
        WNDCLASSW wc{};
        EXPECT_TRUE(GetClassInfoW(library, L"CVectorView", &wc));
        EXPECT_TRUE(GetClassInfoW(GetModuleHandleW(nullptr), L"ZTitleTip", &wc));
        ASSERT_TRUE(FreeLibrary(library));
    }
}

TEST(ModuleLoadTest, UnloadReleasesOnlyWhatExists) {
    // Never touched: the unload releases nothing and does not fail.
    ASSERT_FALSE(CProjectVar::Exists());
    HMODULE library = LoadLibraryW(kLibrary);
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_FALSE(CProjectVar::Exists());

    // The project library's state is released at the library's unload.
    library = LoadLibraryW(kLibrary);
    ASSERT_NE(library, nullptr);
    CProjectVar::Instance();
    ASSERT_TRUE(FreeLibrary(library));
    EXPECT_FALSE(CProjectVar::Exists());
}

TEST(ModuleLoadTest, ResourceScopeOfTheHostIsKeptAcrossLoadAndUnload) {
    HINSTANCE host = AfxGetResourceHandle();
    HMODULE library = LoadLibraryW(kLibrary);
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(AfxGetResourceHandle(), host);
    FreeLibrary(library);
    EXPECT_EQ(AfxGetResourceHandle(), host);
}

}  // namespace
