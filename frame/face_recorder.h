// Remembers the state of a host's dialogs between sessions: one ini section
// per recorder in <system-data folder>\sysdata\FaceRecorder.ini.
#pragma once

#include "frame/export.h"

#include <mfc/cstring.h>

class KWCOMMONUI_API CFaceRecorder {
public:
    // Section names of the hosts' automatic-generation dialogs.
    static const CString KN_DialogAutoGzz;
    static const CString KN_DialogAutoWall_JiaYe;
    static const CString KN_DialogAutoJD_HighTQD;
    static const CString KN_DialogAutoQtjjZj;
    static const CString KN_DialogAutoQL;

    explicit CFaceRecorder(CString section);

    // Non-zero when the key was read; the value then holds it (cut to
    // bufferSize - 1 characters). A missing key leaves the value as it was.
    int ReadValue(CString key, CString& value, int bufferSize) const;
    // Non-zero when the value was written.
    int WriteValue(CString key, CString value);

    // The stored value, or the default when nothing was read.
    CString GetValue(CString key, CString defaultValue, int bufferSize) const;
    // The stored text read as a number (leading digits; letters read as 0),
    // or the default when nothing was read.
    int GetValueAsInt(CString key, int defaultValue) const;
    double GetValueAsDouble(CString key, double defaultValue) const;
    // 1 when the stored text reads as a non-zero number, 0 when as zero, or
    // the default when nothing was read.
    int GetValueAsBOOL(CString key, int defaultValue) const;

private:
    CString m_strSection;
};
