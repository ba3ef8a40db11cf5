/*
 * Sets up the customer categories document, whose master is the generic code and description
 * block, told by runtime class to work on TCustomerCategories records.
 */
#include "erp/core/DCustomerCategories.h"

#include "erp/core/DBTCodeDescription.h"
#include "erp/core/TCustomerCategories.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCustomerCategories, CAbstractFormDoc)

bool DCustomerCategories::OnAttachData() {
    SetFormTitle("Customer categories");
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TCustomerCategories), this, "CustomerCategories",
                                  "customer category"));
    return true;
}

}  // namespace erp
