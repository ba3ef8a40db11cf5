/*
 * Connects the loan parameters' form to the single defaults row of a DRizezuduDefault document.
 * Each reason code and the storage code is linked to the row together with a lookup, and the
 * description beside it is linked to that lookup's record. The remaining controls, the reference
 * and the print option, are linked to the row alone.
 */
#include "rizezudu/documents/CRizezuduDefaultView.h"

#include "erp/core/HKLStorages.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "rizezudu/documents/DRizezuduDefault.h"
#include "rizezudu/documents/FormLinks.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CRizezuduDefaultView, CMasterFormView)

void CRizezuduDefaultView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DRizezuduDefault*>(GetUiDocument());
    lendtables::TFreeLoanDefault* row = document ? document->GetFreeLoanDefault() : nullptr;
    // A row implies a document, so this one test also covers the calls on document further down.
    if (!row) return;
    // A reason and, next to it, the description its lookup found.
    const auto reason = [this, row](UINT id, DataStr& code, erp::HKLInventoryReasons* lookup,
                                    UINT descriptionId, const char* descriptionName) {
        // The code is a column of the defaults row, while the description belongs to the record of
        // the lookup. The same lookup must therefore serve both links, or the text would describe
        // another code. It is dereferenced here, so it must not be null.
        LinkColumn(*this, id, row, code, RUNTIME_CLASS(CStrCombo), lookup);
        AddLink(descriptionId, descriptionName, lookup->GetRecord(),
                &lookup->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    };
    reason(IDC_DEFAULT_DELIVERY_REASON, row->DeliveryReason, document->GetHKLDeliveryReason(),
           IDC_DEFAULT_DELIVERY_REASON_DESCRI, "DeliveryReasonDescription");
    reason(IDC_DEFAULT_RETURN_REASON, row->ReturnReason, document->GetHKLReturnReason(),
           IDC_DEFAULT_RETURN_REASON_DESCRI, "ReturnReasonDescription");
    reason(IDC_DEFAULT_INVENTORY_REASON, row->InventoryReason, document->GetHKLInventoryReason(),
           IDC_DEFAULT_INVENTORY_REASON_DESCRI, "InventoryReasonDescription");
    reason(IDC_DEFAULT_SELL_REASON, row->SellReason, document->GetHKLSellReason(),
           IDC_DEFAULT_SELL_REASON_DESCRI, "SellReasonDescription");
    // The storage follows the pattern of the reasons, but its lookup has another type than the
    // lambda takes, so its two links are written out.
    erp::HKLStorages* storage = document->GetHKLStorage();
    LinkColumn(*this, IDC_DEFAULT_STORAGE, row, row->FreeLoanStorage, RUNTIME_CLASS(CStrCombo),
               storage);
    AddLink(IDC_DEFAULT_STORAGE_DESCRI, "FreeLoanStorageDescription", storage->GetRecord(),
            &storage->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkColumn(*this, IDC_DEFAULT_REFERENCE, row, row->Reference, RUNTIME_CLASS(CStrEdit));
    // The caption is set on the control that LinkColumn returns, and is skipped when it returns
    // null.
    if (CParsedCtrl* print = LinkColumn(*this, IDC_DEFAULT_PRINT_CONTRACT, row, row->PrintContract,
                                        RUNTIME_CLASS(CBoolButton)))
        print->SetWindowText(_TB("Stampa il contratto di rizezudu all' emissione del DDT."));
}

}  // namespace lendforms
