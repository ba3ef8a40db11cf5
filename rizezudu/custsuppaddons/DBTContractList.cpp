/*
 * Reads the contracts of the customer on screen that are not disabled, ordered by contract date
 * and then by number. The query is made in two steps: OnDefineQuery fixes the columns, the filters
 * and the order, and OnPrepareQuery supplies the filter values from the customer document. The
 * typed getters cast the generic rows of the buffer to TContracts.
 */
#include "rizezudu/custsuppaddons/DBTContractList.h"

#include "erp/core/DCustomers.h"
#include "erp/core/TCustSupp.h"
#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace lendpartieshooks {

using lendtables::TContracts;

IMPLEMENT_DYNAMIC(DBTContractList, DBTSlaveBuffered)

DBTContractList::DBTContractList(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TContracts), document, "ContrattiList", true, false) {
    // The contracts belong to the contracts document: a customer's save or deletion leaves
    // them alone.
    SetReadOnly();
}

// Null when there is no current row, as the cast passes a null pointer through; callers test for
// it.
TContracts* DBTContractList::GetCurrent() const {
    return dynamic_cast<TContracts*>(GetCurrentRow());
}

TContracts* DBTContractList::GetContract(int row) const {
    return dynamic_cast<TContracts*>(GetRow(row));
}

// The record the query is defined on and the grid columns are bound to, as opposed to a row of the
// buffer.
TContracts* DBTContractList::GetContract() const {
    return dynamic_cast<TContracts*>(GetRecord());
}

erp::DCustomers* DBTContractList::GetCustomers() const {
    TB_ASSERT(GetDocument()->IsKindOf((erp::DCustomers::GetThisClass())),
              "m_pDocument->IsKindOf((DCustomers::GetThisClass()))");
    // With another kind of document the cast gives null, which OnPrepareQuery allows for.
    return dynamic_cast<erp::DCustomers*>(GetDocument());
}

void DBTContractList::OnDefineQuery() {
    TContracts* row = GetContract();
    // A field shown in the grid has to be selected here as well, or its column would have no data
    // from the query. The casts give the braced list one common element type.
    for (DataObj* column :
         {static_cast<DataObj*>(&row->Contract_Id), static_cast<DataObj*>(&row->DocDate),
          static_cast<DataObj*>(&row->ContractNo), static_cast<DataObj*>(&row->ContractDate),
          static_cast<DataObj*>(&row->ExpirationDate), static_cast<DataObj*>(&row->IsRendered),
          static_cast<DataObj*>(&row->ReturnDate), static_cast<DataObj*>(&row->Notes)})
        m_pTable->Select(*column);
    // Customer and IsDisabled serve as filters and are not among the selected columns.
    m_pTable->AddFilterParam(row->Customer, "P1");
    m_pTable->AddFilterParam(row->IsDisabled, "P2");
    m_pTable->AddSortColumn(row->ContractDate);
    // The number settles the order of contracts that share a date.
    m_pTable->AddSortColumn(row->ContractNo);
}

void DBTContractList::OnPrepareQuery() {
    const erp::DCustomers* customers = GetCustomers();
    const erp::TCustSupp* customer = customers ? customers->GetCustomer() : nullptr;
    // P1 and P2 must match the names given in OnDefineQuery. Without a customer, P1 is set to an
    // empty code instead of keeping the previous customer's.
    m_pTable->SetParamValue("P1", customer ? customer->CustSupp : DataStr());
    m_pTable->SetParamValue("P2", DataBool(false));
}

}  // namespace lendpartieshooks
