// ExciseForms: the excise documents library's entry and add-on interface.

#include "erp/core/CHostMasterFrame.h"
#include "qvteleaccise/documents/CProtocolliRegistriView.h"
#include "qvteleaccise/documents/CRavvedimentiView.h"
#include "qvteleaccise/documents/CTeleAcciseDefaultView.h"
#include "qvteleaccise/documents/DCausaliContrassegni.h"
#include "qvteleaccise/documents/DCausaliMovimentazione.h"
#include "qvteleaccise/documents/DDAAElettronico.h"
#include "qvteleaccise/documents/DPeriodi.h"
#include "qvteleaccise/documents/DProtocolliRegistri.h"
#include "qvteleaccise/documents/DRavvedimenti.h"
#include "qvteleaccise/documents/DTeleAcciseDefault.h"
#include "qvteleaccise/documents/UIDAAElettronico.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace exciseforms {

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
    const void* module = TbLibraryModule::HandleOf(&kThisLibrary);
    // The lookups of the excise tables open four of these by name: the names stay as they are.
    const DocumentTemplatesDecl masters[] = {
        {"TeleAcciseDefault", RUNTIME_CLASS(DTeleAcciseDefault),
         RUNTIME_CLASS(CTeleAcciseDefaultView), "BackGround"},
        {"ProtocolliRegistri", RUNTIME_CLASS(DProtocolliRegistri),
         RUNTIME_CLASS(CProtocolliRegistriView), "BackGround"},
        {"CausaliMovimentazione", RUNTIME_CLASS(DCausaliMovimentazione),
         RUNTIME_CLASS(CCausaliMovimentazioneView), "BackGround"},
        {"Ravvedimenti", RUNTIME_CLASS(DRavvedimenti), RUNTIME_CLASS(CRavvedimentiView),
         "BackGround"},
        {"Periodi", RUNTIME_CLASS(DPeriodi), RUNTIME_CLASS(CPeriodiView), "BackGround"},
        {"CausaliContrassegni", RUNTIME_CLASS(DCausaliContrassegni),
         RUNTIME_CLASS(CCausaliContrassegniView), "BackGround"},
    };
    // The host's plain document frame, whose standard buttons the parameters trim.
    for (const DocumentTemplatesDecl& doc : masters)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(erp::CHostMasterFrame), doc,
                                  module);
    // The e-AD has a frame of its own, with the import and export buttons.
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CDAAElettronicoFrame),
                              {"DAAElettronico", RUNTIME_CLASS(DDAAElettronico),
                               RUNTIME_CLASS(CDAAElettronicoView), "BackGround"},
                              module);
}

}  // namespace exciseforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(exciseforms::AddOnInterface)
