/*
 * Implements run-time class information. Type tests walk from a class to its bases and compare the
 * addresses of the CRuntimeClass records, not their names. An AFX_CLASSINIT object enters its
 * class in a shared registry for as long as it lives, together with the module that holds the
 * record. FromName searches that registry and accepts classes of the layer's own module or of a
 * module in the chain kept by AfxIsModuleInChain.
 */
#include "mfc/object.h"

#include "mfc/cstring.h"
#include "mfc/exceptions.h"
#include "mfc/module.h"

#include <cstring>
#include <vector>

namespace {

struct Registered {
    CRuntimeClass* pClass;
    HMODULE module;
};

std::vector<Registered>& registry() {
    // Built on first use, because AFX_CLASSINIT objects of other files may run first: the order of
    // static initialisation between files is not fixed.
    static std::vector<Registered> classes;
    return classes;
}

HMODULE moduleOf(const void* address) {
    HMODULE module = nullptr;
    // The lookup leaves the module's reference count alone, so there is nothing to free
    // afterwards. If the address belongs to no module, the result stays null.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<LPCWSTR>(address), &module);
    return module;
}

HMODULE layerModule() {
    static HMODULE module = moduleOf(&CObject::classCObject);
    return module;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", int(sizeof(CObject)), 0xFFFF, nullptr, nullptr};

CObject::~CObject() = default;

CRuntimeClass* PASCAL CObject::GetThisClass() { return const_cast<CRuntimeClass*>(&classCObject); }

CRuntimeClass* CObject::GetRuntimeClass() const { return GetThisClass(); }

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }

CObject* CRuntimeClass::CreateObject() const {
    if (!m_pfnCreateObject) return nullptr;
    return m_pfnCreateObject();
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    // The walk starts at the class itself, so a class counts as derived from itself. A null base
    // gives FALSE.
    for (const CRuntimeClass* c = this; c; c = c->GetBaseClass())
        if (c == base) return TRUE;
    return FALSE;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(const char* className) {
    if (!className) return nullptr;
    for (const Registered& r : registry()) {
        if (std::strcmp(r.pClass->m_lpszClassName, className) != 0) continue;
        // A name found in a module outside the chain does not end the search, since another module
        // may have registered the same name.
        if (r.module == layerModule() || AfxIsModuleInChain(r.module)) return r.pClass;
    }
    return nullptr;
}

CRuntimeClass* PASCAL CRuntimeClass::FromName(const wchar_t* className) {
    if (!className) return nullptr;
    char narrow[256];
    // The length -1 makes the terminating null part of the conversion. A name that needs more than
    // 256 bytes with its null fails here and counts as not found.
    if (!WideCharToMultiByte(CP_ACP, 0, className, -1, narrow, sizeof narrow, nullptr, nullptr)) return nullptr;
    return FromName(narrow);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* pClass) : m_pClass(pClass) {
    registry().push_back({pClass, moduleOf(pClass)});
}

AFX_CLASSINIT::~AFX_CLASSINIT() {
    auto& classes = registry();
    for (auto it = classes.begin(); it != classes.end(); ++it)
        if (it->pClass == m_pClass) {
            classes.erase(it);
            break;
        }
}

static const AFX_CLASSINIT _afx_init_CObject(CObject::GetThisClass());
