#include "baseopr/timing.h"

CTiming::CTiming(const CString& scopeName, const CString& className) : m_scopeName(scopeName), m_className(className) {
    QueryPerformanceCounter(&m_start);
}

CTiming::~CTiming() {
    LARGE_INTEGER end, frequency;
    QueryPerformanceCounter(&end);
    QueryPerformanceFrequency(&frequency);
    double ms = double(end.QuadPart - m_start.QuadPart) * 1000.0 / double(frequency.QuadPart);
    CString line;
    line.Format(L"CTiming %s %s: %.3f ms\n", m_className.GetString(), m_scopeName.GetString(), ms);
    OutputDebugStringW(line);
}
