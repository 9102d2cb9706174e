// The sample databases that the fixture builder makes: their folder (named
// by KW_SYSDATA_PATH when the program starts) and a test's use of it.
#pragma once

#include <mfc/cstring.h>

namespace kwtest {

// The samples' system-data folder, as the program found it at its start.
const CString& SampleFolder();

// Makes the sample folder the system-data folder while it lives, with a
// sample project open if asked, and closes every database when it ends.
class SampleData {
public:
    // With a project (such as L"ProjectA"), opens it; a project that does not
    // open fails the test.
    explicit SampleData(const wchar_t* project = nullptr);
    ~SampleData();
    SampleData(const SampleData&) = delete;
    SampleData& operator=(const SampleData&) = delete;

    // Opens a sample project for reading; false when it does not open.
    bool Open(const wchar_t* project);
};

// A sample project copied to a temporary file of the test's own and opened
// as the project for reading and writing, with the sample folder as the
// system-data folder; the file goes when the object ends.
class SampleProjectCopy {
public:
    explicit SampleProjectCopy(const wchar_t* project);
    ~SampleProjectCopy();
    SampleProjectCopy(const SampleProjectCopy&) = delete;
    SampleProjectCopy& operator=(const SampleProjectCopy&) = delete;

    const CString& Path() const { return m_path; }

private:
    SampleData m_sample;
    CString m_path;
};

}  // namespace kwtest
