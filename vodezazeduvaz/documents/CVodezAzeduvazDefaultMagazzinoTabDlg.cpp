/*
 * Binds the inventory reasons, the storage and the posting value of the empties to the controls of
 * their tab. The four reasons differ only in ids, field, lookup and description name, so a local
 * table lists them and one loop links them. The storage follows by itself, and the choice of value
 * is linked as a radio group.
 */
#include "vodezazeduvaz/documents/CVodezAzeduvazDefaultMagazzinoTabDlg.h"

#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/ColumnLink.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(CVodezAzeduvazDefaultMagazzinoTabDlg, ParametersTab)

CVodezAzeduvazDefaultMagazzinoTabDlg::CVodezAzeduvazDefaultMagazzinoTabDlg()
    : ParametersTab("VodezAzeduvazDefaultMagazzino", IDD_DEFAULT_MAGAZZINO, _TB("Magazzino")) {}

void CVodezAzeduvazDefaultMagazzinoTabDlg::BuildDataControlLinks() {
    DVodezAzeduvazDefault* document = GetParametersDoc();
    cratestables::TVodezAzeduvazDefault* r = GetParameters();
    // The document is dereferenced below on the strength of this test alone.
    if (!r) return;
    const CRuntimeClass* combo = RUNTIME_CLASS(CStrCombo);
    // The column is a reference, so the link reaches the field of the record and not a copy that
    // would end with this method. Each reason has a separate lookup, because a shared one could
    // hold the description of one code at a time.
    const struct {
        UINT id;
        DataStr& column;
        erp::HKLInventoryReasons* lookup;
        UINT descriptionId;
        const char* description;
    } reasons[] = {
        {IDC_DELIVERY_REASON, r->DeliveryReason, document->GetDeliveryReasonLookup(),
         IDC_DELIVERY_REASON_DESCRIPTION, "DeliveryReasonDescription"},
        {IDC_RETURN_REASON, r->ReturnReason, document->GetReturnReasonLookup(),
         IDC_RETURN_REASON_DESCRIPTION, "ReturnReasonDescription"},
        {IDC_ONE_WAY_REASON, r->OneWayReason, document->GetOneWayReasonLookup(),
         IDC_ONE_WAY_REASON_DESCRIPTION, "OneWayReasonDescription"},
        {IDC_INVENTORY_REASON, r->InventoryReason, document->GetInventoryReasonLookup(),
         IDC_INVENTORY_REASON_DESCRIPTION, "InventoryReasonDescription"},
    };
    for (const auto& reason : reasons) {
        LinkColumn(*this, reason.id, r, reason.column, combo, reason.lookup);
        LinkDescription(reason.descriptionId, reason.description, reason.lookup);
    }
    // The storage stays out of the table, whose lookup member is typed for inventory reasons.
    LinkColumn(*this, IDC_EMPTY_STORAGE, r, r->EmptyStorage, combo,
               document->GetEmptyStorageLookup());
    LinkDescription(IDC_EMPTY_STORAGE_DESCRIPTION, "StorageVuotiDescription",
                    document->GetEmptyStorageLookup());
    // Three separate fields of the record stand behind one choice, so they are linked together and
    // not as independent check boxes.
    LinkRadioGroup({{IDC_BASE_PRICE_DELIVERY, &r->BasePriceDelivery},
                    {IDC_DEPOSIT_DELIVERY, &r->DepositDelivery},
                    {IDC_MARKET_LIST_DELIVERY, &r->MarketListDelivery}});
}

}  // namespace cratesforms
