#pragma once
// A host document run by namespace without a window through its automation interface `Adm`,
// on the caller's connection (its saves join the caller's transaction), and closed when this
// goes. Empty when the document could not be run.
#include <string>

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"

namespace erp {

template <class Adm>
class BackgroundDocument {
public:
    BackgroundDocument(const char* admClass, const char* documentNamespace,
                       CAbstractFormDoc* caller)
        : m_pAdm(AfxGetTbCmdManager() ? dynamic_cast<Adm*>(AfxGetTbCmdManager()->RunADMDocument(
                                            admClass, "BackGround", documentNamespace, caller))
                                      : nullptr) {}
    ~BackgroundDocument() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    BackgroundDocument(const BackgroundDocument&) = delete;
    BackgroundDocument& operator=(const BackgroundDocument&) = delete;

    Adm* operator->() const { return m_pAdm; }
    Adm* Get() const { return m_pAdm; }
    explicit operator bool() const { return m_pAdm != nullptr; }
    // What the document said about its last operation.
    std::string Messages() const {
        CAbstractFormDoc* document = m_pAdm ? m_pAdm->GetDocument() : nullptr;
        return document ? document->GetMessages()->ToString() : std::string();
    }

private:
    Adm* m_pAdm;
};

}  // namespace erp
