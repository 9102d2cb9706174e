#include "baseopr/mirror_ptr.h"

#include <algorithm>

CKWMirrorNotifier::~CKWMirrorNotifier() {
    for (CKWMirrorLink* link : m_links) link->m_target = nullptr;
}

void CKWMirrorLink::Link(CKWMirrorNotifier* notifier) {
    if (notifier == m_target) return;
    if (m_target) {
        auto& links = m_target->m_links;
        links.erase(std::find(links.begin(), links.end(), this));
    }
    if (notifier) notifier->m_links.push_back(this);
    m_target = notifier;
}
