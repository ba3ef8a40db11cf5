#include "qvserver/dbl/TRVuotiCustomer.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TRVuotiCustomer, TableReader)

TRVuotiCustomer::TRVuotiCustomer(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TVuotiCustomer), document) {}

TableReader::FindResult TRVuotiCustomer::FindRecord(const DataStr& customer, const DataStr& empty,
                                                    const DataBool& isActiveInfo) {
    m_Customer = customer;
    m_Empty = empty;
    m_IsActiveInfo = isActiveInfo;
    return TableReader::FindRecord();
}

TVuotiCustomer* TRVuotiCustomer::GetRecord() const {
    return RecordAs<TVuotiCustomer>("TRVuotiCustomer::GetRecord");
}

void TRVuotiCustomer::OnDefineQuery() {
    TVuotiCustomer* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->CustSuppType);
    m_pTable->AddFilterColumn(rec->Customer);
    m_pTable->AddFilterColumn(rec->Empty);
    m_pTable->AddFilterColumn(rec->IsActiveInfo);
    m_pTable->AddParam("P4", rec->CustSuppType);
    m_pTable->AddParam("P1", rec->Customer);
    m_pTable->AddParam("P2", rec->Empty);
    m_pTable->AddParam("P3", rec->IsActiveInfo);
}

void TRVuotiCustomer::OnPrepareQuery() {
    m_pTable->SetParamValue("P4", DataEnum(erp::enums::CustSuppCustomer));
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_Empty);
    m_pTable->SetParamValue("P3", m_IsActiveInfo);
}

}  // namespace hubtables
