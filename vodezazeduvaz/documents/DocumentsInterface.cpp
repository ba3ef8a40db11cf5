// CratesForms: the purchase side's documents library: entry and add-on interface.
#include "erp/core/CHostMasterFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"
#include "vodezazeduvaz/documents/CDistinteVodezAzeduvazView.h"
#include "vodezazeduvaz/documents/CDocumentiVerbaliView.h"
#include "vodezazeduvaz/documents/CTagliContrassegniView.h"
#include "vodezazeduvaz/documents/CTipiContrassegniView.h"
#include "vodezazeduvaz/documents/CTributiView.h"
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultView.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DDocumentiVerbali.h"
#include "vodezazeduvaz/documents/DTagliContrassegni.h"
#include "vodezazeduvaz/documents/DTipiContrassegni.h"
#include "vodezazeduvaz/documents/DTributi.h"
#include "vodezazeduvaz/documents/DVodezAzeduvazDefault.h"

namespace cratesforms {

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
    // Without a window: "Unattended" for the module's own parameters and bills, "BackGround"
    // for the code tables.
    const DocumentTemplatesDecl documents[] = {
        {"DistinteVodezAzeduvaz", RUNTIME_CLASS(DDistinteVodezAzeduvaz),
         RUNTIME_CLASS(CDistinteVodezAzeduvazView), "Unattended"},
        {"VodezAzeduvazDefault", RUNTIME_CLASS(DVodezAzeduvazDefault),
         RUNTIME_CLASS(CVodezAzeduvazDefaultView), "Unattended"},
        {"DocumentiVerbali", RUNTIME_CLASS(DDocumentiVerbali), RUNTIME_CLASS(CDocumentiVerbaliView),
         "BackGround"},
        {"TagliContrassegni", RUNTIME_CLASS(DTagliContrassegni),
         RUNTIME_CLASS(CTagliContrassegniView), "BackGround"},
        {"TipiContrassegni", RUNTIME_CLASS(DTipiContrassegni), RUNTIME_CLASS(CTipiContrassegniView),
         "BackGround"},
        {"Tributi", RUNTIME_CLASS(DTributi), RUNTIME_CLASS(CTributiView), "BackGround"},
    };
    // The host's master frame, whose standard buttons the parameters trim.
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(erp::CHostMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace cratesforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratesforms::AddOnInterface)
