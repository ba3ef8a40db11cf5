// TradeForms: the commercial plan's documents library, entry and add-on interface.
#include "dezudareduvurodo/documents/CDezudAreduvurodoDefaultView.h"
#include "dezudareduvurodo/documents/DDezudAreduvurodoDefault.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"

namespace tradeforms {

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
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CMasterFrame),
                              {"DezudAreduvurodoDefault", RUNTIME_CLASS(DDezudAreduvurodoDefault),
                               RUNTIME_CLASS(CDezudAreduvurodoDefaultView), "Unattended"},
                              TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace tradeforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(tradeforms::AddOnInterface)
