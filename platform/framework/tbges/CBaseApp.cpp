/*
 * Keeps the process's single table of document templates: registration appends to it, lookups walk
 * it in registration order and return the first match, and removal drops one add-on's entries. The
 * table owns the templates, so a pointer handed out is good until that template's add-on is
 * removed.
 */
#include "tbges/CBaseApp.h"

#include "tbgeneric/StrUtil.h"

CBaseApp* AfxGetBaseApp() {
    static CBaseApp app;
    return &app;
}

CDocTemplate* CBaseApp::RegisterTemplate(unsigned, const CRuntimeClass* documentClass,
                                         const CRuntimeClass* frameClass,
                                         const CRuntimeClass* viewClass, const CTBNamespace& ns,
                                         AddOnInterfaceObj* addOn, const std::string& moduleName,
                                         int, const std::string& templateName) {
    if (!documentClass ||
        (ns.GetType() != CTBNamespace::DOCUMENT && ns.GetType() != CTBNamespace::LIBRARY))
        return nullptr;
    // The same namespace and name may be registered twice; the lookups then keep returning the
    // earlier entry.
    m_Templates.push_back(std::make_unique<CDocTemplate>(documentClass, frameClass, viewClass, ns,
                                                         addOn, moduleName, templateName));
    return m_Templates.back().get();
}

namespace {
// Lets both lookups take either written form: "ERP.Sales.Documents.DeliveryNotes" gains the
// "Document." prefix, while text already starting with it, in any case, stays as it is.
CTBNamespace DocumentNamespace(const std::string& text) {
    return CTBNamespace(StartsWithNoCase(text, "Document.") ? text : "Document." + text);
}
}  // namespace

const CDocTemplate* CBaseApp::FindTemplate(const std::string& documentNamespace,
                                           const std::string& templateName) const {
    const CTBNamespace wanted = DocumentNamespace(documentNamespace);
    for (const auto& t : m_Templates)
        if (t->GetNamespace() == wanted && EqualNoCase(t->GetTemplateName(), templateName))
            return t.get();
    return nullptr;
}

const CDocTemplate* CBaseApp::FindTemplate(const std::string& documentNamespace) const {
    const CTBNamespace wanted = DocumentNamespace(documentNamespace);
    for (const auto& t : m_Templates)
        if (t->GetNamespace() == wanted) return t.get();
    return nullptr;
}

void CBaseApp::RemoveTemplates(const AddOnInterfaceObj* addOn) {
    // Registration accepts a null add-on, so without this test a null argument would erase every
    // template that has none.
    if (addOn)
        std::erase_if(m_Templates, [addOn](const auto& t) { return t->GetAddOn() == addOn; });
}
