#pragma once
// The entries one class adds to a command map, in the order written. A command is an id
// with a notification code; the first entry that matches both handles it.
#include <functional>
#include <vector>

#include "tbgenlib/WinDefs.h"

class CCommandMap {
public:
    using Handler = std::function<void()>;

    // A plain command: toolbar or push button, posted command.
    CCommandMap& Command(UINT id, Handler handler) {
        return Control(BN_CLICKED, id, std::move(handler));
    }
    CCommandMap& Control(int code, UINT id, Handler handler) {
        return ControlRange(code, id, id, std::move(handler));
    }
    CCommandMap& ControlRange(int code, UINT first, UINT last, Handler handler);

    // Null when no entry matches.
    const Handler* Find(UINT id, int code) const;
    bool IsEmpty() const { return m_Entries.empty(); }

private:
    struct Entry {
        int code;
        UINT first;
        UINT last;
        Handler handler;
    };
    std::vector<Entry> m_Entries;
};
