// PactSalesHooks: the advertising movements of the sales documents, entry and add-on
// interface.
#include <vector>

#include "tbges/AddOnRegistration.h"
#include "tbges/HookLibraryInterface.h"
#include "tbges/TbLibrary.h"
#include "vuvaradezovovuzoviv/salesaddons/CDAdvMoviment.h"

namespace pactsaleshooks {

namespace {

// The same client document class is attached to four document types, each entry keyed by the
// type's name as a string, so the compiler won't catch a misspelt one. The table is built on the
// first call and lives until the program ends, which keeps the returned reference valid.
const std::vector<ClientDocAttachDecl>& AttachTable() {
    static const std::vector<ClientDocAttachDecl> table{
        {"DCreditNote", {ClientDocOf<CDAdvMoviment>("AdvMoviment")}},
        {"DAccompanyingInvoice", {ClientDocOf<CDAdvMoviment>("AdvMoviment")}},
        {"DSaleInvoice", {ClientDocOf<CDAdvMoviment>("AdvMoviment")}},
        {"DReceipt", {ClientDocOf<CDAdvMoviment>("AdvMoviment")}},
    };
    return table;
}

}  // namespace

class AddOnInterface : public HookLibraryInterface {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    // Hands over the function, not its result, so constructing the interface here does not build
    // the table.
    AddOnInterface() : HookLibraryInterface(AttachTable) {}
};

IMPLEMENT_DYNCREATE(AddOnInterface, HookLibraryInterface)

}  // namespace pactsaleshooks

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(pactsaleshooks::AddOnInterface)
