// CObject and runtime classes: class names, inheritance tests and dynamic creation.
//
// Every class that declares itself with DECLARE_DYNAMIC (or DYNCREATE) has one
// CRuntimeClass record. Records register themselves with the module that
// holds them while that module is loaded, so that CRuntimeClass::FromName
// finds the classes of the host and of every extension module in the chain.
#pragma once

#include "core.h"

class CObject;

struct MFC_API CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject*(PASCAL* m_pfnCreateObject)();
    CRuntimeClass*(PASCAL* m_pfnGetBaseClass)();

    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    CRuntimeClass* GetBaseClass() const { return m_pfnGetBaseClass ? m_pfnGetBaseClass() : nullptr; }

    // Finds a class by name among the classes of the loaded modules; null when unknown.
    static CRuntimeClass* PASCAL FromName(const char* className);
    static CRuntimeClass* PASCAL FromName(const wchar_t* className);
};

// Registers a runtime class for as long as the module that holds it is loaded.
struct MFC_API AFX_CLASSINIT {
    explicit AFX_CLASSINIT(CRuntimeClass* pClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;
    CRuntimeClass* m_pClass;
};

class MFC_API CObject {
public:
    virtual ~CObject();
    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;
    static CRuntimeClass* PASCAL GetThisClass();
    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                          \
public:                                                      \
    static const CRuntimeClass class##class_name;            \
    static CRuntimeClass* PASCAL GetThisClass();             \
    virtual CRuntimeClass* GetRuntimeClass() const override; \
                                                             \
private:                                                     \
    static CRuntimeClass* PASCAL _GetBaseClass();            \
                                                             \
public:

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* PASCAL CreateObject();

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, pfnNew)                                \
    CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }               \
    const CRuntimeClass class_name::class##class_name = {#class_name, int(sizeof(class_name)), schema, pfnNew, \
                                                         &class_name::_GetBaseClass};                          \
    CRuntimeClass* PASCAL class_name::GetThisClass() {                                                         \
        return const_cast<CRuntimeClass*>(&class_name::class##class_name);                                     \
    }                                                                                                          \
    CRuntimeClass* class_name::GetRuntimeClass() const { return class_name::GetThisClass(); }                  \
    static const AFX_CLASSINIT _afx_init_##class_name(class_name::GetThisClass());

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                  \
    CObject* PASCAL class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

#define DYNAMIC_DOWNCAST(class_name, object) \
    ((object) && (object)->IsKindOf(RUNTIME_CLASS(class_name)) ? static_cast<class_name*>(object) : nullptr)
