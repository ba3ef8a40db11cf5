#include "erp/core/DBTCustomers.h"

#include "tbgeneric/ReleaseAssert.h"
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
    m_pTable->AddFilterColumn(GetCustomer()->CustSuppType);
    m_pTable->AddParam("P1", GetCustomer()->CustSuppType);
    m_pTable->AddFilterColumn(GetCustomer()->CustSupp);
    m_pTable->AddParam("P2", GetCustomer()->CustSupp);
}

void DBTCustomers::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", DataEnum(enums::CustSuppCustomer));
    m_pTable->SetParamValue("P2", GetCustomer()->CustSupp);
}

void DBTCustomers::OnPreparePrimaryKey() {
    GetCustomer()->CustSuppType = enums::CustSuppCustomer;
}

bool DBTCustomers::OnCheckPrimaryKey() {
    if (!GetCustomer()->CustSupp.IsEmpty()) return true;
    SetError("The customer needs a code", &GetCustomer()->CustSupp);
    return false;
}

void DBTCustomers::OnDisableControlsForEdit() {
    GetCustomer()->CustSupp.SetReadOnly();
}

}  // namespace erp
