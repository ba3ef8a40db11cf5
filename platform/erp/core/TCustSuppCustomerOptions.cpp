/*
 * Maps a customer's sales options to their columns, under the same type and code columns as
 * TCustSupp.
 */
#include "erp/core/TCustSuppCustomerOptions.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustSuppCustomerOptions, SqlRecord)

TCustSuppCustomerOptions::TCustSuppCustomerOptions(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // CustSupp and Category are in upper case in TCustSupp and TCustomerCategories too; a code set
    // up differently here could fail to match theirs.
    CustSupp.SetUpperCase();
    Category.SetUpperCase();
    Salesperson.SetUpperCase();
    PriceList.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustSuppCustomerOptions::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "Category", Category);
    BindDataObj(index++, "Salesperson", Salesperson);
    BindDataObj(index++, "PriceList", PriceList);
    BindDataObj(index++, "InvoicePerDocument", InvoicePerDocument);
    EndBindData(index);
}

}  // namespace erp
