/*
 * Finds an item's excise row through a query filtered by item and excise flag. FindRecord stores
 * the item, and the query hooks read it from there.
 */
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

#include "tbgeneric/DataBool.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace cratestables {

IMPLEMENT_DYNAMIC(TRAccisaArticolo, TableReader)

TRAccisaArticolo::TRAccisaArticolo(CAbstractFormDoc* document)
    : TableReader(RUNTIME_CLASS(TAccisaArticolo), document) {}

TableReader::FindResult TRAccisaArticolo::FindRecord(const DataStr& item) {
    // Must come before the base call, which takes no key of its own.
    m_Item = item;
    return TableReader::FindRecord();
}

TAccisaArticolo* TRAccisaArticolo::GetRecord() const {
    return RecordAs<TAccisaArticolo>("TRAccisaArticolo::GetRecord");
}

void TRAccisaArticolo::OnDefineQuery() {
    TAccisaArticolo* rec = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Item, "P1", "");
    m_pTable->AddFilterParam(rec->IsInlandDuty, "P2", "");
}

void TRAccisaArticolo::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", m_Item);
    // The flag is fixed here, so callers cannot ask for rows not subject to excise.
    m_pTable->SetParamValue("P2", DataBool(true));
}

bool TRAccisaArticolo::IsEmptyQuery() {
    return m_Item.IsEmpty();
}

}  // namespace cratestables
