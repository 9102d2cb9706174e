// Exceptions of the layer. They are thrown as heap pointers and caught as
// `catch (CException* e) { ...; e->Delete(); }`, the way MFC code expects.
#pragma once

#include "cstring.h"
#include "object.h"

class MFC_API CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL autoDelete = TRUE) : m_bAutoDelete(autoDelete) {}
    ~CException() override;
    // Frees the exception object when it was thrown from the heap.
    void Delete();
    virtual BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const;
    // The text of GetErrorMessage, or the given fallback when there is none.
    CString GetMessageText(const wchar_t* fallback = L"") const;

protected:
    BOOL m_bAutoDelete;
};

class MFC_API CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;
};

class MFC_API CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;
};

class MFC_API CInvalidArgException : public CException {
    DECLARE_DYNAMIC(CInvalidArgException)
public:
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;
};

class MFC_API CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;
};

class MFC_API CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum { none, genericException, fileNotFound, badPath, accessDenied, badSeek, endOfFile, diskFull };
    explicit CFileException(int cause = none) : m_cause(cause) {}
    BOOL GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext = nullptr) const override;
    int m_cause;
};

[[noreturn]] MFC_API void AfxThrowMemoryException();
[[noreturn]] MFC_API void AfxThrowResourceException();
[[noreturn]] MFC_API void AfxThrowInvalidArgException();
[[noreturn]] MFC_API void AfxThrowNotSupportedException();
[[noreturn]] MFC_API void AfxThrowFileException(int cause);
