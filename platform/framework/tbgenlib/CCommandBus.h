#pragma once
// Commands travel on one bus. "Send" runs the target's handlers now; "post" queues the
// command to run after the current handler (or at the next pump when none runs). Commands
// posted to a target that goes away first are dropped.
#include <cstddef>
#include <deque>

#include "tbgenlib/WinDefs.h"

class CCmdTarget;
class CUiDocument;

class CCommandBus {
public:
    static CCommandBus& Get();

    // True when a handler ran. An exception of a handler ends the command and goes to the
    // document's message list (or the process log).
    bool Send(CCmdTarget* target, UINT id, int code = BN_CLICKED);
    void Post(CCmdTarget* target, UINT id, int code = BN_CLICKED);
    // Runs the queued commands, also those they post.
    void Pump();
    void Forget(const CCmdTarget* target);
    // Drops the commands of every target of a document (the document, its frames, views).
    void ForgetDocument(const CUiDocument* document);
    size_t GetPendingCount() const { return m_Queue.size(); }
    // Tells one command of the user from the next: a number of the outermost command running,
    // new for each, 0 when none runs. What a command's handlers ask the database many times
    // over (has another program committed?) can be asked once a command.
    unsigned long long GetCommandSerial() const { return m_nDepth > 0 ? m_nSerial : 0; }

private:
    struct Posted {
        CCmdTarget* target;
        UINT id;
        int code;
    };

    std::deque<Posted> m_Queue;
    bool m_bPumping = false;
    int m_nDepth = 0;
    unsigned long long m_nSerial = 0;
};

bool AfxSendCommand(CCmdTarget* target, UINT id, int code = BN_CLICKED);
void AfxPostCommand(CCmdTarget* target, UINT id, int code = BN_CLICKED);
