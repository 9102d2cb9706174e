// Wrappers by handle, per thread as the window maps are: the ones that own
// their handle (permanent) and the temporaries made for handles nobody
// wraps, which live until the message loop is next idle.
#pragma once

#include <unordered_map>

namespace mfc_internal {

template <class Handle, class Wrapper>
class HandleMaps {
public:
    // The maps of the calling thread.
    static HandleMaps& current() {
        static thread_local HandleMaps maps;
        return maps;
    }

    void addPermanent(Handle handle, Wrapper* wrapper) { m_permanent[handle] = wrapper; }
    void removePermanent(Handle handle, const Wrapper* wrapper) {
        auto it = m_permanent.find(handle);
        if (it != m_permanent.end() && it->second == wrapper) m_permanent.erase(it);
    }

    // The wrapper of a handle; a temporary of the asked kind when none
    // exists. `handleOf` names the member that holds the handle.
    template <class Kind = Wrapper>
    Kind* wrapperOf(Handle handle, Handle Wrapper::*handleOf) {
        if (!handle) return nullptr;
        if (auto it = m_permanent.find(handle); it != m_permanent.end()) return static_cast<Kind*>(it->second);
        if (auto it = m_temporary.find(handle); it != m_temporary.end()) return static_cast<Kind*>(it->second);
        auto* temp = new Kind;
        temp->*handleOf = handle;
        m_temporary[handle] = temp;
        return temp;
    }

    // Deletes the temporaries; they let go of their handle first, since a
    // temporary never frees what it wraps.
    void deleteTemporaries(Handle Wrapper::*handleOf) {
        for (auto& [handle, wrapper] : m_temporary) {
            wrapper->*handleOf = nullptr;
            delete wrapper;
        }
        m_temporary.clear();
    }

private:
    std::unordered_map<Handle, Wrapper*> m_permanent;
    std::unordered_map<Handle, Wrapper*> m_temporary;
};

}  // namespace mfc_internal
