/*
 * Finds the excise row of a customer or supplier, leaving the two-part key and its filter to the
 * shared CustSuppKeyQuery.
 */
#include "qvteleaccise/dbl/TRCustSuppAccise.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace excisetables {

IMPLEMENT_DYNAMIC(TRCustSuppAccise, TableReader)

TRCustSuppAccise::TRCustSuppAccise(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TCustSuppAccise), document) {}

TableReader::FindResult TRCustSuppAccise::FindRecord(const DataEnum& type,
                                                     const DataStr& custSupp) {
    // Must come first: the emptiness test and OnPrepareQuery both read m_Key.
    m_Key.SetKey(type, custSupp);
    return TableReader::FindRecord();
}

TCustSuppAccise* TRCustSuppAccise::GetRecord() const {
    return RecordAs<TCustSuppAccise>("TRCustSuppAccise::GetRecord");
}

void TRCustSuppAccise::OnDefineQuery() {
    TCustSuppAccise* rec = GetRecord();
    // Static, so it takes only the columns; the values come from m_Key in OnPrepareQuery.
    erp::CustSuppKeyQuery::Define(*m_pTable, rec->CustSuppType, rec->CustSupp);
}

void TRCustSuppAccise::OnPrepareQuery() {
    m_Key.Prepare(*m_pTable);
}

}  // namespace excisetables
