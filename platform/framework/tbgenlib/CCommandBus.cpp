/*
 * Runs commands at once or from a first-in, first-out queue. Send opens a handler scope around the
 * target's handler, and the outermost scope pumps the queue as it closes, so posted commands
 * follow the handler that posted them. Send and Pump share one nesting depth, and the serial
 * advances when that depth leaves zero.
 */
#include "tbgenlib/CCommandBus.h"

#include <exception>
#include <string>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CMessages.h"
#include "tbgenlib/CCmdTarget.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CUiDocument.h"

CCommandBus& CCommandBus::Get() {
    // Never destroyed: targets that outlive static destruction still forget their commands.
    static CCommandBus* bus = new CCommandBus;
    return *bus;
}

bool CCommandBus::Send(CCmdTarget* target, UINT id, int code) {
    if (!target) return false;
    // Declared before the scope, so destroyed after it: commands pumped by the scope's destructor
    // still find a depth above zero and keep this command's serial.
    struct Depth {
        CCommandBus& bus;
        explicit Depth(CCommandBus& b) : bus(b) {
            if (bus.m_nDepth++ == 0) ++bus.m_nSerial;
        }
        ~Depth() { --bus.m_nDepth; }
    } depth(*this);
    CUiDocument* document = target->GetUiDocument();
    CHandlerScope scope(document);
    try {
        return target->OnCmdMsg(id, code);
    } catch (const std::exception& e) {
        const std::string text = "command " + std::to_string(id) + " failed: " + e.what();
        if (document)
            document->GetMessages()->Add(text, CMessages::MSG_ERROR);
        else
            ApplicationContext::Get().Log(text);
        return true;
    }
}

void CCommandBus::Post(CCmdTarget* target, UINT id, int code) {
    if (target) m_Queue.push_back({target, id, code});
}

void CCommandBus::Pump() {
    // Each Send in the loop below may close an outermost scope, which calls Pump again; the
    // running loop takes whatever was queued.
    if (m_bPumping) return;
    // What one pump runs is one command of the user.
    ++m_nDepth;
    if (m_nDepth == 1) ++m_nSerial;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{m_nDepth};
    struct Pumping {
        bool& flag;
        explicit Pumping(bool& f) : flag(f) { flag = true; }
        ~Pumping() { flag = false; }
    } pumping(m_bPumping);
    while (!m_Queue.empty()) {
        // Copied and removed before it runs, because the handler may post or forget commands and
        // so change the queue.
        const Posted next = m_Queue.front();
        m_Queue.pop_front();
        Send(next.target, next.id, next.code);
    }
}

void CCommandBus::Forget(const CCmdTarget* target) {
    std::erase_if(m_Queue, [target](const Posted& p) { return p.target == target; });
}

void CCommandBus::ForgetDocument(const CUiDocument* document) {
    std::erase_if(m_Queue,
                  [document](const Posted& p) { return p.target->GetUiDocument() == document; });
}

bool AfxSendCommand(CCmdTarget* target, UINT id, int code) {
    return CCommandBus::Get().Send(target, id, code);
}

void AfxPostCommand(CCmdTarget* target, UINT id, int code) {
    CCommandBus::Get().Post(target, id, code);
}
