#pragma once
// The references of a purchase document: the inventory entry, journal entry and payables it
// posted, by their ids on its header (0 when it posted none). Attached by the host to every
// purchase document; libraries that change what the document posted look for it first.
#include "tbges/CClientDoc.h"

class DataLng;

namespace erp {

class DPurchaseDoc;

class CDPurchaseDocReferences : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseDocReferences)
public:
    const DataLng& GetInventoryEntryId() const;
    const DataLng& GetJournalEntryId() const;
    const DataLng& GetPayablesId() const;

private:
    DPurchaseDoc* GetPurchaseDoc() const;
};

}  // namespace erp
