#pragma once
// The host's command manager: it knows the loaded libraries by namespace, and runs and
// closes documents by namespace and template, owning the documents it opened.
#include <memory>
#include <string>
#include <vector>

class ADMObj;
class CAbstractFormDoc;
class CBaseDocument;
class CObject;
class CWoormInfo;

class CTbCommandManager {
public:
    struct Library {
        std::string ns;
        const void* handle;
    };

    CTbCommandManager();
    // Closes the documents still open.
    ~CTbCommandManager();
    CTbCommandManager(const CTbCommandManager&) = delete;
    CTbCommandManager& operator=(const CTbCommandManager&) = delete;

    // The result is the registration's index.
    int RegisterLibrary(const std::string& libraryNamespace, const void* handle);
    void UnregisterLibrary(const void* handle);
    const std::vector<Library>& GetLibraries() const { return m_Libraries; }
    const Library* FindLibrary(const std::string& libraryNamespace) const;

    // Opens the document of the namespace (in any of its written forms) with the template
    // named, or with the namespace's first template when none has that name. "BackGround"
    // and "Unattended" run it without a window, and so does any document run by a document
    // without one. Null, with the reason in the caller's messages (or the process log), for
    // an unknown namespace or a document that does not open.
    CAbstractFormDoc* RunDocument(const std::string& documentNamespace,
                                  const std::string& templateName = "Default",
                                  CAbstractFormDoc* caller = nullptr);
    // The same, answering the document's automation interface of the class named; null (the
    // document closed) when it has none.
    ADMObj* RunADMDocument(const std::string& admClass, const std::string& templateName,
                           const std::string& documentNamespace,
                           CAbstractFormDoc* caller = nullptr);
    // The document whose automation interface is of the class named, found among the
    // registered templates of that name, run as RunADMDocument runs it. Null, with the reason
    // in the caller's messages, when no registered document has that interface.
    ADMObj* RunADMDocument(const std::string& admClass, const std::string& templateName,
                           CAbstractFormDoc* caller);
    // Unsaved changes are dropped. A document closed from its own handler goes when the
    // handler ends.
    void CloseDocument(CBaseDocument* document);
    void CloseADMDocument(ADMObj* adm);
    // The last opened first.
    void CloseAllDocuments();
    const std::vector<std::unique_ptr<CAbstractFormDoc>>& GetOpenDocuments() const {
        return m_Documents;
    }

    // Runs a report through the report engine; false when no engine is loaded.
    bool RunWoormReport(CWoormInfo* info, const CObject* caller = nullptr, int firstOption = 0,
                        int secondOption = 0, bool lastOption = true);
    // The report engine lives above this library and installs itself when it loads.
    using ReportEngine = bool (*)(CWoormInfo*, const CObject*, int, int, bool);
    static void SetReportEngine(ReportEngine engine);

private:
    std::vector<Library> m_Libraries;
    std::vector<std::unique_ptr<CAbstractFormDoc>> m_Documents;
};

// Null until the host creates its command manager.
CTbCommandManager* AfxGetTbCmdManager();
void AfxSetTbCmdManager(CTbCommandManager* manager);
