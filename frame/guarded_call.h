// Risky work inside a window callback (a grid showing, editing or colouring
// a cell) must not let an exception escape into the message loop. A guarded
// call runs it; when it throws, the fault is written to the error log the
// way the library logs every callback fault, and a fallback stands in:
//
//   CString text;
//   return GuardedCall(GuardedFault(L"Error:GetEditText%d,%d,%s", cell.x, cell.y, &text),
//                      [&] { text = ...; return ...; },
//                      [&] { return text; });
//
// Both the layer's exceptions (CException*, deleted here) and C++ ones are
// caught.
#pragma once

#include <mfc/cstring.h>
#include <mfc/exceptions.h>

#include <utility>

// The log level of faults in window callbacks.
constexpr int kCallbackFaultLevel = 101;

// The log line of a fault: a format filled with a column and a row and,
// when the fault has one, a text read at the moment the fault is logged
// (so a text that the operation had changed is logged as it then was).
class GuardedFault {
public:
    GuardedFault(const wchar_t* format, int column, int row, const CString* text = nullptr)
        : m_format(format), m_column(column), m_row(row), m_text(text) {}

    CString Line() const;
    // Appends the line to the error log (KWERROR::PrintInfo) at kCallbackFaultLevel.
    void Log() const;

private:
    const wchar_t* m_format;
    int m_column;
    int m_row;
    const CString* m_text;
};

// The operation's result; when it throws, the fault is logged and the
// fallback's result is given instead.
template <class Operation, class Fallback>
auto GuardedCall(const GuardedFault& fault, Operation&& operation, Fallback&& fallback) -> decltype(operation()) {
    try {
        return std::forward<Operation>(operation)();
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    fault.Log();
    return std::forward<Fallback>(fallback)();
}

// An operation without a result: when it throws, the fault is logged and
// nothing more happens.
template <class Operation>
void GuardedCall(const GuardedFault& fault, Operation&& operation) {
    GuardedCall(fault, std::forward<Operation>(operation), [] {});
}
