/*
 * Loads and keys the one options row that belongs to the document's customer. The code from the
 * master record goes into both the query and the row's key, while the type is fixed to customer.
 * IsEmptyData decides whether the row holds anything worth storing.
 */
#include "erp/core/DBTCustomerOptions.h"

#include "erp/core/ExtraColumnData.h"
#include "erp/core/TCustSupp.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustomerOptions, DBTSlave)

DBTCustomerOptions::DBTCustomerOptions(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TCustSuppCustomerOptions), document, "CustomerOptions") {}

TCustSuppCustomerOptions* DBTCustomerOptions::GetOptions() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TCustSuppCustomerOptions)),
              "DBTCustomerOptions::GetOptions");
    return dynamic_cast<TCustSuppCustomerOptions*>(GetRecord());
}

void DBTCustomerOptions::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetOptions()->CustSuppType, "P1");
    m_pTable->AddFilterParam(GetOptions()->CustSupp, "P2");
}

void DBTCustomerOptions::OnPrepareQuery() {
    auto* customer = dynamic_cast<TCustSupp*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", DataEnum(enums::CustSuppCustomer));
    m_pTable->SetParamValue("P2", customer ? customer->CustSupp : DataStr());
}

void DBTCustomerOptions::OnPreparePrimaryKey() {
    auto* customer = dynamic_cast<TCustSupp*>(GetMasterRecord());
    // Without a customer the key stays as it is.
    if (!customer) return;
    GetOptions()->CustSuppType = enums::CustSuppCustomer;
    GetOptions()->CustSupp = customer->CustSupp;
}

bool DBTCustomerOptions::IsEmptyData() {
    const TCustSuppCustomerOptions* options = GetOptions();
    // One of these is enough to keep the row: a price list alone makes it count as data, while a
    // row with just its type and code goes on to the check of the extra columns.
    if (!options->Category.IsEmpty() || !options->Salesperson.IsEmpty() ||
        !options->PriceList.IsEmpty())
        return false;
    // What other libraries keep in their extra columns (delivery data) is data of its own.
    return !HasExtraColumnData(*options);
}

}  // namespace erp
