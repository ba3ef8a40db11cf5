// PactBatches: the agreements batch procedures' library, entry and add-on interface.

#include "tbgenlib/CBatchFrame.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/AddOnRegistration.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDCopiaBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDCopiaBudgetFrame.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudget.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudgetFrame.h"
#include "vuvaradezovovuzoviv/batchdocuments/BDGeneraMovimentiPubblicita.h"
#include "vuvaradezovovuzoviv/batchdocuments/CCopiaBudgetView.h"
#include "vuvaradezovovuzoviv/batchdocuments/CEndYearBudgetView.h"
#include "vuvaradezovovuzoviv/batchdocuments/CGeneraMovimentiPubblicitaView.h"

namespace pactbatches {

// Ties the batch procedures to the host: the host calls AOI_RegisterTemplates, which walks a table
// of three batches and registers the frame, document and view of each under its name.
class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // The library pointer may be null: the namespace then comes from TB_LIBRARY_NAMESPACE.
    void AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) override;
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

namespace {
// An address inside this library: the host takes the documents' dialogs and strings from it.
const char kThisLibrary = 0;
}  // namespace

void AddOnInterface::AOI_RegisterTemplates(unsigned resourceId, CTBNamespace* library) {
    // Taken by value, so the rest of the method works the same with the caller's namespace or the
    // built-in one.
    const CTBNamespace ns = library ? *library : CTBNamespace(TB_LIBRARY_NAMESPACE);
    // The address has to be that of an object linked into this library; one defined elsewhere
    // would name another module, and the dialogs and strings would be sought there.
    const void* module = TbLibraryModule::HandleOf(&kThisLibrary);
    // With their window ("Default"), and without one.
    const struct {
        // The advertising batch uses the general CBatchFrame; the two budget batches bring frames
        // of their own.
        const CRuntimeClass* frame;
        // The last string names the mode without a window and differs between rows: "Unattended"
        // for the advertising movements, "BackGround" for the two budget batches.
        DocumentTemplatesDecl document;
    } documents[] = {
        {RUNTIME_CLASS(CBatchFrame),
         {"GeneraMovimentiPubblicita", RUNTIME_CLASS(BDGeneraMovimentiPubblicita),
          RUNTIME_CLASS(CGeneraMovimentiPubblicitaView), "Unattended"}},
        {RUNTIME_CLASS(BDEndYearBudgetFrame),
         {"EndYearBudget", RUNTIME_CLASS(BDEndYearBudget), RUNTIME_CLASS(CEndYearBudgetView),
          "BackGround"}},
        {RUNTIME_CLASS(BDCopiaBudgetFrame),
         {"CopiaBudget", RUNTIME_CLASS(BDCopiaBudget), RUNTIME_CLASS(CCopiaBudgetView),
          "BackGround"}},
    };
    // Resource id, namespace and module are shared by the rows, so a further batch needs a new row
    // and no other change here.
    for (const auto& document : documents)
        RegisterDocumentTemplates(*this, resourceId, ns, document.frame, document.document, module);
}

}  // namespace pactbatches

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pactbatches::AddOnInterface)
