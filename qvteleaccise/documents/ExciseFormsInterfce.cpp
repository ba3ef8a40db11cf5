// ExciseForms: the excise documents library's entry and add-on interface.

#include "qvteleaccise/documents/DDAAElettronico.h"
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
    // The e-AD has a frame of its own, with the import and export buttons.
    RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CDAAElettronicoFrame),
                              {"DAAElettronico", RUNTIME_CLASS(DDAAElettronico),
                               RUNTIME_CLASS(CDAAElettronicoView), "BackGround"},
                              TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace exciseforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(exciseforms::AddOnInterface)
