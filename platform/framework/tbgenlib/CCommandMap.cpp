/*
 * Keeps handlers and state handlers in two lists and searches each in the order added, so an
 * earlier entry hides a later one.
 */
#include "tbgenlib/CCommandMap.h"

CCommandMap& CCommandMap::ControlRange(int code, UINT first, UINT last, Handler handler) {
    m_Entries.push_back({code, first, last, std::move(handler)});
    return *this;
}

const CCommandMap::StateHandler* CCommandMap::FindState(UINT id) const {
    for (const State& s : m_States)
        if (s.id == id) return &s.enabled;
    return nullptr;
}

// The result points into the vector, so adding an entry can invalidate it.
const CCommandMap::Handler* CCommandMap::Find(UINT id, int code) const {
    for (const Entry& e : m_Entries)
        if (e.code == code && id >= e.first && id <= e.last) return &e.handler;
    return nullptr;
}
