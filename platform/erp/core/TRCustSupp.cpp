#include "erp/core/TRCustSupp.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(TRCustSupp, TableReader)

TRCustSupp::TRCustSupp(CBaseDocument* document) : TableReader(RUNTIME_CLASS(TCustSupp), document) {}

TableReader::FindResult TRCustSupp::FindRecord(const DataEnum& custSuppType,
                                               const DataStr& custSupp) {
    m_CustSuppType = custSuppType;
    m_CustSupp = custSupp;
    return TableReader::FindRecord();
}

TCustSupp* TRCustSupp::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TCustSupp)), "TRCustSupp::GetRecord");
    return dynamic_cast<TCustSupp*>(m_pRecord.get());
}

void TRCustSupp::OnDefineQuery() {
    TCustSupp* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->CustSuppType);
    m_pTable->AddParam("P1", rec->CustSuppType);
    m_pTable->AddFilterColumn(rec->CustSupp);
    m_pTable->AddParam("P2", rec->CustSupp);
}

void TRCustSupp::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustSuppType);
    m_pTable->SetParamValue("P2", m_CustSupp);
}

bool TRCustSupp::IsEmptyQuery() {
    return m_CustSupp.IsEmpty();
}

}  // namespace erp
