/*
 * Opens documents through the templates registered with the application, owns them while they are
 * open and closes them. RunDocument finds a template, creates the document, stores it in
 * m_Documents and then opens it; both RunADMDocument forms build on that and check the automation
 * interface. Closing goes through CloseDocument, which takes the document off the list first and
 * may put off its deletion. Failures to run a document are reported to the caller's messages, or
 * to the process log without a caller.
 */
#include "tbges/CTbCommandManager.h"

#include <algorithm>
#include <exception>
#include <memory>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ExceptionText.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbges/ADMObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CBaseApp.h"

namespace {
// Not owned: setting another manager or null deletes nothing.
CTbCommandManager* g_pCommandManager = nullptr;
CTbCommandManager::ReportEngine g_pReportEngine = nullptr;

void Report(CAbstractFormDoc* caller, const std::string& text) {
    if (caller)
        caller->GetMessages()->Add(text, CMessages::MSG_ERROR);
    else
        ApplicationContext::Get().Log(text);
}

bool IsWindowless(const std::string& templateName) {
    return EqualNoCase(templateName, "BackGround") || EqualNoCase(templateName, "Unattended");
}
}  // namespace

CTbCommandManager* AfxGetTbCmdManager() {
    return g_pCommandManager;
}
void AfxSetTbCmdManager(CTbCommandManager* manager) {
    g_pCommandManager = manager;
}

CTbCommandManager::CTbCommandManager() = default;

// Closing here gives the documents their OnCloseDocument call, which plain destruction of the list
// would leave out.
CTbCommandManager::~CTbCommandManager() {
    CloseAllDocuments();
}

// CloseDocument takes the entry off the list even when it defers the deletion, so the loop moves
// on each time.
void CTbCommandManager::CloseAllDocuments() {
    while (!m_Documents.empty()) CloseDocument(m_Documents.back().get());
}

int CTbCommandManager::RegisterLibrary(const std::string& libraryNamespace, const void* handle) {
    m_Libraries.push_back({libraryNamespace, handle});
    // The index is the position at this moment. Unregistering an earlier library moves the later
    // ones down: index 2 becomes 1.
    return static_cast<int>(m_Libraries.size()) - 1;
}

void CTbCommandManager::UnregisterLibrary(const void* handle) {
    // Matches by handle, so a library registered under several namespaces goes in one call.
    std::erase_if(m_Libraries, [handle](const Library& l) { return l.handle == handle; });
}

const CTbCommandManager::Library* CTbCommandManager::FindLibrary(
    const std::string& libraryNamespace) const {
    // The first match wins. The pointer returned refers into the vector and holds only until a
    // library is next registered or unregistered.
    for (const Library& l : m_Libraries)
        if (EqualNoCase(l.ns, libraryNamespace)) return &l;
    return nullptr;
}

CAbstractFormDoc* CTbCommandManager::RunDocument(const std::string& documentNamespace,
                                                 const std::string& templateName,
                                                 CAbstractFormDoc* caller) {
    const CDocTemplate* docTemplate =
        AfxGetBaseApp()->FindTemplate(documentNamespace, templateName);
    if (!docTemplate) docTemplate = AfxGetBaseApp()->FindTemplate(documentNamespace);
    if (!docTemplate) {
        Report(caller, "Unknown document namespace: " + documentNamespace);
        return nullptr;
    }
    CObject* object = docTemplate->GetDocumentClass()->CreateObject();
    auto* document = dynamic_cast<CAbstractFormDoc*>(object);
    if (!document) {
        // The object exists but is of another type; it is not in m_Documents yet, so it has to be
        // deleted here. A null object is harmless to delete.
        delete object;
        Report(caller, "The document " + documentNamespace + " cannot be created");
        return nullptr;
    }
    // Stored before it is opened, because CloseDocument only handles listed documents and the
    // failure path below relies on it.
    m_Documents.emplace_back(document);
    // Goes by the name asked for, not the template found: "BackGround" that fell back to the
    // namespace's first template still opens without a window.
    const bool withWindow =
        !IsWindowless(templateName) && !(caller && caller->IsInUnattendedMode());
    bool opened = false;
    try {
        opened = document->OnOpenDocument(docTemplate, withWindow, caller);
    } catch (const std::exception& e) {
        // An exception becomes a message of the document and leaves opened false, so it takes the
        // same path as a refusal.
        document->GetMessages()->Add(ExceptionText(e), CMessages::MSG_ERROR);
    }
    if (!opened) {
        std::string text = "The document " + documentNamespace + " could not be opened";
        // The document's own messages are copied into the text now, since closing it can delete
        // them.
        if (!document->GetMessages()->IsEmpty()) text += ": " + document->GetMessages()->ToString();
        if (!text.empty() && text.back() == '\n') text.pop_back();
        Report(caller, text);
        CloseDocument(document);
        return nullptr;
    }
    return document;
}

ADMObj* CTbCommandManager::RunADMDocument(const std::string& admClass,
                                          const std::string& templateName,
                                          const std::string& documentNamespace,
                                          CAbstractFormDoc* caller) {
    CAbstractFormDoc* document = RunDocument(documentNamespace, templateName, caller);
    // RunDocument has already reported the reason, so nothing is added here.
    if (!document) return nullptr;
    auto* adm = dynamic_cast<ADMObj*>(document);
    if (adm && adm->IsADMClass(admClass)) return adm;
    Report(caller,
           "The document " + documentNamespace + " has no automation interface " + admClass);
    CloseDocument(document);
    return nullptr;
}

ADMObj* CTbCommandManager::RunADMDocument(const std::string& admClass,
                                          const std::string& templateName,
                                          CAbstractFormDoc* caller) {
    // A template says which document it opens, not which interfaces that document offers:
    // a document object of each class, never opened, answers it.
    for (const auto& docTemplate : AfxGetBaseApp()->GetTemplates()) {
        // Templates are tried in their registered order, and the first whose document offers the
        // interface decides. If that one then fails to open, the result is null and no other
        // template is tried.
        if (!EqualNoCase(docTemplate->GetTemplateName(), templateName)) continue;
        bool offers = false;
        try {
            // The probe is deleted at the end of this block, before the real document is created.
            const std::unique_ptr<CObject> probe(docTemplate->GetDocumentClass()->CreateObject());
            const auto* adm = dynamic_cast<const ADMObj*>(probe.get());
            offers = adm && adm->IsADMClass(admClass);
        } catch (const std::exception&) {
            continue;  // a document that cannot even be made offers nothing
        }
        if (offers)
            return RunADMDocument(admClass, templateName, docTemplate->GetNamespace().ToString(),
                                  caller);
    }
    Report(caller, "No document has the automation interface " + admClass);
    return nullptr;
}

void CTbCommandManager::CloseDocument(CBaseDocument* document) {
    const auto it = std::find_if(m_Documents.begin(), m_Documents.end(),
                                 [document](const auto& d) { return d.get() == document; });
    // A document that is not listed, such as one already closed, is ignored, so a second close
    // does nothing.
    if (it == m_Documents.end()) return;
    // Ownership passes to the closure below. Erasing an entry that still held the document would
    // delete it at once, even in the middle of its own handler.
    CAbstractFormDoc* closing = it->release();
    m_Documents.erase(it);
    CCommandBus::Get().ForgetDocument(closing);
    // The pointer is captured by value because a deferred call runs after this method has
    // returned. OnCloseDocument comes first, while the object is still whole.
    const auto close = [closing] {
        closing->OnCloseDocument();
        delete closing;
    };
    // A document closed from its own handler goes when the handler has ended.
    if (CHandlerScope::Contains(closing))
        CHandlerScope::Defer(close);
    else
        close();
}

void CTbCommandManager::CloseADMDocument(ADMObj* adm) {
    if (adm) CloseDocument(adm->GetDocument());
}

bool CTbCommandManager::RunWoormReport(CWoormInfo* info, const CObject* caller, int firstOption,
                                       int secondOption, bool lastOption) {
    return g_pReportEngine && g_pReportEngine(info, caller, firstOption, secondOption, lastOption);
}

void CTbCommandManager::SetReportEngine(ReportEngine engine) {
    g_pReportEngine = engine;
}
