// LendForms: the loan documents library's entry and add-on interface.

#include "erp/core/CHostMasterFrame.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace lendforms {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// An address inside this library: the host takes the documents' dialogs and strings from it.
const char kThisLibrary = 0;
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const DocumentTemplatesDecl documents[] = {
        {"ImpiantiSede", RUNTIME_CLASS(DImpiantiSede), RUNTIME_CLASS(CMasterFormView),
         "BackGround"},
    };
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(erp::CHostMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace lendforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendforms::AddOnInterface)
