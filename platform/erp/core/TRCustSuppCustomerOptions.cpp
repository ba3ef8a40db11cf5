#include "erp/core/TRCustSuppCustomerOptions.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCustSuppCustomerOptions, TableReader)

TRCustSuppCustomerOptions::TRCustSuppCustomerOptions(CBaseDocument* document)
    : TableReader(RUNTIME_CLASS(TCustSuppCustomerOptions), document) {}

TableReader::FindResult TRCustSuppCustomerOptions::FindRecord(const DataEnum& custSuppType,
                                                              const DataStr& custSupp) {
    m_CustSuppType = custSuppType;
    m_CustSupp = custSupp;
    return TableReader::FindRecord();
}

TCustSuppCustomerOptions* TRCustSuppCustomerOptions::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TCustSuppCustomerOptions)),
              "TRCustSuppCustomerOptions::GetRecord");
    return dynamic_cast<TCustSuppCustomerOptions*>(m_pRecord.get());
}

void TRCustSuppCustomerOptions::OnDefineQuery() {
    TCustSuppCustomerOptions* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->CustSuppType);
    m_pTable->AddParam("P1", rec->CustSuppType);
    m_pTable->AddFilterColumn(rec->CustSupp);
    m_pTable->AddParam("P2", rec->CustSupp);
}

void TRCustSuppCustomerOptions::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustSuppType);
    m_pTable->SetParamValue("P2", m_CustSupp);
}

bool TRCustSuppCustomerOptions::IsEmptyQuery() {
    return m_CustSupp.IsEmpty();
}

}  // namespace erp
