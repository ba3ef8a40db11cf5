/*
 * Collects typed messages in order of arrival, with a running count of additions that clearing
 * does not reset.
 */
#include "tbgeneric/CMessages.h"

void CMessages::Add(const std::string& text, MessageType type) {
    m_Messages.push_back({text, type});
    ++m_nAdded;
}

void CMessages::Append(const CMessages& other) {
    m_Messages.insert(m_Messages.end(), other.m_Messages.begin(), other.m_Messages.end());
    m_nAdded += other.m_Messages.size();
}

bool CMessages::Any(MessageType type) const {
    for (const auto& m : m_Messages)
        if (m.type == type) return true;
    return false;
}

std::string CMessages::ToString() const {
    std::string out;
    // Relies on the type values being consecutive from error to hint; within a type, arrival order
    // is kept.
    for (int level = MSG_ERROR; level <= MSG_HINT; ++level)
        for (const auto& m : m_Messages)
            if (m.type == level) out += m.text + "\n";
    return out;
}
