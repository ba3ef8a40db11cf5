#include "qvteleaccise/dbl/TRCausaliAccise.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRCausaliAccise, TableReader)

TRCausaliAccise::TRCausaliAccise(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCausaliAccise), document) {}

TableReader::FindResult TRCausaliAccise::FindRecord(const DataStr& reason) {
    m_Reason = reason;
    return TableReader::FindRecord();
}

TCausaliAccise* TRCausaliAccise::GetRecord() const {
    TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TCausaliAccise)), "TRCausaliAccise::GetRecord");
    return dynamic_cast<TCausaliAccise*>(m_pRecord.get());
}

void TRCausaliAccise::OnDefineQuery() {
    TCausaliAccise* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterColumn(rec->Reason);
    m_pTable->AddParam("P1", rec->Reason);
}

void TRCausaliAccise::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Reason);
}

}  // namespace excisetables
