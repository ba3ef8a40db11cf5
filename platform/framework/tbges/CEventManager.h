#pragma once
// Named events: a client document attaches an event manager, which maps event names to its
// handlers; the document fires an event by name with a record, and every mapped handler runs,
// client documents in attach order.
#include <functional>
#include <string>
#include <vector>

#include "tbgeneric/RuntimeClass.h"

class SqlRecord;

class CEventManager : public CObject {
    DECLARE_DYNAMIC(CEventManager)
public:
    using Handler = std::function<void(SqlRecord*)>;

    CEventManager() = default;
    ~CEventManager() override = default;
    CEventManager(const CEventManager&) = delete;
    CEventManager& operator=(const CEventManager&) = delete;

    // Maps the events; derived managers call the base's first.
    virtual void AddFunctionPointers() {}
    // `event` (names compare without regard to case) runs `handler`; `className` names the
    // manager, as the library gives it.
    void MappedFunction(const std::string& event, const std::string& className, Handler handler);
    // The number of handlers run.
    int Fire(const std::string& event, SqlRecord* record);
    bool Handles(const std::string& event) const;

    // Once, when attached.
    void MapFunctions();

private:
    struct Entry {
        std::string event;
        std::string className;
        Handler handler;
    };
    std::vector<Entry> m_Entries;
    bool m_bMapped = false;
};
