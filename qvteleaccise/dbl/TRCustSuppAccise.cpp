#include "qvteleaccise/dbl/TRCustSuppAccise.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRCustSuppAccise, TableReader)

TRCustSuppAccise::TRCustSuppAccise(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCustSuppAccise), document) {}

TableReader::FindResult TRCustSuppAccise::FindRecord(const DataEnum& type,
                                                     const DataStr& custSupp) {
    m_CustSuppType = type;
    m_CustSupp = custSupp;
    return TableReader::FindRecord();
}

TCustSuppAccise* TRCustSuppAccise::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TCustSuppAccise)), "TRCustSuppAccise::GetRecord");
    return dynamic_cast<TCustSuppAccise*>(m_pRecord.get());
}

void TRCustSuppAccise::OnDefineQuery() {
    TCustSuppAccise* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->CustSuppType);
    m_pTable->AddFilterColumn(rec->CustSupp);
    m_pTable->AddParam("P1", rec->CustSuppType);
    m_pTable->AddParam("P2", rec->CustSupp);
}

void TRCustSuppAccise::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_CustSuppType);
    m_pTable->SetParamValue("P2", m_CustSupp);
}

}  // namespace excisetables
