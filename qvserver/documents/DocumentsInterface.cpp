// HubForms: the documents library's entry and add-on interface.

#include "erp/core/CHostMasterFrame.h"
#include "qvserver/documents/CAccInvoiceVuotiView.h"
#include "qvserver/documents/CCalicoreDefaultView.h"
#include "qvserver/documents/CDNVuotiView.h"
#include "qvserver/documents/CDenominationView.h"
#include "qvserver/documents/CDistinteVuotiView.h"
#include "qvserver/documents/CReturnsCustVuotiViewView.h"
#include "qvserver/documents/CWineCodesView.h"
#include "qvserver/documents/DAccInvoiceVuoti.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "qvserver/documents/DDNVuoti.h"
#include "qvserver/documents/DDenomination.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "qvserver/documents/DReturnsCustVuoti.h"
#include "qvserver/documents/DWineCodes.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace hubforms {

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
    // Without a window: "Unattended" for the module's own tables, "BackGround" for the
    // variants of the host's sales documents, as the host names theirs.
    const DocumentTemplatesDecl documents[] = {
        {"CalicoreDefault", RUNTIME_CLASS(DCalicoreDefault), RUNTIME_CLASS(CCalicoreDefaultView),
         "Unattended"},
        {"AnagraficaDistinta", RUNTIME_CLASS(DDistinteVuoti), RUNTIME_CLASS(CDistinteVuotiView),
         "Unattended"},
        {"WineCodes", RUNTIME_CLASS(DWineCodes), RUNTIME_CLASS(CWineCodesView), "Unattended"},
        {"Denomination", RUNTIME_CLASS(DDenomination), RUNTIME_CLASS(CDenominationView),
         "Unattended"},
        {"DeliveryNotes", RUNTIME_CLASS(DDNVuoti), RUNTIME_CLASS(CDNVuotiView), "BackGround"},
        {"AccInvoice", RUNTIME_CLASS(DAccInvoiceVuoti), RUNTIME_CLASS(CAccInvoiceVuotiView),
         "BackGround"},
        {"ReturnsFromCustomer", RUNTIME_CLASS(DReturnsCustVuoti),
         RUNTIME_CLASS(CReturnsCustVuotiViewView), "BackGround"},
    };
    // The host's master frame, whose standard buttons the documents trim.
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(erp::CHostMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace hubforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubforms::AddOnInterface)
