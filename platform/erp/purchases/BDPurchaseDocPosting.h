#pragma once
// The batches that post the purchase documents of one kind (bills of lading, invoices, credit
// notes) to the accounts: each opens its documents without a window. They keep no master data
// block of their own.
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class BDPurchaseDocPosting : public CAbstractFormDoc {
    DECLARE_DYNAMIC(BDPurchaseDocPosting)
protected:
    BDPurchaseDocPosting();
};

class BDBillsOfLadingPosting : public BDPurchaseDocPosting {
    DECLARE_DYNCREATE(BDBillsOfLadingPosting)
};

class BDInvoicesPosting : public BDPurchaseDocPosting {
    DECLARE_DYNCREATE(BDInvoicesPosting)
};

class BDCreditNotesPosting : public BDPurchaseDocPosting {
    DECLARE_DYNCREATE(BDCreditNotesPosting)
};

}  // namespace erp
