// Mirror pointers: pointers that become empty when the object they hold is
// destroyed.
//
// An object that mirror pointers may hold derives from CKWMirrorNotifier; its
// destructor empties every CKWMirrorPtr that still points at it. A mirror
// pointer unregisters itself when it is reset, reassigned or destroyed, so the
// notifier never touches a pointer that is gone. Everything runs on one thread.
#pragma once

#include "baseopr/export.h"

#include <vector>

class CKWMirrorLink;

class KWBASEOPR_API CKWMirrorNotifier {
public:
    CKWMirrorNotifier() = default;
    // A copy starts with no mirror pointers of its own.
    CKWMirrorNotifier(const CKWMirrorNotifier&) {}
    CKWMirrorNotifier& operator=(const CKWMirrorNotifier&) { return *this; }
    virtual ~CKWMirrorNotifier();

private:
    friend class CKWMirrorLink;
    std::vector<CKWMirrorLink*> m_links;
};

// The untyped half of CKWMirrorPtr: the registration with a notifier.
class KWBASEOPR_API CKWMirrorLink {
protected:
    CKWMirrorLink() = default;
    ~CKWMirrorLink() { Unlink(); }
    CKWMirrorLink(const CKWMirrorLink&) = delete;
    CKWMirrorLink& operator=(const CKWMirrorLink&) = delete;

    // Holds the notifier (or nothing), leaving the previous one.
    void Link(CKWMirrorNotifier* notifier);
    void Unlink() { Link(nullptr); }
    CKWMirrorNotifier* Target() const { return m_target; }

private:
    friend class CKWMirrorNotifier;
    CKWMirrorNotifier* m_target = nullptr;
};

// T derives from CKWMirrorNotifier.
template <class T>
class CKWMirrorPtr : private CKWMirrorLink {
public:
    CKWMirrorPtr() = default;
    CKWMirrorPtr(T* object) { Link(object); }
    CKWMirrorPtr(const CKWMirrorPtr& other) { Link(other.Target()); }
    CKWMirrorPtr& operator=(const CKWMirrorPtr& other) {
        Link(other.Target());
        return *this;
    }
    CKWMirrorPtr& operator=(T* object) {
        Link(object);
        return *this;
    }

    void Reset() { Unlink(); }
    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
};
