// Risky work inside a window callback or a call into the host (a grid
// showing, editing or colouring a cell, a drawing cell painting, a host
// function, a file dialog checking its OK command) must not let an exception
// escape into the message loop. A guarded call runs it; when it throws, the
// fault's log line goes to the error log and a fallback stands in:
//
//   return GuardedCall(GuardedFault([name] { return CString(L"Error:") + name; }),
//                      [&] { return host(); },
//                      [] { return 0; });
//
// The line is made only when the fault happens, so a text that the work had
// changed by then is logged as it then was. Both the layer's exceptions
// (CException*, deleted here) and C++ ones are caught.
#pragma once

#include <mfc/cstring.h>
#include <mfc/exceptions.h>

#include <utility>

// The log level of faults in window callbacks and host calls.
constexpr int kCallbackFaultLevel = 101;

// Appends a fault's line to the error log (KWERROR::PrintInfo) at the
// level; an empty line is not logged.
void LogGuardedFault(const CString& line, int level);

// How a fault is logged: the line that makeLine() gives at the moment of
// the fault, at a level. A fault that would come back at every repaint is
// logged once by giving an empty line after the first.
template <class MakeLine>
class GuardedFault {
public:
    explicit GuardedFault(MakeLine makeLine, int level = kCallbackFaultLevel)
        : m_makeLine(std::move(makeLine)), m_level(level) {}

    void Log() const { LogGuardedFault(m_makeLine(), m_level); }

private:
    MakeLine m_makeLine;
    int m_level;
};

// The operation's result; when it throws, the fault is logged and the
// fallback's result is given instead.
template <class MakeLine, class Operation, class Fallback>
auto GuardedCall(const GuardedFault<MakeLine>& fault, Operation&& operation, Fallback&& fallback)
    -> decltype(operation()) {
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
template <class MakeLine, class Operation>
void GuardedCall(const GuardedFault<MakeLine>& fault, Operation&& operation) {
    GuardedCall(fault, std::forward<Operation>(operation), [] {});
}
