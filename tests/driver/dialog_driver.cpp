#include "driver/dialog_driver.h"

#include <mfc/exceptions.h>
#include <mfc/wnd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <mutex>
#include <set>
#include <string>
#include <utility>

namespace kwtest {

namespace {

// Posted to the helper window after an action, with a number: when it is
// handled, every message posted before it has been handled too.
constexpr UINT kBarrierMessage = WM_APP + 0x3A1;
// Posted to the helper window with the number of the code the script hands
// over: the program's thread runs the code when it handles the message.
constexpr UINT kRunCodeMessage = WM_APP + 0x3A2;

// What the helper window shares with the script: the last barrier handled,
// and the code handed over to the program's thread with what became of it.
struct Barrier {
    std::atomic<WPARAM> handled{0};
    HANDLE signal = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    std::mutex mutex;
    WPARAM codeNumber = 0;
    std::function<void()> code;      // until the program's thread takes it, or the script withdraws it
    std::exception_ptr raised;       // what the code raised
    std::atomic<WPARAM> codeRan{0};  // the number of the last code that ran
    ~Barrier() { CloseHandle(signal); }
};
constexpr DWORD kPollMilliseconds = 10;
const wchar_t kHelperClass[] = L"KwDialogDriverHelper";

// Ends a script whose test has already failed.
struct ScriptAborted {};

std::string utf8(const CString& text) {
    int size = WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), nullptr, 0, nullptr, nullptr);
    std::string out(size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, text.GetLength(), out.data(), size, nullptr, nullptr);
    return out;
}

CString className(HWND window) {
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    return name;
}

bool isDialogClass(HWND window) { return className(window) == L"#32770"; }

// A dialog of the layer has the layer's window procedure; any other
// "#32770" window of the program is a system message box.
bool isLayerDialog(HWND window) {
    return GetWindowLongPtrW(window, GWLP_WNDPROC) == reinterpret_cast<LONG_PTR>(&AfxWndProc);
}

// The kinds of window a script waits for.
enum class WindowKind { dialog, fileDialog, folderBrowser, messageBox };

// Of the other "#32770" windows, the system's file dialog is the one with
// a file-name box, the folder browser the one with a tree of folders; the
// rest are message boxes.
constexpr int kFileNameBox = 1148;

bool hasFolderTree(HWND window) { return FindWindowExW(window, nullptr, L"SysTreeView32", nullptr) != nullptr; }

WindowKind kindOf(HWND window) {
    if (isLayerDialog(window)) return WindowKind::dialog;
    if (GetDlgItem(window, kFileNameBox)) return WindowKind::fileDialog;
    return hasFolderTree(window) ? WindowKind::folderBrowser : WindowKind::messageBox;
}

const char* nameOf(WindowKind kind) {
    switch (kind) {
    case WindowKind::dialog: return "dialog";
    case WindowKind::fileDialog: return "file dialog";
    case WindowKind::folderBrowser: return "folder browser";
    default: return "message box";
    }
}

// The MB_ button set that a set of button ids stands for.
UINT buttonFlags(const std::vector<int>& buttons) {
    struct Kind {
        std::vector<int> ids;
        UINT flags;
    };
    static const Kind kinds[] = {
        {{IDOK}, MB_OK},
        {{IDOK, IDCANCEL}, MB_OKCANCEL},
        {{IDABORT, IDRETRY, IDIGNORE}, MB_ABORTRETRYIGNORE},
        {{IDCANCEL, IDYES, IDNO}, MB_YESNOCANCEL},
        {{IDYES, IDNO}, MB_YESNO},
        {{IDCANCEL, IDRETRY}, MB_RETRYCANCEL},
        {{IDCANCEL, IDTRYAGAIN, IDCONTINUE}, MB_CANCELTRYCONTINUE},
    };
    for (const Kind& kind : kinds)
        if (kind.ids == buttons) return kind.flags;
    return MB_OK;
}

UINT iconFlags(HICON icon) {
    if (!icon) return 0;
    struct Kind {
        LPCWSTR id;
        UINT flags;
    };
    static const Kind kinds[] = {{IDI_HAND, MB_ICONHAND},
                                 {IDI_QUESTION, MB_ICONQUESTION},
                                 {IDI_EXCLAMATION, MB_ICONEXCLAMATION},
                                 {IDI_ASTERISK, MB_ICONASTERISK}};
    for (const Kind& kind : kinds)
        if (LoadIconW(nullptr, kind.id) == icon) return kind.flags;
    return 0;
}

LRESULT CALLBACK helperProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kBarrierMessage) {
        auto* barrier = reinterpret_cast<Barrier*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        barrier->handled = wParam;
        SetEvent(barrier->signal);
        return 0;
    }
    if (message == kRunCodeMessage) {
        auto* barrier = reinterpret_cast<Barrier*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        std::function<void()> code;
        {
            std::lock_guard<std::mutex> lock(barrier->mutex);
            if (barrier->codeNumber == wParam) std::swap(code, barrier->code);
        }
        if (!code) return 0;  // the script gave up waiting for it
        std::exception_ptr raised;
        try {
            code();
        } catch (...) {
            raised = std::current_exception();  // raised again on the script's thread
        }
        {
            std::lock_guard<std::mutex> lock(barrier->mutex);
            barrier->raised = raised;
        }
        barrier->codeRan = wParam;
        SetEvent(barrier->signal);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createHelperWindow(Barrier& barrier) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = helperProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kHelperClass;
    RegisterClassW(&wc);  // fails harmlessly when registered by an earlier run
    HWND helper = CreateWindowExW(0, kHelperClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    SetWindowLongPtrW(helper, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&barrier));
    return helper;
}

}  // namespace

// ---------------------------------------------------------------------------
// The shared state of one run: made on the test's thread, used by the script.

class Session {
public:
    Session(DWORD waitMilliseconds, DialogDriver::Script script)
        : m_wait(waitMilliseconds),
          m_script(std::move(script)),
          m_uiThread(GetCurrentThreadId()),
          m_helper(createHelperWindow(m_barrier)) {
        m_worker = CreateThread(nullptr, 0, &Session::workerMain, this, 0, nullptr);
    }

    // On the test's thread, once the code returned: lets the script finish
    // (answering what it still sends), then reports every failure here.
    void finish(std::vector<MessageBoxRecord>& boxes) {
        m_codeReturned = true;
        const ULONGLONG deadline = GetTickCount64() + 4ull * m_wait + 10000;
        while (m_worker) {
            DWORD waited = MsgWaitForMultipleObjects(1, &m_worker, FALSE, kPollMilliseconds, QS_ALLINPUT);
            if (waited == WAIT_OBJECT_0) break;
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            if (GetTickCount64() > deadline) giveUp("the script did not finish after the code returned");
        }
        CloseHandle(m_worker);
        m_worker = nullptr;
        closeLeftovers();
        DestroyWindow(m_helper);
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const std::string& failure : m_failures) ADD_FAILURE() << failure;
        boxes = m_boxes;
    }

    // ---- for the script's thread ----

    [[noreturn]] void abort(const std::string& failure) {
        fail(failure);
        throw ScriptAborted{};
    }

    // The next window of the code that the script does not know yet; a
    // window of another kind, or with another caption, fails the run.
    HWND waitForWindow(WindowKind kind, const CString& caption) {
        const char* wanted = nameOf(kind);
        const ULONGLONG deadline = GetTickCount64() + m_wait;
        for (;;) {
            for (HWND window : newWindows()) {
                if (kindOf(window) == kind && (caption.IsEmpty() || textOf(window) == caption)) {
                    claim(window);
                    return window;
                }
                unexpected(window, std::string("while waiting for a ") + wanted);
                throw ScriptAborted{};
            }
            if (GetTickCount64() > deadline) {
                std::string failure = std::string("no ") + wanted;
                if (!caption.IsEmpty()) failure += " \"" + utf8(caption) + "\"";
                abort(failure + " appeared within " + std::to_string(m_wait) + " ms");
            }
            Sleep(kPollMilliseconds);
        }
    }

    // Waits until the window is gone; a new window meanwhile fails the run.
    void waitGone(HWND window, const std::string& what) {
        const ULONGLONG deadline = GetTickCount64() + m_wait;
        while (IsWindow(window)) {
            for (HWND other : newWindows()) {
                unexpected(other, "while waiting for " + what + " to close");
                throw ScriptAborted{};
            }
            if (GetTickCount64() > deadline) abort(what + " did not close within " + std::to_string(m_wait) + " ms");
            Sleep(kPollMilliseconds);
        }
    }

    LRESULT send(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_NORMAL, m_wait, &result)) {
            if (!IsWindow(window)) abort("the window went away before it answered message " + std::to_string(message));
            abort("the program did not answer message " + std::to_string(message) + " within " +
                  std::to_string(m_wait) + " ms");
        }
        return LRESULT(result);
    }

    void post(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        if (!PostMessageW(window, message, wParam, lParam))
            abort("could not post message " + std::to_string(message) + " to the program");
    }

    // Posts a message that only matters while the window lives: a window
    // that is already gone (an earlier message closed it) is no failure.
    void postWhileAlive(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
        if (!PostMessageW(window, message, wParam, lParam) && IsWindow(window))
            abort("could not post message " + std::to_string(message) + " to the program");
    }

    // Returns once the program has handled everything posted so far, as far
    // as it goes: an action that opened a nested modal window counts as handled.
    void sync() {
        const WPARAM number = ++m_barriersPosted;
        post(m_helper, kBarrierMessage, number);
        const ULONGLONG deadline = GetTickCount64() + m_wait;
        while (m_barrier.handled < number) {
            if (GetTickCount64() > deadline)
                abort("the program did not handle its messages within " + std::to_string(m_wait) + " ms");
            WaitForSingleObject(m_barrier.signal, kPollMilliseconds);
        }
    }

    // Runs the code on the program's thread when that thread next handles
    // its messages, and waits until it has run; what it raised is raised here.
    void runOnProgramThread(std::function<void()> code) {
        const WPARAM number = ++m_codesPosted;
        {
            std::lock_guard<std::mutex> lock(m_barrier.mutex);
            m_barrier.codeNumber = number;
            m_barrier.code = std::move(code);
            m_barrier.raised = nullptr;
        }
        if (!PostMessageW(m_helper, kRunCodeMessage, number, 0)) {
            withdrawCode();
            abort("could not hand code over to the program's thread");
        }
        const ULONGLONG deadline = GetTickCount64() + m_wait;
        while (m_barrier.codeRan < number) {
            if (GetTickCount64() > deadline) {
                if (withdrawCode())
                    abort("the program's thread did not come to run the code within " + std::to_string(m_wait) + " ms");
                // The code runs and holds the script's references: the script cannot go on without it.
                giveUp("the code run on the program's thread did not return within " + std::to_string(m_wait) + " ms");
            }
            WaitForSingleObject(m_barrier.signal, kPollMilliseconds);
        }
        std::exception_ptr raised;
        {
            std::lock_guard<std::mutex> lock(m_barrier.mutex);
            std::swap(raised, m_barrier.raised);
        }
        if (raised) std::rethrow_exception(raised);
    }

    CString textOf(HWND window) {
        int length = int(send(window, WM_GETTEXTLENGTH));
        CString text;
        send(window, WM_GETTEXT, WPARAM(length + 1), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
        text.ReleaseBuffer();
        return text;
    }

    HWND focusOf() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(m_uiThread, &info) ? info.hwndFocus : nullptr;
    }

    MessageBoxRecord describeBox(HWND box) {
        MessageBoxRecord record;
        record.caption = textOf(box);
        HICON icon = nullptr;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            if (!IsWindowVisible(child)) continue;
            const CString kind = className(child);
            if (kind.CompareNoCase(L"Button") == 0) {
                int id = GetDlgCtrlID(child);
                if (id >= IDOK && id <= IDCONTINUE) record.buttons.push_back(id);
            } else if (kind.CompareNoCase(L"Static") == 0) {
                if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
                    icon = reinterpret_cast<HICON>(send(child, STM_GETICON));
                } else {
                    if (!record.text.IsEmpty()) record.text += L"\n";
                    record.text += textOf(child);
                }
            }
        }
        std::sort(record.buttons.begin(), record.buttons.end());
        record.flags = buttonFlags(record.buttons) | iconFlags(icon);
        return record;
    }

    void recordBox(MessageBoxRecord record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_boxes.push_back(std::move(record));
    }

private:
    static DWORD WINAPI workerMain(void* self) {
        static_cast<Session*>(self)->runScript();
        return 0;
    }

    void runScript() {
        Screen screen(*this);
        try {
            m_script(screen);
            monitorUntilReturned();
        } catch (ScriptAborted&) {
        } catch (CException* e) {
            fail("the script raised: " + utf8(e->GetMessageText(L"an exception of the layer")));
            e->Delete();
        } catch (...) {
            fail("the script raised an exception");
        }
        if (!m_codeReturned) rescueUntilReturned();
    }

    // After the script: the code must now return without opening anything.
    void monitorUntilReturned() {
        const ULONGLONG deadline = GetTickCount64() + m_wait;
        while (!m_codeReturned) {
            for (HWND window : newWindows()) {
                unexpected(window, "after the script ended");
                return;
            }
            if (GetTickCount64() > deadline) {
                std::string open;
                for (HWND window : openWindows()) open += " \"" + utf8(textOf(window)) + "\"";
                fail("the code did not return within " + std::to_string(m_wait) +
                     " ms after the script ended; still open:" + (open.empty() ? " nothing" : open));
                return;
            }
            Sleep(kPollMilliseconds);
        }
    }

    // The test has failed: close every window of the code until it returns.
    void rescueUntilReturned() {
        const ULONGLONG deadline = GetTickCount64() + 2ull * m_wait + 2000;
        while (!m_codeReturned) {
            for (HWND window : openWindows()) closeWindow(window);
            if (GetTickCount64() > deadline) giveUp("the code did not return even after its windows were closed");
            Sleep(100);
        }
    }

    void closeWindow(HWND window) {
        if (!isLayerDialog(window)) {
            // The answer that does least: Cancel, else No, else OK, else any button.
            for (int id : {IDCANCEL, IDNO, IDOK, IDABORT, IDIGNORE}) {
                HWND button = GetDlgItem(window, id);
                if (button && IsWindowVisible(button)) {
                    PostMessageW(button, BM_CLICK, 0, 0);
                    return;
                }
            }
        }
        PostMessageW(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    }

    // Reports a window the script did not expect, and closes it.
    void unexpected(HWND window, const std::string& when) {
        claim(window);
        const WindowKind kind = kindOf(window);
        if (kind != WindowKind::messageBox) {
            fail(std::string("unexpected ") + nameOf(kind) + " \"" + utf8(textOf(window)) + "\" " + when);
        } else {
            MessageBoxRecord record = describeBox(window);
            fail("unexpected message box \"" + utf8(record.text) + "\" (caption \"" + utf8(record.caption) + "\") " +
                 when);
            recordBox(std::move(record));
        }
        closeWindow(window);
    }

    // The visible dialog windows of the code's thread, top first.
    std::vector<HWND> openWindows() const {
        std::vector<HWND> windows;
        EnumThreadWindows(
            m_uiThread,
            [](HWND window, LPARAM list) -> BOOL {
                if (IsWindowVisible(window) && isDialogClass(window))
                    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&windows));
        return windows;
    }

    std::vector<HWND> newWindows() {
        std::vector<HWND> windows = openWindows();
        std::lock_guard<std::mutex> lock(m_mutex);
        std::erase_if(windows, [this](HWND window) { return m_known.count(window) != 0; });
        return windows;
    }

    void claim(HWND window) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_known.insert(window);
    }

    void fail(const std::string& failure) {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_failures.push_back("dialog driver: " + failure);
    }

    // On the test's thread after the run: a window the code left open is a failure too.
    void closeLeftovers() {
        for (HWND window : openWindows()) {
            wchar_t caption[256] = L"";
            GetWindowTextW(window, caption, 256);
            fail("the code returned and left the window \"" + utf8(caption) + "\" open");
            DestroyWindow(window);
        }
    }

    // Takes back code the program's thread has not started; false when it has.
    bool withdrawCode() {
        std::lock_guard<std::mutex> lock(m_barrier.mutex);
        const bool waiting = m_barrier.code != nullptr;
        m_barrier.code = nullptr;
        return waiting;
    }

    // Nothing more can be done without hanging the run: report and end the program.
    [[noreturn]] void giveUp(const std::string& failure) {
        fprintf(stderr, "dialog driver: %s; the test program ends here\n", failure.c_str());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const std::string& earlier : m_failures) fprintf(stderr, "  %s\n", earlier.c_str());
        }
        fflush(stderr);
        TerminateProcess(GetCurrentProcess(), 3);
        for (;;) Sleep(INFINITE);
    }

    const DWORD m_wait;
    DialogDriver::Script m_script;
    const DWORD m_uiThread;
    Barrier m_barrier;
    WPARAM m_barriersPosted = 0;
    WPARAM m_codesPosted = 0;
    HWND m_helper;
    HANDLE m_worker = nullptr;
    std::atomic<bool> m_codeReturned{false};
    std::mutex m_mutex;
    std::set<HWND> m_known;
    std::vector<std::string> m_failures;
    std::vector<MessageBoxRecord> m_boxes;
};

// ---------------------------------------------------------------------------
// DialogWindow

HWND DialogWindow::Control(int id) const {
    HWND control = GetDlgItem(m_window, id);
    if (!control) m_session->abort("the dialog has no control " + std::to_string(id));
    return control;
}

CString DialogWindow::ClassName(int id) const { return className(Control(id)); }
CString DialogWindow::Text(int id) const { return m_session->textOf(Control(id)); }
bool DialogWindow::IsEnabled(int id) const { return IsWindowEnabled(Control(id)) != FALSE; }
bool DialogWindow::IsVisible(int id) const { return IsWindowVisible(Control(id)) != FALSE; }
int DialogWindow::Check(int id) const { return int(m_session->send(Control(id), BM_GETCHECK)); }

int DialogWindow::FocusedId() const {
    HWND focus = FocusedWindow();
    return focus ? GetDlgCtrlID(focus) : 0;
}

HWND DialogWindow::FocusedWindow() const {
    // The focus once the program has handled what came before (the code
    // after a message box, say), not while it is still on its way there.
    m_session->sync();
    HWND focus = m_session->focusOf();
    return focus && IsChild(m_window, focus) ? focus : nullptr;
}

CString DialogWindow::FocusedText() const {
    HWND focus = FocusedWindow();
    if (!focus) m_session->abort("no window of the dialog \"" + utf8(m_caption) + "\" has the focus");
    return m_session->textOf(focus);
}

namespace {
struct ListMessages {
    UINT count, textLength, text, getSelection, setSelection;
    WORD selectionChanged;
};
constexpr ListMessages kCombo{CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT, CB_GETCURSEL, CB_SETCURSEL, CBN_SELCHANGE};
constexpr ListMessages kList{LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT, LB_GETCURSEL, LB_SETCURSEL, LBN_SELCHANGE};
}  // namespace

std::vector<CString> DialogWindow::Items(int id) const {
    HWND control = Control(id);
    const ListMessages& m = ClassName(id).CompareNoCase(L"ComboBox") == 0 ? kCombo : kList;
    std::vector<CString> items;
    int count = int(m_session->send(control, m.count));
    for (int i = 0; i < count; ++i) {
        int length = int(m_session->send(control, m.textLength, WPARAM(i)));
        CString text;
        m_session->send(control, m.text, WPARAM(i), reinterpret_cast<LPARAM>(text.GetBufferSetLength(length)));
        text.ReleaseBuffer();
        items.push_back(text);
    }
    return items;
}

int DialogWindow::Selection(int id) const {
    const ListMessages& m = ClassName(id).CompareNoCase(L"ComboBox") == 0 ? kCombo : kList;
    return int(m_session->send(Control(id), m.getSelection));
}

std::vector<TreeItem> DialogWindow::TreeItems(int id) const {
    HWND tree = Control(id);
    auto next = [&](HTREEITEM item, UINT relation) {
        return reinterpret_cast<HTREEITEM>(
            m_session->send(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
    };
    std::vector<TreeItem> items;
    // The items still to read, the next one last, with their depths.
    std::vector<std::pair<HTREEITEM, int>> pending;
    if (HTREEITEM root = next(nullptr, TVGN_ROOT)) pending.emplace_back(root, 0);
    while (!pending.empty()) {
        const auto [handle, depth] = pending.back();
        pending.pop_back();
        wchar_t text[260] = L"";
        TVITEMW data{};
        data.mask = TVIF_TEXT | TVIF_STATE;
        data.hItem = handle;
        data.pszText = text;
        data.cchTextMax = 260;
        data.stateMask = TVIS_STATEIMAGEMASK;
        m_session->send(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
        items.push_back({handle, text, depth, int((data.state & TVIS_STATEIMAGEMASK) >> 12)});
        if (HTREEITEM sibling = next(handle, TVGN_NEXT)) pending.emplace_back(sibling, depth);
        if (HTREEITEM child = next(handle, TVGN_CHILD)) pending.emplace_back(child, depth + 1);
    }
    return items;
}

namespace {
// A control the user can reach: shown and enabled.
void requireUsable(Session& session, HWND control, int id, const char* action) {
    if (!IsWindowVisible(control) || !IsWindowEnabled(control))
        session.abort(std::string("cannot ") + action + " control " + std::to_string(id) +
                      ": it is hidden or disabled");
}

// Where typing into a control goes: the edit part of a combo box (plain, or
// extended like the file dialog's name box), else the control itself.
HWND typingTarget(HWND control) {
    const CString kind = className(control);
    if (kind.CompareNoCase(L"ComboBox") != 0 && kind.CompareNoCase(L"ComboBoxEx32") != 0) return control;
    HWND inner = FindWindowExW(control, nullptr, L"ComboBox", nullptr);
    HWND edit = FindWindowExW(inner ? inner : control, nullptr, L"Edit", nullptr);
    return edit ? edit : control;
}
}  // namespace

void DialogWindow::Type(int id, const CString& text) {
    HWND control = Control(id);
    requireUsable(*m_session, control, id, "type into");
    HWND target = typingTarget(control);
    m_session->post(m_window, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control), TRUE);
    m_session->post(target, EM_SETSEL, 0, -1);
    if (text.IsEmpty()) m_session->post(target, WM_CHAR, VK_BACK, 1);
    for (int i = 0; i < text.GetLength(); ++i) m_session->post(target, WM_CHAR, WPARAM(text[i]), 1);
    m_session->sync();
}

void DialogWindow::Click(int id) {
    HWND button = Control(id);
    requireUsable(*m_session, button, id, "click");
    m_session->post(button, BM_CLICK);
    m_session->sync();
}

void DialogWindow::Select(int id, int index) {
    HWND control = Control(id);
    requireUsable(*m_session, control, id, "pick an entry of");
    const bool combo = ClassName(id).CompareNoCase(L"ComboBox") == 0;
    const ListMessages& m = combo ? kCombo : kList;
    if (index < 0 || index >= int(m_session->send(control, m.count)))
        m_session->abort("control " + std::to_string(id) + " has no entry " + std::to_string(index));
    HWND parent = GetParent(control);
    m_session->post(control, m.setSelection, WPARAM(index));
    m_session->post(parent, WM_COMMAND, MAKEWPARAM(id, m.selectionChanged), reinterpret_cast<LPARAM>(control));
    if (combo) m_session->post(parent, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(control));
    m_session->sync();
}

void DialogWindow::Key(UINT virtualKey) {
    // A key goes to the window that has the focus when the program reads it,
    // as real input does: so the target is chosen only once the program has
    // handled everything before (a box just answered may still be handing
    // the focus back to an in-place editor).
    m_session->sync();
    HWND focus = m_session->focusOf();
    HWND target = focus && (focus == m_window || IsChild(m_window, focus)) ? focus : m_window;
    LPARAM scan = LPARAM(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    m_session->post(target, WM_KEYDOWN, virtualKey, 1 | scan);
    // The press may close the dialog (Esc, Enter) before the release is posted.
    m_session->postWhileAlive(target, WM_KEYUP, virtualKey, 1 | scan | (LPARAM(3) << 30));
    m_session->sync();
}

void DialogWindow::ClickAt(int id, POINT point) {
    HWND control = Control(id);
    requireUsable(*m_session, control, id, "click into");
    const LPARAM at = MAKELPARAM(point.x, point.y);
    m_session->post(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_session->postWhileAlive(control, WM_LBUTTONUP, 0, at);
    m_session->sync();
}

void DialogWindow::DoubleClickAt(int id, POINT point) {
    HWND control = Control(id);
    requireUsable(*m_session, control, id, "double-click into");
    const LPARAM at = MAKELPARAM(point.x, point.y);
    m_session->post(control, WM_LBUTTONDOWN, MK_LBUTTON, at);
    m_session->post(control, WM_LBUTTONUP, 0, at);
    m_session->post(control, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    m_session->postWhileAlive(control, WM_LBUTTONUP, 0, at);
    m_session->sync();
}

void DialogWindow::RunOnDialogThread(std::function<void()> code) const {
    m_session->runOnProgramThread(std::move(code));
}

void DialogWindow::Close() {
    m_session->post(m_window, WM_CLOSE);
    m_session->sync();
}

void DialogWindow::WaitClosed() { m_session->waitGone(m_window, "the dialog \"" + utf8(m_caption) + "\""); }

// ---------------------------------------------------------------------------
// MessageBoxWindow and Screen

void MessageBoxWindow::Answer(int buttonId) {
    HWND button = GetDlgItem(m_window, buttonId);
    if (!button || !IsWindowVisible(button))
        m_session->abort("the message box \"" + utf8(m_record.text) + "\" offers no button " +
                         std::to_string(buttonId));
    m_session->post(button, BM_CLICK);
    m_session->waitGone(m_window, "the message box \"" + utf8(m_record.text) + "\"");
    // The box is gone; the code that showed it now goes on: wait for that too.
    m_session->sync();
}

DialogWindow Screen::WaitDialog(const CString& caption) {
    HWND dialog = m_session->waitForWindow(WindowKind::dialog, caption);
    return DialogWindow(*m_session, dialog, m_session->textOf(dialog));
}

DialogWindow Screen::WaitFileDialog(const CString& caption) {
    HWND dialog = m_session->waitForWindow(WindowKind::fileDialog, caption);
    return DialogWindow(*m_session, dialog, m_session->textOf(dialog));
}

DialogWindow Screen::WaitFolderBrowser(const CString& caption) {
    HWND browser = m_session->waitForWindow(WindowKind::folderBrowser, caption);
    return DialogWindow(*m_session, browser, m_session->textOf(browser));
}

MessageBoxWindow Screen::WaitMessageBox() {
    HWND box = m_session->waitForWindow(WindowKind::messageBox, CString());
    MessageBoxRecord record = m_session->describeBox(box);
    record.expected = true;
    m_session->recordBox(record);
    return MessageBoxWindow(*m_session, box, std::move(record));
}

// ---------------------------------------------------------------------------
// DialogDriver

DialogDriver::DialogDriver() : DialogDriver(Options{}) {}
DialogDriver::DialogDriver(Options options) : m_options(options) {}
DialogDriver::~DialogDriver() = default;

DialogDriver::Running::Running(DialogDriver& driver, Script script) : m_driver(driver) {
    driver.m_boxes.clear();
    driver.m_session = std::make_unique<Session>(driver.m_options.waitMilliseconds, std::move(script));
}

DialogDriver::Running::~Running() {
    m_driver.m_session->finish(m_driver.m_boxes);
    m_driver.m_session.reset();
}

}  // namespace kwtest
