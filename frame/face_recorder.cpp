#include "frame/face_recorder.h"

#include "frame/module_instance.h"

#include <baseclass/fun.h>

#include <cwchar>

const CString CFaceRecorder::KN_DialogAutoGzz = L"DialogAutoGzz";
const CString CFaceRecorder::KN_DialogAutoWall_JiaYe = L"DialogAutoWallJiaYe";
const CString CFaceRecorder::KN_DialogAutoJD_HighTQD = L"DialogAutoJD_HighTQD";
const CString CFaceRecorder::KN_DialogAutoQtjjZj = L"DialogAutoQtjjZj";
const CString CFaceRecorder::KN_DialogAutoQL = L"DialogAutoQL";

namespace {

// The buffer the typed getters read with.
constexpr int kTypedBufferSize = 1000;

// Built on every call, so that a changed system-data folder takes effect at once.
CString recorderFile() { return KwMfc::Fun::GetSysDataPath(frame::ModuleInstance()) + L"\\sysdata\\FaceRecorder.ini"; }

}  // namespace

CFaceRecorder::CFaceRecorder(CString section) : m_strSection(std::move(section)) {}

int CFaceRecorder::ReadValue(CString key, CString& value, int bufferSize) const {
    return kwcommon::ReadIniFileInfo(m_strSection, key, value, recorderFile(), bufferSize);
}

int CFaceRecorder::WriteValue(CString key, CString value) {
    return kwcommon::WriteIniFileInfo(m_strSection, key, value, recorderFile());
}

CString CFaceRecorder::GetValue(CString key, CString defaultValue, int bufferSize) const {
    CString value;
    return ReadValue(key, value, bufferSize) ? value : defaultValue;
}

int CFaceRecorder::GetValueAsInt(CString key, int defaultValue) const {
    CString value;
    return ReadValue(key, value, kTypedBufferSize) ? _wtoi(value) : defaultValue;
}

double CFaceRecorder::GetValueAsDouble(CString key, double defaultValue) const {
    CString value;
    return ReadValue(key, value, kTypedBufferSize) ? _wtof(value) : defaultValue;
}

int CFaceRecorder::GetValueAsBOOL(CString key, int defaultValue) const {
    CString value;
    if (!ReadValue(key, value, kTypedBufferSize)) return defaultValue;
    return _wtoi(value) != 0 ? 1 : 0;
}
