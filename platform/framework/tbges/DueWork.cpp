/*
 * Keeps a process-wide list of completers, which Registration objects join when constructed and
 * leave when destroyed, and runs them in turn, merging their outcomes. SaveAgain is a helper for
 * such work: it opens a document in the background, saves it again and returns the reasons for a
 * failure, or an empty string.
 */
#include "tbges/DueWork.h"

#include <algorithm>
#include <utility>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"

namespace {
struct Entry {
    std::string name;
    DueWork::Completer completer;
};

std::vector<Entry>& Completers() {
    // Built at first use, so a static Registration in another source file can register whatever
    // the order in which statics are set up.
    static std::vector<Entry> completers;
    return completers;
}
}  // namespace

DueWork::Registration::Registration(std::string name, Completer completer)
    : m_Name(std::move(name)) {
    Completers().push_back({m_Name, std::move(completer)});
}

DueWork::Registration::~Registration() {
    auto& completers = Completers();
    // Entries are matched by name, so each live registration needs a name of its own.
    completers.erase(std::remove_if(completers.begin(), completers.end(),
                                    [this](const Entry& e) { return e.name == m_Name; }),
                     completers.end());
}

DueWork::Outcome DueWork::CompleteAll() {
    Outcome all;
    // A copy: a completer may load or unload nothing, but it must not see the list change.
    const std::vector<Entry> completers = Completers();
    for (const Entry& entry : completers) {
        Outcome outcome = entry.completer();
        all.done.insert(all.done.end(), outcome.done.begin(), outcome.done.end());
        all.left.insert(all.left.end(), outcome.left.begin(), outcome.left.end());
    }
    return all;
}

std::string DueWork::SaveAgain(const char* documentNamespace,
                               const std::function<bool(CAbstractFormDoc&)>& setKey) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    CAbstractFormDoc* document =
        manager ? manager->RunDocument(documentNamespace, "BackGround") : nullptr;
    if (!document) return "the document cannot be opened";
    std::string reason;
    if (!setKey(*document)) {
        reason = "the document is not of the kind expected";
    } else if (!document->BrowseRecord() || !document->EditRecord() || !document->SaveRecord() ||
               document->GetFailedExtraSteps() > 0) {
        // Read before the document is closed below. A save can succeed and still land here through
        // failed extra steps, and the general text covers a failure that left no message.
        reason = document->GetMessages()->ToString();
        if (reason.empty()) reason = "the work did not go through";
    }
    manager->CloseDocument(document);
    return reason;
}
