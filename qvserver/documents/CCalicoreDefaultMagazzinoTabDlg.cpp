/*
 * Binds the inventory reasons, the storage and the related check boxes of the DCalicoreDefault
 * record to this tab. Each code is paired with a description taken from the record of its own
 * lookup, and LinkReason makes both links for a reason. The lookups belong to the document, so the
 * tab only borrows them.
 */
#include "qvserver/documents/CCalicoreDefaultMagazzinoTabDlg.h"

#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "qvserver/documents/CalicoreDefaultIds.h"
#include "qvserver/documents/ColumnLinks.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

using namespace calicoredefault_ids;

IMPLEMENT_DYNCREATE(CCalicoreDefaultMagazzinoTabDlg, CTabDialog)

namespace {
// A reason's combo box and, below it, the description its lookup read.
void LinkReason(CTabDialog& tab, hubtables::TCalicoreDefault* r, UINT comboId, DataStr& column,
                erp::HKLInventoryReasons* lookup, UINT descriptionId, const char* descriptionName) {
    // The column must be a field of r, since the link is given both the record and the field.
    LinkColumn(tab, comboId, r, column, RUNTIME_CLASS(CStrCombo), lookup);
    // The description is linked to the lookup's record, so the lookup must stay alive as long as
    // the control does.
    tab.AddLink(descriptionId, descriptionName, lookup->GetRecord(),
                &lookup->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
}
}  // namespace

CCalicoreDefaultMagazzinoTabDlg::CCalicoreDefaultMagazzinoTabDlg()
    : CTabDialog("VuotiVenditeDefaultMagazzino", IDD_CALICORE_DEFAULT_MAGAZZINO) {}

void CCalicoreDefaultMagazzinoTabDlg::BuildDataControlLinks() {
    DCalicoreDefault* d = GetCalicoreDefaultDoc(*this);
    hubtables::TCalicoreDefault* r = d ? d->GetCalicoreDefault() : nullptr;
    if (!r) return;
    const CRuntimeClass* check = RUNTIME_CLASS(CBoolButton);
    // These three boxes act as one radio group: CCalicoreDefaultView clears the other two when one
    // is ticked, so an identifier changed here must change in its kStockValue list too.
    LinkColumn(*this, IDC_MARKET_LIST_DELIVERY, r, r->MarketListDelivery, check);
    LinkColumn(*this, IDC_BASE_PRICE_DELIVERY, r, r->BasePriceDelivery, check);
    LinkColumn(*this, IDC_DEPOSIT_DELIVERY, r, r->DepositDelivery, check);
    // The five reasons use five separate lookups. A lookup holds one record, so sharing one would
    // make two descriptions show the same text.
    LinkReason(*this, r, IDC_DELIVERY_REASON, r->DeliveryReason, d->GetDeliveryReasonLookup(),
               IDC_DELIVERY_REASON_DESCRIPTION, "DeliveryReasonDescription");
    LinkReason(*this, r, IDC_RETURN_REASON, r->ReturnReason, d->GetReturnReasonLookup(),
               IDC_RETURN_REASON_DESCRIPTION, "ReturnReasonDescription");
    LinkReason(*this, r, IDC_RETURN_ON_SALE_REASON, r->ReturnOnSaleReason,
               d->GetReturnOnSaleReasonLookup(), IDC_RETURN_ON_SALE_REASON_DESCRIPTION,
               "ReturnOnSaleReasonDescription");
    LinkReason(*this, r, IDC_ONE_WAY_REASON, r->OneWayReason, d->GetOneWayReasonLookup(),
               IDC_ONE_WAY_REASON_DESCRIPTION, "OneWayReasonDescription");
    LinkReason(*this, r, IDC_INVENTORY_REASON, r->InventoryReason, d->GetInventoryReasonLookup(),
               IDC_INVENTORY_REASON_DESCRIPTION, "InventoryReasonDescription");
    // The storage follows the same pattern as the reasons but is linked by hand, because
    // LinkReason accepts only an inventory reasons lookup.
    erp::HKLStorages* storage = d->GetEmptyStorageLookup();
    LinkColumn(*this, IDC_EMPTY_STORAGE, r, r->EmptyStorage, RUNTIME_CLASS(CStrCombo), storage);
    AddLink(IDC_EMPTY_STORAGE_DESCRIPTION, "StorageVuotiDescription", storage->GetRecord(),
            &storage->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkColumn(*this, IDC_IS_BRANCH_STORAGE, r, r->IsBranchStorage, check);
}

}  // namespace hubforms
