/*
 * Sets up the payment terms document, whose master is the generic code and description block
 * working on TPaymentTerms records.
 */
#include "erp/core/DPaymentTerms.h"

#include "erp/core/DBTCodeDescription.h"
#include "erp/core/TPaymentTerms.h"

namespace erp {

IMPLEMENT_DYNCREATE(DPaymentTerms, CAbstractFormDoc)

bool DPaymentTerms::OnAttachData() {
    SetFormTitle("Payment terms");
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TPaymentTerms), this, "PaymentTerms",
                                  "payment terms"));
    return true;
}

}  // namespace erp
