// Drives real modal dialogs from a test, the way a user would.
//
// The code under test runs on the test's own thread and calls DoModal (or
// shows a message box) as it would in a host. Meanwhile the test's script
// runs on a second thread: it waits for each window the code opens, reads
// its controls and acts on them. Actions are posted into the program's
// message queue (clicks, keys, typed characters, list choices with their
// notifications), so they pass through the modal loop as real input does;
// after each action the script waits until the program has handled it.
// Reading a control sends it a message with a time limit.
//
//   kwtest::DialogDriver driver;
//   int result = driver.Run([&] { return OpenSomething(); },
//                           [](kwtest::Screen& screen) {
//                               kwtest::DialogWindow dialog = screen.WaitDialog(L"通用设置对话框");
//                               dialog.Type(4014, L"梁");
//                               dialog.Click(IDOK);
//                               dialog.WaitClosed();
//                           });
//
// The dialog's window objects (the dialog's members, a grid's object) belong
// to the code's thread, which paints and handles messages all the while: the
// script calls them only through OnDialogThread, which runs a piece of the
// script on that thread and waits for it:
//
//   CGridCell focused = d.OnDialogThread([&] { return dialog.m_grid.GetCellFocused(); });
//
// Every system message box the code shows is caught (it is a "#32770"
// window without the layer's window procedure, and not a file dialog),
// recorded with its text, caption, buttons and flags, and answered with the
// button the script chooses. The system's Open and Save dialogs and its
// folder browser are waited for on their own and driven through their
// controls as the layer's dialogs are. A window the script did not wait for, a wait that runs out, or
// code that does not return once the script has finished fails the test:
// the driver then closes whatever is still open (Cancel, No or OK) so the
// code returns, and reports each failure on the test's thread.
#pragma once

#include <mfc/cstring.h>

#include <commctrl.h>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

namespace kwtest {

class Session;

// What the driver saw of a system message box.
struct MessageBoxRecord {
    CString text;
    CString caption;
    std::vector<int> buttons;  // ids of the buttons offered (IDOK, IDYES, ...), in id order
    UINT flags = 0;            // the MB_ button set and icon the box shows
    bool expected = false;     // the script waited for it
};

// An item of a tree control, as the script reads it.
struct TreeItem {
    HTREEITEM handle = nullptr;
    CString text;
    int depth = 0;       // 0 for a root item
    int stateImage = 0;  // the index of its state image (with check boxes 1 unticked, 2 ticked); 0 for none
};

// A dialog of the code under test, as the script sees it. Every call fails
// the test (and ends the script) when the control or the window is missing
// or the program does not answer in time.
class DialogWindow {
public:
    DialogWindow(Session& session, HWND window, CString caption)
        : m_session(&session), m_window(window), m_caption(std::move(caption)) {}

    HWND Handle() const { return m_window; }
    // The caption the dialog had when it appeared.
    const CString& Caption() const { return m_caption; }
    HWND Control(int id) const;
    CString ClassName(int id) const;
    CString Text(int id) const;
    bool IsEnabled(int id) const;
    bool IsVisible(int id) const;
    int Check(int id) const;  // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE
    // The id of the control that has the keyboard focus; 0 when none of the dialog's has.
    int FocusedId() const;
    // The window of the dialog that has the keyboard focus, such as a grid's
    // in-place editor, which has no dialog id; null when none of the dialog's has.
    HWND FocusedWindow() const;
    // The text of that window; fails when none of the dialog's windows has the focus.
    CString FocusedText() const;
    // Entries and current selection of a combo box or list box.
    std::vector<CString> Items(int id) const;
    int Selection(int id) const;
    // Every item of a tree control, folded or not: each after its parent and
    // before its next sibling, as the tree lists them from the top.
    std::vector<TreeItem> TreeItems(int id) const;

    // Focuses the control as a click would, selects its text and types the
    // new one character by character; an empty text deletes the old one.
    // Into a combo box with an edit part (the file dialog's name box too)
    // the text goes to that edit.
    void Type(int id, const CString& text);
    // Clicks a button; it must be visible and enabled.
    void Click(int id);
    // Picks an entry of a combo box or list box, with the notifications a
    // pick by the user sends.
    void Select(int id, int index);
    // Presses and releases a key at the focused control (or the dialog), the
    // focus as it is once the program has handled the actions before; a
    // press that closes the dialog (Esc, Enter) leaves the release unsent.
    void Key(UINT virtualKey);
    // Presses and releases the left mouse button at a point of the control's
    // client area; the double click presses it twice, the second time as a double click.
    void ClickAt(int id, POINT point);
    void DoubleClickAt(int id, POINT point);
    // The close box.
    void Close();
    // Waits until the dialog window is gone.
    void WaitClosed();

    // Runs the code on the dialog's thread, between two of the messages the
    // program handles there (after every action posted before it), and waits
    // until it has run; returns a copy of what the code returns and raises
    // what it raised. The code must not open windows.
    template <class Code>
    std::remove_cvref_t<std::invoke_result_t<Code&>> OnDialogThread(Code&& code) const {
        using Result = std::remove_cvref_t<std::invoke_result_t<Code&>>;
        if constexpr (std::is_void_v<Result>) {
            RunOnDialogThread(code);
        } else {
            std::optional<Result> result;
            RunOnDialogThread([&] { result.emplace(code()); });
            return std::move(*result);
        }
    }

private:
    void RunOnDialogThread(std::function<void()> code) const;

    Session* m_session;
    HWND m_window;
    CString m_caption;
};

// A system message box waiting for its answer.
class MessageBoxWindow {
public:
    MessageBoxWindow(Session& session, HWND window, MessageBoxRecord record)
        : m_session(&session), m_window(window), m_record(std::move(record)) {}

    const CString& Text() const { return m_record.text; }
    const CString& Caption() const { return m_record.caption; }
    UINT Flags() const { return m_record.flags; }
    const std::vector<int>& Buttons() const { return m_record.buttons; }
    // Clicks the button (the box must offer it) and waits until the box is
    // gone and the code that showed it has handled the answer.
    void Answer(int buttonId);

private:
    Session* m_session;
    HWND m_window;
    MessageBoxRecord m_record;
};

// The script's view of the program's windows.
class Screen {
public:
    explicit Screen(Session& session) : m_session(&session) {}
    // The next dialog of the layer the code opens; with a caption, it must have it.
    DialogWindow WaitDialog(const CString& caption = CString());
    // The next system Open or Save dialog the code shows (a "#32770" window
    // with the file-name box 1148); with a caption, it must have it. Its
    // controls are the system's: 1148 the file-name box, IDOK the Open or
    // Save button, IDCANCEL, 1136 the file-type box.
    DialogWindow WaitFileDialog(const CString& caption = CString());
    // The next system folder browser the code shows (a "#32770" window with
    // a tree of folders); with a caption, it must have it. IDOK chooses the
    // folder selected in the tree, IDCANCEL cancels.
    DialogWindow WaitFolderBrowser(const CString& caption = CString());
    // The next system message box the code shows.
    MessageBoxWindow WaitMessageBox();

private:
    Session* m_session;
};

class DialogDriver {
public:
    using Script = std::function<void(Screen&)>;

    struct Options {
        // How long a wait, an answer or the return of the code may take.
        DWORD waitMilliseconds = 5000;
    };

    DialogDriver();
    explicit DialogDriver(Options options);
    ~DialogDriver();
    DialogDriver(const DialogDriver&) = delete;
    DialogDriver& operator=(const DialogDriver&) = delete;

    // Runs the code on this thread while the script drives it; returns what
    // the code returns. Failures are reported here, after the code returned.
    template <class Code>
    auto Run(Code&& code, Script script) {
        Running running(*this, std::move(script));
        return code();
    }

    // Every message box seen by the last Run, in order.
    const std::vector<MessageBoxRecord>& MessageBoxes() const { return m_boxes; }

private:
    class Running {
    public:
        Running(DialogDriver& driver, Script script);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        DialogDriver& m_driver;
    };

    Options m_options;
    std::unique_ptr<Session> m_session;
    std::vector<MessageBoxRecord> m_boxes;
};

}  // namespace kwtest
