/*
 * Loads and keys the purchase options row of the document's supplier. The type is the supplier
 * constant in both the query and the key, and the code comes from the master record, so the query
 * looks for the same key that OnPreparePrimaryKey writes.
 */
#include "erp/core/DBTSupplierOptions.h"

#include "erp/core/ExtraColumnData.h"
#include "erp/core/TCustSupp.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSupplierOptions, DBTSlave)

DBTSupplierOptions::DBTSupplierOptions(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TCustSuppSupplierOptions), document, "SupplierOptions") {}

TCustSuppSupplierOptions* DBTSupplierOptions::GetOptions() const {
    return RecordAs<TCustSuppSupplierOptions>("DBTSupplierOptions::GetOptions");
}

void DBTSupplierOptions::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetOptions()->CustSuppType, "P1");
    m_pTable->AddFilterParam(GetOptions()->CustSupp, "P2");
}

void DBTSupplierOptions::OnPrepareQuery() {
    auto* supplier = dynamic_cast<TCustSupp*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", DataEnum(enums::CustSuppSupplier));
    m_pTable->SetParamValue("P2", supplier ? supplier->CustSupp : DataStr());
}

void DBTSupplierOptions::OnPreparePrimaryKey() {
    auto* supplier = dynamic_cast<TCustSupp*>(GetMasterRecord());
    if (!supplier) return;
    GetOptions()->CustSuppType = enums::CustSuppSupplier;
    GetOptions()->CustSupp = supplier->CustSupp;
}

bool DBTSupplierOptions::IsEmptyData() {
    // The record's own columns are not looked at: a row with nothing in its extra columns counts
    // as empty.
    return !HasExtraColumnData(*GetOptions());
}

}  // namespace erp
