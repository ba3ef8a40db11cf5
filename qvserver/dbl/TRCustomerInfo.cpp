/*
 * Finds a customer's information by code. The filter has two parameters, but callers give only the
 * code: the type is fixed when the parameters are filled.
 */
#include "qvserver/dbl/TRCustomerInfo.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRCustomerInfo, TableReader)

TRCustomerInfo::TRCustomerInfo(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCustomerInfo), document) {}

TableReader::FindResult TRCustomerInfo::FindRecord(const DataStr& customer) {
    m_Customer = customer;
    return TableReader::FindRecord();
}

TCustomerInfo* TRCustomerInfo::GetRecord() const {
    return RecordAs<TCustomerInfo>("TRCustomerInfo::GetRecord");
}

void TRCustomerInfo::OnDefineQuery() {
    TCustomerInfo* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->CustSuppType, "P1");
    m_pTable->AddFilterParam(rec->Customer, "P2");
}

void TRCustomerInfo::OnPrepareQuery() {
    // Keeps the search to customers: if a customer and a supplier share the code "0001", only the
    // customer's row can match.
    m_pTable->SetParamValue("P1", DataEnum(erp::enums::CustSuppCustomer));
    m_pTable->SetParamValue("P2", m_Customer);
}

}  // namespace hubtables
