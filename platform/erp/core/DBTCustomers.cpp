/*
 * Loads a customer by type and code and vets the code of a new one. The type is fixed to customer
 * in the query and written into the record by OnPreparePrimaryKey; the duplicate check reads it
 * from there, so it has to run after that method.
 */
#include "erp/core/DBTCustomers.h"

#include "erp/core/TRCustSupp.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTCustomers, DBTMaster)

DBTCustomers::DBTCustomers(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TCustSupp), document, "Customers") {}

TCustSupp* DBTCustomers::GetCustomer() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TCustSupp)),
              "DBTCustomers::GetCustomer");
    return dynamic_cast<TCustSupp*>(GetRecord());
}

void DBTCustomers::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetCustomer()->CustSuppType, "P1");
    m_pTable->AddFilterParam(GetCustomer()->CustSupp, "P2");
}

void DBTCustomers::OnPrepareQuery() {
    // The type is not taken from the record, so the search does not depend on what that column
    // holds.
    m_pTable->SetParamValue("P1", DataEnum(enums::CustSuppCustomer));
    m_pTable->SetParamValue("P2", GetCustomer()->CustSupp);
}

void DBTCustomers::OnPreparePrimaryKey() {
    GetCustomer()->CustSuppType = enums::CustSuppCustomer;
}

bool DBTCustomers::OnCheckPrimaryKey() {
    TCustSupp* customer = GetCustomer();
    if (customer->CustSupp.IsEmpty()) {
        SetError("The customer needs a code", &customer->CustSupp);
        return false;
    }
    // An edited customer is stored already, so the lookup would find the customer itself and
    // refuse the save.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW) return true;
    // Refused here, before any write, rather than on the key's constraint in the insert.
    TRCustSupp reader(GetDocument());
    if (reader.FindRecord(customer->CustSuppType, customer->CustSupp) != TableReader::FOUND)
        return true;
    SetError("The customer " + customer->CustSupp.GetString() + " already exists",
             &customer->CustSupp);
    return false;
}

void DBTCustomers::OnDisableControlsForEdit() {
    GetCustomer()->CustSupp.SetReadOnly();
}

}  // namespace erp
