/*
 * Finds one line of a supplier label by label code, item and lot. FindRecord stores the three key
 * parts for the query hooks, which declare one filter per part and fill it before the search.
 */
#include "qvserver/dbl/TUSupplierSSCCDetail.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(TUSupplierSSCCDetail, TableUpdater)

TUSupplierSSCCDetail::TUSupplierSSCCDetail(CAbstractFormDoc* document, CMessages* messages)
    : TableUpdater(RUNTIME_CLASS(TSupplierSSCCDetail), document, messages) {}

TableReader::FindResult TUSupplierSSCCDetail::FindRecord(const DataStr& code, const DataStr& item,
                                                         const DataStr& lot, bool lock) {
    m_SuppSSCC = code;
    m_Item = item;
    m_Lot = lot;
    return TableUpdater::FindRecord(lock);
}

TSupplierSSCCDetail* TUSupplierSSCCDetail::GetRecord() const {
    return RecordAs<TSupplierSSCCDetail>("TUSupplierSSCCDetail::GetRecord");
}

void TUSupplierSSCCDetail::OnDefineQuery() {
    TSupplierSSCCDetail* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->SuppSSCC, "P1");
    m_pTable->AddFilterParam(rec->Item, "P2");
    m_pTable->AddFilterParam(rec->Lot, "P3");
}

void TUSupplierSSCCDetail::OnPrepareQuery() {
    // P1, P2 and P3 must stay paired with the columns as in OnDefineQuery; swapping two would
    // search the wrong column.
    m_pTable->SetParamValue("P1", m_SuppSSCC);
    m_pTable->SetParamValue("P2", m_Item);
    m_pTable->SetParamValue("P3", m_Lot);
}

bool TUSupplierSSCCDetail::IsEmptyQuery() {
    // A line without a lot cannot be looked up here: code and item given with an empty lot still
    // make an empty query.
    return m_SuppSSCC.IsEmpty() || m_Item.IsEmpty() || m_Lot.IsEmpty();
}

}  // namespace hubtables
