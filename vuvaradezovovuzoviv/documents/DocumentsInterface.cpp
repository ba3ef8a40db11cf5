// PactForms: the agreements documents library's entry and add-on interface.

#include "tbgenlib/CMasterFrame.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/documents/CAdvCategoryView.h"
#include "vuvaradezovovuzoviv/documents/CMaterialePubblicitarioView.h"
#include "vuvaradezovovuzoviv/documents/CVuvaradEzovovuzovivDefaultView.h"
#include "vuvaradezovovuzoviv/documents/DAdvCategory.h"
#include "vuvaradezovovuzoviv/documents/DMaterialePubblicitario.h"
#include "vuvaradezovovuzoviv/documents/DVuvaradEzovovuzovivDefault.h"

namespace pactforms {

// Adds the library's three documents to the host through one override and keeps no state of its
// own between calls.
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
    // The namespace is held by value, so a null library is accepted and TB_LIBRARY_NAMESPACE takes
    // its place.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    // Each row pairs a document class with its view. The name is the last part of the namespace
    // callers open it by, as in Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario, so
    // renaming a row breaks them.
    const DocumentTemplatesDecl documents[] = {
        {"AdvCategory", RUNTIME_CLASS(DAdvCategory), RUNTIME_CLASS(CAdvCategoryView), "Unattended"},
        {"MaterialePubblicitario", RUNTIME_CLASS(DMaterialePubblicitario),
         RUNTIME_CLASS(CMaterialePubblicitarioView), "BackGround"},
        {"VuvaradEzovovuzovivDefault", RUNTIME_CLASS(DVuvaradEzovovuzovivDefault),
         RUNTIME_CLASS(CVuvaradEzovovuzovivDefaultView), "Unattended"},
    };
    // The frame, resource id and module handle are the same for each row, so another document with
    // the same frame needs only a row in the table.
    for (const DocumentTemplatesDecl& doc : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, RUNTIME_CLASS(CMasterFrame), doc,
                                  TbLibraryModule::HandleOf(&kThisLibrary));
}

}  // namespace pactforms

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pactforms::AddOnInterface)
