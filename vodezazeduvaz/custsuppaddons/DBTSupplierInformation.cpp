/*
 * Ties a supplier's deposit settings row to the supplier record of the document. The query is
 * defined once with a parameter on the supplier code, the parameter is filled from the master
 * record before reading, and the same code is copied into the row as its key.
 */
#include "vodezazeduvaz/custsuppaddons/DBTSupplierInformation.h"

#include "erp/core/TCustSupp.h"
#include "tboledb/SqlTable.h"

namespace cratespartieshooks {

using cratestables::TSupplierInformation;

IMPLEMENT_DYNAMIC(DBTSupplierInformation, DBTSlave)

DBTSupplierInformation::DBTSupplierInformation(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TSupplierInformation), document, "SupplierInformation", true) {}

TSupplierInformation* DBTSupplierInformation::GetSupplierInformation() const {
    return RecordAs<TSupplierInformation>("DBTSupplierInformation::GetSupplierInformation");
}

erp::TCustSupp* DBTSupplierInformation::GetSupplier() const {
    return dynamic_cast<erp::TCustSupp*>(GetMasterRecord());
}

void DBTSupplierInformation::OnDefineQuery() {
    TSupplierInformation* info = GetSupplierInformation();
    m_pTable->SelectAll();
    // P1 is only declared here; OnPrepareQuery gives it its value, so the two names must match.
    m_pTable->AddFilterParam(info->Supplier, "P1");
    m_pTable->AddSortColumn(info->Supplier);
}

void DBTSupplierInformation::OnPrepareQuery() {
    const erp::TCustSupp* supplier = GetSupplier();
    // Without a supplier record the parameter gets an empty code, so no value of an earlier
    // supplier lingers in it.
    m_pTable->SetParamValue("P1", supplier ? supplier->CustSupp : DataStr());
}

void DBTSupplierInformation::OnPreparePrimaryKey() {
    // The key comes from the master record, never from the user, which keeps the row and its
    // supplier on the same code.
    if (const erp::TCustSupp* supplier = GetSupplier())
        GetSupplierInformation()->Supplier = supplier->CustSupp;
}

}  // namespace cratespartieshooks
