/*
 * Finds a customer's conditions for a container. Three keys come from the caller through
 * FindRecord, which stores them for OnPrepareQuery; the fourth, the customer type, is a constant
 * set there.
 */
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
    // Values are matched to filters by name, not by position, so P4 can come first as long as
    // OnPrepareQuery uses the same name.
    m_pTable->AddFilterParam(rec->CustSuppType, "P4");
    m_pTable->AddFilterParam(rec->Customer, "P1");
    m_pTable->AddFilterParam(rec->Empty, "P2");
    m_pTable->AddFilterParam(rec->IsActiveInfo, "P3");
}

void TRVuotiCustomer::OnPrepareQuery() {
    m_pTable->SetParamValue("P4", DataEnum(erp::enums::CustSuppCustomer));
    m_pTable->SetParamValue("P1", m_Customer);
    m_pTable->SetParamValue("P2", m_Empty);
    // The flag is always part of the filter: false looks for rows where IsActiveInfo is false, not
    // for rows of either kind.
    m_pTable->SetParamValue("P3", m_IsActiveInfo);
}

}  // namespace hubtables
