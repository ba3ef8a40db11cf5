// HubBatches: the batch library's entry and add-on interface.

#include "qvserver/batchdocuments/BDActiveDoc.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/BDRicostruzioneVuoti.h"
#include "qvserver/batchdocuments/CActiveDocView.h"
#include "qvserver/batchdocuments/CResoClientiVuotiView.h"
#include "qvserver/batchdocuments/CRicostruzioneVuotiView.h"
#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace hubbatches {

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

// Registers one document template per row of the table, all with CBatchFrame as their frame. A row
// ties a template name to the document class and the view class that work together, so a new batch
// needs its own row here.
void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // When the host passes no library, the templates are registered under the namespace this
    // library was built with.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    const DocumentTemplatesDecl batches[] = {
        {"DocumentiAttivi", RUNTIME_CLASS(BDActiveDoc), RUNTIME_CLASS(CActiveDocView),
         "Unattended"},
        {"RicostruzioneVuoti", RUNTIME_CLASS(BDRicostruzioneVuoti),
         RUNTIME_CLASS(CRicostruzioneVuotiView), "BackGround"},
        {"ResoClientiVuoti", RUNTIME_CLASS(BDResoClientiVuoti),
         RUNTIME_CLASS(CResoClientiVuotiView), "BackGround"},
    };
    // HandleOf receives the address of kThisLibrary, not its value, so the variable must stay
    // defined in this library.
    for (const DocumentTemplatesDecl& batch : batches)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CBatchFrame), batch,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace hubbatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubbatches::AddOnInterface)
