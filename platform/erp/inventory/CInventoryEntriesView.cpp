/*
 * Builds the entry's window by linking each header control to a column of the document's header
 * record and then adding the tab manager that holds the lines. The controls are bound to the
 * record's own fields, so what the user types lands in the header the document saves. Nothing is
 * linked when the document is not an inventory entry.
 */
#include "erp/inventory/CInventoryEntriesView.h"

#include "erp/inventory/CInventoryEntriesTabManager.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CInventoryEntriesView, CMasterFormView)

CInventoryEntriesView::CInventoryEntriesView()
    : CMasterFormView("InventoryEntries", IDD_INVENTORY_ENTRIES) {}

void CInventoryEntriesView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DInventoryEntries*>(GetUiDocument());
    if (!document) return;
    TInventoryEntries* e = document->GetHeader();
    // Names every control after its table and column, joined by an underscore, with the column
    // name read from the record. The column must therefore be a field of this header record, or
    // GetColumnName has no name to find for it.
    const auto link = [&](UINT id, DataObj& column, const CRuntimeClass* control,
                          HotKeyLinkObj* hotLink = nullptr) {
        AddLink(id,
                std::string(TInventoryEntries::GetStaticName()) + "_" + e->GetColumnName(&column),
                e, &column, control, hotLink);
    };
    link(IDC_INVENTORY_ENTRY_ID, e->EntryId, RUNTIME_CLASS(CLongEdit));
    link(IDC_INVENTORY_POSTING_DATE, e->PostingDate, RUNTIME_CLASS(CDateEdit));
    link(IDC_INVENTORY_DOCUMENT_DATE, e->DocumentDate, RUNTIME_CLASS(CDateEdit));
    // The only header control with a lookup. The link belongs to the document, so the view just
    // passes on the pointer.
    link(IDC_INVENTORY_REASON, e->Reason, RUNTIME_CLASS(CStrEdit), document->GetReasonLink());
    link(IDC_INVENTORY_CUSTSUPP_TYPE, e->CustSuppType, RUNTIME_CLASS(CEnumCombo));
    link(IDC_INVENTORY_CUSTSUPP, e->CustSupp, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_STORAGE, e->Storage, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_DOCNO, e->DocNo, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_NOTES, e->Notes, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_STORAGE_PHASE1, e->StoragePhase1, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_SPECIFICATOR_TYPE_PHASE1, e->SpecificatorTypePhase1,
         RUNTIME_CLASS(CEnumCombo));
    link(IDC_INVENTORY_SPECIFICATOR_PHASE1, e->SpecificatorPhase1, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_STORAGE_PHASE2, e->StoragePhase2, RUNTIME_CLASS(CStrEdit));
    link(IDC_INVENTORY_SPECIFICATOR_TYPE_PHASE2, e->SpecificatorTypePhase2,
         RUNTIME_CLASS(CEnumCombo));
    link(IDC_INVENTORY_SPECIFICATOR_PHASE2, e->SpecificatorPhase2, RUNTIME_CLASS(CStrEdit));
    // Registered under its class name, which is the name libraries use to add their own tabs.
    AddTabManager(IDC_INVENTORY_TABS, RUNTIME_CLASS(CInventoryEntriesTabManager),
                  "CInventoryEntriesTabManager");
}

}  // namespace erp
