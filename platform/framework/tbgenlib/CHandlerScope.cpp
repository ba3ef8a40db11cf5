/*
 * Keeps a stack with one entry for each open scope, holding the document its handler runs for, or
 * null. Closing the outermost scope pumps the command bus and then runs deferred work, which waits
 * until no scope is open.
 */
#include "tbgenlib/CHandlerScope.h"

#include <vector>

#include "tbgenlib/CCommandBus.h"

namespace {
std::vector<CUiDocument*>& Stack() {
    static std::vector<CUiDocument*> stack;
    return stack;
}

std::vector<std::function<void()>>& Deferred() {
    static std::vector<std::function<void()>> deferred;
    return deferred;
}

void RunDeferred() {
    while (!Deferred().empty() && Stack().empty()) {
        // Moved out before it runs, so work that defers more does not change the list being
        // walked.
        auto work = std::move(Deferred());
        Deferred().clear();
        for (auto& w : work) w();
    }
}
}  // namespace

CHandlerScope::CHandlerScope(CUiDocument* document) {
    Stack().push_back(document);
}

CHandlerScope::~CHandlerScope() {
    Stack().pop_back();
    if (!Stack().empty()) return;
    CCommandBus::Get().Pump();
    RunDeferred();
}

CUiDocument* CHandlerScope::CurrentDocument() {
    for (auto it = Stack().rbegin(); it != Stack().rend(); ++it)
        if (*it) return *it;
    return nullptr;
}

bool CHandlerScope::IsRunning() {
    return !Stack().empty();
}

bool CHandlerScope::Contains(const CUiDocument* document) {
    for (const CUiDocument* d : Stack())
        if (d == document) return true;
    return false;
}

void CHandlerScope::Defer(std::function<void()> work) {
    Deferred().push_back(std::move(work));
    RunDeferred();
}

void CHandlerScope::Forget(const CUiDocument* document) {
    // Entries are set to null, not erased, because each open scope still pops one when it closes.
    for (auto& d : Stack())
        if (d == document) d = nullptr;
}
