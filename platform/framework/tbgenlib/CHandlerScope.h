#pragma once
// Marks that a handler of a document runs: a command, an event, a document operation.
// The innermost document decides where message boxes go; when the outermost handler ends,
// the commands posted meanwhile run, then the work deferred to that moment.
#include <functional>

class CUiDocument;

class CHandlerScope {
public:
    explicit CHandlerScope(CUiDocument* document);
    ~CHandlerScope();
    CHandlerScope(const CHandlerScope&) = delete;
    CHandlerScope& operator=(const CHandlerScope&) = delete;

    // The innermost running document, null outside any.
    static CUiDocument* CurrentDocument();
    static bool IsRunning();
    // Whether a handler of the document is running.
    static bool Contains(const CUiDocument* document);
    // A document that goes away while its handler runs is no longer current.
    static void Forget(const CUiDocument* document);
    // Runs `work` when no handler runs any more (at once when none runs): closing a
    // document from its own handler waits for the handler to end.
    static void Defer(std::function<void()> work);
};
