/*
 * Reads the ids of what a purchase document posted straight from its header. Every getter passes
 * through one lookup, which throws when the host is no purchase document or has no header, so the
 * getters need no null test of their own.
 */
#include "erp/purchases/CDPurchaseDocReferences.h"

#include <stdexcept>

#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDPurchaseDocReferences, CClientDoc)

DPurchaseDoc* CDPurchaseDocReferences::GetPurchaseDoc() const {
    auto* document = dynamic_cast<DPurchaseDoc*>(GetServerDoc());
    if (!document || !document->GetHeader())
        throw std::logic_error("CDPurchaseDocReferences: not on a purchase document");
    return document;
}

// The reference leads into the header record and must not outlive it.
const DataLng& CDPurchaseDocReferences::GetInventoryEntryId() const {
    return GetPurchaseDoc()->GetHeader()->InvEntryId;
}

const DataLng& CDPurchaseDocReferences::GetJournalEntryId() const {
    return GetPurchaseDoc()->GetHeader()->JournalEntryId;
}

const DataLng& CDPurchaseDocReferences::GetPayablesId() const {
    return GetPurchaseDoc()->GetHeader()->PayablesId;
}

}  // namespace erp
