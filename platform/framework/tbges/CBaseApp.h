#pragma once
// The host application: its table of document templates.
#include <memory>
#include <string>
#include <vector>

#include "tbges/CDocTemplate.h"

class CBaseApp {
public:
    // Null when the document class is missing or the namespace is neither a document's nor a
    // library's (the template of a library's slave views, which opens no document).
    CDocTemplate* RegisterTemplate(unsigned resourceId, const CRuntimeClass* documentClass,
                                   const CRuntimeClass* frameClass, const CRuntimeClass* viewClass,
                                   const CTBNamespace& ns, AddOnInterfaceObj* addOn,
                                   const std::string& moduleName, int,
                                   const std::string& templateName);
    // The template of a document namespace, in any of its written forms
    // ("Document.Calicore.QVServer.Documents.X", "Calicore.QVServer.Documents.X",
    // "ERP.Sales.Documents.DeliveryNotes").
    const CDocTemplate* FindTemplate(const std::string& documentNamespace,
                                     const std::string& templateName) const;
    // The first template registered for the namespace, whatever its name.
    const CDocTemplate* FindTemplate(const std::string& documentNamespace) const;
    // The templates an add-on registered, when it goes.
    void RemoveTemplates(const AddOnInterfaceObj* addOn);
    const std::vector<std::unique_ptr<CDocTemplate>>& GetTemplates() const { return m_Templates; }
    void BeginWaitCursor() { ++m_nWaitCursor; }
    void EndWaitCursor() {
        if (m_nWaitCursor > 0) --m_nWaitCursor;
    }
    int GetWaitCursorCount() const { return m_nWaitCursor; }

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_Templates;
    int m_nWaitCursor = 0;
};

CBaseApp* AfxGetBaseApp();
