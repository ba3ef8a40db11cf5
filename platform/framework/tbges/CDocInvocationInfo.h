#pragma once
// How a document was opened: the document that ran it (null when none) and the template.
#include <string>

class CAbstractFormDoc;

class CDocInvocationInfo {
public:
    CDocInvocationInfo(CAbstractFormDoc* caller, const std::string& templateName)
        : m_pCaller(caller), m_TemplateName(templateName) {}

    CAbstractFormDoc* GetCallerDocument() const { return m_pCaller; }
    const std::string& GetTemplateName() const { return m_TemplateName; }

private:
    CAbstractFormDoc* m_pCaller;
    std::string m_TemplateName;
};
