/*
 * Sets the batch mode in the shared base constructor, so the three creatable posting documents
 * have it from construction.
 */
#include "erp/purchases/BDPurchaseDocPosting.h"

namespace erp {

IMPLEMENT_DYNAMIC(BDPurchaseDocPosting, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(BDBillsOfLadingPosting, BDPurchaseDocPosting)
IMPLEMENT_DYNCREATE(BDInvoicesPosting, BDPurchaseDocPosting)
IMPLEMENT_DYNCREATE(BDCreditNotesPosting, BDPurchaseDocPosting)

BDPurchaseDocPosting::BDPurchaseDocPosting() {
    SetBatch();
}

}  // namespace erp
