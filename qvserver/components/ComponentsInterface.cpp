// HubParts: the components library's entry and add-on interface.
#include "qvserver/components/CalicoreFormats.h"
#include "tbges/TbLibrary.h"

namespace hubparts {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    void AOI_RegisterFormatters(CTBNamespace& library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

void AddOnInterface::AOI_RegisterFormatters(CTBNamespace& library) {
    RegisterCalicoreFormats(library);
}

}  // namespace hubparts

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubparts::AddOnInterface)
