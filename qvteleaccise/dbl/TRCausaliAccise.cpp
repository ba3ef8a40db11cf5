/*
 * Finds the excise data of one inventory reason by storing the key and letting the base reader
 * call the query methods.
 */
#include "qvteleaccise/dbl/TRCausaliAccise.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRCausaliAccise, TableReader)

TRCausaliAccise::TRCausaliAccise(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCausaliAccise), document) {}

TableReader::FindResult TRCausaliAccise::FindRecord(const DataStr& reason) {
    // Stored before the base call, because IsEmptyQuery and OnPrepareQuery read the member, not
    // the argument.
    m_Reason = reason;
    return TableReader::FindRecord();
}

TCausaliAccise* TRCausaliAccise::GetRecord() const {
    return RecordAs<TCausaliAccise>("TRCausaliAccise::GetRecord");
}

void TRCausaliAccise::OnDefineQuery() {
    TCausaliAccise* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Reason, "P1");
}

void TRCausaliAccise::OnPrepareQuery() {
    // The name must match the one in OnDefineQuery.
    m_pTable->SetParamValue("P1", m_Reason);
}

}  // namespace excisetables
