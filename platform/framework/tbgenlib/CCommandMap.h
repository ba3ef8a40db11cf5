#pragma once
// The entries one class adds to a command map, in the order written. A command is an id
// with a notification code; the first entry that matches both handles it.
#include <functional>
#include <vector>

#include "tbgenlib/WinDefs.h"

class CCommandMap {
public:
    using Handler = std::function<void()>;
    // Whether the command can run now ("update of the command's state").
    using StateHandler = std::function<bool()>;

    // A plain command: toolbar or push button, posted command.
    CCommandMap& Command(UINT id, Handler handler) {
        return Control(BN_CLICKED, id, std::move(handler));
    }
    CCommandMap& Control(int code, UINT id, Handler handler) {
        return ControlRange(code, id, id, std::move(handler));
    }
    CCommandMap& ControlRange(int code, UINT first, UINT last, Handler handler);

    // The state of a command: toolbars show it, and a press of a disabled button does not
    // run the command.
    CCommandMap& CommandState(UINT id, StateHandler enabled) {
        m_States.push_back({id, std::move(enabled)});
        return *this;
    }

    // Null when no entry matches.
    const Handler* Find(UINT id, int code) const;
    const StateHandler* FindState(UINT id) const;
    bool IsEmpty() const { return m_Entries.empty() && m_States.empty(); }

private:
    struct Entry {
        int code;
        UINT first;
        UINT last;
        Handler handler;
    };
    struct State {
        UINT id;
        StateHandler enabled;
    };
    std::vector<Entry> m_Entries;
    std::vector<State> m_States;
};
