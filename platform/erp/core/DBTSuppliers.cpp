/*
 * Narrows DBTCodeMaster's search by code to suppliers. Customers and suppliers share the record
 * type, so the query is replaced by one on both type and code, and the lookup for a taken code
 * names the supplier type too. The check for an empty code stays in the base class.
 */
#include "erp/core/DBTSuppliers.h"

#include "erp/core/CustSuppKeyQuery.h"
#include "erp/core/TRCustSupp.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTSuppliers, DBTCodeMaster)

DBTSuppliers::DBTSuppliers(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TCustSupp), document, "Suppliers", "supplier") {}

TCustSupp* DBTSuppliers::GetSupplier() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TCustSupp)),
              "DBTSuppliers::GetSupplier");
    return dynamic_cast<TCustSupp*>(GetRecord());
}

void DBTSuppliers::OnDefineQuery() {
    TCustSupp* supplier = GetSupplier();
    CustSuppKeyQuery::Define(*m_pTable, supplier->CustSuppType, supplier->CustSupp);
}

void DBTSuppliers::OnPrepareQuery() {
    CustSuppKeyQuery key;
    // The type is a constant, so the search does not depend on the record's type column.
    key.SetKey(DataEnum(enums::CustSuppSupplier), GetSupplier()->CustSupp);
    key.Prepare(*m_pTable);
}

void DBTSuppliers::OnPreparePrimaryKey() {
    GetSupplier()->CustSuppType = enums::CustSuppSupplier;
}

bool DBTSuppliers::IsCodeStored(const DataStr& code) {
    TRCustSupp reader(GetDocument());
    return reader.FindRecord(DataEnum(enums::CustSuppSupplier), code) == TableReader::FOUND;
}

}  // namespace erp
