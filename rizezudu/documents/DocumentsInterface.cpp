// LendForms: the loan documents library's entry and add-on interface.

#include "erp/core/CHostMasterFrame.h"
#include "rizezudu/documents/CContrattiView.h"
#include "rizezudu/documents/CImpiantiSedeView.h"
#include "rizezudu/documents/CInterventiRizezuduView.h"
#include "rizezudu/documents/CRizezuduDefaultView.h"
#include "rizezudu/documents/CTecniciRizezuduView.h"
#include "rizezudu/documents/DContratti.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/DInterventiRizezudu.h"
#include "rizezudu/documents/DRizezuduDefault.h"
#include "rizezudu/documents/DTecniciRizezudu.h"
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
    // Without a window: "Unattended" for the masters, "BackGround" for the documents the
    // loan batches and hooks drive.
    const DocumentTemplatesDecl documents[] = {
        {"RizezuduDefault", RUNTIME_CLASS(DRizezuduDefault), RUNTIME_CLASS(CRizezuduDefaultView),
         "Unattended"},
        {"TecniciRizezudu", RUNTIME_CLASS(DTecniciRizezudu), RUNTIME_CLASS(CTecniciRizezuduView),
         "Unattended"},
        {"InterventiRizezudu", RUNTIME_CLASS(DInterventiRizezudu),
         RUNTIME_CLASS(CInterventiRizezuduView), "Unattended"},
        {"ImpiantiSede", RUNTIME_CLASS(DImpiantiSede), RUNTIME_CLASS(CImpiantiSedeView),
         "BackGround"},
        {"Contratti", RUNTIME_CLASS(DContratti), RUNTIME_CLASS(CContrattiView), "BackGround"},
    };
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(erp::CHostMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace lendforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(lendforms::AddOnInterface)
