// Library B: release 5, extra columns on THostDoc, and a catalog whose first entry fails
// (a class that is not a record) while the second still has to be entered.
#include "TDocExtraB.h"
#include "TItemB.h"
#include "host/tests/libs/records/THostDoc.h"
#include "tbges/CBaseApp.h"
#include "tbges/TbLibrary.h"
#include "tboledb/CRTAddOnNewFieldsArray.h"
#include "tboledb/SqlConnection.h"

namespace hosttest_b {

namespace {
// One table to register. The class is held as a function to call, so it is looked up during
// registration and not when the array is set up.
struct CatalogEntry {
    const char* table;
    const CRuntimeClass* (*recordClass)();
    int kind;
};

const CatalogEntry kCatalog[] = {
    {"TB_NotARecord", &TDocExtraB::GetThisClass, SqlCatalog::TABLE},
    {"TB_Item", &TItemB::GetThisClass, SqlCatalog::TABLE},
};
}  // namespace

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNAMIC(AddOnInterface)
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        // A working copy, so that the names set in the loop don't reach the caller's namespace.
        CTBNamespace ns(*library);
        // Leaves before the wait cursor is started, so there is nothing to undo on this path.
        if (!connection->IsValid()) return false;
        AfxGetBaseApp()->BeginWaitCursor();
        bool ok = true;
        for (const CatalogEntry& entry : kCatalog) {
            // The same copy serves each entry; its table name is replaced on every pass before the
            // entry is registered.
            ns.SetObjectName(CTBNamespace::TABLE, entry.table, true, false);
            // The call stands to the left of && so that it runs even when ok is already false. If
            // the first entry gives false and the second true, both are attempted and the result
            // is still false. With the operands swapped, the first failure would skip the second
            // entry.
            ok = connection->RegisterCatalogEntry(text, ns, entry.recordClass(), entry.kind) && ok;
        }
        AfxGetBaseApp()->EndWaitCursor();
        return ok;
    }
    void AOI_AddOnNewColumns(const CRuntimeClass* recordClass, CRTAddOnNewFieldsArray* sets,
                             std::string& text, const CTBNamespace& library) override {
        // Only an exact match on THostDoc adds columns; other record classes leave the array
        // untouched.
        if (recordClass != RUNTIME_CLASS(THostDoc)) return;
        sets->Add(new CRTAddOnNewFields(RUNTIME_CLASS(TDocExtraB), text, recordClass, library));
    }
    int AOI_DatabaseRelease() override { return 5; }
};

IMPLEMENT_DYNAMIC(AddOnInterface, AddOnInterfaceObj)

}  // namespace hosttest_b

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hosttest_b::AddOnInterface)
