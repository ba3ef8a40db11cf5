#pragma once
// A way to open a document: its class, frame and view, under its namespace and template
// name ("Default" with a window, "BackGround" or "Unattended" without).
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/RuntimeClass.h"

class AddOnInterfaceObj;

class CDocTemplate {
public:
    CDocTemplate(const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass, const CTBNamespace& ns, AddOnInterfaceObj* addOn,
                 const std::string& moduleName, const std::string& templateName)
        : m_pDocumentClass(documentClass), m_pFrameClass(frameClass), m_pViewClass(viewClass),
          m_Namespace(ns), m_pAddOn(addOn), m_ModuleName(moduleName), m_TemplateName(templateName) {}

    const CRuntimeClass* GetDocumentClass() const { return m_pDocumentClass; }
    const CRuntimeClass* GetFrameClass() const { return m_pFrameClass; }
    const CRuntimeClass* GetViewClass() const { return m_pViewClass; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    AddOnInterfaceObj* GetAddOn() const { return m_pAddOn; }
    const std::string& GetModuleName() const { return m_ModuleName; }
    const std::string& GetTemplateName() const { return m_TemplateName; }
    // The library whose resources the template's windows use.
    void SetResourceModule(const void* module) { m_pResourceModule = module; }
    const void* GetResourceModule() const { return m_pResourceModule; }

private:
    const CRuntimeClass* m_pDocumentClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CTBNamespace m_Namespace;
    AddOnInterfaceObj* m_pAddOn;
    std::string m_ModuleName;
    std::string m_TemplateName;
    const void* m_pResourceModule = nullptr;
};
