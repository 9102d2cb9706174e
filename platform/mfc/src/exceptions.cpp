#include "mfc/exceptions.h"

#include <cwchar>

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CInvalidArgException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)

namespace {

BOOL copyMessage(const wchar_t* text, LPWSTR buffer, UINT maxChars, PUINT helpContext) {
    if (helpContext) *helpContext = 0;
    if (!buffer || maxChars == 0) return FALSE;
    wcsncpy(buffer, text, maxChars - 1);
    buffer[maxChars - 1] = 0;
    return TRUE;
}

}  // namespace

CException::~CException() = default;

void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    if (helpContext) *helpContext = 0;
    if (buffer && maxChars) buffer[0] = 0;
    return FALSE;
}

CString CException::GetMessageText(const wchar_t* fallback) const {
    wchar_t text[512];
    if (GetErrorMessage(text, 512)) return CString(text);
    return CString(fallback);
}

BOOL CMemoryException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    return copyMessage(L"内存不足。", buffer, maxChars, helpContext);
}

BOOL CResourceException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    return copyMessage(L"无法找到或创建所需的资源。", buffer, maxChars, helpContext);
}

BOOL CInvalidArgException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    return copyMessage(L"参数无效。", buffer, maxChars, helpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    return copyMessage(L"不支持该操作。", buffer, maxChars, helpContext);
}

BOOL CFileException::GetErrorMessage(LPWSTR buffer, UINT maxChars, PUINT helpContext) const {
    static const wchar_t* const texts[] = {L"没有错误。", L"文件操作出错。", L"找不到文件。",   L"路径无效。",
                                           L"拒绝访问。", L"文件定位出错。", L"已到文件末尾。", L"磁盘已满。"};
    int cause = (m_cause >= 0 && m_cause <= diskFull) ? m_cause : genericException;
    return copyMessage(texts[cause], buffer, maxChars, helpContext);
}

void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowInvalidArgException() { throw new CInvalidArgException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
void AfxThrowFileException(int cause) { throw new CFileException(cause); }
