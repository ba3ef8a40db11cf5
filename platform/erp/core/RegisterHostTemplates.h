#pragma once
// Registers a host document under its namespace with the two templates the libraries run:
// "Default" (with the host's frame and its view) and "BackGround" (run without a window).
#include "erp/core/CHostMasterFrame.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CBaseApp.h"

namespace erp {

// A template that cannot be registered is reported and the other still registered.
inline void RegisterHostTemplates(AddOnInterfaceObj* addOn, const CRuntimeClass* documentClass,
                                  const CRuntimeClass* viewClass, const char* documentNamespace,
                                  const char* moduleName) {
    const CTBNamespace ns(documentNamespace);
    for (const char* name : {"Default", "BackGround"}) {
        const CDocTemplate* docTemplate =
            AfxGetBaseApp()->RegisterTemplate(0, documentClass, RUNTIME_CLASS(CHostMasterFrame),
                                              viewClass, ns, addOn, moduleName, 0, name);
        TB_ASSERT(docTemplate, "RegisterHostTemplates");
    }
}

}  // namespace erp
