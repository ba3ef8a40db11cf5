/*
 * Stores event names with their handlers and, when an event is fired, runs the matching ones in
 * the order they were mapped.
 */
#include "tbges/CEventManager.h"

#include "tbgeneric/StrUtil.h"

IMPLEMENT_DYNAMIC(CEventManager, CObject)

void CEventManager::MappedFunction(const std::string& event, const std::string& className,
                                   Handler handler) {
    m_Entries.push_back({event, className, std::move(handler)});
}

int CEventManager::Fire(const std::string& event, SqlRecord* record) {
    int run = 0;
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        if (!EqualNoCase(m_Entries[i].event, event)) continue;
        // The index loop and the copied handler keep working when a handler maps further events
        // and the vector moves its entries.
        const Handler handler = m_Entries[i].handler;
        handler(record);
        ++run;
    }
    return run;
}

bool CEventManager::Handles(const std::string& event) const {
    for (const Entry& e : m_Entries)
        if (EqualNoCase(e.event, event)) return true;
    return false;
}

void CEventManager::MapFunctions() {
    if (m_bMapped) return;
    m_bMapped = true;
    AddFunctionPointers();
}
