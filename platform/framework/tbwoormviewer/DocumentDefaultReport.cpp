/*
 * Keeps one process-wide map from document to default report behind a mutex. Reading and setting
 * both pass the namespace through the same key function, so the written forms of one document
 * reach one entry.
 */
#include "tbwoormviewer/DocumentDefaultReport.h"

#include <map>
#include <mutex>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/StrUtil.h"

namespace {

struct DefaultReports {
    std::mutex mutex;
    // By the document's canonical namespace, upper case.
    std::map<std::string, std::string> reports;
};

DefaultReports& GetDefaultReports() {
    // Allocated once and not deleted, so it can still be used while static objects are destroyed
    // at exit.
    static DefaultReports* reports = new DefaultReports;
    return *reports;
}

std::string DocumentKey(const std::string& documentNamespace) {
    const CTBNamespace ns(Trim(documentNamespace), CTBNamespace::DOCUMENT);
    // A namespace that is not valid is keyed by its own text, upper case but untrimmed.
    return ToUpper(ns.IsValid() ? ns.ToString() : documentNamespace);
}

}  // namespace

std::string AfxGetDocumentDefaultReport(const std::string& documentNamespace) {
    DefaultReports& defaults = GetDefaultReports();
    std::lock_guard lock(defaults.mutex);
    const auto it = defaults.reports.find(DocumentKey(documentNamespace));
    return it == defaults.reports.end() ? std::string() : it->second;
}

void AfxSetDocumentDefaultReport(const std::string& documentNamespace,
                                 const std::string& reportNamespace) {
    DefaultReports& defaults = GetDefaultReports();
    std::lock_guard lock(defaults.mutex);
    if (reportNamespace.empty())
        defaults.reports.erase(DocumentKey(documentNamespace));
    else
        defaults.reports[DocumentKey(documentNamespace)] = reportNamespace;
}
